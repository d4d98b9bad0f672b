/*
 * Builds one toast and plays its animation. Create makes the node invisible, Init gives it text
 * and timing, and Advance then moves it on by one frame's real time until it is over. Apply turns
 * the share of the duration that has passed into height and opacity.
 */
#include "ui/ToastItem.h"

#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/backend/Font.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"

#include <fmt/core.h>

using namespace engine;

namespace dungeon {
namespace {

constexpr Vec2 ToastSize{720, 64};
constexpr float LabelWidth = 640;
constexpr int CornerRadius = 24;

// White, with a soft edge of one pixel.
struct RoundedRectangle {
    static constexpr int Side = 64;

    RoundedRectangle() {
        // How far a coordinate lies inside a corner zone: 0 gives 24, 23 gives 1, 24 to 39 give 0,
        // 40 gives 1 and 63 gives 24. Two zeros mean the middle of the square, at distance 0.
        const auto intoCorner = [](int at) { return std::max({CornerRadius - at, at - (Side - CornerRadius - 1), 0}); };
        Bitmap bitmap{.size = {Side, Side}};
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                const float distance = Vec2i{intoCorner(x), intoCorner(y)}.ToVec2().Length();
                // Opacity falls from full at distance 23.5 to none at 24.5, so a pixel at 24 gets
                // 0.5 * 255, cut to 127.
                const auto alpha = static_cast<std::uint32_t>(Clamp01(CornerRadius - distance + 0.5f) * 255);
                bitmap.pixels.push_back(alpha << 24 | 0xFFFFFF);
            }
        }
        sprite = Sprite::FromPixels("ToastBackground", std::move(bitmap));
    }

    SpritePtr sprite;
};

// A label whose font cannot be read would fail in every frame, and the toast with it.
std::string UsableFont(const std::string& address) {
    try {
        Font::Get(address);
        return address;
    } catch (const std::runtime_error&) {
        Log::Warning("[Toast] 没有可用字体，请给 ToastManager 指定 Font（中文需指定中文字体）");
        return Font::BuiltIn;
    }
}

} // namespace

ToastItem& ToastItem::Create(Node& container, const ToastStyle& style) {
    Node& node = container.AddChild("Toast", Placement::At({}, ToastSize));
    auto& group = node.Add<CanvasGroup>();
    group.alpha = 0;
    group.interactable = group.blocksPointer = false;

    auto& background =
        node.Add<Image>(style.backgroundSprite ? style.backgroundSprite : ProcessState<RoundedRectangle>().sprite);
    background.color = style.backgroundColor;
    // Matches the radius of the drawn rectangle, so its corners keep their shape when the image is
    // stretched.
    background.slices = Insets::All(CornerRadius);
    background.catchesPointer = false;

    const Vec2 padding = Vec2i{RoundToEven(style.padding.x), RoundToEven(style.padding.y)}.ToVec2();
    auto& row = node.Add<LayoutGroup>(LayoutGroup::Direction::Horizontal, 0, Insets::Symmetric(padding.x, padding.y));
    row.alignment = Anchor::Centre;
    node.Add<HeightFitter>();

    Node& labelNode = node.AddChild("Label");
    auto& label = labelNode.Add<Text>("", style.fontSize);
    label.font = UsableFont(style.font);
    label.color = style.textColor;
    label.catchesPointer = false;
    auto& element = labelNode.Add<LayoutElement>();
    element.preferredWidth = LabelWidth;
    element.flexibleWidth = 1;

    return node.Add<ToastItem>(group, label);
}

ToastItem::ToastItem(CanvasGroup& group, Text& label) : _group(group), _label(label) {}

void ToastItem::Init(std::string key, std::string text, int count, const ToastTiming& timing) {
    _key = std::move(key);
    _rawText = std::move(text);
    _count = count;
    _timing = timing;
    _elapsed = 0;
    RefreshLabel();
    Apply(0);
}

void ToastItem::Merge(std::string text) {
    ++_count;
    _rawText = std::move(text);
    RefreshLabel();
}

bool ToastItem::Advance() {
    if (!_group || !_label)
        return false;
    // The end is noticed one call after the duration is reached, so the final state stays for a
    // frame. A duration of 0 ends here, before the division below.
    if (_elapsed >= _timing.duration) {
        Apply(1);
        return false;
    }
    _elapsed += Time::RealDelta();
    Apply(Clamp01(_elapsed / _timing.duration));
    return true;
}

void ToastItem::RefreshLabel() {
    _label->text = _count > 1 ? fmt::format("{} ×{}", _rawText, _count) : _rawText;
}

void ToastItem::Apply(float progress) {
    const float fadeIn = std::max(_timing.fadeInRatio, 0.0001f);
    Vec2& position = GetNode().rect.position;
    // With the default timing the fade-in takes 0.08 * 2.25 = 0.18 seconds. At progress 0.04 the
    // share is 0.5, the eased share 0.75 and the height -18 * 0.25 = -4.5.
    if (progress < fadeIn) {
        const float share = progress / fadeIn;
        position = {0, Lerp(_timing.startOffsetY, 0, 1 - (1 - share) * (1 - share))};
        _group->alpha = share;
        return;
    }
    const float rest = std::max(1 - fadeIn, 0.01f);
    // Keeps the fade-out from starting before the fade-in is over: ratios of 0.3 and 0.9 leave 0.7
    // for it. The floor under rest keeps the two bounds in order.
    const float fadeOut = std::clamp(_timing.fadeOutRatio, 0.01f, rest);
    position = {0, Lerp(0, _timing.riseDistance, (progress - fadeIn) / rest)};
    _group->alpha = Lerp(1, 0, (progress - (1 - fadeOut)) / fadeOut);
}

} // namespace dungeon
