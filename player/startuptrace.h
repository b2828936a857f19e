#pragma once

class QWidget;

// DAWNLARK_TRACE_STARTUP=1: prints "first-paint-ms <ms>" on standard output when the
// first paint event reaches a window, counted from the first line of main. Without
// the variable nothing is watched and nothing printed.
namespace StartupTrace {

// Call first thing in main.
void begin();
// Watch `window` (and its children) for the first paint.
void watchFirstPaint(QWidget *window);

} // namespace StartupTrace
