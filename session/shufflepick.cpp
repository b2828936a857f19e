#include "session/shufflepick.h"

#include <chrono>
#include <cstdint>
#include <random>

int clockDraw(int n)
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch();
    std::mt19937 generator(
        static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(ticks).count()));
    return std::uniform_int_distribution<int>(0, n - 1)(generator);
}

int shuffle_pick(QStringList &pool, const ShuffleDraw &draw)
{
    const int n = static_cast<int>(pool.size());
    if (n == 0)
        return 0;
    const int r = draw(n);
    for (int i = r; i < n; ++i) {
        if (!pool[i].isEmpty()) {
            pool[i].clear();
            return i;
        }
    }
    // The second scan includes r itself, as the first scan already did.
    for (int i = 0; i <= r && i < n; ++i) {
        if (!pool[i].isEmpty()) {
            pool[i].clear();
            return i;
        }
    }
    return n;
}
