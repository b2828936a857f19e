#include "playlist/tautoplaypanel.h"

#include "common/errors.h"
#include "common/guard.h"
#include "common/skinpalette.h"
#include "common/volumescale.h"
#include "playlist/panelcontrols.h"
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

QString switchText(const QAbstractButton *b)
{
    return b->isChecked() ? QString(K::kOn) : QString(K::kOff);
}

// One key of [auto] and the control that stands for it, in write order. The
// functions reach the controls through the panel only when called, so the table
// also serves reading the settings before any panel exists.
struct Binding
{
    K::Key key;
    std::function<void(const QString &)> fill;
    std::function<QString()> value;
    std::function<QWidget *()> widget;
    // Throws the conversion error the text earns; nullptr for a switch.
    void (*check)(const QString &) = nullptr;
    bool keepsText = false; // a number field, which shows a bad text as it is
};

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
    noticeLabel = caption(this, tr("Notice:"));
    et2 = numberField(this, QStringLiteral("et2"), QStringLiteral("30"));
    secsLabel = caption(this, tr("secs"));
    et3 = numberField(this, QStringLiteral("et3"), QStringLiteral("0"));
    et4 = numberField(this, QStringLiteral("et4"), QStringLiteral("9"));

    auto *speaker = new QLabel(this);
    speaker->setObjectName(QStringLiteral("Image1"));
    speaker->setPixmap(speakerPicture());
    speaker->setAlignment(Qt::AlignCenter);
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(0, kVolumeTop);
    TrackBar1->setPageStep(20);
    Label6 = caption(this, QStringLiteral("0%"));
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const auto heading = [this](const char *text) {
        return RowItem{caption(this, tr(text), true), kHeading, 6};
    };
    const RowItem volumeHeading = heading(QT_TR_NOOP("Volume"));
    std::vector<Row> rows{
        {left, 11, {heading(QT_TR_NOOP("PlayTime")), {DateTimePicker1, 84}}},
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
          {caption(this, tr("Perform fade in effect first ")), 0, 0},
          {et3, 28, 3},
          {caption(this, tr("mins"))}}},
        {left, 160, {underHeading, {speaker, 14, 6}, {TrackBar1, 150, 4}, {Label6, 32}}},
        {left,
         203,
         {{caption(this, tr("Snooze:")), 0, 3}, {et4, 28, 3}, {caption(this, tr("mins"))}}},
    };
    nameFields(rows);
    static_cast<QLabel *>(volumeHeading.widget)->setBuddy(TrackBar1);
    styleOnFirstShow([this, rows = std::move(rows)] {
        stylePanel(this, panelPixelSize(
                             [](QFrame *probe) {
                                 auto *head = new QLabel(tr("PlayDate"), probe);
                                 head->setProperty("heading", true);
                                 return placeRows(
                                     {{10,
                                       0,
                                       {{head, 0, 6},
                                        {new QRadioButton(tr("Play"), probe), 0, 2},
                                        {nullptr, 28, 3},
                                        {new QLabel(tr("mins"), probe), 0, 8},
                                        {new QRadioButton(tr("Play all the time"), probe)}}}});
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
    const auto number = [&s](const QLineEdit *field, const K::Key &key) {
        try {
            return StrToInt(field->text());
        } catch (const EConvertError &e) {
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

std::vector<Binding> bindings(TAutoPlayPanel *panel)
{
    using P = TAutoPlayPanel;
    const auto control = [panel](auto P::*member) {
        return [panel, member]() -> QWidget * { return panel->*member; };
    };
    const auto weekday = [&](QCheckBox *P::*box, const K::Key &key) {
        return Binding{key,
                       [panel, box](const QString &v) { (panel->*box)->setChecked(switchOn(v)); },
                       [panel, box] { return switchText(panel->*box); }, control(box)};
    };
    // A number field is filled with the stored text, unconverted, but a text that
    // is no number is still marked.
    const auto checkInt = [](const QString &v) { StrToInt(v); };
    const auto text = [&](QLineEdit *P::*field, const K::Key &key) {
        return Binding{key,
                       [panel, field](const QString &v) { (panel->*field)->setText(v); },
                       [panel, field] { return (panel->*field)->text(); },
                       control(field),
                       checkInt,
                       true};
    };
    const auto checkTime = [](const QString &v) {
        if (!v.isEmpty())
            StrToTime(v);
    };
    return {
        {K::kAutoTime,
         [panel](const QString &v) {
             if (!v.isEmpty())
                 panel->DateTimePicker1->setTime(StrToTime(v));
         },
         [panel] { return TimeToStr(panel->DateTimePicker1->time()); },
         control(&P::DateTimePicker1), checkTime},
        weekday(&P::w0, K::kW0),
        weekday(&P::w1, K::kW1),
        weekday(&P::w2, K::kW2),
        weekday(&P::w3, K::kW3),
        weekday(&P::w4, K::kW4),
        weekday(&P::w5, K::kW5),
        weekday(&P::w6, K::kW6),
        weekday(&P::w7, K::kW7),
        {K::kAlong,
         [panel](const QString &v) {
             if (switchOn(v)) {
                 panel->rb2->setChecked(true);
                 panel->rb2Click();
             } else {
                 panel->rb1->setChecked(true);
                 panel->rb1Click();
             }
         },
         [panel] { return switchText(panel->rb2); }, control(&P::rb2)},
        text(&P::et1, K::kShort),
        {K::kOffAfter, [panel](const QString &v) { panel->cb3->setChecked(switchOn(v)); },
         [panel] { return switchText(panel->cb3); }, control(&P::cb3)},
        text(&P::et2, K::kOfft),
        {K::kVol1,
         [panel](const QString &v) {
             panel->TrackBar1->setValue(StrToInt(v));
             panel->TrackBar1Change();
         },
         [panel] { return QString::number(panel->TrackBar1->value()); }, control(&P::TrackBar1),
         checkInt},
        text(&P::et3, K::kVolt),
        {K::kAutoMode, [panel](const QString &v) { setChoice(panel->sdbox, StrToInt(v)); },
         [panel] { return QString::number(panel->sdbox->currentIndex()); }, control(&P::sdbox),
         checkInt},
        text(&P::et4, K::kSnooze),
    };
}

} // namespace

TPanelSettings TAutoPlayPanel::ReadSettings(const TIniFile &ini, int mainVolume)
{
    const std::vector<Binding> table = bindings(nullptr);
    return readEach(ini, K::kAuto, qsizetype(table.size()), [&](qsizetype i) {
        const Binding &b = table[size_t(i)];
        // The page's own default volume is the main window's.
        const QString fallback =
            b.key.name == K::kVol1.name ? QString::number(mainVolume) : QString(b.key.defaultValue);
        return KeyRead{b.key.name, fallback, b.check, b.keepsText};
    });
}

qsizetype TAutoPlayPanel::fieldCount() const
{
    return qsizetype(bindings(nullptr).size());
}

void TAutoPlayPanel::fillField(qsizetype i, const QString &value)
{
    bindings(this)[size_t(i)].fill(value);
}

QString TAutoPlayPanel::fieldKey(qsizetype i) const
{
    return bindings(nullptr)[size_t(i)].key.name;
}

QWidget *TAutoPlayPanel::fieldWidget(qsizetype i) const
{
    return bindings(const_cast<TAutoPlayPanel *>(this))[size_t(i)].widget();
}

QString TAutoPlayPanel::fieldValue(qsizetype i) const
{
    return bindings(const_cast<TAutoPlayPanel *>(this))[size_t(i)].value();
}

void TAutoPlayPanel::WriteSettings(TIniFile &ini)
{
    writeFields(ini, K::kAuto);
}
