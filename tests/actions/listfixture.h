#pragma once

#include "fakes.h"

#include "common/exedir.h"
#include "common/guard.h"
#include "playlist/tform_list.h"
#include "schedule/tinifile.h"
#include "session/tplaylist.h"
#include "session/tservicecontrol.h"
#include "session/tsession.h"

#include <QTemporaryDir>
#include <QTimer>
#include <memory>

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
        session->attachHost(&host);
        list = std::make_unique<TForm_list>(&host, *session);
        host.player.pathOf = [this](int k) { return list->playlist().path(k); };
        list->start();
        return *list;
    }
};
