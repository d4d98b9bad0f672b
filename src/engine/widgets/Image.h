#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// A sprite, or without one a plain rectangle of colour.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,
        KeepAspect, // as large as fits inside the rectangle
        Cover,      // as small as covers it, cropped
    };

    Image() = default;
    explicit Image(SpritePtr sprite, Fit fit = Fit::Stretch) : sprite(std::move(sprite)), fit(fit) {}
    explicit Image(Color plain) { color = plain; }

    SpritePtr sprite;
    Fit fit = Fit::Stretch;
    // Borders, in the sprite's pixels, that keep their size while the middle stretches.
    Insets slices;
    Material material = Material::Normal;

    void Draw(const Painter& painter) const override;
};

// Draws the shape of the node's image around it, in one colour. Disabling it hides it.
class Outline : public Component {
public:
    Color color = Color::Black();
    Vec2 offset{1, 1};
};

} // namespace engine
