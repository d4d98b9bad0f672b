/*
 * Places pop-ups by the finger, compares touch pointers and rewords mouse instructions for touch.
 * The one state it keeps is the process-wide position behind LastTapPosition. PlaceMenu reads that
 * position, so a tap has to be stored there before its menu is placed.
 */
#include "board/TouchInputMode.h"

#include "engine/Application.h"
#include "engine/ProcessState.h"
#include "engine/Strings.h"
#include "engine/widgets/Canvas.h"

namespace dungeon::TouchInputMode {

using namespace engine;

namespace {

// In screen pixels.
constexpr float EdgeMargin = 8;
constexpr float FingerGap = 16;

// In order: a longer phrase goes before the shorter one inside it.
constexpr std::pair<std::string_view, std::string_view> TouchWording[] = {
    {"鼠标左键点击", "点按"}, {"鼠标右键点击", "点按"},    {"左键单击", "点按"},         {"右键单击", "点按"},
    {"左键点击", "点按"},     {"右键点击", "点按"},        {"长按左键拖动", "长按拖动"}, {"右键商品", "点按商品"},
    {"鼠标悬停", "点按选中"}, {"按R旋转", "点击旋转图标"}, {"按r旋转", "点击旋转图标"},
};

struct LastTap {
    Vec2 position;
};

// Unlike std::clamp, this allows for a pop-up that is larger than the screen.
float KeepWithin(float value, float low, float high) {
    // When the pop-up is too large, low exceeds high and one of the two still comes back: with low
    // 300 and high 200, 250 gives 300 and 350 gives 200.
    return value < low ? low : std::min(value, high);
}

} // namespace

Vec2& LastTapPosition() {
    return ProcessState<LastTap>().position;
}

void PlaceMenu(Node& menu) {
    if (!menu.Parent())
        return;
    // Has to come before the bounds are read, since the placement below depends on the menu's
    // current size.
    Canvas::UpdateAll();
    const Vec2 half = menu.ScreenBounds().Size() / 2;
    const Vec2 margin = half + Vec2{EdgeMargin, EdgeMargin};
    const Vec2 low = Screen::SafeArea().min + margin;
    const Vec2 high = Screen::SafeArea().max - margin;
    const Vec2 tap = LastTapPosition();
    // The position is the menu's centre. A menu 200 high and a tap at y 300 give 300 + 100 + 16 =
    // 416, which leaves the lower edge 16 above the finger. Near the top of the screen the limit
    // pushes it back down.
    menu.SetScreenPosition({KeepWithin(tap.x, low.x, high.x), KeepWithin(tap.y + half.y + FingerGap, low.y, high.y)});
}

bool IsCanceled(const Pointer& pointer) {
    return pointer && pointer->cancelled;
}

bool SamePointer(const Pointer& a, const Pointer& b) {
    return a && b && a->id == b->id;
}

std::string AdaptCopy(std::string text) {
    // Each pair works on what the earlier ones left. Were "左键点击" replaced first, "鼠标左键点击" would
    // end up as "鼠标点按".
    for (const auto& [mouse, touch] : TouchWording)
        text = ReplaceAll(text, mouse, touch);
    return text;
}

} // namespace dungeon::TouchInputMode
