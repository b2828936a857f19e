#include "player/twindowmodes.h"

#include "player/mainlayout.h"
#include "player/tform_main.h"
#include "player/tstriplabel.h"
#include "player/windowplaces.h"
#include "skin/tskinform.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

namespace {
int primaryScreenWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}
} // namespace

TWindowModes::TWindowModes(TForm_main &window)
    : QObject(&window), m_window(window), m_screenWidth(primaryScreenWidth),
      m_places(new TWindowPlaces(&window, [this] {
          return small() ? TWindowPlaces::Mode::Small : TWindowPlaces::Mode::Normal;
      }))
{
    m_window.move(m_places->place(TWindowPlaces::Mode::Normal, QSize(340, 59), m_window.pos()));
}

void TWindowModes::setScreenWidthSource(std::function<int()> source)
{
    m_screenWidth = source ? std::move(source) : std::function<int()>(primaryScreenWidth);
}

void TWindowModes::applyLayout(bool small)
{
    placeSkinControls(&m_window, mainControlTable(), small);
    m_window.messages_window->raise();
    // The small face leaves some controls beyond its edge, where no one sees them;
    // hidden, a screen reader does not find them showing outside the window.
    const QRect face(QPoint(), QSize(340, small ? 30 : 59));
    for (const auto &def : mainControlTable()) {
        QWidget *w = skincontrols::widgetOf(&m_window, def.member);
        if (w->parentWidget() == m_window.skinform)
            w->setVisible(def.visible && face.intersects(w->geometry()));
    }
}

void TWindowModes::switchMode()
{
    // Back in normal mode the window stays where the small one was; that is still
    // the small mode's place, and the normal one is where the user last put it.
    m_places->holdStill();
    if (m_small) {
        m_small = false;
        m_window.skinform->SetGraphicName(QLatin1String(kNormalFace));
        m_window.message_word->setLeft(0);
        applyLayout(false);
        return;
    }
    const QPoint place = m_places->place(TWindowPlaces::Mode::Small, QSize(340, 30),
                                         QPoint(m_screenWidth() - 490, 0));
    m_small = true;
    m_window.skinform->SetGraphicName(QLatin1String(kSmallFace));
    m_window.move(place);
    m_window.N20->setChecked(true);
    setStaysOnTop(true);
    m_window.message_word->setLeft(0);
    applyLayout(true);
}

bool TWindowModes::staysOnTop() const
{
    return m_window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void TWindowModes::setStaysOnTop(bool on)
{
    if (staysOnTop() == on)
        return;
    const QPoint place = m_window.pos();
    const bool wasVisible = m_window.isVisible();
    // Changing the flags hides the window; it comes back at the same place.
    m_window.setWindowFlag(Qt::WindowStaysOnTopHint, on);
    m_window.move(place);
    if (wasVisible)
        m_window.show();
}
