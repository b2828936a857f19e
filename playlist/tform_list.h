#pragma once

#include "common/onfirstuse.h"
#include "schedule/autoplaysettings.h"
// Whole, not declared: callers that take the default control destroy it.
#include "session/tservicecontrol.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QFileDialog;
class QFrame;
class QLabel;
class QMenu;
class QMimeData;
class QPushButton;
class QTimer;
class QToolButton;
class TAutoClosePanel;
class TAutoPlayPanel;
class TListBox;
class TListBoxView;
class TPlaylist;
class TServiceControl;
class TSession;
class TPlayerHost;
class TSkinButton;
class TSkinCheckBox;
class TSkinEngine;
class TSkinForm;
class TAutoCloseState;
class TAutoPlayRun;
class TPageTabs;

// The playlist window: the playlist and the two schedule pages behind a row of
// tabs. It shows the session's playlist (TPlaylist: the three lists) and its Auto
// Close state, and owns the schedule panels; it reaches the main window only through
// TPlayerHost.
//
// Created once, hidden, right after the main window; the constructor only builds
// it. start() runs FormCreate (the list from list.ini, both panels from auto.ini,
// the service check) once the schedules that act on it are attached: its error box
// is modal, and an alarm must be served under it. Closing it only hides it.
//
// Its pages are made on first use, each where a caller asks for it with ensure():
// the list page (Panel3, the visible list, the four list buttons) when the window
// is first shown, each schedule page when its tab is first chosen or when a caller
// reads or sets its controls. A page made late shows what it would have shown had
// it been there from the start: the settings FormCreate read, the Auto Close state,
// the entries and selection of the lists.
//
// Every change of the playlist's membership or order rewrites list.ini beside the
// executable, after TPlaylist has changed the lists; a write that fails throws EFCreateError
// "Cannot create file "%s". %s" after the lists have changed (the shown list still follows the path
// list, so the two stay of one length); only Load changes nothing when it fails. The handlers
// throw; connect them through guarded().
class TForm_list : public QWidget
{
    Q_OBJECT
public:
    // The playlist, the intake and the wake service's control are the session's.
    TForm_list(TPlayerHost *host, TSession &session, QWidget *parent = nullptr);
    ~TForm_list() override;
    // The start-up, FormCreate; an error it throws is shown in the error box.
    void start();
    // The Auto Play page's TEST runs on `run`, and its button follows the run.
    void attachAutoPlayRun(TAutoPlayRun &run);

    // --- The playlist (read and set by the main window's playback commands) ---
    // The three lists ListBox_hide, listbox_show and List2, and every change of them.
    TPlaylist &playlist() const { return *m_playlist; }
    TOnFirstUse<TListBoxView> listbox_showView; // the visible list showing listbox_show

    // One shell drop, paths in the order delivered: the session's intake.
    void dropFiles(const QStringList &paths);
    // The same, then the first entry it added plays (TSession::intakeAndPlay).
    void dropAndPlay(const QStringList &paths);
    // A drop event's data on this window: its local files go to dropFiles.
    void DragFileProc_list(const QMimeData *mime);
    // The local files of a text/uri-list drop, as bytes-exact paths, in order.
    static QStringList droppedPaths(const QMimeData *data);

    // --- Handlers ---
    void FormCreate();
    void FormShow();
    void listClick();
    void aboutClick();
    void acloseClick();
    void Button_exitClick();
    void Botton_MinClick();

    void bt4Click();             // Refresh
    void N11Click();             // Add files
    void N3Click();              // Delete selected
    void N5Click();              // Clear
    void N7Click();              // Select all
    void N8Click();              // Invert selection
    void listbox_showDblClick(); // Play entry
    // N1 and Enter: the entry the keyboard stands on plays.
    void playKeyboardEntry();
    void listbox_showDragOver(int y, bool &accept);
    void listbox_showDragDrop(int x, int y);
    void SaveSBtnClick();
    void LoadSBtnClick();

    void SpeedButton1Click(); // Auto Play OK
    void SpeedButton3Click(); // Auto Close OK

    // When the alarm rings next, as the Auto Play page and the main window's face
    // show it: NextAlarmLineWithClose() for the auto.ini the service reads and the
    // armed Auto Close's power action, or the service control's kNoManagerLine when
    // no user manager will run the wake service.
    QString nextAlarmLine() const;

    // The session's Auto Close state, which owns Timer1.
    TAutoCloseState &autoClose() { return *m_autoClose; }
    // The Auto Play page's TEST button says "STOP" while a test runs.
    void showAutoPlayTest(bool running);
    TServiceControl &serviceControl() { return *m_service; }

    // Shows a file dialog and returns the confirmed path, empty when cancelled.
    // Tests replace it; the dialog passed in is already set up.
    using DialogRunner = std::function<QString(QFileDialog *dialog)>;
    void setDialogRunner(DialogRunner runner);

    // --- Controls ---
    TSkinForm *SkinForm1 = nullptr;
    QLabel *filetimeshow = nullptr;
    TSkinButton *Botton_Min = nullptr;
    TSkinButton *Button_exit = nullptr;
    TSkinCheckBox *list = nullptr;
    TSkinCheckBox *about = nullptr;
    TSkinCheckBox *aclose = nullptr;
    TOnFirstUse<QFrame> Panel3;
    TOnFirstUse<TAutoPlayPanel> Panel1;
    TOnFirstUse<TAutoClosePanel> Panel2;
    TOnFirstUse<QToolButton> LoadSBtn;
    TOnFirstUse<QToolButton> addSBtn;
    TOnFirstUse<QToolButton> delSBtn;
    TOnFirstUse<QToolButton> SaveSBtn;
    QPushButton *bt4 = nullptr;        // never visible
    QFileDialog *SaveDialog = nullptr; // made by the first Save List To...
    QFileDialog *OpenDialog = nullptr; // made by the first Load List From...
    TOnFirstUse<QMenu> PopupMenu1;     // made by its first popup
    QAction *N1 = nullptr;             // "Play(&P)"
    QAction *N6 = nullptr;             // separator
    QAction *N11 = nullptr;            // "Add File(s)(&M)"
    QAction *N9 = nullptr;             // separator
    QAction *N7 = nullptr;             // "Select All(&A)" Ctrl+A
    QAction *N8 = nullptr;             // "Invert Select(&I)"
    QAction *N3 = nullptr;             // "Delete(&D)" Delete
    QAction *N5 = nullptr;             // "Clear List(&C)"
    // The list buttons' items, so that the keyboard reaches them from the list too.
    QAction *LoadItem = nullptr; // "Load List From...(&L)"
    QAction *SaveItem = nullptr; // "Save List To...(&S)"
    // Ctrl+Tab and Ctrl+PgDn choose the next page, Ctrl+Shift+Tab and Ctrl+PgUp the
    // one before, round the row.
    QAction *nextPage = nullptr;
    QAction *previousPage = nullptr;
    // F6 and Shift+F6 move the keyboard to the next and the previous part of the
    // window, round them: the tab row, the page, and on the playlist page the list's
    // buttons. Each part gets back the control it had when the keyboard left it.
    QAction *nextRegion = nullptr;
    QAction *previousRegion = nullptr;
    TPageTabs *pageTabs = nullptr; // the three tabs for the keyboard and screen readers
    QTimer *Timer1 = nullptr;      // 1000 ms, Auto Close tick: autoClose().timer()

    // The skin the window's face is drawn from (the main window's skin menu).
    void setSkinEngine(TSkinEngine *engine);

    void setVisible(bool visible) override;

signals:
    // The tags of every entry listed in the file-name form have been read.
    void shownNamesFilled();
    // The Auto Play page's TEST was clicked; `page` is what the page holds, unsaved.
    void autoPlayTestClicked(const TAutoPlaySettings &page);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildControls();
    void buildActions();
    void buildListPage();
    QMenu *buildMenu();
    TAutoPlayPanel *buildAutoPlayPage();
    TAutoClosePanel *buildAutoClosePage();
    // Drags inside the list and drops of files, once the start-up has run.
    void enableListDrops();
    // The Auto Close page shows the state: off when disarmed, else (also while a
    // snooze suspends it) on, with the state's trigger mode, notice and action.
    void showAutoCloseState(TAutoClosePanel *panel);
    void switchTab(int tab);
    void focusRegion(int step);
    QWidget *currentPage(int tab);
    static void focusFirstIn(QWidget *page);
    QFileDialog *fileDialog(bool save);
    QString runDialog(QFileDialog *dialog);
    void takeKeyboardBack();

    TPlayerHost *m_host;
    TSession &m_session;
    TPlaylist *m_playlist;
    TServiceControl *m_service;
    TAutoCloseState *m_autoClose; // the session's
    DialogRunner m_dialogRunner;
    bool m_started = false; // FormCreate has run to its end
    int m_tab = 0;
    // Per part of the window (tab row, page, list buttons): its control that had
    // the keyboard when F6 left it.
    QPointer<QWidget> m_regionFocus[3];
    // What FormCreate read for a schedule page not yet made, filled in when it is.
    std::optional<TAutoPlaySettings> m_autoPlayRead;
    std::optional<TAutoCloseSettings> m_autoCloseRead;
};
