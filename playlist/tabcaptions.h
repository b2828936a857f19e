#pragma once

#include "playlist/formlistparts.h"

#include <QString>

class TSkinCheckBox;

namespace formlist {

// A page tab's caption in the user's language, as it is written on the tab and
// as the tab is named to assistive technologies.
QString tabCaption(Tab tab);

// Has the tab write its caption on its picture, in the skin's capitals, and
// gives it that name.
void showTabCaption(TSkinCheckBox *control, Tab tab);

} // namespace formlist
