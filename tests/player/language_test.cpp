#include "mainwindow_fixture.h"

#include "player/mainmenu.h"
#include "player/tform3.h"
#include "player/thelpwindow.h"
#include "playlist/tautoclosepanel.h"
#include "playlist/tautoplaypanel.h"
#include "schedule/nextalarm.h"
#include "schedule/settingskeys.h"
#include "skin/tskinbutton.h"
#include "tests/actions/fakes.h"
#include "tests/support/menukeys.h"
#include "translations/apptranslation.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>

// The player in the desktop's language: the test runs under the LANGUAGE that CTest
// gives it and expects the translation named in DAWNLARK_EXPECTED_TRANSLATION (empty
// for English). What each text should read is taken from the built .qm file, so that
// the test checks the loading and the wrapping of the texts, not one translation.

namespace {
QString qmFile(const QString &translation)
{
    return QStringLiteral(DAWNLARK_QM_DIR "/dawnlark_%1.qm").arg(translation);
}

QStringList shippedTranslations()
{
    return QString::fromLatin1(DAWNLARK_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool isCaption(const TMenuItemDef &def)
{
    return qstrcmp(def.caption, "-") != 0 && def.caption[0] != '?';
}

// The menus' captions, as the source texts of their translations: the main menu's
// top level, each of its submenus, and the playlist's menu.
QList<QList<QPair<const char *, QString>>> menus(const TForm_list &list)
{
    QList<QList<QPair<const char *, QString>>> all(1);
    for (const TMenuItemDef &def : mainMenuTable()) {
        if (def.level == 0 && def.submenu)
            all.append(QList<QPair<const char *, QString>>());
        if (isCaption(def))
            (def.level == 0 ? all.first() : all.last())
                .append({"TForm_main", QString::fromUtf8(def.caption)});
    }
    QList<QPair<const char *, QString>> popup;
    for (QAction *a :
         {list.N1, list.N11, list.LoadItem, list.SaveItem, list.N7, list.N8, list.N3, list.N5})
        popup.append({"TForm_list", a->text()});
    all.append(popup);
    return all;
}
// A menu caption as the eye reads it: "Datei öffnen(&D)" is "Datei öffnen",
// "Auto-Wiedergabe einstellen(W)" is "Auto-Wiedergabe einstellen".
QString readCaption(QString caption)
{
    static const QRegularExpression key(QStringLiteral("\\(&?[^()]{1,3}\\)$"));
    caption.remove(key);
    return caption.remove(QLatin1Char('&')).trimmed();
}

// The text of a manual as the help window shows it, entities and all.
QString manualText(const QString &resource)
{
    QFile page(resource);
    if (!page.open(QIODevice::ReadOnly))
        return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(page.readAll()));
    return document.toPlainText();
}
} // namespace

TEST(Languages, TheTranslationServesTheFirstLanguageWeSpeakAndEnglishEndsTheSearch)
{
    const struct
    {
        QStringList uiLanguages;
        const char *translation;
    } cases[] = {
        {{QStringLiteral("de-DE")}, "de"},
        {{QStringLiteral("fr-CA"), QStringLiteral("fr")}, "fr"},
        {{QStringLiteral("pt-PT")}, "pt_BR"},
        {{QStringLiteral("pt-BR")}, "pt_BR"},
        {{QStringLiteral("zh-Hans-CN")}, "zh_CN"},
        {{QStringLiteral("zh-TW"), QStringLiteral("ja-JP")}, "ja"},
        {{QStringLiteral("nl-NL"), QStringLiteral("pl")}, "pl"},
        {{QStringLiteral("en-GB"), QStringLiteral("de")}, ""},
        {{QStringLiteral("C")}, ""},
        {{QStringLiteral("C.UTF-8"), QStringLiteral("ru")}, ""},
        {{QStringLiteral("nl-NL")}, ""},
        {{}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(translationFor(c.uiLanguages), QLatin1String(c.translation))
            << c.uiLanguages.join(QLatin1Char(':')).toStdString();
}

// Every menu of both windows, as built in each language and in English, gives each
// shown item a key of its own, the alarm's commands included; so do the captions of
// the schedule pages' fields.
TEST_F(MainWindowTest, NoTwoItemsOfAMenuShareAKeyInAnyLanguage)
{
    for (QTranslator *installed : QCoreApplication::instance()->findChildren<QTranslator *>())
        QCoreApplication::removeTranslator(installed);
    for (const QString &translation : QStringList{QString()} + shippedTranslations()) {
        const std::string tag = translation.isEmpty() ? "en" : translation.toStdString();
        QTranslator qm;
        if (!translation.isEmpty()) {
            ASSERT_TRUE(qm.load(qmFile(translation))) << tag;
            QCoreApplication::installTranslator(&qm);
        }
        m_list.reset();
        m_main.reset();
        start();
        for (QAction *alarm : {main().AlarmStop, main().AlarmSnooze, main().AlarmSep})
            alarm->setVisible(true);
        QMenu *popup = main().PopupMenu1.ensure();
        ASSERT_FALSE(popup->actions().isEmpty());
        QStringList problems = menuKeyProblems(*popup);
        problems << menuKeyProblems(*list().PopupMenu1.ensure());
        // The captions of the pages' fields take the focus to them with Alt.
        problems << pageKeyProblems(*list().Panel1.ensure());
        problems << pageKeyProblems(*list().Panel2.ensure());
        EXPECT_TRUE(problems.isEmpty()) << tag << ":\n" << problems.join(u'\n').toStdString();
        QCoreApplication::removeTranslator(&qm);
    }
    m_list.reset();
    m_main.reset();
}

TEST_F(MainWindowTest, MenuAndAutoPlayPageSpeakTheDesktopLanguage)
{
    const QString expected = qEnvironmentVariable("DAWNLARK_EXPECTED_TRANSLATION");
    ASSERT_EQ(installTranslations(), expected);
    if (expected.isEmpty()) {
        // English: nothing is loaded, the texts are the sources.
        EXPECT_EQ(QCoreApplication::translate("TForm_main", "Open File(&O)"),
                  QLatin1String("Open File(&O)"));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QLatin1String("Cancel"));
        return;
    }
    QTranslator qm;
    ASSERT_TRUE(qm.load(qmFile(expected)));
    const auto translated = [&qm](const char *context, const QString &source) {
        return qm.translate(context, source.toUtf8().constData());
    };
    start();
    TForm_main &w = main();

    // The menu, as it pops up.
    QMenu *menu = w.PopupMenu1.ensure();
    int differ = 0;
    for (const TMenuItemDef &def : mainMenuTable()) {
        if (!isCaption(def))
            continue;
        const QString source = QString::fromUtf8(def.caption);
        const QAction *action = w.*def.action;
        EXPECT_EQ(action->text(), translated("TForm_main", source)) << def.name;
        differ += action->text() != source;
    }
    EXPECT_GT(differ, 20);
    EXPECT_EQ(menu->actions().first(), w.AlarmStop);
    EXPECT_EQ(w.Button_play->toolTip(), translated("TSkinControl", QStringLiteral("Play")));

    // The Auto Play page, as its tab shows it.
    list().show();
    list().aboutClick();
    TAutoPlayPanel *page = list().Panel1.ensure();
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(list().filetimeshow->text(),
              translated("TForm_list", QStringLiteral("Auto Play Settings")));
    const QList<QPair<QWidget *, const char *>> texts = {
        {page->w0, "All"},
        {page->w1, "Sun"},
        {page->w2, "Mon"},
        {page->w3, "Tues"},
        {page->w4, "Wed"},
        {page->w5, "Thurs"},
        {page->w6, "Fri"},
        {page->w7, "Sat"},
        {page->rb1, "Play"},
        {page->rb2, "Play all the time"},
        {page->cb3, "Auto"},
        {page->noticeLabel, "&Notice:"},
        {page->secsLabel, "secs"},
        {page->SpeedButton1, "OK"},
        {page->SpeedButton2, "TEST"},
    };
    for (const auto &[widget, source] : texts) {
        const auto *button = qobject_cast<QAbstractButton *>(widget);
        const QString shown = button ? button->text() : qobject_cast<QLabel *>(widget)->text();
        EXPECT_EQ(shown, translated("TAutoPlayPanel", QLatin1String(source))) << source;
    }
    for (int i = 0; i < page->sdbox->count(); ++i)
        EXPECT_EQ(page->sdbox->itemText(i),
                  translated("TPowerAction", QString(SettingsKeys::kPowerActions[size_t(i)])));
    // No heading or caption of the page is left in English where the language differs.
    QStringList english;
    for (const QLabel *label : page->findChildren<QLabel *>())
        for (const char *source : {"&PlayTime", "PlayDate", "Options", "&Volume", "mins",
                                   "Perform &fade in effect first ", "&Snooze:"})
            if (label->text() == QLatin1String(source) &&
                translated("TAutoPlayPanel", QLatin1String(source)) != label->text())
                english << label->text();
    EXPECT_TRUE(english.isEmpty()) << english.join(QLatin1String(", ")).toStdString();

    // Qt's own dialogs follow, from the system's Qt translations.
    QTranslator qt;
    ASSERT_TRUE(qt.load(QLocale(expected), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              qt.translate("QPlatformTheme", "Cancel"));
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QLatin1String("Cancel"));
}

namespace {
// What of a page's texts does not fit in every language: a caption cut by its own
// width or by the page's edge, two controls over each other, a drop-down item wider
// than the box shows.
QStringList clippedTexts(QWidget *page)
{
    QStringList problems;
    const QRect room = page->rect();
    QList<QWidget *> shown;
    for (QWidget *w : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(page) && !w->geometry().isEmpty())
            shown << w;
    const auto name = [](QWidget *w) {
        const auto *label = qobject_cast<QLabel *>(w);
        const auto *button = qobject_cast<QAbstractButton *>(w);
        return QStringLiteral("%1 \"%2\"")
            .arg(w->objectName(), label    ? label->text()
                                  : button ? button->text()
                                           : QString());
    };
    for (QWidget *w : shown) {
        if (!room.contains(w->geometry()))
            problems << name(w) + QStringLiteral(" leaves the page");
        const auto *label = qobject_cast<QLabel *>(w);
        const auto *button = qobject_cast<QAbstractButton *>(w);
        // A push button is wider by its style than its caption needs.
        const int needs = qobject_cast<const QPushButton *>(w)
                              ? w->fontMetrics().horizontalAdvance(button->text()) + 4
                          : (label && label->pixmap().isNull()) || button ? w->sizeHint().width()
                                                                          : 0;
        if (needs > w->width())
            problems << name(w) +
                            QStringLiteral(" is cut: %1 of %2 px shown").arg(w->width()).arg(needs);
        if (auto *box = qobject_cast<QComboBox *>(w); box && box->lineEdit()) {
            // QLineEdit keeps 2 px on either side of its text.
            const int shows = box->lineEdit()->contentsRect().width() - 4;
            for (int i = 0; i < box->count(); ++i)
                if (const int wide = box->fontMetrics().horizontalAdvance(box->itemText(i));
                    wide > shows)
                    problems << QStringLiteral("%1 item \"%2\" is cut: %3 of %4 px shown")
                                    .arg(box->objectName(), box->itemText(i))
                                    .arg(shows)
                                    .arg(wide);
        }
        for (QWidget *other : shown)
            if (other != w && other > w && w->geometry().intersects(other->geometry()))
                problems << name(w) + QStringLiteral(" overlaps ") + name(other);
    }
    return problems;
}
} // namespace

// Both schedule pages and the power-off dialog have fixed room: in every language
// each caption shows whole and nothing lies over anything else.
TEST_F(MainWindowTest, EveryPageFitsItsRoomInEveryLanguage)
{
    start();
    // The playlist window's caption box on the skin, 120 px wide.
    const QFontMetrics caption(list().filetimeshow->font());
    QStringList problems;
    for (const QString &translation : QStringList{QString()} + shippedTranslations()) {
        QTranslator qm;
        if (!translation.isEmpty()) {
            ASSERT_TRUE(qm.load(qmFile(translation)));
            QCoreApplication::installTranslator(&qm);
        }
        const QString tag = translation.isEmpty() ? QStringLiteral("en") : translation;
        for (const char *source :
             {"MP3 list", "MP3 List", "Auto Play Settings", "Auto Close Settings"})
            if (const QString text = QCoreApplication::translate("TForm_list", source);
                caption.horizontalAdvance(text) > 120)
                problems << tag + QStringLiteral(": the caption \"%1\" is cut: %2 px")
                                      .arg(text)
                                      .arg(caption.horizontalAdvance(text));
        TAutoPlayPanel autoPlay;
        TAutoClosePanel autoClose;
        {
            // The next alarm's line, a week ahead at its longest, in the language's names.
            QLocale::setDefault(translation.isEmpty() ? QLocale::c() : QLocale(translation));
            const QDateTime now(QDate(2026, 12, 23), QTime(7, 31));
            TIniFile ini(m_dir.filePath(QStringLiteral("week.ini")));
            ini.WriteString(QStringLiteral("auto"), QStringLiteral("time"),
                            QStringLiteral("07:30:00"));
            ini.WriteString(QStringLiteral("auto"), QStringLiteral("w4"), QStringLiteral("1"));
            const QStringList lines{
                NextAlarmLine(now, ini.FileName()),
                QCoreApplication::translate("NextAlarm", kBadAlarmTimeLine),
                QCoreApplication::translate("TServiceControl", TServiceControl::kNoManagerLine)};
            QLocale::setDefault(QLocale::c());
            autoPlay.show();
            const QLabel *label = autoPlay.nextAlarmLabel;
            for (const QString &line : lines)
                if (label->fontMetrics().horizontalAdvance(line) > label->width())
                    problems << tag + QStringLiteral(": the line \"%1\" is cut: %2 of %3 px")
                                          .arg(line)
                                          .arg(label->width())
                                          .arg(label->fontMetrics().horizontalAdvance(line));
        }
        for (TSchedulePanel *page :
             std::initializer_list<TSchedulePanel *>{&autoPlay, &autoClose}) {
            page->show();
            QCoreApplication::processEvents();
            for (const QString &p : clippedTexts(page))
                problems << tag + QStringLiteral(": ") + page->objectName() + QStringLiteral(": ") +
                                p;
        }
        FakeHost host;
        FakePower power;
        for (const QLatin1String &action : SettingsKeys::kPowerActions) {
            TForm3 dialog(nullptr, &host.window, host.player, QString(action), 30, power, [] {});
            dialog.Timer1->stop();
            dialog.show();
            QCoreApplication::processEvents();
            for (const QString &p : clippedTexts(&dialog))
                problems << tag + QStringLiteral(": Form3 ") + action + QStringLiteral(": ") + p;
        }
        QCoreApplication::removeTranslator(&qm);
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// The manual of each language names every item of the menus as that language's menus
// read, the list's own menu included, and keeps the English one's links.
TEST_F(MainWindowTest, EachManualNamesTheMenusAsTheyRead)
{
    // The windows with their English captions, whatever an earlier test installed.
    for (QTranslator *installed : QCoreApplication::instance()->findChildren<QTranslator *>())
        QCoreApplication::removeTranslator(installed);
    start();
    const QString english = QStringLiteral(":/help/manual.html");
    for (const QString &translation : QStringList{QString()} + shippedTranslations()) {
        const QString tag = translation.isEmpty() ? QStringLiteral("en") : translation;
        QTranslator qm;
        if (!translation.isEmpty()) {
            ASSERT_TRUE(qm.load(qmFile(translation))) << tag.toStdString();
        }
        const QString resource = THelpWindow::manualFor(translation).mid(3);
        ASSERT_TRUE(translation.isEmpty() || resource != english) << tag.toStdString();
        const QString text = manualText(resource);
        ASSERT_FALSE(text.isEmpty()) << resource.toStdString();
        for (const auto &menu : menus(list()))
            for (const auto &[context, source] : menu) {
                const QString caption = readCaption(
                    translation.isEmpty() ? source
                                          : qm.translate(context, source.toUtf8().constData()));
                EXPECT_TRUE(text.contains(caption))
                    << tag.toStdString() << ": " << qPrintable(caption);
            }
        // The keys as the menus show them beside the items, in Qt's words for them.
        QTranslator qt;
        if (!translation.isEmpty()) {
            ASSERT_TRUE(qt.load(QLocale(translation), QStringLiteral("qtbase"), QStringLiteral("_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
            QCoreApplication::installTranslator(&qt);
        }
        QList<QKeySequence> keys;
        for (const TMenuItemDef &def : mainMenuTable())
            if (def.visible && *def.shortcut)
                keys << QKeySequence(QString::fromLatin1(def.shortcut));
        for (const QAction *a : {list().N7, list().N3})
            keys << a->shortcut();
        // The window keys that no menu shows: the playlist window's pages and parts, the
        // list's Enter, the main window's volume.
        keys << QKeySequence(Qt::CTRL | Qt::Key_Tab)
             << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)
             << QKeySequence(Qt::CTRL | Qt::Key_PageDown) << QKeySequence(Qt::CTRL | Qt::Key_PageUp)
             << QKeySequence(Qt::Key_F6) << QKeySequence(Qt::SHIFT | Qt::Key_F6)
             << QKeySequence(Qt::Key_Enter) << QKeySequence(Qt::Key_Plus)
             << QKeySequence(Qt::Key_Minus);
        for (const QKeySequence &key : keys) {
            const QString shown = key.toString(QKeySequence::NativeText);
            EXPECT_TRUE(text.contains(shown)) << tag.toStdString() << ": " << qPrintable(shown);
        }
        QCoreApplication::removeTranslator(&qt);
        QFile page(resource);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        static const QRegularExpression link(QStringLiteral("href=\"#([a-z]+)\""));
        int links = 0;
        for (auto m = link.globalMatch(html); m.hasNext(); ++links) {
            const QString anchor = m.next().captured(1);
            EXPECT_TRUE(html.contains(QStringLiteral("name=\"%1\"").arg(anchor)))
                << tag.toStdString() << ": " << anchor.toStdString();
        }
        EXPECT_GE(links, 8) << tag.toStdString();
    }
}

// F1 opens the manual of the language the interface speaks, English for English.
TEST_F(MainWindowTest, F1AndItsManualSpeakTheDesktopLanguage)
{
    const QString expected = qEnvironmentVariable("DAWNLARK_EXPECTED_TRANSLATION");
    ASSERT_EQ(installTranslations(), expected);
    EXPECT_EQ(installedTranslation(), expected);
    start();
    main().Help1->trigger();
    auto *help = main().findChild<THelpWindow *>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->browser()->source().toString(),
              expected.isEmpty() ? QStringLiteral("qrc:/help/manual.html")
                                 : QStringLiteral("qrc:/help/manual_%1.html").arg(expected));
    EXPECT_EQ(help->browser()->toPlainText(),
              manualText(help->browser()->source().toString().mid(3)));
}
