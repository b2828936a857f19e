#pragma once

#include <QStringList>
#include <functional>

// Draws an integer r with 0 <= r < n (n > 0).
using ShuffleDraw = std::function<int(int n)>;

// A uniform draw from a generator seeded afresh from the clock on every call.
int clockDraw(int n);

// Takes the first entry still in the pool at or after a drawn position, wrapping to
// the start: blanks it and returns its index. Returns pool.size() when every entry
// is blank (the pool is used up), 0 for an empty pool.
int shuffle_pick(QStringList &pool, const ShuffleDraw &draw = clockDraw);
