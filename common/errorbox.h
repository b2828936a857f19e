#pragma once

// Makes the application's standard error box (showErrorBox in common/guard.h) a
// critical QMessageBox. Called by a program with windows, once, after its
// QApplication is made; a program without widgets does not link this.
void installErrorBox();
