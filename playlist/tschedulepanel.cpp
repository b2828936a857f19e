#include "playlist/tschedulepanel.h"

#include "common/errors.h"
#include "common/logging.h"
#include "playlist/panelcontrols.h"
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

void TSchedulePanel::Fill(const TPanelSettings &settings)
{
    const qsizetype n = std::min(settings.values.size(), fieldCount());
    m_filling = true;
    const auto filled = qScopeGuard([this] { m_filling = false; });
    for (qsizetype i = 0; i < n; ++i) {
        fillField(i, settings.values.at(i));
        m_set[size_t(i)] = false;
        m_problems[i] = settings.problems.value(i);
        PanelControls::markField(fieldWidget(i), m_problems.at(i));
    }
}

void TSchedulePanel::writeFields(TIniFile &ini, const QString &section)
{
    for (qsizetype i = 0; i < fieldCount(); ++i) {
        if (!m_problems.at(i).isEmpty())
            continue;
        const QString key = fieldKey(i);
        if (!m_set[size_t(i)] && ini.ValueExists(section, key))
            continue;
        if (auto *edit = qobject_cast<QLineEdit *>(fieldWidget(i)))
            PanelControls::finishNumberField(edit);
        ini.WriteString(section, key, fieldValue(i));
        m_set[size_t(i)] = false;
    }
}

TPanelSettings TSchedulePanel::readEach(const TIniFile &ini, const QString &section,
                                        qsizetype count,
                                        const std::function<KeyRead(qsizetype)> &keyRead)
{
    TPanelSettings read;
    for (qsizetype i = 0; i < count; ++i) {
        const KeyRead k = keyRead(i);
        QString value = ini.ReadString(section, k.key, k.defaultValue);
        QString problem;
        if (k.check) {
            try {
                k.check(value);
            } catch (const EConvertError &e) {
                problem = e.message();
                qCWarning(lcSchedule).noquote()
                    << ini.FileName() + QStringLiteral(": [") + section + QStringLiteral("] ") +
                           k.key + QStringLiteral(": ") + problem +
                           QStringLiteral("; kept until the page sets it");
                if (!k.keepsText)
                    value = k.defaultValue;
            }
        }
        read.values << value;
        read.problems << problem;
    }
    return read;
}
