#pragma once

#include <QStringList>

class QMenu;

// What keeps a menu from being worked by its letters: a shown item with no "&" key,
// or two shown items of one menu (a submenu is a menu of its own) with the same key,
// of which Qt only highlights the first. One line for each, naming the items by
// their captions; empty when every item has a key of its own. Hidden items and
// separators are passed over, as the menu passes them over.
QStringList menuKeyProblems(const QMenu &menu);
