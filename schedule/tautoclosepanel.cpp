#include "schedule/tautoclosepanel.h"

#include "schedule/convert.h"
#include "schedule/panelcontrols.h"
#include "schedule/settingskeys.h"
#include "schedule/tinifile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

using namespace PanelControls;
namespace K = SettingsKeys;

TAutoClosePanel::TAutoClosePanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel2"));
    setFixedSize(295, 233);
    buildControls();
    stylePanel(this);
}

TAutoClosePanel::~TAutoClosePanel() = default;

void TAutoClosePanel::buildControls()
{
    const auto place = [](QWidget *w, int x, int y, int width, int height) {
        w->setGeometry(x, y, width, height);
    };
    const int col = 122; // left edge of the fields right of the radio buttons

    CheckBox1 = new QCheckBox(QStringLiteral("Allows auto"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    place(CheckBox1, 14, 20, 100, 18);
    sdbox2 = actionBox(this, QStringLiteral("sdbox2"));
    place(sdbox2, col, 19, 90, 20);

    RadioButton1 = new QRadioButton(QStringLiteral("Specified time:"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    place(RadioButton1, 14, 60, 106, 18);
    DateTimePicker2 = timeField(this, QStringLiteral("DateTimePicker2"), 12, 0);
    place(DateTimePicker2, col, 59, 80, 20);

    RadioButton2 = new QRadioButton(QStringLiteral("Count down:"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    place(RadioButton2, 14, 90, 106, 18);
    suiEdit1 = numberField(this, QStringLiteral("suiEdit1"), QStringLiteral("30"));
    place(suiEdit1, col, 89, 36, 20);
    place(caption(this, QStringLiteral("mins")), col + 41, 90, 30, 18);

    noticeLabel = caption(this, QStringLiteral("Notice:"));
    place(noticeLabel, 31, 130, 60, 18);
    Edit1 = numberField(this, QStringLiteral("Edit1"), QStringLiteral("30"));
    place(Edit1, col, 129, 36, 20);
    place(caption(this, QStringLiteral("secs")), col + 41, 130, 30, 18);

    SpeedButton3 = new QPushButton(QStringLiteral("OK"), this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setAutoDefault(false);
    SpeedButton3->setFocusPolicy(Qt::TabFocus);
    place(SpeedButton3, 227, 203, 60, 22);

    RadioButton1->setChecked(true);
}

void TAutoClosePanel::Fill(const TIniFile &ini)
{
    const auto read = [&ini](const K::Key &key) {
        return ini.ReadString(K::kAuto2, key.name, key.defaultValue);
    };
    setChoice(sdbox2, StrToInt(read(K::kCloseMode)));
    if (read(K::kCloseRb) == K::kRbSpecifiedTime)
        RadioButton1->setChecked(true);
    else
        RadioButton2->setChecked(true);
    DateTimePicker2->setTime(StrToTime(read(K::kCloseTime)));
    suiEdit1->setText(read(K::kCloseCount));
    Edit1->setText(read(K::kCloseNotice));
}

void TAutoClosePanel::WriteSettings(TIniFile &ini) const
{
    const QString values[] = {
        QString::number(sdbox2->currentIndex()),
        RadioButton1->isChecked() ? QString(K::kRbSpecifiedTime) : QString(K::kRbCountDown),
        TimeToStr(DateTimePicker2->time()),
        suiEdit1->text(),
        Edit1->text(),
    };
    static_assert(std::size(values) == K::kAutoCloseKeys.size());
    for (size_t i = 0; i < K::kAutoCloseKeys.size(); ++i)
        ini.WriteString(K::kAuto2, K::kAutoCloseKeys[i].name, values[i]);
}
