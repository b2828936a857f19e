#include "mainwindow_fixture.h"

#include "player/mainmenu.h"
#include "schedule/settingskeys.h"
#include "schedule/tautoclosepanel.h"
#include "schedule/tautoplaypanel.h"
#include "skin/tskinbutton.h"
#include "translations/apptranslation.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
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

// The key that a caption's "&" gives, or a null character.
QChar mnemonic(const QString &caption)
{
    for (qsizetype i = caption.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < caption.size();
         i = caption.indexOf(QLatin1Char('&'), i + 2))
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toUpper();
    return {};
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
    for (QAction *a : {list.N1, list.N11, list.N7, list.N8, list.N3, list.N5})
        popup.append({"TForm_list", a->text()});
    all.append(popup);
    return all;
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

// Each menu of every translation gives each of its items a key of its own.
TEST_F(MainWindowTest, NoTwoItemsOfAMenuShareAKeyInAnyLanguage)
{
    start();
    for (const QString &translation : shippedTranslations()) {
        QTranslator qm;
        ASSERT_TRUE(qm.load(qmFile(translation))) << translation.toStdString();
        for (const auto &menu : menus(list())) {
            QMap<QChar, QString> taken;
            for (const auto &[context, source] : menu) {
                const QString caption = qm.translate(context, source.toUtf8().constData());
                ASSERT_FALSE(caption.isEmpty())
                    << translation.toStdString() << ": " << qPrintable(source);
                // A caption with a key in English has one in every language.
                const QChar key = mnemonic(caption);
                EXPECT_EQ(key.isNull(), mnemonic(source).isNull())
                    << translation.toStdString() << ": " << qPrintable(caption);
                if (key.isNull())
                    continue;
                EXPECT_FALSE(taken.contains(key))
                    << translation.toStdString() << ": " << qPrintable(caption) << " and "
                    << qPrintable(taken.value(key));
                taken.insert(key, caption);
            }
        }
    }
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
        {page->noticeLabel, "Notice:"},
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
        for (const char *source : {"PlayTime", "PlayDate", "Options", "Volume", "mins",
                                   "Perform fade in effect first ", "Snooze:"})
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
