#pragma once

// Screen readers meet a drop-down's list of choices only while it is open. Qt's own
// interface for it reports the list's rows showing wherever the closed list last
// lay (at first its never-shown default place in the screen's corner), outside
// every window. In its place: the list and its rows are showing exactly while the
// list is open, and each row lies where it is drawn.
//
// Installs itself once for every drop-down of the program; call it before the
// first drop-down's list is made.
void installChoiceListAccessibility();
