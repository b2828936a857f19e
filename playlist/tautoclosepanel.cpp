#include "playlist/tautoclosepanel.h"

#include "common/errors.h"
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
    noticeLabel = caption(this, tr("&Notice:"));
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

// The control of each key of [auto2], in the order of kAutoCloseKeys.
QWidget *fieldOf(const TAutoClosePanel &p, size_t i)
{
    QWidget *const fields[] = {p.sdbox2, p.RadioButton1, p.DateTimePicker2, p.suiEdit1, p.Edit1};
    static_assert(std::size(fields) == K::kAutoCloseKeys.size());
    return fields[i];
}

// A number field's text: as stored where the file has the key, else its default.
QString fieldText(const TStoredText &stored, const K::Key &key)
{
    return stored.present ? stored.text : QString(key.defaultValue);
}

size_t keyIndex(const K::Key &key)
{
    for (size_t i = 0; i < K::kAutoCloseKeys.size(); ++i)
        if (K::kAutoCloseKeys[i].name == key.name)
            return i;
    return 0;
}

} // namespace

TAutoCloseSettings TAutoClosePanel::ReadSettings(const TIniFile &ini)
{
    TAutoCloseSettings s = TAutoCloseSettings::read(ini);
    logProblems(ini, K::kAuto2, s.problems);
    return s;
}

void TAutoClosePanel::Fill(const TAutoCloseSettings &s)
{
    fillFields(
        [this, &s] {
            setChoice(sdbox2, s.mode);
            (s.specifiedTime ? RadioButton1 : RadioButton2)->setChecked(true);
            DateTimePicker2->setTime(s.time);
            suiEdit1->setText(fieldText(s.stored[keyIndex(K::kCloseCount)], K::kCloseCount));
            Edit1->setText(fieldText(s.stored[keyIndex(K::kCloseNotice)], K::kCloseNotice));
        },
        s.stored.data());
}

TAutoCloseSettings TAutoClosePanel::settings() const
{
    TAutoCloseSettings s;
    s.mode = sdbox2->currentIndex();
    s.specifiedTime = RadioButton1->isChecked();
    s.time = DateTimePicker2->time();
    // The numbers are written as their fields read, unconverted.
    const auto number = [&s](const QLineEdit *field, size_t i) {
        TStoredText &stored = s.stored[i];
        stored.present = true;
        stored.text = field->text();
        try {
            return StrToInt(stored.text);
        } catch (const EConvertError &e) {
            stored.problem = e.message();
            s.problems << TSettingsProblem{K::kAutoCloseKeys[i].name, e.message()};
            return StrToInt(K::kAutoCloseKeys[i].defaultValue);
        }
    };
    s.countMinutes = number(suiEdit1, keyIndex(K::kCloseCount));
    s.noticeSeconds = number(Edit1, keyIndex(K::kCloseNotice));
    return s;
}

qsizetype TAutoClosePanel::fieldCount() const
{
    return qsizetype(K::kAutoCloseKeys.size());
}

QString TAutoClosePanel::fieldKey(qsizetype i) const
{
    return K::kAutoCloseKeys[size_t(i)].name;
}

QWidget *TAutoClosePanel::fieldWidget(qsizetype i) const
{
    return fieldOf(*this, size_t(i));
}

void TAutoClosePanel::WriteSettings(TIniFile &ini)
{
    writeFields(ini, K::kAuto2, [this, &ini](const Which &which, const Written &written) {
        settings().write(ini, which, written);
    });
}
