#pragma once

#include "engine/Geometry.h"
#include "engine/widgets/Sprite.h"

#include <array>
#include <variant>
#include <vector>

namespace engine {

class Font;

struct Vertex {
    Vec2 position;
    Color color;

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

enum class Material { Normal, Grey, Silhouette };

// The commands that a backend draws, all in screen pixels.
namespace draw {

struct Fill {
    Rect area;

    friend bool operator==(const Fill&, const Fill&) = default;
};

struct Picture {
    SpritePtr sprite;
    Rect area;
    Insets slices; // in the sprite's pixels
    float sliceScale = 1;
    Material material = Material::Normal;

    friend bool operator==(const Picture&, const Picture&) = default;
};

struct Glyph {
    Font* font = nullptr;
    char32_t code = 0;
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
    Vec2 pen; // on the baseline

    friend bool operator==(const Glyph&, const Glyph&) = default;
};

struct Triangle {
    std::array<Vertex, 3> corners;

    friend bool operator==(const Triangle&, const Triangle&) = default;
};

struct Command {
    std::variant<Fill, Picture, Glyph, Triangle> shape;
    Color color;
    Rect clip;

    friend bool operator==(const Command&, const Command&) = default;
};

} // namespace draw

// One frame, back to front. Widgets need no "changed" flags: a backend compares the list with the last one.
struct DrawList {
    std::vector<draw::Command> commands;

    friend bool operator==(const DrawList&, const DrawList&) = default;
};

} // namespace engine
