#pragma once

#include <QSlider>

// A slider whose page shows its value as a percentage of its range (the target
// volume, 0 to 200, shown as 0% to 100%): assistive technologies are told that
// percentage, and a value they set is taken as one.
class TPercentSlider : public QSlider
{
    Q_OBJECT
public:
    explicit TPercentSlider(Qt::Orientation orientation, QWidget *parent = nullptr);

    int percent() const;
    void setPercent(int percent);
};
