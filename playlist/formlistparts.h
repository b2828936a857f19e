#pragma once

// What the playlist window's two source files share: its tabs and the place of
// its list buttons.
namespace formlist {

enum Tab
{
    kTabList,
    kTabAutoPlay,
    kTabAutoClose
};

constexpr int kListButtonsFromBottom = 300 - 270;

} // namespace formlist
