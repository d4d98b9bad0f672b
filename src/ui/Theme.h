#pragma once

#include "engine/Geometry.h"
#include "engine/scene/Placement.h"

// The colours, sizes and places that every screen shares. Lengths are units of the 1920×1080 reference canvas.
namespace dungeon::Theme {

constexpr const char* Font = "Art/Fonts/FangZhengShuSong";

// On dark grounds.
constexpr engine::Color Gold{0.94f, 0.86f, 0.70f};
constexpr engine::Color BrightGold{1, 0.80f, 0.45f};
constexpr engine::Color Muted{0.74f, 0.66f, 0.54f};
constexpr engine::Color Warning{0.95f, 0.55f, 0.45f};
// On parchment.
constexpr engine::Color DarkBrown{0.22f, 0.14f, 0.08f};
constexpr engine::Color FadedBrown{0.42f, 0.30f, 0.15f};

constexpr engine::Color Ground{0.078f, 0.055f, 0.043f};
constexpr engine::Color Dim{0.035f, 0.027f, 0.024f, 0.72f};

// The cells under a dragged monster: green where it fits, red where it does not.
constexpr engine::Color Fits{0.4f, 1, 0.4f};
constexpr engine::Color Blocked{1, 0.4f, 0.4f};

// Dark text stands on a light ground, and wants dark accents.
constexpr bool IsDark(engine::Color color) {
    return (color.r + color.g + color.b) / 3 < 0.5f;
}

constexpr float TitleSize = 42;
constexpr float HeadingSize = 34;
constexpr float BodySize = 28;
constexpr float SmallSize = 24; // badges and counters only

constexpr float TouchSize = 88;
constexpr engine::Vec2 ButtonSize{260, TouchSize};
// Inside a frame or a parchment, and the height that a window's title row takes.
constexpr float Padding = 32;
constexpr float HeaderHeight = 104;

// The canvas is never smaller than the stage, and wider or taller screens show more of the background around it.
// The places below lie on the stage.
constexpr engine::Vec2 StageSize{1920, 1080};
constexpr float TopBarHeight = 100;

// The shop, backpack, altar, archive and commission; under them, during the reception, the day's transcript.
constexpr auto LeftColumn = engine::Placement::At({-624, -48}, {640, 952});

// The preparation: the grid of the board, with the drag's cancel band below it, and the column of commands.
constexpr float CellSize = 115;
constexpr float CellSpacing = 5;
constexpr auto Board = engine::Placement::At({146, -8}, {835, 835});
constexpr auto RightColumn = engine::Placement::At({770, -48}, {348, 952});

// The reception: the visitor stands between the left column and the options, behind the dialogue box.
constexpr engine::Vec2 PortraitBaseline{60, -530};
constexpr auto DialogueBox = engine::Placement::At({328, -404}, {1232, 240});
constexpr auto OptionList = engine::Placement::At({674, 78}, {540, 700});

} // namespace dungeon::Theme
