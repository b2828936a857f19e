#pragma once

#include <QByteArray>
#include <QString>

class TSkinEngine;
class TSkinGraphics;

// The skin the player ships with: our own art, drawn at build time and compiled
// into the program.

// Resource path of the delivered store.
QString deliveredSkinPath();
// The store as one value (the binary store format).
QByteArray deliveredSkinStore();
// Replaces the engine's store with the delivered one and gives it the skin's
// lettering for the page tabs' captions.
void loadDeliveredSkin(TSkinEngine &engine);
void loadDeliveredSkin(TSkinGraphics &graphics);
