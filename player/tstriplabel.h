#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// The caption of the title strip (message_word): a label sized to its text, drawn
// once per caption into a cached pixmap, so that scrolling it by a pixel every 50 ms
// costs only a blit of the strip.
class TStripLabel : public QWidget
{
    Q_OBJECT
public:
    explicit TStripLabel(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    // Renders and resizes only when the caption differs.
    void setCaption(const QString &caption);

    int left() const { return x(); }
    void setLeft(int left);

    // How often the caption was rendered (for benchmarks of the scrolling).
    int renderCount() const { return m_renders; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void render();

    QString m_caption;
    QPixmap m_pixmap;
    int m_renders = 0;
};
