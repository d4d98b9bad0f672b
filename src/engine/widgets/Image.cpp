/*
 * Draws a sprite, or a plain fill without one, into the node's rectangle on screen. Nothing is
 * drawn when that rectangle misses the clip. Otherwise the fit picks the picture's area, and one
 * helper adds copies of it: first the outline's shifted silhouettes, if there is an outline, then
 * the picture itself.
 */
#include "engine/widgets/Image.h"

namespace engine {
namespace {

// For bounds of 200 by 100 and a picture of 50 by 50 the ratios are 4 and 2: Cover gives 200 by
// 200, KeepAspect 100 by 100.
Rect Fitted(const Rect& bounds, Vec2 picture, Image::Fit fit) {
    const float byWidth = bounds.Width() / picture.x;
    const float byHeight = bounds.Height() / picture.y;
    const float scale = fit == Image::Fit::Cover ? std::max(byWidth, byHeight) : std::min(byWidth, byHeight);
    return fit == Image::Fit::Stretch ? bounds : Rect::Around(bounds.Centre(), picture * scale);
}

// A picture that moves keeps its size in whole pixels, and with it its texture.
Rect Snapped(const Rect& area) {
    const Vec2 corner{std::round(area.min.x), std::round(area.min.y)};
    return {corner, corner + Vec2{std::round(area.Width()), std::round(area.Height())}};
}

} // namespace

void Image::Draw(const Painter& painter) const {
    const Rect bounds = painter.frame.ScreenBounds();
    if (!bounds.Overlaps(painter.clip))
        return;
    Painter cropped = painter;
    if (fit == Fit::Cover)
        cropped.clip = painter.clip.Intersection(bounds);

    const Rect area = sprite ? Fitted(bounds, sprite->Size(), fit) : bounds;
    const auto add = [&](Vec2 shift, Material look, Color shade) {
        const Rect shifted{area.min + shift, area.max + shift};
        if (sprite)
            cropped.Add(draw::Picture{sprite, Snapped(shifted), slices, painter.frame.scale, look}, shade);
        else
            cropped.Add(draw::Fill{shifted}, shade);
    };

    const Color shade = color * tint;
    // The outline's alpha is multiplied by the image's, so it fades along with the picture.
    if (const auto* outline = GetNode().Get<Outline>(); outline && outline->IsEnabled())
        for (const Vec2 sign : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}})
            add(outline->offset * sign * painter.frame.scale, Material::Silhouette,
                outline->color.WithAlpha(outline->color.a * shade.a));
    add({}, material, shade);
}

} // namespace engine
