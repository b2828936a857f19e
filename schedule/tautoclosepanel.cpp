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

namespace {
// What the notice field holds before any settings are read.
constexpr QLatin1String kBuiltInNotice("30");
} // namespace

TAutoClosePanel::TAutoClosePanel(QWidget *parent) : TSchedulePanel(QStringLiteral("Panel2"), parent)
{
    buildControls();
}

TAutoClosePanel::~TAutoClosePanel() = default;

void TAutoClosePanel::buildControls()
{
    const int left = 14;

    CheckBox1 = new QCheckBox(tr("Allows auto"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    sdbox2 = actionBox(this, QStringLiteral("sdbox2"));
    RadioButton1 = new QRadioButton(tr("Specified time:"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    DateTimePicker2 = timeField(this, QStringLiteral("DateTimePicker2"), 12, 0);
    RadioButton2 = new QRadioButton(tr("Count down:"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    suiEdit1 = numberField(this, QStringLiteral("suiEdit1"), QStringLiteral("30"));
    noticeLabel = caption(this, tr("Notice:"));
    Edit1 = numberField(this, QStringLiteral("Edit1"), kBuiltInNotice);

    // The fields line up right of the widest caption; the notice is indented under
    // the radio buttons' captions because it belongs to either trigger.
    std::vector<Row> rows{
        {left, 18, {{CheckBox1, kHeading, 8}, {sdbox2, 92}}},
        {left, 58, {{RadioButton1, kHeading, 8}, {DateTimePicker2, 84}}},
        {left, 88, {{RadioButton2, kHeading, 8}, {suiEdit1, 36}, {caption(this, tr("mins"))}}},
        {left, 128, {{nullptr, kHeading, 8}, {Edit1, 36}, {caption(this, tr("secs"))}}},
        {left + 17, 128, {{noticeLabel}}},
    };
    nameFields(rows);
    noticeLabel->setBuddy(Edit1);
    styleOnFirstShow([this, rows = std::move(rows)] {
        stylePanel(this, 11);
        placeRows(rows);
    });

    SpeedButton3 = new QPushButton(tr("OK"), this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setAutoDefault(false);
    SpeedButton3->setFocusPolicy(Qt::TabFocus);
    SpeedButton3->setGeometry(227, 203, 60, 22);

    RadioButton1->setChecked(true);
}

namespace {

// How Fill takes each key of [auto2], in the order of kAutoCloseKeys.
struct Field
{
    void (*check)(const QString &); // the conversion's error, or nullptr
    void (*fill)(TAutoClosePanel &, const QString &);
};

const Field kFields[] = {
    {[](const QString &v) { StrToInt(v); },
     [](TAutoClosePanel &p, const QString &v) { setChoice(p.sdbox2, StrToInt(v)); }},
    {nullptr,
     [](TAutoClosePanel &p, const QString &v) {
         if (v == K::kRbSpecifiedTime)
             p.RadioButton1->setChecked(true);
         else
             p.RadioButton2->setChecked(true);
     }},
    {[](const QString &v) { StrToTime(v); },
     [](TAutoClosePanel &p, const QString &v) { p.DateTimePicker2->setTime(StrToTime(v)); }},
    {nullptr, [](TAutoClosePanel &p, const QString &v) { p.suiEdit1->setText(v); }},
    {nullptr, [](TAutoClosePanel &p, const QString &v) { p.Edit1->setText(v); }},
};
static_assert(std::size(kFields) == K::kAutoCloseKeys.size());

} // namespace

TPanelSettings TAutoClosePanel::ReadSettings(const TIniFile &ini)
{
    return readEach(
        qsizetype(K::kAutoCloseKeys.size()),
        [&](qsizetype i) {
            const K::Key &key = K::kAutoCloseKeys[size_t(i)];
            return ini.ReadString(K::kAuto2, key.name, key.defaultValue);
        },
        [](qsizetype i, const QString &text) {
            if (kFields[i].check)
                kFields[i].check(text);
        });
}

QString TAutoClosePanel::noticeOf(const QStringList &values)
{
    return values.size() > 4 ? values.at(4) : QString(kBuiltInNotice);
}

QString TAutoClosePanel::actionOf(const QStringList &values)
{
    const int item = values.isEmpty() ? 0 : StrToInt(values.first());
    return item >= 0 && size_t(item) < K::kPowerActions.size()
               ? QString(K::kPowerActions[size_t(item)])
               : QString();
}

qsizetype TAutoClosePanel::fieldCount() const
{
    return qsizetype(std::size(kFields));
}

void TAutoClosePanel::fillField(qsizetype i, const QString &value)
{
    kFields[i].fill(*this, value);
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
