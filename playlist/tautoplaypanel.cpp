#include "playlist/tautoplaypanel.h"

#include "common/errors.h"
#include "common/guard.h"
#include "common/skinpalette.h"
#include "common/volumescale.h"
#include "playlist/panelcontrols.h"
#include "playlist/tpercentslider.h"
#include "schedule/convert.h"
#include "schedule/settingskeys.h"
#include "schedule/tinifile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimeEdit>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

using namespace PanelControls;
namespace K = SettingsKeys;

namespace {

// A small loudspeaker drawn in the panel's green, crisp at 1:1.
QPixmap speakerPicture()
{
    QImage img(14, 12, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const QColor green(skinpalette::kListText);
    p.fillRect(1, 4, 3, 4, green);
    for (int x = 4; x <= 7; ++x) {
        const int half = x - 2;
        p.fillRect(x, 6 - half, 1, half * 2, green);
    }
    QColor wave(skinpalette::kListText);
    wave.setAlpha(200);
    p.fillRect(9, 4, 1, 4, wave);
    p.fillRect(10, 3, 1, 1, wave);
    p.fillRect(10, 8, 1, 1, wave);
    p.fillRect(11, 1, 1, 2, wave);
    p.fillRect(12, 3, 1, 6, wave);
    p.fillRect(11, 9, 1, 2, wave);
    p.end();
    return QPixmap::fromImage(img);
}

// A number field's text: as stored where the file has the key (a bad one too, which
// is marked), else the key's default.
QString fieldText(const TStoredText &stored, const K::Key &key)
{
    return stored.present ? stored.text : QString(key.defaultValue);
}

} // namespace

TAutoPlayPanel::TAutoPlayPanel(QWidget *parent) : TSchedulePanel(QStringLiteral("Panel1"), parent)
{
    buildControls();
}

TAutoPlayPanel::~TAutoPlayPanel() = default;

void TAutoPlayPanel::buildControls()
{
    const auto check = [this](const char *name, const char *text) {
        auto *c = new QCheckBox(tr(text), this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    const auto radio = [this](const char *name, const char *text) {
        auto *r = new QRadioButton(tr(text), this);
        r->setObjectName(QString::fromLatin1(name));
        return r;
    };
    const int left = 10;
    const RowItem underHeading{nullptr, kHeading, 6};

    DateTimePicker1 = timeField(this, QStringLiteral("DateTimePicker1"), 7, 30);
    w0 = check("w0", QT_TR_NOOP("All"));
    w2 = check("w2", QT_TR_NOOP("Mon"));
    w3 = check("w3", QT_TR_NOOP("Tues"));
    w4 = check("w4", QT_TR_NOOP("Wed"));
    w5 = check("w5", QT_TR_NOOP("Thurs"));
    w6 = check("w6", QT_TR_NOOP("Fri"));
    w7 = check("w7", QT_TR_NOOP("Sat"));
    w1 = check("w1", QT_TR_NOOP("Sun"));
    rb1 = radio("rb1", QT_TR_NOOP("Play"));
    et1 = numberField(this, QStringLiteral("et1"), QStringLiteral("30"), 1);
    rb2 = radio("rb2", QT_TR_NOOP("Play all the time"));
    cb3 = check("cb3", QT_TR_NOOP("Auto"));
    sdbox = actionBox(this, QStringLiteral("sdbox"));
    noticeLabel = caption(this, tr("&Notice:"));
    et2 = numberField(this, QStringLiteral("et2"), QStringLiteral("30"));
    secsLabel = caption(this, tr("secs"));
    et3 = numberField(this, QStringLiteral("et3"), QStringLiteral("0"));
    et4 = numberField(this, QStringLiteral("et4"), QStringLiteral("9"));

    auto *speaker = new QLabel(this);
    speaker->setObjectName(QStringLiteral("Image1"));
    speaker->setPixmap(speakerPicture());
    speaker->setAlignment(Qt::AlignCenter);
    TrackBar1 = new TPercentSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(0, kVolumeTop);
    TrackBar1->setPageStep(20);
    Label6 = caption(this, QStringLiteral("0%"));
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const auto heading = [this](const char *text) {
        return RowItem{caption(this, tr(text), true), kHeading, 6};
    };
    const RowItem volumeHeading = heading(QT_TR_NOOP("&Volume"));
    std::vector<Row> rows{
        {left, 11, {heading(QT_TR_NOOP("&PlayTime")), {DateTimePicker1, 84}}},
        {left, 38, {heading(QT_TR_NOOP("PlayDate")), {w0, 50, 2}, {w2, 50, 2}, {w3, 50, 2}, {w4}}},
        {left, 58, {underHeading, {w5, 50, 2}, {w6, 50, 2}, {w7, 50, 2}, {w1}}},
        {left,
         85,
         {heading(QT_TR_NOOP("Options")),
          {rb1, 0, 2},
          {et1, 28, 3},
          {caption(this, tr("mins")), 0, 8},
          {rb2}}},
        {left,
         109,
         {underHeading,
          {cb3, 0, 2},
          {sdbox, 76, 6},
          {noticeLabel, 0, 2},
          {et2, 28, 3},
          {secsLabel}}},
        {left,
         136,
         {volumeHeading,
          {caption(this, tr("Perform &fade in effect first ")), 0, 0},
          {et3, 28, 3},
          {caption(this, tr("mins"))}}},
        {left, 160, {underHeading, {speaker, 14, 6}, {TrackBar1, 150, 4}, {Label6, 32}}},
        {left,
         203,
         {{caption(this, tr("&Snooze:")), 0, 3}, {et4, 28, 3}, {caption(this, tr("mins"))}}},
    };
    nameFields(rows);
    static_cast<QLabel *>(volumeHeading.widget)->setBuddy(TrackBar1);
    styleOnFirstShow([this, rows = std::move(rows)] {
        stylePanel(
            this,
            panelPixelSize(
                [](QFrame *probe) {
                    // The options row under the widest heading; a heading
                    // with a key shows it as the page does, through a buddy.
                    std::vector<Row> probeRows;
                    for (const char *text : {"&PlayTime", "PlayDate", "Options", "&Volume"}) {
                        auto *head = new QLabel(tr(text), probe);
                        head->setProperty("heading", true);
                        head->setBuddy(probe);
                        probeRows.push_back({10, 0, {{head, kHeading, 6}}});
                    }
                    probeRows.push_back({10,
                                         0,
                                         {{nullptr, kHeading, 6},
                                          {new QRadioButton(tr("Play"), probe), 0, 2},
                                          {nullptr, 28, 3},
                                          {new QLabel(tr("mins"), probe), 0, 8},
                                          {new QRadioButton(tr("Play all the time"), probe)}}});
                    return placeRows(probeRows);
                },
                width() - 3));
        placeRows(rows);
    });

    SpeedButton2 = new QPushButton(tr("TEST"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setGeometry(161, 203, 60, 22);
    SpeedButton1 = new QPushButton(tr("OK"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(227, 203, 60, 22);
    // Enter on a focused button clicks it, as Space does.
    for (QPushButton *b : {SpeedButton1, SpeedButton2}) {
        b->setAutoDefault(true);
        b->setFocusPolicy(Qt::TabFocus);
    }
    // Tab follows the rows down the page; the volume slider was made after the
    // Snooze field.
    setTabOrder(et3, TrackBar1);
    setTabOrder(TrackBar1, et4);
    setTabOrder(et4, SpeedButton2);
    setTabOrder(SpeedButton2, SpeedButton1);
    nextAlarmLabel = caption(this, QString());
    nextAlarmLabel->setObjectName(QStringLiteral("nextAlarmLabel"));
    nextAlarmLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // One line between the volume and the bottom row of Snooze, TEST and OK.
    nextAlarmLabel->setGeometry(left, 182, width() - 2 * left, 16);
    m_nextAlarmTimer = new QTimer(this);
    m_nextAlarmTimer->setSingleShot(true);
    connect(m_nextAlarmTimer, &QTimer::timeout, this, guarded([this] { refreshNextAlarm(); }));

    rb1->setChecked(true);
    connect(rb1, &QRadioButton::clicked, this, guarded([this] { rb1Click(); }));
    connect(rb2, &QRadioButton::clicked, this, guarded([this] { rb2Click(); }));
    connect(TrackBar1, &QSlider::valueChanged, this, guarded([this] { TrackBar1Change(); }));
    watchFields();
}

void TAutoPlayPanel::setNextAlarmSource(std::function<QString()> source)
{
    m_nextAlarmSource = std::move(source);
    if (isVisible())
        refreshNextAlarm();
}

void TAutoPlayPanel::refreshNextAlarm()
{
    nextAlarmLabel->setText(m_nextAlarmSource ? m_nextAlarmSource() : QString());
    if (!isVisible())
        return;
    // Just after the minute turns, so that "in N min" steps with the clock.
    const QTime now = QTime::currentTime();
    m_nextAlarmTimer->start(60'000 - (now.second() * 1000 + now.msec()) + 50);
}

void TAutoPlayPanel::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    refreshNextAlarm();
}

void TAutoPlayPanel::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    m_nextAlarmTimer->stop();
}

void TAutoPlayPanel::setStopOptionsEnabled(bool enabled)
{
    for (QWidget *w : {static_cast<QWidget *>(cb3), static_cast<QWidget *>(sdbox),
                       static_cast<QWidget *>(noticeLabel), static_cast<QWidget *>(et2),
                       static_cast<QWidget *>(secsLabel)})
        w->setEnabled(enabled);
}

void TAutoPlayPanel::rb1Click()
{
    setStopOptionsEnabled(true);
}

void TAutoPlayPanel::rb2Click()
{
    setStopOptionsEnabled(false);
}

TAutoPlaySettings TAutoPlayPanel::settings() const
{
    TAutoPlaySettings s;
    // A number is written as its field reads, unconverted.
    const auto number = [&s](const QLineEdit *field, const K::Key &key) {
        const auto at = std::find_if(K::kAutoPlayKeys.begin(), K::kAutoPlayKeys.end(),
                                     [&key](const K::Key &k) { return k.name == key.name; });
        TStoredText &stored = s.stored[size_t(at - K::kAutoPlayKeys.begin())];
        stored.present = true;
        stored.text = field->text();
        try {
            return StrToInt(stored.text);
        } catch (const EConvertError &e) {
            stored.problem = e.message();
            s.problems << TSettingsProblem{key.name, e.message()};
            return StrToInt(key.defaultValue);
        }
    };
    s.scheduled = true;
    s.time = DateTimePicker1->time();
    const QCheckBox *const days[] = {w0, w1, w2, w3, w4, w5, w6, w7};
    for (size_t i = 0; i < s.weekdays.size(); ++i)
        s.weekdays[i] = days[i]->isChecked();
    s.along = rb2->isChecked();
    s.shortMinutes = number(et1, K::kShort);
    s.off = cb3->isChecked();
    s.offt = number(et2, K::kOfft);
    s.vol1 = TrackBar1->value();
    s.volt = number(et3, K::kVolt);
    s.mode = sdbox->currentIndex();
    s.snoozeMinutes = std::clamp(number(et4, K::kSnooze), 1, 60);
    return s;
}

void TAutoPlayPanel::showTest(bool running)
{
    SpeedButton2->setText(running ? tr("STOP") : tr("TEST"));
}

void TAutoPlayPanel::TrackBar1Change()
{
    Label6->setText(QString::number(TrackBar1->value() / 2) + u'%');
}

namespace {

// The control of each key of [auto], in the order of kAutoPlayKeys.
QWidget *fieldOf(const TAutoPlayPanel &p, size_t i)
{
    QWidget *const fields[] = {p.DateTimePicker1,
                               p.w0,
                               p.w1,
                               p.w2,
                               p.w3,
                               p.w4,
                               p.w5,
                               p.w6,
                               p.w7,
                               p.rb2,
                               p.et1,
                               p.cb3,
                               p.et2,
                               p.TrackBar1,
                               p.et3,
                               p.sdbox,
                               p.et4};
    static_assert(std::size(fields) == K::kAutoPlayKeys.size());
    return fields[i];
}

size_t keyIndex(const K::Key &key)
{
    for (size_t i = 0; i < K::kAutoPlayKeys.size(); ++i)
        if (K::kAutoPlayKeys[i].name == key.name)
            return i;
    return 0;
}

} // namespace

TAutoPlaySettings TAutoPlayPanel::ReadSettings(const TIniFile &ini, int mainVolume)
{
    TAutoPlaySettings s = TAutoPlaySettings::read(ini);
    logProblems(ini, K::kAuto, s.problems);
    // The page's own default volume is the main window's.
    if (const TStoredText &vol1 = s.stored[keyIndex(K::kVol1)]; !vol1.present || !vol1.converted())
        s.vol1 = mainVolume;
    return s;
}

void TAutoPlayPanel::Fill(const TAutoPlaySettings &s)
{
    fillFields(
        [this, &s] {
            // An empty time, or one that is no time, keeps what the field shows.
            if (const TStoredText &time = s.stored[keyIndex(K::kAutoTime)];
                time.present && !time.text.isEmpty() && time.converted())
                DateTimePicker1->setTime(s.time);
            QCheckBox *const days[] = {w0, w1, w2, w3, w4, w5, w6, w7};
            for (size_t i = 0; i < s.weekdays.size(); ++i)
                days[i]->setChecked(s.weekdays[i]);
            if (s.along) {
                rb2->setChecked(true);
                rb2Click();
            } else {
                rb1->setChecked(true);
                rb1Click();
            }
            const auto number = [&s](QLineEdit *field, const K::Key &key) {
                field->setText(fieldText(s.stored[keyIndex(key)], key));
            };
            number(et1, K::kShort);
            cb3->setChecked(s.off);
            number(et2, K::kOfft);
            TrackBar1->setValue(s.vol1);
            TrackBar1Change();
            number(et3, K::kVolt);
            setChoice(sdbox, s.mode);
            number(et4, K::kSnooze);
        },
        s.stored.data());
}

qsizetype TAutoPlayPanel::fieldCount() const
{
    return qsizetype(K::kAutoPlayKeys.size());
}

QString TAutoPlayPanel::fieldKey(qsizetype i) const
{
    return K::kAutoPlayKeys[size_t(i)].name;
}

QWidget *TAutoPlayPanel::fieldWidget(qsizetype i) const
{
    return fieldOf(*this, size_t(i));
}

void TAutoPlayPanel::WriteSettings(TIniFile &ini)
{
    writeFields(ini, K::kAuto, [this, &ini](const Which &which, const Written &written) {
        settings().write(ini, which, written);
    });
}
