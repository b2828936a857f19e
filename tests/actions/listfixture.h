#pragma once

#include "fakes.h"

#include "actions/tautoclosetiming.h"
#include "actions/tautoplayrun.h"
#include "common/exedir.h"
#include "common/guard.h"
#include "player/tform3.h"
#include "playlist/tform_list.h"
#include "schedule/tinifile.h"
#include "session/tplaylist.h"
#include "session/tservicecontrol.h"
#include "session/tsession.h"

#include <QTemporaryDir>
#include <QTimer>
#include <memory>

// The timing's warning as the main window gives it: a power-off dialog owned by
// `owner`, run by `run` in place of exec, then gone.
inline TAutoCloseTiming::Warning dialogWarning(QWidget *owner, FakeHost &host, TPowerActions &power,
                                               TForm3::Terminate terminate,
                                               std::function<void(TForm3 &)> run)
{
    return [=, &host, &power](const QString &action, int seconds) {
        auto *dialog =
            new TForm3(owner, &host.window, host.player, action, seconds, power, terminate);
        run ? run(*dialog) : void(dialog->exec());
        dialog->deleteLater();
    };
}

// The real playlist window on a fake main window, in a folder of its own. The wake
// service control talks to no bus, so nothing is installed or restarted.
struct ListFixture
{
    QTemporaryDir dir;
    FakeHost host;
    std::unique_ptr<TSession> session;
    std::unique_ptr<TForm_list> list;
    QStringList errorBoxes; // what the error box would have shown

    ListFixture()
    {
        overrideExeDirectory(dir.path());
        setErrorBoxPresenter([this](const QString &m) { errorBoxes << m; });
    }
    ~ListFixture()
    {
        list.reset();
        session.reset();
        setErrorBoxPresenter(nullptr);
        overrideExeDirectory(QString());
    }

    TIniFile ini() const { return TIniFile(dir.filePath(QStringLiteral("auto.ini"))); }

    // Writes [auto] before the window is made.
    void autoSettings(std::initializer_list<std::pair<const char *, const char *>> keys)
    {
        TIniFile f = ini();
        for (const auto &[k, v] : keys)
            f.WriteString(QStringLiteral("auto"), QString::fromLatin1(k), QString::fromLatin1(v));
    }

    TForm_list &make()
    {
        list.reset();
        session = std::make_unique<TSession>(
            std::make_unique<TServiceControl>(QStringLiteral("/bin/true"),
                                              QDBusConnection(QStringLiteral("dawnlark-no-bus"))),
            &host.player);
        list = std::make_unique<TForm_list>(&host, *session);
        host.player.pathOf = [this](int k) { return list->playlist().path(k); };
        list->start();
        return *list;
    }
    // An Auto Play run on the session, whose TEST the window's page runs.
    std::unique_ptr<TAutoPlayRun> makeRun()
    {
        auto run = std::make_unique<TAutoPlayRun>(*session);
        list->attachAutoPlayRun(*run);
        return run;
    }
};
