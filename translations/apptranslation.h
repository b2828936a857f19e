#pragma once

#include <QString>
#include <QStringList>

// The player speaks the desktop's language when it ships a translation for it, and
// English otherwise. The languages are those of QLocale::system().uiLanguages():
// LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, as Qt reads them.

// The shipped translation ("de", "pt_BR", ...) that serves the first language of
// `uiLanguages` we can speak, or an empty string for English. A language we ship
// nothing for is passed over for the next one; English (and the C locale) ends the
// search, so that a desktop that asks for English first gets it.
QString translationFor(const QStringList &uiLanguages);

// Installs the player's translation and Qt's own (for its dialogs' buttons and the
// file dialog) into the application, for the desktop's language. For English it
// loads nothing. Returns the translation chosen, or an empty string.
QString installTranslations();

// The translation that installTranslations() installed last, or an empty string.
QString installedTranslation();

// The resource path of a shipped translation's .qm file.
QString translationFile(const QString &translation);
