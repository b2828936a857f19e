#include "schedule/tschedulepanel.h"

#include "common/errors.h"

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

void TSchedulePanel::Fill(const TPanelSettings &settings)
{
    const qsizetype n = std::min(settings.values.size(), fieldCount());
    for (qsizetype i = 0; i < n; ++i)
        fillField(i, settings.values.at(i));
    if (!settings.error.isEmpty())
        throw EConvertError(settings.error);
}

TPanelSettings TSchedulePanel::readEach(
    qsizetype count, const std::function<QString(qsizetype)> &text,
    const std::function<void(qsizetype, const QString &)> &check)
{
    TPanelSettings read;
    for (qsizetype i = 0; i < count; ++i) {
        const QString value = text(i);
        try {
            check(i, value);
        } catch (const EConvertError &e) {
            read.error = e.message();
            break;
        }
        read.values << value;
    }
    return read;
}
