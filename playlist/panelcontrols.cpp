#include "playlist/panelcontrols.h"

#include "common/guard.h"
#include "common/stylesheet.h"
#include "playlist/choicelistaccessible.h"
#include "schedule/nextalarm.h"
#include "schedule/settingskeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTimeEdit>
#include <algorithm>
#include <utility>

namespace {

// Digits typed into a section replace it, wherever the cursor stands and whatever is
// selected (the whole text after Ctrl+A types from the first section): a section is
// complete after two digits, or after one that no second could follow ("7" of an
// hour); the field then goes on to the next section, and a separator typed right
// after that is taken as already passed. A separator ends a section early.
class TTimeField : public QTimeEdit
{
public:
    using QTimeEdit::QTimeEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const QString text = event->text();
        const bool plain =
            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        const bool typing = plain && text.size() == 1;
        if (typing)
            forgetTypingIfMoved();
        if (typing && text[0].isDigit() && currentNumberSection() >= 0) {
            typeDigit(text[0].digitValue());
            remember();
            event->accept();
            return;
        }
        if (typing && text[0].isPunct() && currentNumberSection() >= 0) {
            if (!std::exchange(m_advanced, false)) {
                m_typed.clear();
                goToSection(startSection() + 1);
            }
            remember();
            event->accept();
            return;
        }
        // A modifier pressed on its own (Shift for the colon) is part of the typing.
        static const QList<int> modifiers = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt,
                                             Qt::Key_AltGr, Qt::Key_Meta,    Qt::Key_CapsLock};
        if (!modifiers.contains(event->key())) {
            m_typed.clear();
            m_advanced = false;
        }
        QTimeEdit::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent *event) override
    {
        m_typed.clear();
        m_advanced = false;
        QTimeEdit::focusInEvent(event);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        m_typed.clear();
        m_advanced = false;
        QTimeEdit::mousePressEvent(event);
    }

private:
    bool twelveHours() const
    {
        for (int i = 0; i < sectionCount(); ++i)
            if (sectionAt(i) == AmPmSection)
                return true;
        return false;
    }
    // The section typing goes into: the first when the whole text is selected.
    int startSection() const
    {
        if (!m_typed.isEmpty())
            return currentSectionIndex();
        if (lineEdit()->hasSelectedText() && lineEdit()->selectedText() == lineEdit()->text())
            return 0;
        return currentSectionIndex();
    }
    // The index of the section digits go into, or -1 (the AM/PM section).
    int currentNumberSection() const
    {
        const int i = startSection();
        const Section s = sectionAt(i);
        return s == HourSection || s == MinuteSection || s == SecondSection ? i : -1;
    }
    void goToSection(int i)
    {
        if (i < 0 || i >= sectionCount())
            i = currentSectionIndex();
        setCurrentSectionIndex(i);
        setSelectedSection(sectionAt(i));
    }
    // What was typed counts only while the field is as the typing left it: a time
    // set from code or a cursor moved by the mouse starts the section afresh.
    void forgetTypingIfMoved()
    {
        if (lineEdit()->text() != m_leftText || currentSectionIndex() != m_leftSection) {
            m_typed.clear();
            m_advanced = false;
        }
    }
    void remember()
    {
        m_leftText = lineEdit()->text();
        m_leftSection = currentSectionIndex();
    }
    void typeDigit(int digit)
    {
        const int index = startSection();
        const Section section = sectionAt(index);
        if (m_typed.isEmpty())
            setCurrentSectionIndex(index);
        m_advanced = false;
        m_typed += QChar(u'0' + digit);
        const int value = m_typed.toInt();
        const bool twelve = twelveHours();
        const int top = section == HourSection ? (twelve ? 12 : 23) : 59;
        QTime t = time();
        int h = t.hour(), m = t.minute(), s = t.second();
        if (section == HourSection) {
            if (twelve) {
                if (value >= 1)
                    h = value % 12 + (h >= 12 ? 12 : 0);
            } else {
                h = value;
            }
        } else if (section == MinuteSection) {
            m = value;
        } else {
            s = value;
        }
        setTime(QTime(h, m, s));
        if (m_typed.size() >= 2 || value * 10 > top) {
            m_typed.clear();
            if (index + 1 < sectionCount()) {
                goToSection(index + 1);
                m_advanced = true;
                return;
            }
        }
        goToSection(index);
    }

    QString m_typed;    // the digits typed into the current section so far
    QString m_leftText; // the field as the last key typed left it
    int m_leftSection = -1;
    bool m_advanced = false; // the last digit completed a section and moved on
};

// QIntValidator lets a number above its range be typed when it has no more digits
// than the top (601 for 600), and leaves a number below it as it is when the field
// is left.
class FieldValidator : public QIntValidator
{
public:
    using QIntValidator::QIntValidator;
    State validate(QString &input, int &pos) const override
    {
        const State state = QIntValidator::validate(input, pos);
        bool ok = false;
        // No digit added to a number above the top brings it back into range.
        if (state == Intermediate && bottom() >= 0 && input.toInt(&ok) > top() && ok)
            return Invalid;
        return state;
    }
    void fixup(QString &input) const override
    {
        bool ok = false;
        const int value = input.toInt(&ok);
        if (ok && value < bottom())
            input = QString::number(bottom());
    }
};

} // namespace

namespace PanelControls {

int placeRows(const std::vector<Row> &rows)
{
    const auto natural = [](QWidget *w) {
        w->ensurePolished();
        return w->sizeHint().width();
    };
    int heading = 0;
    for (const Row &row : rows)
        for (const RowItem &item : row.items)
            if (item.width == kHeading && item.widget)
                heading = std::max(heading, natural(item.widget));
    int widest = 0;
    for (const Row &row : rows) {
        int x = row.x;
        for (const RowItem &item : row.items) {
            const int width = item.width == kHeading ? heading
                              : item.width > 0       ? item.width
                              : item.widget          ? natural(item.widget)
                                                     : 0;
            if (item.widget)
                item.widget->setGeometry(x, row.y, width, 20);
            x += width + item.gap;
            widest = std::max(widest, x - item.gap);
        }
    }
    return widest;
}

void nameFields(const std::vector<Row> &rows)
{
    const auto isField = [](const QWidget *w) {
        return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
               qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSlider *>(w);
    };
    for (const Row &row : rows)
        for (std::size_t i = 1; i < row.items.size(); ++i) {
            QWidget *field = row.items[i].widget;
            QWidget *before = row.items[i - 1].widget;
            if (!field || !before || !isField(field))
                continue;
            QString name;
            if (auto *label = qobject_cast<QLabel *>(before); label && !label->text().isEmpty()) {
                label->setBuddy(field);
                name = label->text();
            } else if (auto *button = qobject_cast<QAbstractButton *>(before)) {
                field->setAccessibleName(button->text());
                name = button->text();
            }
            // An editable drop-down's text field and list take the keyboard too, and a
            // reader announces them by their own names.
            if (auto *box = qobject_cast<QComboBox *>(field); box && !name.isEmpty()) {
                name.remove(QLatin1Char('&'));
                if (box->lineEdit())
                    box->lineEdit()->setAccessibleName(name);
                box->view()->setAccessibleName(name);
            }
        }
}

QString panelFontFamily()
{
    // Narrow families first: the pages are small and hold long captions.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char *name : {"Liberation Sans", "Nimbus Sans", "Arial", "DejaVu Sans"})
            for (const QString &f : installed)
                if (f == QLatin1String(name) ||
                    f.startsWith(QLatin1String(name) + QLatin1String(" [")))
                    return f;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

int panelPixelSize(const std::function<int(QFrame *probe)> &widestRow, int room)
{
    for (int px = 11;; --px) {
        // A fresh probe for each size: a sheet changed on a polished panel does not
        // reach the children made after it.
        QFrame probe;
        probe.setObjectName(QStringLiteral("probe"));
        stylePanel(&probe, px);
        if (px <= 9 || widestRow(&probe) <= room)
            return px;
    }
}

QLineEdit *numberField(QWidget *parent, const QString &name, const QString &text, int bottom)
{
    auto *e = new QLineEdit(text, parent);
    e->setObjectName(name);
    auto *v = new FieldValidator(bottom, 600, e);
    // The C locale keeps group separators and other digits out of what can be typed.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    v->setLocale(c);
    e->setValidator(v);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

void finishNumberField(QLineEdit *field)
{
    if (field->hasAcceptableInput() || !field->validator())
        return;
    QString text = field->text();
    field->validator()->fixup(text);
    if (text != field->text())
        field->setText(text);
}

void markField(QWidget *field, const QString &problem)
{
    const bool bad = !problem.isEmpty();
    if (field->property("bad").toBool() == bad && field->toolTip() == problem)
        return;
    field->setProperty("bad", bad);
    field->setToolTip(problem);
    field->setAccessibleDescription(problem);
    // A style sheet looks at a property only when the widget is polished again.
    field->style()->unpolish(field);
    field->style()->polish(field);
    field->update();
}

QComboBox *actionBox(QWidget *parent, const QString &name)
{
    installChoiceListAccessibility();
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // An inline completion would turn a typed text into an item behind the user's back.
    box->setCompleter(nullptr);
    for (const QLatin1String &a : SettingsKeys::kPowerActions)
        box->addItem(QCoreApplication::translate(SettingsKeys::kPowerActionContext, a.data()));
    box->setCurrentIndex(0);
    // QComboBox keeps its last index while the text is edited; the choice must
    // follow the text, and clearing the index must not clear what was typed.
    QObject::connect(
        box->lineEdit(), &QLineEdit::textEdited, box, guarded([box](const QString &text) {
            const int found = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (found == box->currentIndex())
                return;
            QLineEdit *edit = box->lineEdit();
            const int cursor = edit->cursorPosition();
            box->setCurrentIndex(found);
            if (edit->text() != text)
                edit->setText(text);
            edit->setCursorPosition(cursor);
        }));
    return box;
}

QString chosenAction(const QComboBox *box)
{
    const int i = box->currentIndex();
    if (i >= 0 && size_t(i) < SettingsKeys::kPowerActions.size() &&
        box->currentText() == box->itemText(i))
        return QString(SettingsKeys::kPowerActions[size_t(i)]);
    return box->currentText();
}

void showAction(QComboBox *box, const QString &action)
{
    const auto &actions = SettingsKeys::kPowerActions;
    const auto known = std::find(actions.begin(), actions.end(), action);
    if (known != actions.end()) {
        box->setCurrentIndex(int(known - actions.begin()));
        return;
    }
    box->setCurrentIndex(-1);
    if (!action.isEmpty())
        box->setEditText(action);
}

QTimeEdit *timeField(QWidget *parent, const QString &name, int hour, int minute)
{
    auto *t = new TTimeField(QTime(hour, minute), parent);
    t->setObjectName(name);
    // In the user's time format; what is stored is the field's time, in its own form.
    t->setDisplayFormat(FieldTimeFormat(t->locale()));
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return t;
}

QLabel *caption(QWidget *parent, const QString &text, bool bold)
{
    auto *l = new QLabel(text, parent);
    if (bold)
        l->setProperty("heading", true);
    return l;
}

void setChoice(QComboBox *box, int index)
{
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

bool switchOn(const QString &text)
{
    return text == SettingsKeys::kOn;
}

void stylePanel(QFrame *panel, int pixelSize)
{
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAttribute(Qt::WA_StyledBackground, true);
    panel->setAutoFillBackground(true);
    // Under a style sheet the children do not inherit the panel's font, so the
    // font is part of the sheet.
    const QString family = panelFontFamily();
    panel->setStyleSheet(loadStyleSheet(QStringLiteral(":/playlist/styles/panel.qss"))
                             .arg(panel->objectName(), family, QString::number(pixelSize)));
}

} // namespace PanelControls
