#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What an assistive technology (a screen reader over AT-SPI) learns of the skinned
// controls and what it can do with them:
//   TSkinButton     push button, named by its hint; action Press (a click); a
//                   bsSwitch button is checkable and checked while Down.
//   TSkinCheckBox   check box, named by its hint; checked or mixed (grayed);
//                   action Toggle (a click).
//   TSkinSlider     slider, named by its accessible name or hint; its value and
//                   range, set as a click on the track sets them.
//   TSkinImageText  static text, named by what it shows (its spoken form, if it
//                   has one).
//   a window with a TSkinForm face: a window, named by its title.
// A control's accessible name (QWidget::accessibleName) wins over its hint.
//
// Qt asks the factory only once an assistive technology is listening; until then
// the skinned controls pay nothing for it.
QAccessibleInterface *skinAccessibleFactory(const QString &className, QObject *object);

// Installs skinAccessibleFactory with Qt; later calls do nothing.
void installSkinAccessibility();
