#include "skin/tskinaccessible.h"

#include "skin/tskinbutton.h"
#include "skin/tskincheckbox.h"
#include "skin/tskinform.h"
#include "skin/tskinimagetext.h"
#include "skin/tskinslider.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

// What a mouse click would do, run from the event loop: an assistive technology's
// request arrives as a D-Bus call, which must not wait for a dialog the click opens.
template <typename Control, typename Act> void later(Control *control, Act act)
{
    QMetaObject::invokeMethod(
        control,
        [c = QPointer<Control>(control), act] {
            if (c)
                act(c.data());
        },
        Qt::QueuedConnection);
}

QString hintName(const QWidget *w)
{
    return w->accessibleName().isEmpty() ? w->toolTip() : w->accessibleName();
}

class SkinButtonAccessible : public QAccessibleWidget
{
public:
    explicit SkinButtonAccessible(TSkinButton *b) : QAccessibleWidget(b, QAccessible::Button) {}
    TSkinButton *button() const { return static_cast<TSkinButton *>(object()); }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? hintName(button()) : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->Pressing();
        if (button()->Style() == bsSwitch) {
            s.checkable = true;
            s.checked = button()->Down();
        }
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            later(button(), [](TSkinButton *b) { b->Click(); });
    }
};

class SkinCheckBoxAccessible : public QAccessibleWidget
{
public:
    explicit SkinCheckBoxAccessible(TSkinCheckBox *c) : QAccessibleWidget(c, QAccessible::CheckBox)
    {
    }
    TSkinCheckBox *box() const { return static_cast<TSkinCheckBox *>(object()); }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString name = hintName(box());
        return name.isEmpty() ? box()->Caption() : name;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = box()->State() == vcChecked;
        s.checkStateMixed = box()->State() == vcGrayed;
        return s;
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString &name) override
    {
        if (name == toggleAction())
            later(box(), [](TSkinCheckBox *c) { c->Click(); });
    }
};

class SkinSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit SkinSliderAccessible(TSkinSlider *s) : QAccessibleWidget(s, QAccessible::Slider) {}
    TSkinSlider *slider() const { return static_cast<TSkinSlider *>(object()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return hintName(slider());
        if (t == QAccessible::Value) {
            const QString number = QString::number(spoken(slider()->Position()));
            return slider()->SpokenPercent() ? number + u'%' : number;
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {}; }

    QVariant currentValue() const override { return spoken(slider()->Position()); }
    void setCurrentValue(const QVariant &value) override
    {
        bool ok = false;
        const int v = value.toInt(&ok);
        if (!ok)
            return;
        const int position = slider()->SpokenPercent() ? positionOfPercent(v) : v;
        later(slider(), [position](TSkinSlider *s) { s->MoveTo(position); });
    }
    QVariant maximumValue() const override { return spoken(slider()->MaxValue()); }
    QVariant minimumValue() const override { return spoken(slider()->MinValue()); }
    QVariant minimumStepSize() const override { return 1; }

private:
    int range() const { return std::max(1, slider()->MaxValue() - slider()->MinValue()); }
    int spoken(int position) const
    {
        if (!slider()->SpokenPercent())
            return position;
        // Cut down, as the window's display shows the level.
        return (position - slider()->MinValue()) * 100 / range();
    }
    int positionOfPercent(int percent) const
    {
        return slider()->MinValue() +
               int(std::lround(range() * std::clamp(percent, 0, 100) / 100.0));
    }
};

class SkinImageTextAccessible : public QAccessibleWidget
{
public:
    explicit SkinImageTextAccessible(TSkinImageText *t)
        : QAccessibleWidget(t, QAccessible::StaticText)
    {
    }
    TSkinImageText *display() const { return static_cast<TSkinImageText *>(object()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return display()->SpokenText();
        if (t == QAccessible::Description)
            return hintName(display());
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {}; }
};

} // namespace

QAccessibleInterface *skinAccessibleFactory(const QString &className, QObject *object)
{
    // A window whose face is a TSkinForm is a plain QWidget to Qt, which presents it
    // as a filler; to a screen reader it is a window, named by its title.
    if (className == QLatin1String("QWidget") && object && object->isWidgetType()) {
        auto *w = static_cast<QWidget *>(object);
        if (w->isWindow() && w->findChild<TSkinForm *>(QString(), Qt::FindDirectChildrenOnly))
            return new QAccessibleWidget(w, QAccessible::Window);
        return nullptr;
    }
    if (className == QLatin1String("TSkinButton"))
        if (auto *b = qobject_cast<TSkinButton *>(object))
            return new SkinButtonAccessible(b);
    if (className == QLatin1String("TSkinCheckBox"))
        if (auto *c = qobject_cast<TSkinCheckBox *>(object))
            return new SkinCheckBoxAccessible(c);
    if (className == QLatin1String("TSkinSlider"))
        if (auto *s = qobject_cast<TSkinSlider *>(object))
            return new SkinSliderAccessible(s);
    if (className == QLatin1String("TSkinImageText"))
        if (auto *t = qobject_cast<TSkinImageText *>(object))
            return new SkinImageTextAccessible(t);
    return nullptr;
}

void installSkinAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(skinAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
