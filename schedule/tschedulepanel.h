#pragma once

#include <QFrame>
#include <QStringList>
#include <functional>

// What a schedule page takes from its section of auto.ini: the texts of its keys in
// order, up to the first that does not convert, and that key's conversion error
// ("'x' is not a valid integer value"), empty when every key converted.
struct TPanelSettings
{
    QStringList values;
    QString error;
};

// What the Auto Play and Auto Close pages share: a 295 x 233 frame named after the
// page, styled and laid out at its first show, filled from a TPanelSettings.
class TSchedulePanel : public QFrame
{
    Q_OBJECT
public:
    // The one way the controls take the settings: each value goes into its control,
    // up to as many as were read; then the read's conversion error, if any, is
    // thrown as EConvertError, the controls of the keys after it keeping what they
    // held.
    void Fill(const TPanelSettings &settings);

    // The style sheet and the placing of the controls wait for the page's first
    // show: both pages start hidden, and polishing their sheets would otherwise cost
    // the player's start-up several milliseconds. Until then the controls hold their
    // values but have neither the page's look nor their places.
    void setVisible(bool visible) override;

protected:
    TSchedulePanel(const QString &name, QWidget *parent);

    // Runs once, just before the page is first shown.
    void styleOnFirstShow(std::function<void()> style) { m_styleOnShow = std::move(style); }

    virtual qsizetype fieldCount() const = 0;
    // Puts the text of key `i` into its control, converting as the key needs.
    virtual void fillField(qsizetype i, const QString &value) = 0;

    // Reads `count` keys: `text(i)` gives the stored text, `check(i, text)` throws
    // the conversion error that filling it would throw.
    static TPanelSettings readEach(qsizetype count, const std::function<QString(qsizetype)> &text,
                                   const std::function<void(qsizetype, const QString &)> &check);

private:
    std::function<void()> m_styleOnShow;
};
