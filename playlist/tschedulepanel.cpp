#include "playlist/tschedulepanel.h"

#include "common/logging.h"
#include "playlist/panelcontrols.h"
#include "schedule/autoplaysettings.h"
#include "schedule/tinifile.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QScopeGuard>
#include <algorithm>
#include <utility>

TSchedulePanel::TSchedulePanel(const QString &name, QWidget *parent) : QFrame(parent)
{
    setObjectName(name);
    setFixedSize(295, 233);
}

void TSchedulePanel::setVisible(bool visible)
{
    if (visible && m_styleOnShow)
        std::exchange(m_styleOnShow, nullptr)();
    QFrame::setVisible(visible);
}

void TSchedulePanel::watchFields()
{
    const qsizetype n = fieldCount();
    m_set.assign(size_t(n), true);
    m_problems = QStringList(n, QString());
    for (qsizetype i = 0; i < n; ++i) {
        QWidget *w = fieldWidget(i);
        const auto set = [this, i] { fieldSet(i); };
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            connect(button, &QAbstractButton::toggled, this, set);
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            connect(edit, &QLineEdit::textChanged, this, set);
        else if (auto *time = qobject_cast<QDateTimeEdit *>(w))
            connect(time, &QDateTimeEdit::timeChanged, this, set);
        else if (auto *slider = qobject_cast<QAbstractSlider *>(w))
            connect(slider, &QAbstractSlider::valueChanged, this, set);
        else if (auto *box = qobject_cast<QComboBox *>(w))
            connect(box, &QComboBox::currentIndexChanged, this, set);
    }
}

void TSchedulePanel::fieldSet(qsizetype i)
{
    if (m_filling)
        return;
    m_set[size_t(i)] = true;
    if (!m_problems.at(i).isEmpty()) {
        m_problems[i].clear();
        PanelControls::markField(fieldWidget(i), QString());
    }
}

QString TSchedulePanel::problemOf(qsizetype i) const
{
    return m_problems.value(i);
}

void TSchedulePanel::fillFields(const std::function<void()> &fill, const TStoredText *stored)
{
    m_filling = true;
    const auto filled = qScopeGuard([this] { m_filling = false; });
    fill();
    for (qsizetype i = 0; i < fieldCount(); ++i) {
        m_set[size_t(i)] = false;
        m_problems[i] = stored[i].problem;
        PanelControls::markField(fieldWidget(i), m_problems.at(i));
    }
}

void TSchedulePanel::writeFields(const TIniFile &ini, const QString &section,
                                 const std::function<void(const Which &, const Written &)> &write)
{
    std::vector<bool> take(size_t(fieldCount()), false);
    for (qsizetype i = 0; i < fieldCount(); ++i) {
        if (!m_problems.at(i).isEmpty())
            continue;
        if (!m_set[size_t(i)] && ini.ValueExists(section, fieldKey(i)))
            continue;
        take[size_t(i)] = true;
        if (auto *edit = qobject_cast<QLineEdit *>(fieldWidget(i)))
            PanelControls::finishNumberField(edit);
    }
    write([&take](size_t i) { return i < take.size() && take[i]; },
          [this](size_t i) { m_set[i] = false; });
}

void TSchedulePanel::logProblems(const TIniFile &ini, const QString &section,
                                 const QList<TSettingsProblem> &problems)
{
    for (const TSettingsProblem &p : problems)
        qCWarning(lcSchedule).noquote() << ini.FileName() + QStringLiteral(": [") + section +
                                               QStringLiteral("] ") + p.key + QStringLiteral(": ") +
                                               p.message +
                                               QStringLiteral("; kept until the page sets it");
}
