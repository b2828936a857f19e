#pragma once

#include <QStringList>

class QMenu;
class QWidget;

// What keeps a menu from being worked by its letters: a shown item with no "&" key,
// or two shown items of one menu (a submenu is a menu of its own) with the same key,
// of which Qt only highlights the first. One line for each, naming the items by
// their captions; empty when every item has a key of its own. Hidden items and
// separators are passed over, as the menu passes them over.
QStringList menuKeyProblems(const QMenu &menu);

// The same for a page of controls: every caption that labels a field (a label with a
// buddy) has an "&" key, and no two of the page's labels and buttons share one. The
// page's own children only; hidden ones count, as a page is checked before it shows.
QStringList pageKeyProblems(const QWidget &page);
