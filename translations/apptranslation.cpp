#include "translations/apptranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// One translation per language; Portuguese speakers get the Brazilian one, and
// Simplified Chinese serves every Chinese but those who write in Traditional script.
QString shippedFor(const QString &uiLanguage)
{
    const QLocale locale(uiLanguage);
    switch (locale.language()) {
    case QLocale::German:
        return QStringLiteral("de");
    case QLocale::French:
        return QStringLiteral("fr");
    case QLocale::Spanish:
        return QStringLiteral("es");
    case QLocale::Italian:
        return QStringLiteral("it");
    case QLocale::Portuguese:
        return QStringLiteral("pt_BR");
    case QLocale::Russian:
        return QStringLiteral("ru");
    case QLocale::Polish:
        return QStringLiteral("pl");
    case QLocale::Chinese:
        return locale.script() == QLocale::TraditionalHanScript ? QString()
                                                                : QStringLiteral("zh_CN");
    case QLocale::Japanese:
        return QStringLiteral("ja");
    default:
        return {};
    }
}

QString g_installed;

bool isEnglish(const QString &uiLanguage)
{
    const QString bare = uiLanguage.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (bare == QLatin1String("C") || bare == QLatin1String("POSIX"))
        return true;
    return QLocale(bare).language() == QLocale::English;
}
} // namespace

QString translationFor(const QStringList &uiLanguages)
{
    for (const QString &language : uiLanguages) {
        if (language.isEmpty())
            continue;
        if (isEnglish(language))
            return {};
        const QString shipped = shippedFor(language);
        if (!shipped.isEmpty())
            return shipped;
    }
    return {};
}

QString translationFile(const QString &translation)
{
    return QStringLiteral(":/i18n/dawnlark_%1.qm").arg(translation);
}

QString installedTranslation()
{
    return g_installed;
}

QString installTranslations()
{
    const QString chosen = translationFor(QLocale::system().uiLanguages());
    g_installed.clear();
    if (chosen.isEmpty())
        return {};
    auto *ours = new QTranslator(QCoreApplication::instance());
    if (!ours->load(translationFile(chosen))) {
        delete ours;
        return {};
    }
    QCoreApplication::installTranslator(ours);
    g_installed = chosen;
    // Qt's own, from the system's Qt translations; without them Qt's dialogs stay English.
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QLocale(chosen), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return chosen;
}
