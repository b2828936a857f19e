// Prints what the user reads of one instant, in the locale that the environment
// gives the process: the next alarm's date and time, a time with its seconds, and a
// page's time field, one to a line.
#include "schedule/nextalarm.h"
#include "playlist/panelcontrols.h"

#include <QApplication>
#include <QTimeEdit>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QDateTime when(QDate(2027, 1, 5), QTime(7, 30));
    QTimeEdit *field = PanelControls::timeField(nullptr, QStringLiteral("field"), 19, 5);
    field->setTime(QTime(19, 5, 9));
    const QString lines = ShownDateTime(when) + u'\n' + ShownTime(QTime(7, 30, 15), true) + u'\n' +
                          field->text() + u'\n';
    std::fputs(lines.toUtf8().constData(), stdout);
    delete field;
    return 0;
}
