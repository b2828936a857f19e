#include "playlist/tautoclosepanel.h"

#include "playlist/panelcontrols.h"
#include "schedule/convert.h"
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
    SpeedButton3->setAutoDefault(true); // Enter on it clicks it, as Space does
    SpeedButton3->setFocusPolicy(Qt::TabFocus);
    SpeedButton3->setGeometry(227, 203, 60, 22);

    RadioButton1->setChecked(true);
    watchFields();
}

namespace {

// How Fill takes each key of [auto2], in the order of kAutoCloseKeys.
struct Field
{
    void (*check)(const QString &); // the conversion's error, or nullptr
    bool keepsText;                 // a number field, which shows a bad text as it is
    void (*fill)(TAutoClosePanel &, const QString &);
    QWidget *(*widget)(const TAutoClosePanel &);
    QString (*value)(const TAutoClosePanel &); // what the OK writes
};

void checkInt(const QString &v)
{
    StrToInt(v);
}

const Field kFields[] = {
    {checkInt, false,
     [](TAutoClosePanel &p, const QString &v) { setChoice(p.sdbox2, StrToInt(v)); },
     [](const TAutoClosePanel &p) -> QWidget * { return p.sdbox2; },
     [](const TAutoClosePanel &p) { return QString::number(p.sdbox2->currentIndex()); }},
    {nullptr, false,
     [](TAutoClosePanel &p, const QString &v) {
         if (v == K::kRbSpecifiedTime)
             p.RadioButton1->setChecked(true);
         else
             p.RadioButton2->setChecked(true);
     },
     [](const TAutoClosePanel &p) -> QWidget * { return p.RadioButton1; },
     [](const TAutoClosePanel &p) {
         return p.RadioButton1->isChecked() ? QString(K::kRbSpecifiedTime)
                                            : QString(K::kRbCountDown);
     }},
    {[](const QString &v) { StrToTime(v); }, false,
     [](TAutoClosePanel &p, const QString &v) { p.DateTimePicker2->setTime(StrToTime(v)); },
     [](const TAutoClosePanel &p) -> QWidget * { return p.DateTimePicker2; },
     [](const TAutoClosePanel &p) { return TimeToStr(p.DateTimePicker2->time()); }},
    {checkInt, true, [](TAutoClosePanel &p, const QString &v) { p.suiEdit1->setText(v); },
     [](const TAutoClosePanel &p) -> QWidget * { return p.suiEdit1; },
     [](const TAutoClosePanel &p) { return p.suiEdit1->text(); }},
    {checkInt, true, [](TAutoClosePanel &p, const QString &v) { p.Edit1->setText(v); },
     [](const TAutoClosePanel &p) -> QWidget * { return p.Edit1; },
     [](const TAutoClosePanel &p) { return p.Edit1->text(); }},
};
static_assert(std::size(kFields) == K::kAutoCloseKeys.size());

} // namespace

TPanelSettings TAutoClosePanel::ReadSettings(const TIniFile &ini)
{
    return readEach(ini, K::kAuto2, qsizetype(K::kAutoCloseKeys.size()), [](qsizetype i) {
        const K::Key &key = K::kAutoCloseKeys[size_t(i)];
        return KeyRead{key.name, key.defaultValue, kFields[i].check, kFields[i].keepsText};
    });
}

qsizetype TAutoClosePanel::fieldCount() const
{
    return qsizetype(std::size(kFields));
}

void TAutoClosePanel::fillField(qsizetype i, const QString &value)
{
    kFields[i].fill(*this, value);
}

QString TAutoClosePanel::fieldKey(qsizetype i) const
{
    return K::kAutoCloseKeys[size_t(i)].name;
}

QWidget *TAutoClosePanel::fieldWidget(qsizetype i) const
{
    return kFields[i].widget(*this);
}

QString TAutoClosePanel::fieldValue(qsizetype i) const
{
    return kFields[i].value(*this);
}

void TAutoClosePanel::WriteSettings(TIniFile &ini)
{
    writeFields(ini, K::kAuto2);
}
