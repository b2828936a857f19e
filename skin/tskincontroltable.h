#pragma once

#include "common/guard.h"
#include "skin/tskinbutton.h"
#include "skin/tskincheckbox.h"
#include "skin/tskingraphics.h"
#include "skin/tskinimagetext.h"
#include "skin/tskinslider.h"
#include "skin/tskintypes.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>

// The skinned controls of a window as one table: each row names the window's
// member, the graphic it draws from, its mask colour and hint, where it stands in
// the window's modes and the handlers its events run. The window builds, places
// and connects its controls by walking the table; checkSkinControls() tells what
// in a table cannot work, and the window refuses to be built from such a table.

// Where a control stands in one mode of its window. A left of kKeepLeft leaves the
// left where it is; a width of 0 keeps the control's own width.
struct TSkinPlace
{
    static constexpr int kKeepLeft = -1;
    int left = 0, top = 0;
    int width = 0;
};

template <typename Form> struct TSkinControlDef
{
    using Handler = void (Form::*)();
    // A member built by hand (with no graphic) is only placed by the table.
    using Member = std::variant<TSkinButton * Form::*, TSkinCheckBox * Form::*,
                                TSkinSlider * Form::*, TSkinImageText * Form::*, QWidget * Form::*>;

    const char *name = "";
    Member member{};
    const char *graphic = "";
    TColor mask = clNone;
    const char *hint = ""; // QT_TRANSLATE_NOOP(kSkinHintContext, ...)
    // The accessible name of a control that has no hint, marked for translation
    // with QT_TRANSLATE_NOOP in the form's context; a hint is the name otherwise.
    const char *label = "";
    TSkinPlace normal{};
    TSkinPlace small{}; // the window's second mode, if it has one
    // The frames' rectangle in the graphic; 0: the control's default.
    int clipWidth = 0, clipHeight = 0;
    // The size sliders and bitmap texts are made with.
    int width = 0, height = 0;
    int maxValue = 0;                        // sliders
    const char *glyphs = "";                 // bitmap texts: the Layout of the cells
    const char *text = "";                   // bitmap texts: what they show first
    TSkinImageText::Spoken spoken = nullptr; // bitmap texts: their text in words
    bool visible = true;
    Handler onClick = nullptr; // OnClick; for sliders OnChange
    Handler onMouseDown = nullptr, onMouseMove = nullptr, onMouseUp = nullptr;
};

// The translation context of the controls' hints.
inline constexpr char kSkinHintContext[] = "TSkinControl";

// Names a member and the member itself from one spelling, so the two cannot differ.
#define SKIN_CONTROL(Form, member_) .name = #member_, .member = &Form::member_

namespace skincontrols {
inline QWidget *widgetOf(auto *form, const auto &member)
{
    return std::visit([form](auto m) -> QWidget * { return form->*m; }, member);
}
} // namespace skincontrols

// What cannot work in the table: a name or member used twice, a graphic the store
// does not hold, a graphic on a member built by hand, an event its control has not.
template <typename Form>
QStringList checkSkinControls(std::span<const TSkinControlDef<Form>> table,
                              const TSkinGraphics &store)
{
    QStringList problems;
    QSet<QString> names;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TSkinControlDef<Form> &def = table[i];
        const QString name = QLatin1String(def.name);
        if (names.contains(name))
            problems << QStringLiteral("%1: listed twice").arg(name);
        names.insert(name);
        for (std::size_t j = 0; j < i; ++j)
            if (table[j].member == def.member && name != QLatin1String(table[j].name))
                problems << QStringLiteral("%1: the member of %2")
                                .arg(name, QLatin1String(table[j].name));
        const bool plain = std::holds_alternative<QWidget * Form::*>(def.member);
        const bool slider = std::holds_alternative<TSkinSlider * Form::*>(def.member);
        if (plain && *def.graphic)
            problems << QStringLiteral("%1: built by hand, yet given a graphic").arg(name);
        if (!plain && store.IndexOf(QLatin1String(def.graphic)) < 0)
            problems << QStringLiteral("%1: no graphic \"%2\" in the skin")
                            .arg(name, QLatin1String(def.graphic));
        if (plain && def.onClick)
            problems << QStringLiteral("%1: built by hand, yet given a handler").arg(name);
        if (!slider && (def.onMouseDown || def.onMouseMove || def.onMouseUp))
            problems << QStringLiteral("%1: only sliders report the mouse here").arg(name);
    }
    return problems;
}

// Builds the controls of the table on `parent` into the form's members (those built
// by hand must be there already) and connects their handlers through the guard.
template <typename Form>
void buildSkinControls(Form *form, QWidget *parent, std::span<const TSkinControlDef<Form>> table)
{
    for (const TSkinControlDef<Form> &def : table) {
        const auto handler = [form](typename TSkinControlDef<Form>::Handler h) {
            return guarded([form, h] { (form->*h)(); });
        };
        auto skinned = [&](auto *c) {
            c->setObjectName(QLatin1String(def.name));
            if (*def.hint)
                c->setToolTip(QCoreApplication::translate(kSkinHintContext, def.hint));
            if (*def.label)
                c->setAccessibleName(
                    QCoreApplication::translate(Form::staticMetaObject.className(), def.label));
            c->SetMaskColor(def.mask);
            c->SetGraphicName(QLatin1String(def.graphic));
            if (def.clipWidth > 0)
                c->ClipRect().SetClipRect(0, 0, def.clipWidth, def.clipHeight);
            if (def.width > 0)
                c->SetBounds(0, 0, def.width, def.height);
            if (def.onMouseDown)
                QObject::connect(c, &TSkinSkinGraphicControl::OnMouseDown, form,
                                 handler(def.onMouseDown));
            if (def.onMouseMove)
                QObject::connect(c, &TSkinSkinGraphicControl::OnMouseMove, form,
                                 handler(def.onMouseMove));
            if (def.onMouseUp)
                QObject::connect(c, &TSkinSkinGraphicControl::OnMouseUp, form,
                                 handler(def.onMouseUp));
            if (!def.visible)
                c->hide();
            return c;
        };
        std::visit(
            [&](auto member) {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(form->*member)>>;
                if constexpr (std::is_same_v<Control, QWidget>) {
                    if (!(form->*member))
                        throw std::logic_error(std::string(def.name) +
                                               ": to be built by hand before the table");
                    (form->*member)->setObjectName(QLatin1String(def.name));
                } else if constexpr (std::is_same_v<Control, TSkinSlider>) {
                    auto *s = new TSkinSlider(parent);
                    s->SetMaxValue(def.maxValue);
                    form->*member = skinned(s);
                    // A slider's handler follows its value, not a click.
                    if (def.onClick)
                        QObject::connect(s, &TSkinSlider::OnChange, form, handler(def.onClick));
                } else if constexpr (std::is_same_v<Control, TSkinImageText>) {
                    auto *t = new TSkinImageText(parent);
                    t->SetLayout(QLatin1String(def.glyphs));
                    t->SetSpacing(2);
                    t->SetText(QLatin1String(def.text));
                    t->SetSpoken(def.spoken);
                    form->*member = skinned(t);
                } else {
                    Control *c = skinned(new Control(parent));
                    form->*member = c;
                    if (def.onClick)
                        QObject::connect(c, &Control::OnClick, form, handler(def.onClick));
                }
            },
            def.member);
    }
}

// Moves every control of the table to where it stands in the window's first mode,
// or in its second (`small`).
template <typename Form>
void placeSkinControls(Form *form, std::span<const TSkinControlDef<Form>> table, bool small)
{
    for (const TSkinControlDef<Form> &def : table) {
        QWidget *w = skincontrols::widgetOf(form, def.member);
        const TSkinPlace &place = small ? def.small : def.normal;
        const int left = place.left == TSkinPlace::kKeepLeft ? w->x() : place.left;
        if (place.width > 0)
            w->resize(place.width, w->height());
        if (auto *control = qobject_cast<TSkinSkinGraphicControl *>(w))
            control->SetBounds(left, place.top, control->width(), control->height());
        else
            w->move(left, place.top);
    }
}
