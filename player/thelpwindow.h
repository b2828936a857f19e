#pragma once

#include <QWidget>

class QTextBrowser;

// The player's manual (what F1 opens): our own short HTML page, compiled into the
// program, so a build folder and an installation show the same one without a file
// to find. Links within it move in the window; links out of it go to the desktop's
// browser. One window, shown again and raised by each F1. It is in the language
// of the interface, so that it names the menus as they read.
class THelpWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *kTitle = QT_TRANSLATE_NOOP("THelpWindow", "Dawnlark Player Help");
    static constexpr const char *kSource = "qrc:/help/manual.html";

    // The manual in the language of `translation` ("de", "pt_BR"), or the English
    // one where there is none.
    static QString manualFor(const QString &translation);

    explicit THelpWindow(QWidget *parent = nullptr);

    // Where the window opens in the `available` room of a screen: its own size, or
    // at most nine tenths of the room's width and height, in the room's middle.
    static QRect placeOn(const QRect &available);

    // Shows the manual from its top and brings the window to the front; a window not
    // shown yet opens on the screen of its parent window, placed by placeOn().
    void showManual();

    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser;
};
