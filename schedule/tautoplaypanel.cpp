#include "schedule/tautoplaypanel.h"

#include "schedule/convert.h"
#include "schedule/panelcontrols.h"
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
#include <functional>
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
    const QColor green(109, 216, 106);
    p.fillRect(1, 4, 3, 4, green);
    for (int x = 4; x <= 7; ++x) {
        const int half = x - 2;
        p.fillRect(x, 6 - half, 1, half * 2, green);
    }
    const QColor wave(109, 216, 106, 200);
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

// One key of [auto] and the control that stands for it, in write order.
struct Binding
{
    K::Key key;
    std::function<void(const QString &)> fill;
    std::function<QString()> value;
};

} // namespace

TAutoPlayPanel::TAutoPlayPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel1"));
    setFixedSize(295, 233);
    buildControls();
    stylePanel(this);
}

TAutoPlayPanel::~TAutoPlayPanel() = default;

void TAutoPlayPanel::buildControls()
{
    const auto place = [](QWidget *w, int x, int y, int width, int height) {
        w->setGeometry(x, y, width, height);
    };
    const auto check = [this](const char *name, const char *text) {
        auto *c = new QCheckBox(QString::fromLatin1(text), this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    const int col = 72; // left edge of the controls after the bold captions

    place(caption(this, QStringLiteral("PlayTime"), true), 10, 12, 60, 18);
    DateTimePicker1 = timeField(this, QStringLiteral("DateTimePicker1"), 7, 30);
    place(DateTimePicker1, col, 11, 80, 20);

    place(caption(this, QStringLiteral("PlayDate"), true), 10, 42, 60, 18);
    w0 = check("w0", "All");
    w2 = check("w2", "Mon");
    w3 = check("w3", "Tues");
    w4 = check("w4", "Wed");
    w5 = check("w5", "Thurs");
    w6 = check("w6", "Fri");
    w7 = check("w7", "Sat");
    w1 = check("w1", "Sun");
    const int dayCols[4] = {col, col + 54, col + 108, col + 162};
    QCheckBox *rowA[4] = {w0, w2, w3, w4};
    QCheckBox *rowB[4] = {w5, w6, w7, w1};
    for (int i = 0; i < 4; ++i) {
        place(rowA[i], dayCols[i], 42, 54, 18);
        place(rowB[i], dayCols[i], 62, 54, 18);
    }

    place(caption(this, QStringLiteral("Options"), true), 10, 92, 60, 18);
    rb1 = new QRadioButton(QStringLiteral("Play"), this);
    rb1->setObjectName(QStringLiteral("rb1"));
    place(rb1, col, 92, 46, 18);
    et1 = numberField(this, QStringLiteral("et1"), QStringLiteral("30"));
    place(et1, col + 46, 91, 34, 20);
    place(caption(this, QStringLiteral("mins")), col + 84, 92, 30, 18);
    rb2 = new QRadioButton(QStringLiteral("Play all the time"), this);
    rb2->setObjectName(QStringLiteral("rb2"));
    place(rb2, col + 116, 92, 105, 18);

    cb3 = check("cb3", "Auto");
    place(cb3, col, 118, 46, 18);
    sdbox = actionBox(this, QStringLiteral("sdbox"));
    place(sdbox, col + 46, 117, 78, 20);
    noticeLabel = caption(this, QStringLiteral("Notice:"));
    place(noticeLabel, col + 130, 118, 40, 18);
    et2 = numberField(this, QStringLiteral("et2"), QStringLiteral("30"));
    place(et2, col + 170, 117, 28, 20);
    secsLabel = caption(this, QStringLiteral("secs"));
    place(secsLabel, col + 201, 118, 26, 18);

    place(caption(this, QStringLiteral("Volume"), true), 10, 148, 60, 18);
    place(caption(this, QStringLiteral("Perform fade in effect first ")), col, 148, 150, 18);
    et3 = numberField(this, QStringLiteral("et3"), QStringLiteral("0"));
    place(et3, col + 150, 147, 34, 20);
    place(caption(this, QStringLiteral("mins")), col + 188, 148, 30, 18);

    auto *speaker = new QLabel(this);
    speaker->setObjectName(QStringLiteral("Image1"));
    speaker->setPixmap(speakerPicture());
    place(speaker, col, 175, 14, 12);
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(0, 200);
    TrackBar1->setPageStep(20);
    place(TrackBar1, col + 20, 172, 150, 18);
    Label6 = caption(this, QStringLiteral("0%"));
    Label6->setObjectName(QStringLiteral("Label6"));
    place(Label6, col + 176, 172, 40, 18);

    SpeedButton2 = new QPushButton(QStringLiteral("TEST"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    place(SpeedButton2, 161, 203, 60, 22);
    SpeedButton1 = new QPushButton(QStringLiteral("OK"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    place(SpeedButton1, 227, 203, 60, 22);
    for (QPushButton *b : {SpeedButton1, SpeedButton2}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
    }

    rb1->setChecked(true);
    // The handlers only touch controls of this panel and cannot throw, so they need no guard.
    connect(rb1, &QRadioButton::clicked, this, &TAutoPlayPanel::rb1Click);
    connect(rb2, &QRadioButton::clicked, this, &TAutoPlayPanel::rb2Click);
    connect(TrackBar1, &QSlider::valueChanged, this, &TAutoPlayPanel::TrackBar1Change);
}

void TAutoPlayPanel::rb1Click()
{
    for (QWidget *w : {static_cast<QWidget *>(cb3), static_cast<QWidget *>(sdbox),
                       static_cast<QWidget *>(noticeLabel), static_cast<QWidget *>(et2),
                       static_cast<QWidget *>(secsLabel)})
        w->setEnabled(true);
}

void TAutoPlayPanel::rb2Click()
{
    for (QWidget *w : {static_cast<QWidget *>(cb3), static_cast<QWidget *>(sdbox),
                       static_cast<QWidget *>(noticeLabel), static_cast<QWidget *>(et2),
                       static_cast<QWidget *>(secsLabel)})
        w->setEnabled(false);
}

void TAutoPlayPanel::TrackBar1Change()
{
    Label6->setText(QString::number(TrackBar1->value() / 2) + u'%');
}

namespace {

std::vector<Binding> bindings(const TAutoPlayPanel &p)
{
    const auto weekday = [](QCheckBox *box, const K::Key &key) {
        return Binding{key, [box](const QString &v) { box->setChecked(switchOn(v)); },
                       [box] { return switchText(box); }};
    };
    const auto text = [](QLineEdit *field, const K::Key &key) {
        return Binding{key, [field](const QString &v) { field->setText(v); },
                       [field] { return field->text(); }};
    };
    auto *panel = const_cast<TAutoPlayPanel *>(&p);
    return {
        {K::kAutoTime,
         [panel](const QString &v) {
             if (!v.isEmpty())
                 panel->DateTimePicker1->setTime(StrToTime(v));
         },
         [panel] { return TimeToStr(panel->DateTimePicker1->time()); }},
        weekday(p.w0, K::kW0),
        weekday(p.w1, K::kW1),
        weekday(p.w2, K::kW2),
        weekday(p.w3, K::kW3),
        weekday(p.w4, K::kW4),
        weekday(p.w5, K::kW5),
        weekday(p.w6, K::kW6),
        weekday(p.w7, K::kW7),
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
         [panel] { return switchText(panel->rb2); }},
        text(p.et1, K::kShort),
        {K::kOffAfter, [panel](const QString &v) { panel->cb3->setChecked(switchOn(v)); },
         [panel] { return switchText(panel->cb3); }},
        text(p.et2, K::kOfft),
        {K::kVol1,
         [panel](const QString &v) {
             panel->TrackBar1->setValue(StrToInt(v));
             panel->TrackBar1Change();
         },
         [panel] { return QString::number(panel->TrackBar1->value()); }},
        text(p.et3, K::kVolt),
        {K::kAutoMode, [panel](const QString &v) { setChoice(panel->sdbox, StrToInt(v)); },
         [panel] { return QString::number(panel->sdbox->currentIndex()); }},
    };
}

} // namespace

void TAutoPlayPanel::Fill(const TIniFile &ini, int mainVolume)
{
    for (const Binding &b : bindings(*this)) {
        const QString fallback =
            b.key.name == K::kVol1.name ? QString::number(mainVolume) : QString(b.key.defaultValue);
        b.fill(ini.ReadString(K::kAuto, b.key.name, fallback));
    }
}

void TAutoPlayPanel::WriteSettings(TIniFile &ini) const
{
    for (const Binding &b : bindings(*this))
        ini.WriteString(K::kAuto, b.key.name, b.value());
}
