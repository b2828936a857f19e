#pragma once

#include "actions/tscheduledactions.h"
#include "audio/tmediaplayer.h"
#include "common/exedir.h"
#include "common/guard.h"
#include "player/tform_main.h"
#include "player/windowplaces.h"
#include "playlist/tform_list.h"
#include "schedule/tinifile.h"
#include "session/tlistbox.h"
#include "session/tplaylist.h"
#include "session/tservicecontrol.h"
#include "session/tsession.h"
#include "tests/support/fixtures.h"

#include <QDBusConnection>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Both windows in a temporary folder that stands in for the program's own, with
// the audio going to a sink that plays in real time into nothing.
class MainWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_media = new QTemporaryDir;
        // An empty tag block names every entry after its file.
        for (int i = 0; i < 5; ++i) {
            fixtures::makeWav(shortFile(i), 300, 300 + 100 * i);
            fixtures::appendId3v1(shortFile(i), {}, {});
        }
    }
    static void TearDownTestSuite()
    {
        delete s_media;
        s_media = nullptr;
    }
    // Short real tracks, distinct by name: t0.wav .. t4.wav.
    static QString shortFile(int i) { return s_media->filePath(QStringLiteral("t%1.wav").arg(i)); }
    // A long mono file at a low rate, for positions and seeking.
    static QString longFile(int seconds)
    {
        const QString path = s_media->filePath(QStringLiteral("long%1.wav").arg(seconds));
        if (!QFile::exists(path)) {
            fixtures::run(QStringLiteral("sox"),
                          {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("8000"),
                           QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-b"),
                           QStringLiteral("16"), path, QStringLiteral("synth"),
                           QString::number(seconds), QStringLiteral("sine"), QStringLiteral("440"),
                           QStringLiteral("vol"), QStringLiteral("0.3")});
            fixtures::appendId3v1(path, {}, {});
        }
        return path;
    }

    void SetUp() override
    {
        qputenv("DAWNLARK_AUDIO_SINK", "fakesink sync=true");
        ASSERT_TRUE(m_dir.isValid());
        // Each test's window starts where none has been left.
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("state"))));
        TWindowPlaces::keepOffscreenPlaces(true);
        overrideExeDirectory(m_dir.path());
        setErrorBoxPresenter([this](const QString &message) { m_errors << message; });
    }

    void TearDown() override
    {
        m_list.reset();
        m_main.reset();
        m_actions.reset();
        m_session.reset();
        setErrorBoxPresenter(nullptr);
    }

    // The program start: the main window, then the playlist window.
    void start(const QStringList &arguments = {QStringLiteral("Pebbleplay")})
    {
        m_session = std::make_unique<TSession>(std::make_unique<TServiceControl>(
            QStringLiteral("/bin/true"), QDBusConnection(QStringLiteral("dawnlark-no-bus"))));
        // Only the first argument counts, and only exactly as written.
        m_session->setAlarmRun(arguments.size() >= 2 && arguments.at(1) == QLatin1String("-auto"));
        m_actions = std::make_unique<TScheduledActions>(*m_session);
        m_main = std::make_unique<TForm_main>(*m_session);
        m_main->setQuitHandler([this] { ++m_quits; });
        m_list = std::make_unique<TForm_list>(m_main.get(), *m_session);
        m_main->attachFormList(m_list.get(), *m_actions);
        m_list->start();
    }

    // Drops and opened files are read off the window's thread: once they are in.
    void settle() const { QTRY_VERIFY_WITH_TIMEOUT(!m_session->intakeBusy(), 20000); }

    void writeListIni(const QStringList &paths)
    {
        QByteArray bytes;
        for (const QString &p : paths)
            bytes += p.toLocal8Bit() + "\r\n";
        fixtures::writeFile(m_dir.filePath(QStringLiteral("list.ini")), bytes);
    }

    QString setting(const QString &section, const QString &key) const
    {
        return TIniFile(m_dir.filePath(QStringLiteral("auto.ini")))
            .ReadString(section, key, QStringLiteral("<missing>"));
    }

    void writeSetting(const QString &section, const QString &key, const QString &value)
    {
        TIniFile(m_dir.filePath(QStringLiteral("auto.ini"))).WriteString(section, key, value);
    }

    // A left click in the middle of a control, as the user makes it.
    // A click; what it starts has opened (in the background) when it returns.
    void click(QWidget *control)
    {
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
        if (m_main)
            waitOpened();
    }

    TForm_main &main() { return *m_main; }
    TForm_list &list() { return *m_list; }
    TMediaPlayer &device() { return m_main->core().device(); }

    // Waits until the device has opened what was started: it opens in the background.
    bool waitOpened(int timeoutMs = 5000)
    {
        return QTest::qWaitFor([this] { return !device().Opening(); }, timeoutMs);
    }
    // Waits until the playing file has played out (the device reports stopped).
    bool waitForEnd(int timeoutMs = 5000)
    {
        return QTest::qWaitFor([this] { return device().Mode() == TMediaPlayer::mpStopped; },
                               timeoutMs);
    }
    bool waitForPosition(int32_t ms, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return device().Position() >= ms; }, timeoutMs);
    }

    QTemporaryDir m_dir;
    QStringList m_errors;
    int m_quits = 0;
    std::unique_ptr<TSession> m_session;
    std::unique_ptr<TScheduledActions> m_actions;
    std::unique_ptr<TForm_main> m_main;
    std::unique_ptr<TForm_list> m_list;
    static inline QTemporaryDir *s_media = nullptr;
};
