#include "playlist/tpercentslider.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>
#include <cmath>

namespace {

class PercentSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit PercentSliderAccessible(TPercentSlider *s) : QAccessibleWidget(s, QAccessible::Slider)
    {
    }
    TPercentSlider *slider() const { return static_cast<TPercentSlider *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(slider()->percent()) + u'%';
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return slider()->percent(); }
    void setCurrentValue(const QVariant &value) override
    {
        bool ok = false;
        const int v = value.toInt(&ok);
        if (ok)
            slider()->setPercent(v);
    }
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

QAccessibleInterface *percentSliderFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TPercentSlider") && object)
        return new PercentSliderAccessible(static_cast<TPercentSlider *>(object));
    return nullptr;
}

int span(const QSlider *s)
{
    return std::max(1, s->maximum() - s->minimum());
}

} // namespace

TPercentSlider::TPercentSlider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent)
{
    static const bool installed = (QAccessible::installFactory(percentSliderFactory), true);
    Q_UNUSED(installed);
}

int TPercentSlider::percent() const
{
    // Cut down, as the page's label shows it.
    return (value() - minimum()) * 100 / span(this);
}

void TPercentSlider::setPercent(int percent)
{
    setValue(minimum() + int(std::lround(span(this) * std::clamp(percent, 0, 100) / 100.0)));
}
