#include "tests/support/menukeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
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

QStringList pageKeyProblems(const QWidget &page)
{
    QStringList problems;
    QMap<int, QString> taken;
    for (const QWidget *w : page.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const auto *label = qobject_cast<const QLabel *>(w);
        const auto *button = qobject_cast<const QAbstractButton *>(w);
        const QString text = label ? label->text() : button ? button->text() : QString();
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (label && label->buddy() && key.isEmpty())
            problems << QStringLiteral("%1: \"%2\" has no key").arg(page.objectName(), text);
        if (key.isEmpty())
            continue;
        if (taken.contains(key[0].toCombined()))
            problems << QStringLiteral("%1: \"%2\" and \"%3\" share a key")
                            .arg(page.objectName(), taken.value(key[0].toCombined()), text);
        else
            taken.insert(key[0].toCombined(), text);
    }
    return problems;
}
