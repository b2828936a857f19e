// The playlist window driven as a user drives it, against a stand-in main window.
#include "common/errors.h"
#include "common/exedir.h"
#include "common/guard.h"
#include "common/pathcodec.h"
#include "common/skinpalette.h"
#include "data/skinstore.h"
#include "playlist/tautoclosepanel.h"
#include "playlist/tautoplaypanel.h"
#include "playlist/tform_list.h"
#include "playlist/tlistboxview.h"
#include "playlist/tpagetabs.h"
#include "playlist/tplayerhost.h"
#include "schedule/nextalarm.h"
#include "schedule/tautoclosestate.h"
#include "schedule/tinifile.h"
#include "schedule/wakeability.h"
#include "session/tlistbox.h"
#include "session/tplaylist.h"
#include "session/tservicecontrol.h"
#include "session/tsession.h"
#include "skin/tskinbutton.h"
#include "skin/tskincheckbox.h"
#include "skin/tskinengine.h"
#include "skin/tskingraphic.h"
#include "tests/playlist/fakehost.h"
#include "tests/service/systemdmock.h"
#include "tests/support/fixtures.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDBusConnection>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QUrl>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <string_view>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Counts the replacements of list.ini: each write renames a finished file onto it.
class WriteCounter
{
public:
    explicit WriteCounter(const QString &dir)
    {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(m_fd, QFile::encodeName(dir).constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~WriteCounter() { ::close(m_fd); }
    int take()
    {
        int n = 0;
        alignas(inotify_event) char buf[8192];
        ssize_t len;
        while ((len = ::read(m_fd, buf, sizeof buf)) > 0) {
            for (char *p = buf; p < buf + len;) {
                auto *e = reinterpret_cast<inotify_event *>(p);
                if (e->len && qstrcmp(e->name, "list.ini") == 0)
                    ++n;
                p += sizeof(inotify_event) + e->len;
            }
        }
        return n;
    }

private:
    int m_fd;
};

class PlaylistWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        overrideExeDirectory(dir.path());
        setErrorBoxPresenter([this](const QString &m) { errors << m; });
    }
    void TearDown() override
    {
        form.reset();
        setErrorBoxPresenter(nullptr);
    }

    QString path(const QString &name) const { return dir.filePath(name); }
    QString listIni() const { return path(QStringLiteral("list.ini")); }

    // An audio-sized file with an ID3v1 block, or without one when artist is empty.
    QString song(const QString &name, const QByteArray &artist = {}, const QByteArray &title = {})
    {
        const QString p = path(name);
        fixtures::writeFile(p, QByteArray(400, 'a'));
        if (!artist.isEmpty())
            fixtures::appendId3v1(p, title, artist);
        return p;
    }

    void writeList(const QStringList &paths)
    {
        QByteArray bytes;
        for (const QString &p : paths)
            bytes += QFile::encodeName(p) + "\r\n";
        fixtures::writeFile(listIni(), bytes);
    }

    // The installer stand-in leaves a mark, so a test sees whether the start-up got
    // as far as the service hand-over.
    TForm_list &open(const QDBusConnection &bus = QDBusConnection(QStringLiteral("no-such-bus")))
    {
        const QString installer = path(QStringLiteral("installer.sh"));
        fixtures::writeFile(installer, "#!/bin/sh\ntouch \"$(dirname \"$0\")/installed\"\n");
        QFile::setPermissions(installer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        auto service = std::make_unique<TServiceControl>(installer, bus);
        form.reset();
        session = std::make_unique<TSession>(std::move(service), &host.player);
        // As the main window's face may show it.
        session->setAutoCloseIndicator(true);
        form = std::make_unique<TForm_list>(&host, *session);
        host.player.list = &form->playlist();
        form->start();
        return *form;
    }

    // Names come from the background reading: the shown list once it has named all.
    void waitForNames() const { QTRY_VERIFY_WITH_TIMEOUT(!form->playlist().namesPending(), 20000); }
    QStringList shown() const
    {
        waitForNames();
        return form->playlist().listbox_show().Items();
    }
    // Drops and Loads are read off the window's thread: once they are in.
    void settle() const { QTRY_VERIFY_WITH_TIMEOUT(!session->intakeBusy(), 20000); }
    // A drop as the windows make it: through the handler guard.
    void drop(const QStringList &paths)
    {
        guarded([&] { form->dropFiles(paths); })();
        settle();
    }
    QStringList parsed() const
    {
        QStringList out;
        for (const QByteArray &line : fixtures::readFile(listIni()).split('\n'))
            if (!line.isEmpty())
                out << QFile::decodeName(line.chopped(1));
        return out;
    }

    void dragDrop(const QMimeData &data, QPoint at, QWidget *target)
    {
        QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(at), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        settle();
    }

    // Point in the list's viewport at the middle of row `row`.
    QPoint rowPoint(int row) const
    {
        return form->listbox_showView.ensure()
            ->visualRect(form->playlist().listbox_show().index(row))
            .center();
    }

    QTemporaryDir dir;
    FakeHost host;
    QStringList errors;
    std::unique_ptr<TSession> session;
    std::unique_ptr<TForm_list> form;
};

TEST_F(PlaylistWindow, FirstStartOpensOnAnEmptyPlaylistWithBuiltInPanels)
{
    TForm_list &f = open();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(f.playlist().ListBox_hide().Count(), 0);
    EXPECT_EQ(f.playlist().listbox_show().Count(), 0);
    EXPECT_EQ(f.filetimeshow->text(), QStringLiteral("MP3 list"));
    EXPECT_FALSE(f.Panel3.ensure()->isHidden());
    EXPECT_TRUE(f.Panel1.ensure()->isHidden());
    EXPECT_TRUE(f.Panel2.ensure()->isHidden());
    EXPECT_EQ(f.Panel1.ensure()->DateTimePicker1->time(), QTime(7, 30));
    EXPECT_EQ(f.Panel2.ensure()->suiEdit1->text(), QStringLiteral("30"));
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_EQ(f.Timer1->interval(), 1000);
    EXPECT_EQ(f.size(), QSize(317, 300));
    EXPECT_TRUE(f.acceptDrops());
    // The service could not be reached, so its installer was started.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path(QStringLiteral("installed"))), 5000);
    EXPECT_FALSE(QFile::exists(listIni())); // nothing changed, nothing written
}

TEST_F(PlaylistWindow, TabsSwitchPagesCaptionAndButtons)
{
    TForm_list &f = open();
    struct Step
    {
        void (TForm_list::*click)();
        const char *caption;
        int page; // 3, 1 or 2
    } steps[] = {{&TForm_list::aboutClick, "Auto Play Settings", 1},
                 {&TForm_list::listClick, "MP3 List", 3},
                 {&TForm_list::acloseClick, "Auto Close Settings", 2},
                 {&TForm_list::aboutClick, "Auto Play Settings", 1}};
    for (const Step &s : steps) {
        (f.*s.click)();
        EXPECT_EQ(f.filetimeshow->text(), QString::fromLatin1(s.caption));
        EXPECT_EQ(!f.Panel3.ensure()->isHidden(), s.page == 3) << s.caption;
        EXPECT_EQ(!f.Panel1.ensure()->isHidden(), s.page == 1) << s.caption;
        EXPECT_EQ(!f.Panel2.ensure()->isHidden(), s.page == 2) << s.caption;
        for (QToolButton *b :
             {f.LoadSBtn.ensure(), f.addSBtn.ensure(), f.delSBtn.ensure(), f.SaveSBtn.ensure()})
            EXPECT_EQ(!b->isHidden(), s.page == 3) << s.caption;
    }
}

// The pages wait until they are reached, and then look as if they had been there
// all along: the settings the start-up read, the list's current entry and selection.
TEST_F(PlaylistWindow, PagesMadeWhenFirstReachedShowWhatTheStartUpLeft)
{
    const QString a = song(QStringLiteral("A.mp3"), "ABC", "Song");
    const QString b = song(QStringLiteral("B.mp3"), "DEF", "Tune");
    writeList({a, b});
    fixtures::writeFile(path(QStringLiteral("auto.ini")),
                        "[auto]\r\ntime=06:15:00\r\nw3=1\r\nalong=1\r\nshort=12\r\n"
                        "vol1=150\r\nmode=2\r\n"
                        "[auto2]\r\nmode=1\r\nrb=rb2\r\ntime=23:05:00\r\ncount=5\r\n");
    TForm_list &f = open();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_FALSE(f.Panel3.isBuilt());
    EXPECT_FALSE(f.listbox_showView.isBuilt());
    EXPECT_FALSE(f.Panel1.isBuilt());
    EXPECT_FALSE(f.Panel2.isBuilt());
    EXPECT_FALSE(f.PopupMenu1.isBuilt());

    f.playlist().shownModel()->setItemIndex(1);
    f.playlist().shownModel()->setSelected(1, true);
    f.show();
    ASSERT_TRUE(f.listbox_showView.isBuilt());
    EXPECT_FALSE(f.Panel1.isBuilt());
    EXPECT_TRUE(f.listbox_showView.ensure()->isVisible());
    EXPECT_TRUE(f.LoadSBtn.ensure()->isVisible());
    EXPECT_EQ(f.listbox_showView.ensure()->currentIndex().row(), 1);
    EXPECT_EQ(f.listbox_showView.ensure()->selectionModel()->selectedRows(),
              QModelIndexList{f.playlist().listbox_show().index(1)});
    EXPECT_TRUE(f.listbox_showView.ensure()->acceptDrops());
    EXPECT_TRUE(f.listbox_showView.ensure()->actions().contains(f.N3));

    f.aboutClick();
    ASSERT_TRUE(f.Panel1.isBuilt());
    EXPECT_FALSE(f.Panel2.isBuilt());
    TAutoPlayPanel &play = *f.Panel1.ensure();
    EXPECT_TRUE(play.isVisible());
    EXPECT_FALSE(f.listbox_showView.ensure()->isVisible());
    EXPECT_EQ(play.DateTimePicker1->time(), QTime(6, 15));
    EXPECT_TRUE(play.w3->isChecked());
    EXPECT_FALSE(play.w2->isChecked());
    EXPECT_TRUE(play.rb2->isChecked());
    EXPECT_FALSE(play.et2->isEnabled()); // as choosing "Play all the time" leaves it
    EXPECT_EQ(play.et1->text(), QStringLiteral("12"));
    EXPECT_EQ(play.TrackBar1->value(), 150);
    EXPECT_EQ(play.Label6->text(), QStringLiteral("75%"));
    EXPECT_EQ(play.sdbox->currentIndex(), 2);

    f.acloseClick();
    TAutoClosePanel &close = *f.Panel2.ensure();
    EXPECT_TRUE(close.isVisible());
    EXPECT_FALSE(play.isVisible());
    EXPECT_EQ(close.sdbox2->currentIndex(), 1);
    EXPECT_TRUE(close.RadioButton2->isChecked());
    EXPECT_EQ(close.DateTimePicker2->time(), QTime(23, 5));
    EXPECT_EQ(close.suiEdit1->text(), QStringLiteral("5"));
    EXPECT_EQ(close.Edit1->text(), QStringLiteral("30"));
}

// A small skin of plain frames: the window's face and the strips of its buttons.
void addGraphic(TSkinEngine &engine, const char *name, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(60, 60, 60));
    image.setPixelColor(0, 0, QColor(0, 102, 0)); // a corner outside the window
    engine.Graphics().Add(TSkinGraphic(QString::fromLatin1(name), image));
}

// The sheets are resources of the libraries; each comes with the palette's colours
// written out, so a sheet that went missing or kept a name would show here.
TEST_F(PlaylistWindow, PagesAreStyledFromTheSheetsInThePalettesColours)
{
    TForm_list &f = open();
    const QString green = QColor(skinpalette::kListText).name();
    const QString scrollBar = f.listbox_showView.ensure()->verticalScrollBar()->styleSheet();
    EXPECT_TRUE(scrollBar.contains(green)) << scrollBar.toStdString();
    EXPECT_TRUE(f.LoadSBtn.ensure()->styleSheet().contains(QLatin1String("QToolButton:hover")));
    TAutoClosePanel panel;
    panel.show();
    const QString page = panel.styleSheet();
    EXPECT_TRUE(page.contains(green));
    EXPECT_TRUE(page.contains(QColor(skinpalette::kListSelection).name()));
    EXPECT_TRUE(page.contains(QLatin1String("font-size: 11px")));
    for (const QString &sheet : {scrollBar, page})
        EXPECT_FALSE(sheet.contains(QLatin1Char('@'))) << sheet.toStdString();
}

TEST_F(PlaylistWindow, SkinnedTabsAndButtonsAnswerTheMouse)
{
    TSkinEngine engine;
    addGraphic(engine, "main_list.bmp", 317, 300);
    for (const char *tab : {"bt1.bmp", "bt2.bmp", "bt3.bmp"})
        addGraphic(engine, tab, 336, 26);
    addGraphic(engine, "Min.bmp", 45, 9);
    addGraphic(engine, "close.bmp", 45, 9);
    host.engine = &engine;
    TForm_list &f = open();
    EXPECT_EQ(f.size(), QSize(317, 300));
    EXPECT_EQ(f.about->size(), QSize(56, 26));
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));

    QTest::mouseClick(f.about, Qt::LeftButton, Qt::NoModifier, QPoint(28, 13));
    EXPECT_EQ(f.filetimeshow->text(), QStringLiteral("Auto Play Settings"));
    EXPECT_TRUE(f.about->Checked());
    EXPECT_FALSE(f.list->Checked());
    // A click on the tab that is already current leaves it current.
    QTest::mouseClick(f.about, Qt::LeftButton, Qt::NoModifier, QPoint(28, 13));
    EXPECT_TRUE(f.about->Checked());
    QTest::mouseClick(f.list, Qt::LeftButton, Qt::NoModifier, QPoint(28, 13));
    EXPECT_EQ(f.filetimeshow->text(), QStringLiteral("MP3 List"));
    EXPECT_FALSE(f.Panel3.ensure()->isHidden());

    QTest::mouseClick(f.Button_exit, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_TRUE(f.isHidden());
    f.SkinForm1->SetEngine(nullptr); // the engine goes before the window
}

// The tabs write their captions over the delivered pictures in the user's
// language, and are named by what they show.
TEST_F(PlaylistWindow, TabsWriteTheirCaptionsInTheUsersLanguage)
{
    TSkinEngine engine;
    loadDeliveredSkin(engine);
    host.engine = &engine;
    const auto shown = [this] {
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QStringList names;
        QList<QImage> pictures;
        for (TSkinCheckBox *tab : {form->list, form->about, form->aclose}) {
            names << tab->accessibleName();
            pictures << tab->grab().toImage();
        }
        return std::pair{names, pictures};
    };
    open();
    const auto [englishNames, english] = shown();
    EXPECT_EQ(englishNames, (QStringList{QStringLiteral("Playlist"), QStringLiteral("Auto Play"),
                                         QStringLiteral("Auto Close")}));
    form->about->SetFaceCaption({});
    EXPECT_NE(form->about->grab().toImage(), english[1]) << "no caption written";
    form->SkinForm1->SetEngine(nullptr);

    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(DAWNLARK_QM_DIR "/dawnlark_de.qm")));
    QCoreApplication::installTranslator(&german);
    open();
    const auto [germanNames, germanPictures] = shown();
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(germanNames, (QStringList{QStringLiteral("Liste"), QStringLiteral("Autostart"),
                                        QStringLiteral("Auto-Aus")}));
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(germanPictures[i], english[i]) << "tab " << i;
    form->SkinForm1->SetEngine(nullptr); // the engine goes before the window
}

namespace {
QStringList g_scheduleLog;
void keepScheduleLog(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "dawnlark.schedule") == 0)
        g_scheduleLog << message;
}
} // namespace

// A bad value in auto.ini opens no box before the windows: it is logged, the start-up
// goes on, each page shows what it could read with the bad control marked, and an
// OK leaves every key it did not set as the file has it.
TEST_F(PlaylistWindow, AStartUpValueThatDoesNotConvertIsLoggedAndMarked)
{
    const QString a = song(QStringLiteral("A.mp3"), "ABC", "Song");
    writeList({a});
    const QByteArray stored("[auto2]\r\nmode=x\r\ncount=45\r\n[auto]\r\ntime=7 Uhr\r\nw0=1\r\n"
                            "short=5\r\nvol1=200\r\nvolt=9\r\n");
    fixtures::writeFile(path(QStringLiteral("auto.ini")), stored);
    g_scheduleLog.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepScheduleLog);
    TForm_list &f = open();
    qInstallMessageHandler(before);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const QString ini = path(QStringLiteral("auto.ini"));
    EXPECT_EQ(g_scheduleLog,
              (QStringList{ini + QStringLiteral(": [auto2] mode: 'x' is not a valid integer value; "
                                                "kept until the page sets it"),
                           ini + QStringLiteral(": [auto] time: '7 Uhr' is not a valid time; kept "
                                                "until the page sets it")}));
    EXPECT_TRUE(f.acceptDrops());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path(QStringLiteral("installed"))), 5000);

    TAutoPlayPanel &play = *f.Panel1.ensure();
    EXPECT_EQ(play.DateTimePicker1->time(), QTime(7, 30));
    EXPECT_EQ(play.DateTimePicker1->toolTip(), QStringLiteral("'7 Uhr' is not a valid time"));
    EXPECT_TRUE(play.w0->isChecked());
    EXPECT_EQ(play.et1->text(), QStringLiteral("5"));
    EXPECT_EQ(play.TrackBar1->value(), 200);
    EXPECT_EQ(play.et3->text(), QStringLiteral("9"));
    TAutoClosePanel &close = *f.Panel2.ensure();
    EXPECT_EQ(close.sdbox2->toolTip(), QStringLiteral("'x' is not a valid integer value"));
    EXPECT_EQ(close.suiEdit1->text(), QStringLiteral("45"));

    // OK on each page adds only what the file lacks.
    f.show();
    f.aboutClick();
    play.SpeedButton1->click();
    f.show();
    f.acloseClick();
    close.SpeedButton3->click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const QByteArray now = fixtures::readFile(ini);
    EXPECT_TRUE(
        now.startsWith("[auto2]\r\nmode=x\r\ncount=45\r\nrb=rb1\r\ntime=12:00:00\r\nnot=30\r\n"
                       "[auto]\r\ntime=7 Uhr\r\nw0=1\r\nshort=5\r\nvol1=200\r\nvolt=9\r\nw1=0\r\n"))
        << now.toStdString();
}

TEST_F(PlaylistWindow, RefreshRenumbersThePlayingTitle)
{
    QStringList files;
    for (int i = 1; i <= 5; ++i)
        files << song(QStringLiteral("Track%1.mp3").arg(i));
    files[1] = song(QStringLiteral("Song.mp3"));
    writeList(files);
    TForm_list &f = open();
    ASSERT_EQ(shown()[1], QStringLiteral("2. Song"));

    // Entry 2 plays; the user drags it to the top.
    session->setTitle(QStringLiteral("2. Song"));
    host.player.openFile = files[1];
    f.playlist().shownModel()->setItemIndex(1);
    f.listbox_showDragDrop(rowPoint(0).x(), rowPoint(0).y());
    EXPECT_EQ(shown()[0], QStringLiteral("1. Song"));
    EXPECT_EQ(shown()[1], QStringLiteral("2. Track1"));
    EXPECT_EQ(session->title(), QStringLiteral("1. Song"));
    EXPECT_EQ(f.playlist().listbox_show().ItemIndex(), 0);
    EXPECT_EQ(f.playlist().ListBox_hide().ItemIndex(), 0);
    EXPECT_EQ(f.playlist().ListBox_hide().Strings(0), files[1]);
    EXPECT_EQ(fixtures::readFile(listIni()).left(files[1].size()), QFile::encodeName(files[1]));
}

TEST_F(PlaylistWindow, MissingFileAtAStartUpShowsItsBareNumber)
{
    QStringList files{song(QStringLiteral("a.mp3")), song(QStringLiteral("b.mp3")),
                      song(QStringLiteral("c.mp3")), path(QStringLiteral("gone.mp3"))};
    writeList(files);
    open();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("1. a"), QStringLiteral("2. b"),
                                    QStringLiteral("3. c"), QStringLiteral("4")}));
    EXPECT_EQ(session->title(), QStringLiteral("4"));
}

TEST_F(PlaylistWindow, ADropWritesListIniOnceAndNumbersOn)
{
    writeList({song(QStringLiteral("a.mp3")), song(QStringLiteral("b.mp3"))});
    TForm_list &f = open();
    f.playlist().makeCurrent(1);
    WriteCounter writes(dir.path());
    const QStringList dropped{song(QStringLiteral("x.mp3"), "ABC", "Song"),
                              song(QStringLiteral("y.wav")), path(QStringLiteral("z.mp3"))};

    QMimeData data;
    QList<QUrl> urls;
    for (const QString &p : dropped)
        urls << QUrl::fromLocalFile(p);
    data.setUrls(urls);
    dragDrop(data, QPoint(150, 20), f.listbox_showView.ensure()->viewport());

    EXPECT_EQ(writes.take(), 1);
    EXPECT_EQ(shown().mid(2), (QStringList{QStringLiteral("3. ABC - Song"), QStringLiteral("4. y"),
                                           QStringLiteral("5...")}));
    EXPECT_EQ(f.playlist().ListBox_hide().Items().mid(2), dropped);
    EXPECT_EQ(parsed(), f.playlist().ListBox_hide().Items());
    EXPECT_EQ(f.playlist().listbox_show().ItemIndex(), 1); // the drop leaves the current entry
    EXPECT_EQ(f.playlist().List2().Count(), 0);            // shuffle play is off

    // However many files come at once, list.ini is written once, with all of them.
    for (int n : {1, 1000, 10000}) {
        QStringList many;
        for (int i = 0; i < n; ++i)
            many << QStringLiteral("/nowhere/%1-%2.mp3").arg(n).arg(i);
        const int before = f.playlist().ListBox_hide().Count();
        drop(many);
        EXPECT_EQ(writes.take(), 1) << n;
        EXPECT_EQ(parsed().size(), before + n);
        EXPECT_EQ(f.playlist().listbox_show().Count(), before + n);
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(PlaylistWindow, ADroppedFolderOrPlaylistAddsWhatItHolds)
{
    TForm_list &f = open();
    const QString music = path(QStringLiteral("Music"));
    QDir().mkpath(music + QStringLiteral("/CD 2"));
    QDir().mkpath(music + QStringLiteral("/Empty"));
    for (const char *name : {"10.mp3", "9.wav", "CD 2/1.flac", "cover.jpg", "list.m3u"})
        fixtures::writeFile(music + QLatin1Char('/') + QString::fromLatin1(name), "x");
    ASSERT_EQ(symlink(".", QFile::encodeName(music + QStringLiteral("/CD 2/loop")).constData()), 0);
    // A playlist given by itself is read; one found inside a folder is not an entry.
    const QString m3u = path(QStringLiteral("mix.m3u"));
    fixtures::writeFile(m3u, "#EXTM3U\r\n#EXTINF:-1,One\r\nMusic/10.mp3\r\n/else/where.ogg\r\n");
    WriteCounter writes(dir.path());
    drop({music, m3u, music + QStringLiteral("/Empty")});
    EXPECT_EQ(f.playlist().ListBox_hide().Items(),
              (QStringList{music + QStringLiteral("/9.wav"), music + QStringLiteral("/10.mp3"),
                           music + QStringLiteral("/CD 2/1.flac"),
                           music + QStringLiteral("/10.mp3"), QStringLiteral("/else/where.ogg")}));
    EXPECT_EQ(writes.take(), 1);
    // A folder without audio is named, among others or by itself, which adds nothing
    // and writes nothing.
    const QString none =
        QStringLiteral("The folder \"%1/Empty\" holds no audio file to add.").arg(music);
    EXPECT_EQ(errors, QStringList{none});
    drop({music + QStringLiteral("/Empty")});
    EXPECT_EQ(writes.take(), 0);
    EXPECT_EQ(f.playlist().ListBox_hide().Count(), 5);
    EXPECT_EQ(errors, (QStringList{none, none}));
}

TEST_F(PlaylistWindow, APathWithALineBreakIsRefusedAndTheRestGoesIn)
{
    TForm_list &f = open();
    const QString a = song(QStringLiteral("a.mp3")), b = song(QStringLiteral("b.mp3"));
    const QString broken = path(QStringLiteral("two\nlines.mp3"));
    fixtures::writeFile(broken, "x");
    drop({a, broken, b});
    EXPECT_EQ(f.playlist().ListBox_hide().Items(), (QStringList{a, b}));
    EXPECT_EQ(parsed(), (QStringList{a, b}));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], QStringLiteral("Cannot add this file to the playlist: its name holds a "
                                        "line break or a NUL byte.\n") +
                             path(QStringLiteral("two\\nlines.mp3")));

    // The same for Add; a folder's files too.
    host.nextChoice = {path(QStringLiteral("c\r.mp3")), a};
    f.addSBtn.ensure()->click();
    EXPECT_EQ(f.playlist().ListBox_hide().Items(), (QStringList{a, b, a}));
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[1].endsWith(path(QStringLiteral("c\\r.mp3")))) << errors[1].toStdString();
    drop({dir.path()});
    EXPECT_EQ(f.playlist().ListBox_hide().Count(), 5); // a.mp3 and b.mp3 again
    ASSERT_EQ(errors.size(), 3);
    EXPECT_TRUE(errors[2].endsWith(path(QStringLiteral("two\\nlines.mp3"))));
}

// Playlist files whose readers keep a NUL or a CR inside a line: such an entry is
// refused whichever way the file comes in, the box names it, the rest goes in, and
// list.ini holds exactly the entries that went in.
TEST_F(PlaylistWindow, AnEntryWithANulOrALineBreakFromAPlaylistFileIsRefused)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        const char *refused; // as the box shows it
    };
    const Case cases[] = {
        {"x.m3u", QByteArray("#EXTM3U\n/m/a.mp3\n/m/b.mp3\0junk\n/m/c.mp3\n", 40),
         "/m/b.mp3\\0junk"},
        {"x.m3u8", QByteArray("#EXTM3U\r\n/m/a.mp3\r\n/m/b\r.mp3\r\n/m/c.mp3\r\n"), "/m/b\\r.mp3"},
        {"x.pls",
         QByteArray("[playlist]\nFile1=/m/a.mp3\nFile2=/m/b\rEVIL.mp3\nFile3=/m/c.mp3\n"
                    "NumberOfEntries=3\nVersion=2\n"),
         "/m/b\\rEVIL.mp3"},
        {"y.pls",
         QByteArray("[playlist]\nFile1=/m/a.mp3\nFile2=/m/b\0.mp3\nFile3=/m/c.mp3\n"
                    "NumberOfEntries=3\n",
                    73),
         "/m/b\\0.mp3"},
        {"z.m3u", QByteArray("/m/a.mp3\nfile:///m/b%0Ax.mp3\nfile:///m/b%00x.mp3\n/m/c.mp3\n"),
         "/m/b\\nx.mp3\n/m/b\\0x.mp3"},
    };
    const QByteArray wanted = "/m/a.mp3\r\n/m/c.mp3\r\n";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QString::fromLatin1(c.name));
        fixtures::writeFile(file, c.bytes);
        const QString box = QString::fromUtf8(c.refused).count(QLatin1Char('\n'))
                                ? QStringLiteral("Cannot add these files to the playlist: their "
                                                 "names hold line breaks or NUL bytes.\n")
                                : QStringLiteral("Cannot add this file to the playlist: its name "
                                                 "holds a line break or a NUL byte.\n");
        const auto check = [&](const char *way) {
            SCOPED_TRACE(way);
            EXPECT_EQ(fixtures::readFile(listIni()), wanted);
            EXPECT_EQ(shown().size(), 2);
            ASSERT_EQ(errors.size(), 1);
            EXPECT_EQ(errors.takeFirst(), box + QString::fromUtf8(c.refused));
        };

        // Dropped (the command line and MPRIS OpenUri hand their files to the drop).
        form.reset();
        QFile::remove(listIni());
        TForm_list &f = open();
        drop({file});
        check("drop");

        // Load List From.
        f.N5Click();
        f.setDialogRunner([&](QFileDialog *) { return file; });
        guarded([&] { f.LoadSBtnClick(); })();
        settle();
        check("load");
    }
}

TEST_F(PlaylistWindow, DroppedPathsKeepEveryByteAndAreClean)
{
    TForm_list &f = open();
    host.player.shuffleOn = true;
    const QByteArray longName = "/music/" + QByteArray(300, 'n') + ".mp3";
    const QByteArray oddName = "/music/caf\xe9 \xff.mp3";
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), "file:///../.." + longName + "\r\nfile://" +
                                                      oddName.toPercentEncoding("/") +
                                                      "\r\nhttp://example.org/x.mp3\r\n");
    dragDrop(data, QPoint(5, 5), &f);
    ASSERT_EQ(f.playlist().ListBox_hide().Count(), 2);
    EXPECT_EQ(fixtures::readFile(listIni()), longName + "\r\n" + oddName + "\r\n");
    EXPECT_EQ(f.playlist().List2().Items(), f.playlist().ListBox_hide().Items());
    // Neither can be read: they are named as a refresh would name them.
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("1"), QStringLiteral("2...")}));
}

TEST_F(PlaylistWindow, DeleteWithTheKeyTakesTheSelectedEntries)
{
    writeList({song(QStringLiteral("a.mp3")), song(QStringLiteral("b.mp3")),
               song(QStringLiteral("c.mp3")), song(QStringLiteral("d.mp3"))});
    TForm_list &f = open();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QWidget *vp = f.listbox_showView.ensure()->viewport();
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, rowPoint(1));
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier, rowPoint(3));
    EXPECT_EQ(f.playlist().listbox_show().SelCount(), 2);
    EXPECT_EQ(f.playlist().listbox_show().ItemIndex(), 3);
    QTest::keyClick(f.listbox_showView.ensure(), Qt::Key_Delete);
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("1. a"), QStringLiteral("2. c")}));
    EXPECT_EQ(fixtures::readFile(listIni()),
              QFile::encodeName(path(QStringLiteral("a.mp3"))) + "\r\n" +
                  QFile::encodeName(path(QStringLiteral("c.mp3"))) + "\r\n");
    EXPECT_EQ(f.playlist().listbox_show().ItemIndex(), 1);
    EXPECT_EQ(f.playlist().ListBox_hide().ItemIndex(), 1);

    // Nothing selected: list.ini is still written, the lists stay.
    WriteCounter writes(dir.path());
    f.N3Click();
    EXPECT_EQ(writes.take(), 1);
    EXPECT_EQ(shown().size(), 2);

    // Ctrl+A selects everything in both lists; invert flips the shown list only.
    QTest::keyClick(f.listbox_showView.ensure(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(f.playlist().listbox_show().SelCount(), 2);
    EXPECT_EQ(f.playlist().ListBox_hide().SelCount(), 2);
    EXPECT_EQ(f.listbox_showView.ensure()->selectionModel()->selectedRows().size(), 2);
    f.N8->trigger();
    EXPECT_EQ(f.playlist().listbox_show().SelCount(), 0);
    EXPECT_TRUE(f.listbox_showView.ensure()->selectionModel()->selectedRows().isEmpty());
}

TEST_F(PlaylistWindow, DragMovesOnlyTheCurrentEntryAndNotBelowTheLast)
{
    writeList({song(QStringLiteral("a.mp3")), song(QStringLiteral("b.mp3")),
               song(QStringLiteral("c.mp3"))});
    TForm_list &f = open();
    f.show();
    TListBoxView *v = f.listbox_showView.ensure();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, rowPoint(0));
    ASSERT_EQ(f.playlist().listbox_show().ItemIndex(), 0);
    EXPECT_EQ(v->visualRect(f.playlist().listbox_show().index(0)).height(), 13);
    std::unique_ptr<QMimeData> own(v->createDragData());

    WriteCounter writes(dir.path());
    dragDrop(*own, QPoint(20, 3 * 13 + 20), v->viewport()); // blank area below the last entry
    EXPECT_EQ(writes.take(), 0);
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("1. a"), QStringLiteral("2. b"),
                                    QStringLiteral("3. c")}));

    dragDrop(*own, rowPoint(2), v->viewport());
    EXPECT_EQ(writes.take(), 1);
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("1. b"), QStringLiteral("2. c"),
                                    QStringLiteral("3. a")}));
    EXPECT_EQ(f.playlist().ListBox_hide().Strings(2), path(QStringLiteral("a.mp3")));

    // Text dragged in from elsewhere is not taken.
    QMimeData text;
    text.setText(QStringLiteral("hello"));
    dragDrop(text, rowPoint(0), v->viewport());
    EXPECT_EQ(writes.take(), 0);
}

TEST_F(PlaylistWindow, DraggingNearTheEdgesScrollsByALine)
{
    QStringList files;
    for (int i = 0; i < 40; ++i)
        files << path(QStringLiteral("missing%1.mp3").arg(i));
    writeList(files);
    TForm_list &f = open();
    f.show();
    TListBoxView *v = f.listbox_showView.ensure();
    struct Case
    {
        int y;
        int delta;
    } cases[] = {{100, 0}, {191, 1}, {203, 1}, {190, 0}, {3, -1}, {0, -1}, {4, 0}};
    for (const Case &c : cases) {
        v->scrollLines(5 - v->topIndex());
        bool accept = false;
        f.listbox_showDragOver(c.y, accept);
        EXPECT_TRUE(accept);
        EXPECT_EQ(v->topIndex(), 5 + c.delta) << "y = " << c.y;
    }
}

TEST_F(PlaylistWindow, PlayEntryHandsPathAndNameToThePlayer)
{
    TForm_list &f = open();
    EXPECT_THROW(f.listbox_showDblClick(), EStringListError);
    f.N1->trigger(); // the same from the menu, through the error box
    EXPECT_EQ(errors, QStringList{QStringLiteral("List index out of bounds (0)")});
    EXPECT_TRUE(host.player.started.isEmpty());

    writeList({song(QStringLiteral("a.mp3")), song(QStringLiteral("b.mp3"), "ABC", "Song")});
    f.bt4Click();
    host.player.shuffleOn = true;
    f.show();
    QTest::mouseDClick(f.listbox_showView.ensure()->viewport(), Qt::LeftButton, Qt::NoModifier,
                       rowPoint(1));
    ASSERT_EQ(host.player.started, QList<int>{1});
    EXPECT_EQ(f.playlist().path(1), path(QStringLiteral("b.mp3")));
    waitForNames();
    EXPECT_EQ(f.playlist().name(1), QStringLiteral("2. ABC - Song"));
    EXPECT_EQ(f.playlist().ListBox_hide().ItemIndex(), 1);
    EXPECT_EQ(f.playlist().List2().Items(),
              (QStringList{path(QStringLiteral("a.mp3")), QString()}));
}

TEST_F(PlaylistWindow, RightClickOpensThePopupMenuAndLeavesTheSelection)
{
    writeList({song(QStringLiteral("a.mp3")), song(QStringLiteral("b.mp3"))});
    TForm_list &f = open();
    f.show();
    f.playlist().shownModel()->setSelected(0, true);
    QWidget *vp = f.listbox_showView.ensure()->viewport();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, rowPoint(1), vp->mapToGlobal(rowPoint(1)));
    QTest::mousePress(vp, Qt::RightButton, Qt::NoModifier, rowPoint(1));
    QCoreApplication::sendEvent(vp, &menu);
    EXPECT_TRUE(f.PopupMenu1.ensure()->isVisible());
    EXPECT_EQ(f.playlist().listbox_show().ItemIndex(), 0);
    EXPECT_TRUE(f.playlist().listbox_show().Selected(0));
    EXPECT_FALSE(f.playlist().listbox_show().Selected(1));
    QStringList items;
    for (QAction *a : f.PopupMenu1.ensure()->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text()) +
                     (a->shortcut().isEmpty() ? QString()
                                              : QLatin1Char(' ') + a->shortcut().toString());
    EXPECT_EQ(
        items,
        (QStringList{QStringLiteral("Play(&P) Return"), QStringLiteral("-"),
                     QStringLiteral("Add File(s)(&M)"), QStringLiteral("Load List From...(&L)"),
                     QStringLiteral("Save List To...(&S)"), QStringLiteral("-"),
                     QStringLiteral("Select All(&A) Ctrl+A"), QStringLiteral("Invert Select(&I)"),
                     QStringLiteral("Delete(&D) Del"), QStringLiteral("Clear List(&C)")}));
    f.PopupMenu1.ensure()->hide();
}

TEST_F(PlaylistWindow, AddFilesAppendsWithNamesForEveryKindOfPath)
{
    writeList({song(QStringLiteral("a.mp3"))});
    TForm_list &f = open();
    host.player.shuffleOn = true;
    f.playlist().refillPool();
    const QString folder = path(QStringLiteral("Folder.dir"));
    QDir().mkpath(folder);
    const QString tiny = path(QStringLiteral("Tiny.mp3"));
    fixtures::writeFile(tiny, "TAG");
    session->setTitle(QStringLiteral("1. a"));
    host.nextChoice = {folder, QStringLiteral("/dev/null"), tiny, path(QStringLiteral("x.mp3"))};
    f.addSBtn.ensure()->click();
    EXPECT_EQ(host.chooserTitles, QStringList{QStringLiteral("Add file(s) [multi]")});
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("1. a"), QStringLiteral("2. Folder"),
                                    QStringLiteral("3. null"), QStringLiteral("4. Tiny"),
                                    QStringLiteral("5. a")}));
    EXPECT_EQ(f.playlist().ListBox_hide().Count(), 5);
    EXPECT_EQ(f.playlist().List2().Count(), 5);
    EXPECT_EQ(f.playlist().ListBox_hide().ItemIndex(), 1); // the first added entry
    EXPECT_EQ(f.playlist().listbox_show().ItemIndex(), 1);
    EXPECT_EQ(parsed(), f.playlist().ListBox_hide().Items());

    f.addSBtn.ensure()->click(); // cancelled: nothing changes
    EXPECT_EQ(f.playlist().ListBox_hide().Count(), 5);
}

TEST_F(PlaylistWindow, ClearEmptiesBothListsAndTheFile)
{
    writeList({song(QStringLiteral("a.mp3")), song(QStringLiteral("b.mp3"))});
    TForm_list &f = open();
    host.player.shuffleOn = true;
    f.N5->trigger();
    EXPECT_EQ(f.playlist().listbox_show().Count(), 0);
    EXPECT_EQ(f.playlist().ListBox_hide().Count(), 0);
    EXPECT_EQ(f.playlist().List2().Count(), 0);
    EXPECT_EQ(fixtures::readFile(listIni()), QByteArray());
    f.N7->trigger(); // select all and invert on an empty list
    f.N8->trigger();
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(PlaylistWindow, AListIniThatCannotBeWrittenIsReportedAndTheListsKeepTheChange)
{
    TForm_list &f = open();
    QDir().mkpath(listIni()); // a folder stands in its place
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(song(QStringLiteral("a.mp3"))),
                  QUrl::fromLocalFile(song(QStringLiteral("b.mp3")))});
    dragDrop(data, QPoint(5, 5), &f);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Cannot create file \"") + listIni() +
                                     QStringLiteral("\". ")))
        << errors[0].toStdString();
    // The lists keep every dropped entry, of one length.
    EXPECT_EQ(f.playlist().ListBox_hide().Count(), 2);
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("1. a"), QStringLiteral("2. b")}));
    f.N5->trigger(); // Clear fails as well, after emptying the lists
    errors.clear();
    drop({path(QStringLiteral("a.mp3"))});

    // A list.ini that cannot be read leaves the playlist as it is, silently.
    f.bt4Click();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1. a")});
    EXPECT_EQ(f.playlist().ListBox_hide().Count(), 1);
    EXPECT_EQ(errors.size(), 1);

    // A Load that cannot store what it read is reported and leaves the playlist alone.
    const QString other = path(QStringLiteral("other.txt"));
    fixtures::writeFile(other, "/m/x.mp3\r\n/m/y.mp3\r\n");
    f.setDialogRunner([&](QFileDialog *) { return other; });
    f.LoadSBtn.ensure()->click();
    settle();
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[1].startsWith(QStringLiteral("Cannot create file")))
        << errors[1].toStdString();
    EXPECT_EQ(f.playlist().ListBox_hide().Items(), QStringList{path(QStringLiteral("a.mp3"))});
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1. a")});
}

// Load and Save start in the folder the last dialog was used in, in this run or an
// earlier one; without one kept, or when it has gone, where they always did.
TEST_F(PlaylistWindow, TheDialogsStartInTheFolderLastUsed)
{
    writeList({song(QStringLiteral("a.mp3"))});
    const QString lists = path(QStringLiteral("lists"));
    const QString odd = path(QStringLiteral("two\nlines"));
    ASSERT_TRUE(QDir().mkpath(lists));
    ASSERT_TRUE(QDir().mkpath(odd));
    QStringList startedIn;
    QString answer;
    const auto runner = [&](QFileDialog *d) {
        startedIn << d->directory().absolutePath();
        return answer;
    };
    open().setDialogRunner(runner);
    const auto load = [&] {
        form->LoadSBtn.ensure()->click();
        settle();
    };
    load(); // cancelled: nothing kept yet
    answer = lists + QStringLiteral("/mine.m3u8");
    form->SaveSBtn.ensure()->click();
    settle();
    answer.clear();
    load();
    // A folder whose name the settings file cannot hold is not kept.
    answer = odd + QStringLiteral("/none.m3u");
    load();
    errors.clear();
    answer.clear();
    open().setDialogRunner(runner); // the next run
    load();
    // Before anything is kept, where Qt's own dialog starts.
    ASSERT_EQ(startedIn.size(), 5);
    EXPECT_NE(startedIn[0], lists);
    EXPECT_NE(startedIn[1], lists);
    EXPECT_EQ(startedIn.mid(2).join(u'|').toStdString(),
              QStringList({lists, lists, lists}).join(u'|').toStdString());
    EXPECT_EQ(TIniFile(path(QStringLiteral("auto.ini")))
                  .ReadString(QStringLiteral("dialogs"), QStringLiteral("folder"), QString()),
              lists);
    // Gone: the dialog starts where Qt's own dialog would.
    ASSERT_TRUE(QDir(lists).removeRecursively());
    startedIn.clear();
    open().setDialogRunner(runner);
    load();
    ASSERT_EQ(startedIn.size(), 1);
    EXPECT_NE(startedIn[0], lists);
    EXPECT_TRUE(QFileInfo(startedIn[0]).isDir()) << startedIn[0].toStdString();
}

TEST_F(PlaylistWindow, SaveAndLoadThroughTheirOwnDialogs)
{
    const QString a = song(QStringLiteral("a.mp3"));
    const QString b = song(QStringLiteral("b.mp3"), "ABC", "Song");
    writeList({a, b});
    TForm_list &f = open();
    QStringList titles;
    QString answer;
    f.setDialogRunner([&](QFileDialog *d) {
        titles << d->windowTitle();
        QStringList filters{
            QStringLiteral("M3U8 playlist (*.m3u8)"), QStringLiteral("M3U playlist (*.m3u)"),
            QStringLiteral("PLS playlist (*.pls)"),   QStringLiteral("XSPF playlist (*.xspf)"),
            QStringLiteral("Plain text (*.txt)"),     QStringLiteral("All files (*)")};
        if (d->acceptMode() == QFileDialog::AcceptOpen)
            filters.prepend(QStringLiteral("All playlists (*.m3u8 *.m3u *.pls *.xspf *.txt)"));
        EXPECT_EQ(d->nameFilters(), filters);
        EXPECT_EQ(d->selectedNameFilter(), filters.first());
        if (d->acceptMode() == QFileDialog::AcceptSave) {
            EXPECT_EQ(d->defaultSuffix(), QStringLiteral("m3u8"));
        }
        return answer;
    });

    answer = path(QStringLiteral("mine.txt"));
    f.SaveSBtn.ensure()->click();
    settle();
    EXPECT_EQ(fixtures::readFile(answer), fixtures::readFile(listIni()));

    // A file of the user's with line feeds only, an empty middle line and no last break.
    const QString other = path(QStringLiteral("other.txt"));
    fixtures::writeFile(other, QFile::encodeName(b) + "\n\n" + QFile::encodeName(a));
    answer = other;
    host.player.shuffleOn = true;
    f.LoadSBtn.ensure()->click();
    settle();
    EXPECT_EQ(f.playlist().ListBox_hide().Items(), (QStringList{b, QString(), a}));
    // The empty line names no file that can be opened: the number and the title's suffix.
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("1. ABC - Song"), QStringLiteral("2..."),
                                    QStringLiteral("3. a")}));
    EXPECT_EQ(f.playlist().List2().Items(), f.playlist().ListBox_hide().Items());
    EXPECT_EQ(fixtures::readFile(listIni()),
              QFile::encodeName(b) + "\r\n\r\n" + QFile::encodeName(a) + "\r\n");

    // Cancelled: list.ini is rewritten and the names rebuilt from the same paths.
    f.playlist().makeCurrent(2);
    WriteCounter writes(dir.path());
    answer.clear();
    f.LoadSBtn.ensure()->click();
    settle();
    EXPECT_EQ(writes.take(), 1);
    EXPECT_EQ(f.playlist().ListBox_hide().Count(), 3);
    EXPECT_EQ(f.playlist().listbox_show().ItemIndex(), 2);

    // Failures are reported; a file that cannot be read changes nothing.
    answer = path(QStringLiteral("no-such.txt"));
    f.LoadSBtn.ensure()->click();
    settle();
    answer = path(QStringLiteral("no/such/dir/x.txt"));
    f.SaveSBtn.ensure()->click();
    settle();
    EXPECT_EQ(writes.take(), 0);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Cannot open file")))
        << errors[0].toStdString();
    EXPECT_TRUE(errors[1].startsWith(QStringLiteral("Cannot create file")))
        << errors[1].toStdString();
    EXPECT_EQ(f.playlist().ListBox_hide().Count(), 3);
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Save to ..."), QStringLiteral("Load from ..."),
                                   QStringLiteral("Load from ..."), QStringLiteral("Load from ..."),
                                   QStringLiteral("Save to ...")}));

    // A file that yields no entry leaves the playlist as it was, and says so.
    for (const char *name : {"empty.txt", "empty.m3u"}) {
        answer = path(QString::fromLatin1(name));
        fixtures::writeFile(answer, name[6] == 'm' ? "#EXTM3U\n" : "");
        f.LoadSBtn.ensure()->click();
        settle();
        EXPECT_EQ(f.playlist().ListBox_hide().Count(), 3);
        EXPECT_EQ(f.playlist().listbox_show().Count(), 3);
        EXPECT_EQ(errors.last(),
                  QLatin1Char('"') + answer +
                      QStringLiteral("\" holds no playlist entry; the playlist is unchanged."));
    }
    EXPECT_EQ(writes.take(), 0);

    // Saved as M3U, with the names without their numbers, and loaded back.
    answer = path(QStringLiteral("mine.m3u8"));
    waitForNames();
    f.SaveSBtn.ensure()->click();
    settle();
    EXPECT_EQ(fixtures::readFile(answer), "#EXTM3U\n#EXTINF:-1,ABC - Song\n" +
                                              QFile::encodeName(b) + "\n#EXTINF:-1,\n\n" +
                                              "#EXTINF:-1,a\n" + QFile::encodeName(a) + "\n");
    f.LoadSBtn.ensure()->click();
    settle();
    EXPECT_EQ(f.playlist().ListBox_hide().Items(),
              (QStringList{b, a})); // an empty path is no M3U entry
}

TEST_F(PlaylistWindow, AListWithANameThatIsNotUtf8IsSavedAsXspfAndLoadsBackWhole)
{
    const QString odd = decodePath(encodePath(dir.path()) + "/caf\xe9.mp3");
    FILE *raw = fopen(encodePath(odd).constData(), "wb");
    ASSERT_TRUE(raw);
    fputs("not audio", raw);
    fclose(raw);
    const QStringList paths{song(QStringLiteral("a.mp3")), odd,
                            song(QStringLiteral("b.mp3"), "ABC", "Song")};
    TForm_list &f = open();
    f.dropFiles(paths);
    settle();
    const QString file = path(QStringLiteral("mine.xspf"));
    f.setDialogRunner([&](QFileDialog *) { return file; });
    f.SaveSBtn.ensure()->click();
    settle();
    waitForNames();
    EXPECT_TRUE(fixtures::readFile(file).contains("<title>caf\xc3\xa9</title>"));
    f.N5Click();
    f.LoadSBtn.ensure()->click();
    settle();
    EXPECT_EQ(f.playlist().ListBox_hide().Items(), paths);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ::unlink(encodePath(odd).constData()); // QTemporaryDir cannot remove it
}

// The titles of a saved list are the shown names: a Save while the tags are still
// being read waits for them, and one the end of the program overtakes writes what
// was shown.
TEST_F(PlaylistWindow, ASaveWhileTagsAreReadWaitsForTheTitles)
{
    const QString a = song(QStringLiteral("a.mp3"));
    const QString b = song(QStringLiteral("b.mp3"), "ABC", "Song");
    const QByteArray tail = "\n#EXTINF:-1,a\n" + QFile::encodeName(a) + "\n";
    for (const bool quitFirst : {false, true}) {
        writeList({b, a});
        TForm_list &f = open();
        ASSERT_TRUE(f.playlist().namesPending());
        const QString saved = path(QStringLiteral("saved.m3u"));
        QFile::remove(saved);
        f.setDialogRunner([&](QFileDialog *) { return saved; });
        f.SaveSBtnClick();
        EXPECT_FALSE(QFile::exists(saved)) << quitFirst;
        if (quitFirst) {
            form.reset();
            EXPECT_EQ(fixtures::readFile(saved),
                      "#EXTM3U\n#EXTINF:-1,b\n" + QFile::encodeName(b) + tail);
            continue;
        }
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(saved), 20000);
        EXPECT_EQ(fixtures::readFile(saved),
                  "#EXTM3U\n#EXTINF:-1,ABC - Song\n" + QFile::encodeName(b) + tail);
    }
}

TEST_F(PlaylistWindow, AHugeOddListIniLoadsAndSurvivesASaveAndLoad)
{
    QByteArray bytes;
    for (int i = 0; i < 100000; ++i)
        bytes += "/nowhere/" + QByteArray::number(i) + (i % 7 ? ".mp3" : "\xff\xfe.mp3") + "\r\n";
    bytes += "/nowhere/" + QByteArray(70000, 'L') + "\r\n";
    fixtures::writeFile(listIni(), bytes);
    TForm_list &f = open();
    ASSERT_EQ(f.playlist().ListBox_hide().Count(), 100001);
    ASSERT_EQ(f.playlist().listbox_show().Count(), 100001);
    QTRY_VERIFY_WITH_TIMEOUT(!f.playlist().namesPending(), 20000);
    EXPECT_EQ(f.playlist().listbox_show().Strings(99999), QStringLiteral("100000"));

    const QString saved = path(QStringLiteral("saved.txt"));
    f.setDialogRunner([&](QFileDialog *) { return saved; });
    f.SaveSBtnClick();
    settle();
    EXPECT_EQ(fixtures::readFile(saved), bytes);
    f.LoadSBtnClick();
    settle();
    EXPECT_EQ(fixtures::readFile(listIni()), bytes);
}

TEST_F(PlaylistWindow, AutoCloseOkArmsOrDisarmsAndHides)
{
    TForm_list &f = open();
    TAutoClosePanel &p = *f.Panel2.ensure();
    f.show();
    f.acloseClick();
    p.CheckBox1->setChecked(true);
    p.RadioButton2->setChecked(true);
    p.suiEdit1->setText(QStringLiteral("30"));
    f.autoClose().arm(); // counted on a while: the OK counts from nothing again
    for (int i = 0; i < 99; ++i)
        f.autoClose().countSecond();
    p.SpeedButton3->click();
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_FALSE(f.autoClose().mode());
    EXPECT_EQ(f.autoClose().total(), 1800);
    EXPECT_EQ(f.autoClose().elapsed(), 0);
    EXPECT_FALSE(session->autoCloseIndicator());
    EXPECT_TRUE(f.isHidden());
    EXPECT_EQ(TIniFile(path(QStringLiteral("auto.ini")))
                  .ReadString(QStringLiteral("auto2"), QStringLiteral("rb"), QString()),
              QStringLiteral("rb2"));

    // Shown again while armed: the panel shows the trigger that is armed.
    p.RadioButton1->setChecked(true);
    f.show();
    EXPECT_TRUE(p.RadioButton2->isChecked());
    EXPECT_TRUE(p.CheckBox1->isChecked());

    // A count that is no number fails after the file was written; the timer runs on.
    p.suiEdit1->setText(QString());
    p.SpeedButton3->click();
    EXPECT_EQ(errors, QStringList{QStringLiteral("'' is not a valid integer value")});
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_FALSE(f.isHidden());

    p.CheckBox1->setChecked(false);
    p.SpeedButton3->click();
    EXPECT_FALSE(f.Timer1->isActive());

    // Shown while nothing is armed: "Allows auto" goes off, even if ticked without OK.
    p.CheckBox1->setChecked(true);
    f.show();
    EXPECT_FALSE(p.CheckBox1->isChecked());
}

// The box shows the actions in the user's language; what is armed is the action
// itself, which the power-off dialog knows by its name in the code.
TEST_F(PlaylistWindow, AutoCloseArmsTheChosenActionInAnyLanguage)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(DAWNLARK_QM_DIR "/dawnlark_de.qm")));
    QCoreApplication::installTranslator(&german);
    const auto untranslate = qScopeGuard([&] { QCoreApplication::removeTranslator(&german); });
    TForm_list &f = open();
    TAutoClosePanel &p = *f.Panel2.ensure();
    f.show();
    f.acloseClick();
    ASSERT_NE(p.sdbox2->itemText(1), QStringLiteral("Hibernate")) << "the box is translated";
    p.sdbox2->setCurrentIndex(1);
    EXPECT_EQ(f.autoClose().action(), QStringLiteral("Hibernate"));
    p.CheckBox1->setChecked(true);
    p.SpeedButton3->click();
    EXPECT_EQ(f.autoClose().action(), QStringLiteral("Hibernate"));

    // Armed elsewhere (the alarm's run) with an action of its own: the box shows it.
    f.autoClose().disarm();
    f.autoClose().setAction(QStringLiteral("Standby"));
    f.autoClose().arm();
    EXPECT_EQ(p.sdbox2->currentIndex(), 2);
    EXPECT_EQ(f.autoClose().action(), QStringLiteral("Standby"));
    // A text typed that names no action stays as typed.
    p.sdbox2->setEditText(QStringLiteral("Ruhe"));
    EXPECT_EQ(f.autoClose().action(), QStringLiteral("Ruhe"));
}

TEST_F(PlaylistWindow, AutoPlayOkWritesTheSettingsAndHides)
{
    TForm_list &f = open();
    f.show();
    f.aboutClick();
    f.Panel1.ensure()->w3->setChecked(true);
    f.Panel1.ensure()->SpeedButton1->click();
    EXPECT_TRUE(f.isHidden());
    const TIniFile ini(path(QStringLiteral("auto.ini")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("auto"), QStringLiteral("w3"), QString()),
              QStringLiteral("1"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("auto"), QStringLiteral("vol1"), QString()),
              QStringLiteral("120")); // the main window's volume, as filled at start-up
}

TEST_F(PlaylistWindow, AutoPlayPageTellsWhenTheAlarmRings)
{
    SystemdMock manager;
    ASSERT_FALSE(manager.address().isEmpty()) << manager.error().toStdString();
    manager.addUnit(QStringLiteral("dawnlark.service"));
    fixtures::writeFile(path(QStringLiteral("auto.ini")), "[auto]\ntime=07:30:00\nw0=1\n");
    TForm_list &f = open(manager.connection());
    f.show();
    f.aboutClick();
    const QLabel *line = f.Panel1.ensure()->nextAlarmLabel;
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), NextAlarmLine());
    EXPECT_TRUE(line->text().startsWith(QLatin1String("Next alarm: ")))
        << line->text().toStdString();

    // The OK tells the new alarm, and so does the page the next time it shows.
    f.Panel1.ensure()->w0->setChecked(false);
    f.Panel1.ensure()->SpeedButton1->click();
    EXPECT_EQ(line->text(), QLatin1String(kNoAlarmLine));
    // The window goes once the service has been restarted.
    EXPECT_TRUE(f.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&f] { return !f.isVisible(); }, 20000));
    EXPECT_EQ(line->text(), QLatin1String(kNoAlarmLine));
    fixtures::writeFile(path(QStringLiteral("auto.ini")), "[auto]\ntime=06:00:00\nw0=1\n");
    f.show();
    EXPECT_EQ(line->text(), NextAlarmLine());
    EXPECT_TRUE(line->text().contains(QLatin1String(", 06:00 (in "))) << line->text().toStdString();

    // A time only a hand edit can make: the page and the main window's hint say that
    // nothing will ring.
    fixtures::writeFile(path(QStringLiteral("auto.ini")), "[auto]\ntime=25:99:99\nw0=1\n");
    f.hide();
    f.show();
    EXPECT_EQ(line->text(),
              QStringLiteral("No alarm will ring: the alarm time in auto.ini is not valid"));
    EXPECT_EQ(f.nextAlarmLine(), line->text());
}

// The page and the main window's hint say why the alarm will not wake the computer:
// the service found no wake-up clock, or an armed Auto Close turns the computer off.
TEST_F(PlaylistWindow, AutoPlayPageTellsWhenTheAlarmWillNotWakeTheComputer)
{
    SystemdMock manager;
    ASSERT_FALSE(manager.address().isEmpty()) << manager.error().toStdString();
    manager.addUnit(QStringLiteral("dawnlark.service"));
    fixtures::writeFile(path(QStringLiteral("auto.ini")), "[auto]\ntime=07:30:00\nw0=1\n");
    ASSERT_TRUE(WriteWakeAbility(WakeAbility::Wakes));
    TForm_list &f = open(manager.connection());
    f.show();
    f.aboutClick();
    const QLabel *line = f.Panel1.ensure()->nextAlarmLabel;
    EXPECT_FALSE(line->text().contains(QLatin1String("will not wake")))
        << line->text().toStdString();

    f.autoClose().setAction(QStringLiteral("Turn off"));
    f.autoClose().arm();
    EXPECT_TRUE(line->text().endsWith(QLatin1String("; will not wake the computer after Turn off")))
        << line->text().toStdString();
    EXPECT_EQ(f.nextAlarmLine(), line->text());
    f.autoClose().disarm();

    ASSERT_TRUE(WriteWakeAbility(WakeAbility::NoWakeClock));
    f.hide();
    f.show();
    EXPECT_TRUE(line->text().endsWith(
        QLatin1String("; will not wake the computer from sleep: no wake-up clock")))
        << line->text().toStdString();
    EXPECT_EQ(f.nextAlarmLine(), line->text());
    QFile::remove(WakeAbilityFile());
}

TEST_F(PlaylistWindow, WithoutAUserManagerThePageSaysNoAlarmWillRing)
{
    fixtures::writeFile(path(QStringLiteral("auto.ini")), "[auto]\ntime=07:30:00\nw0=1\n");
    TForm_list &f = open();
    f.show();
    f.aboutClick();
    EXPECT_EQ(f.Panel1.ensure()->nextAlarmLabel->text(),
              QLatin1String(TServiceControl::kNoManagerLine));
    EXPECT_EQ(f.nextAlarmLine(), QLatin1String(TServiceControl::kNoManagerLine));
}

TEST_F(PlaylistWindow, MinimizeTakesTheMainWindowAlongAndCloseOnlyHides)
{
    TForm_list &f = open();
    host.window.show();
    f.show();
    f.Botton_MinClick();
    EXPECT_TRUE(host.window.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(f.windowState() & Qt::WindowMinimized);
    f.showNormal();
    f.close();
    EXPECT_TRUE(f.isHidden());
    EXPECT_EQ(f.playlist().ListBox_hide().Count(), 0); // still there, still usable
}

} // namespace

TEST_F(PlaylistWindow, TheKeyboardGoesRoundThePagesTabsAndListButtons)
{
    writeList({song(QStringLiteral("a.mp3")), song(QStringLiteral("b.mp3"))});
    TForm_list &f = open();
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const auto chosen = [&f] {
        return f.list->Checked() ? 0 : f.about->Checked() ? 1 : f.aclose->Checked() ? 2 : -1;
    };

    // The arrows move between the tabs and keep the focus on them.
    f.list->setFocus(Qt::TabFocusReason);
    const struct
    {
        Qt::Key key;
        int tab;
    } arrows[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Right, 0},
                  {Qt::Key_Left, 2},  {Qt::Key_Home, 0},  {Qt::Key_End, 2}};
    for (const auto &a : arrows) {
        QTest::keyClick(QApplication::focusWidget(), a.key);
        EXPECT_EQ(chosen(), a.tab) << a.key;
        EXPECT_EQ(QApplication::focusWidget(), f.pageTabs->tabs().at(a.tab)) << a.key;
        // Only the chosen tab is a stop of the Tab key.
        EXPECT_EQ(f.pageTabs->tabs().at(a.tab)->focusPolicy(), Qt::StrongFocus);
    }
    EXPECT_TRUE(f.Panel2.ensure()->isVisible());
    EXPECT_EQ(f.about->focusPolicy(), Qt::ClickFocus);

    // Ctrl+Tab and its kin go round the pages from wherever the focus is.
    f.listClick();
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int tab;
    } pages[] = {{Qt::Key_Tab, Qt::ControlModifier, 1},
                 {Qt::Key_PageDown, Qt::ControlModifier, 2},
                 {Qt::Key_Tab, Qt::ControlModifier, 0},
                 {Qt::Key_PageUp, Qt::ControlModifier, 2},
                 {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},
                 {Qt::Key_PageUp, Qt::ControlModifier, 0}};
    for (const auto &p : pages) {
        QTest::keyClick(QApplication::focusWidget(), p.key, p.modifiers);
        EXPECT_EQ(chosen(), p.tab) << p.key;
    }

    // On the list page Tab goes from the tab to the list and through its buttons.
    f.list->setFocus(Qt::TabFocusReason);
    QList<QWidget *> walked;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget();
    }
    EXPECT_EQ(walked, (QList<QWidget *>{f.listbox_showView.ensure(), f.LoadSBtn.ensure(),
                                        f.addSBtn.ensure(), f.delSBtn.ensure(), f.SaveSBtn.ensure(),
                                        f.list}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// F6 and Shift+F6 go round the window's parts, each keeping the control it had; on a
// schedule page Alt and a caption's letter takes the keyboard to its field; Enter on a
// list button clicks it.
TEST_F(PlaylistWindow, F6GoesRoundTheWindowsPartsAndAltLettersReachTheFields)
{
    writeList({song(QStringLiteral("a.mp3")), song(QStringLiteral("b.mp3"))});
    TForm_list &f = open();
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    TListBoxView *list = f.listbox_showView.ensure();
    list->setFocus(Qt::TabFocusReason);
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(press(Qt::Key_F6), f.LoadSBtn.ensure());
    EXPECT_EQ(press(Qt::Key_Tab), f.addSBtn.ensure());
    EXPECT_EQ(press(Qt::Key_F6), f.list);
    EXPECT_EQ(press(Qt::Key_F6), list);
    EXPECT_EQ(press(Qt::Key_F6, Qt::ShiftModifier), f.list);
    EXPECT_EQ(press(Qt::Key_F6, Qt::ShiftModifier), f.addSBtn.ensure());

    // Two parts on a schedule page: the tab row and the page.
    f.aboutClick();
    TAutoPlayPanel *play = f.Panel1.ensure();
    ASSERT_EQ(QApplication::focusWidget(), play->DateTimePicker1);
    const struct
    {
        Qt::Key letter;
        QWidget *field;
    } keys[] = {{Qt::Key_N, play->et2},
                {Qt::Key_S, play->et4},
                {Qt::Key_V, play->TrackBar1},
                {Qt::Key_F, play->et3},
                {Qt::Key_P, play->DateTimePicker1}};
    for (const auto &k : keys)
        EXPECT_EQ(press(k.letter, Qt::AltModifier), k.field) << k.letter;
    EXPECT_EQ(press(Qt::Key_N, Qt::AltModifier), play->et2);
    EXPECT_EQ(press(Qt::Key_F6), f.about);
    EXPECT_EQ(press(Qt::Key_F6), play->et2);
    f.acloseClick();
    EXPECT_EQ(press(Qt::Key_N, Qt::AltModifier), f.Panel2.ensure()->Edit1);

    // Enter on a list button.
    f.listClick();
    QStringList titles;
    f.setDialogRunner([&](QFileDialog *d) {
        titles << d->windowTitle();
        return QString();
    });
    f.SaveSBtn.ensure()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    QTRY_COMPARE(titles, QStringList{QStringLiteral("Save to ...")});
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A drop-down's choices are showing to a screen reader only while its list is open,
// and then where they are drawn.
TEST_F(PlaylistWindow, ADropDownsChoicesShowOnlyWhileItsListIsOpen)
{
    TForm_list &f = open();
    f.show();
    f.aboutClick();
    QComboBox *box = f.Panel1.ensure()->sdbox;
    QAccessibleInterface *boxFace = QAccessible::queryAccessibleInterface(box);
    QAccessibleInterface *choices = boxFace->child(0);
    ASSERT_NE(choices, nullptr);
    EXPECT_EQ(choices->parent(), boxFace);
    ASSERT_EQ(choices->childCount(), 3);
    const auto rows = [choices] {
        QList<std::pair<QString, bool>> out;
        for (int i = 0; i < choices->childCount(); ++i) {
            QAccessibleInterface *row = choices->child(i);
            EXPECT_EQ(row->parent(), choices);
            EXPECT_EQ(choices->indexOfChild(row), i);
            out.append({row->text(QAccessible::Name), !row->state().invisible});
        }
        return out;
    };
    using R = QList<std::pair<QString, bool>>;
    EXPECT_EQ(rows(), (R{{QStringLiteral("Turn off"), false},
                         {QStringLiteral("Hibernate"), false},
                         {QStringLiteral("Standby"), false}}));
    EXPECT_TRUE(choices->child(0)->rect().isEmpty());

    box->showPopup();
    QTRY_VERIFY(box->view()->isVisible());
    EXPECT_EQ(rows(), (R{{QStringLiteral("Turn off"), true},
                         {QStringLiteral("Hibernate"), true},
                         {QStringLiteral("Standby"), true}}));
    const QRect list(box->view()->mapToGlobal(QPoint(0, 0)), box->view()->size());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(list.contains(choices->child(i)->rect())) << i;
    box->hidePopup();
    QTRY_VERIFY(!box->view()->isVisible());
    EXPECT_TRUE(choices->child(1)->state().invisible);
}

TEST_F(PlaylistWindow, TheListsMenuLoadsAndSavesAsItsButtonsDo)
{
    writeList({song(QStringLiteral("a.mp3"))});
    TForm_list &f = open();
    f.show();
    QStringList titles;
    f.setDialogRunner([&](QFileDialog *d) {
        titles << d->windowTitle();
        return QString();
    });
    f.PopupMenu1.ensure();
    f.LoadItem->trigger();
    f.SaveItem->trigger();
    EXPECT_EQ(titles,
              (QStringList{QStringLiteral("Load from ..."), QStringLiteral("Save to ...")}));
    EXPECT_TRUE(f.PopupMenu1.ensure()->actions().contains(f.LoadItem));
    EXPECT_TRUE(f.PopupMenu1.ensure()->actions().contains(f.SaveItem));
}

TEST_F(PlaylistWindow, AnEntryThatStartsIsShownAndTheKeyboardStaysWhereItWas)
{
    QStringList songs;
    for (int i = 0; i < 40; ++i)
        songs << song(QStringLiteral("s%1.mp3").arg(i));
    writeList(songs);
    TForm_list &f = open();
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    TListBoxView *v = f.listbox_showView.ensure();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, rowPoint(1));
    QTest::keyClick(v, Qt::Key_Down, Qt::ShiftModifier);
    const auto visible = [&](int row) {
        return v->viewport()->rect().contains(
            v->visualRect(f.playlist().listbox_show().index(row)));
    };
    // As the playback core starts an entry: the list's current entry, then the notice.
    const auto starts = [&](int k) {
        f.playlist().makeCurrent(k);
        emit host.player.entryStarted(k, QString());
    };
    starts(30);
    EXPECT_TRUE(visible(30));
    EXPECT_EQ(v->currentIndex().row(), 2);
    EXPECT_EQ(v->selectionModel()->selectedRows().size(), 2);
    EXPECT_TRUE(f.playlist().listbox_show().Selected(1));
    EXPECT_TRUE(f.playlist().listbox_show().Selected(2));

    // Enter plays the entry the keyboard stands on, not the one that played last.
    QTest::keyClick(v, Qt::Key_Return);
    EXPECT_EQ(host.player.started, QList<int>{2});

    // While the user scrolls the list, it stays where they put it.
    v->scrollToTop();
    QWheelEvent wheel(QPointF(20, 20), v->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(v->viewport(), &wheel);
    const int top = v->topIndex();
    EXPECT_GT(top, 0);
    starts(35);
    EXPECT_EQ(v->topIndex(), top);
    v->verticalScrollBar()->setSliderDown(true);
    starts(36);
    EXPECT_EQ(v->topIndex(), top);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PlaylistWindow, EnterOnAnEmptyListDoesNothing)
{
    TForm_list &f = open();
    f.show();
    QTest::keyClick(f.listbox_showView.ensure(), Qt::Key_Return);
    EXPECT_TRUE(host.player.started.isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PlaylistWindow, EnterOnAPagesButtonClicksIt)
{
    TForm_list &f = open();
    f.show();
    f.aboutClick();
    int tests = 0;
    QObject::connect(&f, &TForm_list::autoPlayTestClicked, [&] { ++tests; });
    QPushButton *test = f.Panel1.ensure()->SpeedButton2;
    test->setFocus();
    QTest::keyClick(test, Qt::Key_Return);
    EXPECT_EQ(tests, 1);

    f.acloseClick();
    QPushButton *ok = f.Panel2.ensure()->SpeedButton3;
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Enter);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(fixtures::readFile(path(QStringLiteral("auto.ini"))).contains("[auto2]"));
}

TEST_F(PlaylistWindow, DigitsTypedIntoATimeFieldReplaceItsSections)
{
    TForm_list &f = open();
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.aboutClick();
    QTimeEdit *field = f.Panel1.ensure()->DateTimePicker1;
    auto *edit = field->findChild<QLineEdit *>();
    ASSERT_TRUE(edit);
    const struct
    {
        const char *format;
        QTime from;
        int cursor; // -1: the whole text selected (Ctrl+A)
        const char *typed;
        QTime want;
    } cases[] = {
        // Into the hour where the cursor stands, no section selected.
        {"HH:mm:ss", QTime(7, 30), 0, "11", QTime(11, 30)},
        {"HH:mm:ss", QTime(7, 30), -1, "11:28:00", QTime(11, 28)},
        // A digit no second could follow completes its section.
        {"HH:mm:ss", QTime(7, 30), -1, "7:5:9", QTime(7, 5, 9)},
        {"HH:mm:ss", QTime(7, 30), -1, "235959", QTime(23, 59, 59)},
        {"HH:mm:ss", QTime(7, 30), 4, "5", QTime(7, 5)},
        {"HH:mm:ss", QTime(7, 30), 4, "45", QTime(7, 45)},
        // Twelve hours: the half of the day stays.
        {"h:mm:ss AP", QTime(19, 30), -1, "11:28:00", QTime(23, 28)},
        {"h:mm:ss AP", QTime(7, 30), 0, "9", QTime(9, 30)},
    };
    for (const auto &c : cases) {
        field->setDisplayFormat(QLatin1String(c.format));
        field->setTime(c.from);
        f.list->setFocus();
        field->setFocus(Qt::OtherFocusReason);
        if (c.cursor < 0) {
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            ASSERT_EQ(edit->selectedText(), edit->text()) << c.typed;
        } else {
            edit->deselect();
            edit->setCursorPosition(c.cursor);
        }
        // As a keyboard types them: the colon with Shift pressed first on its own.
        for (const char ch : std::string_view(c.typed)) {
            if (ch == ':') {
                QTest::keyPress(field, Qt::Key_Shift);
                QTest::keyClick(field, ch, Qt::ShiftModifier);
                QTest::keyRelease(field, Qt::Key_Shift);
            } else {
                QTest::keyClick(field, ch);
            }
        }
        EXPECT_EQ(field->time(), c.want)
            << c.format << " " << c.typed << " " << edit->text().toStdString();
    }
}
