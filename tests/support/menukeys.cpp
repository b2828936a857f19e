#include "tests/support/menukeys.h"

#include <QAction>
#include <QKeySequence>
#include <QMap>
#include <QMenu>

QStringList menuKeyProblems(const QMenu &menu)
{
    QStringList problems;
    QMap<int, QString> taken;
    const QString where = menu.title().isEmpty() ? menu.objectName() : menu.title();
    for (const QAction *a : menu.actions()) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        // Qt's own reading of the caption, "&&" and all.
        const QKeySequence key = QKeySequence::mnemonic(a->text());
        if (key.isEmpty())
            problems << QStringLiteral("%1: \"%2\" has no key").arg(where, a->text());
        else if (taken.contains(key[0].toCombined()))
            problems << QStringLiteral("%1: \"%2\" and \"%3\" share a key")
                            .arg(where, taken.value(key[0].toCombined()), a->text());
        else
            taken.insert(key[0].toCombined(), a->text());
        if (a->menu())
            problems << menuKeyProblems(*a->menu());
    }
    return problems;
}
