#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui/Theme.h"

#include <string>
#include <string_view>

// The themed pieces that layouts are made of. Each Add function creates one child of the parent, under that name.
namespace dungeon::Widgets {

struct LabelStyle {
    float size = Theme::BodySize;
    engine::Color color = Theme::Gold;
    engine::Vec2 alignment = engine::Anchor::Centre;
    float lineSpacing = 1;
    bool bold = false;
};

enum class Surface { Frame, Parchment, Inset, Plate, PrimaryPlate, Highlight };

// The centred 1920×1080 area that Theme's places refer to.
engine::Node& AddStage(engine::Node& parent);

// Labels and pictures let the pointer through; backgrounds and surfaces catch it.
engine::Text& AddLabel(engine::Node& parent, std::string name, const engine::Placement& placement,
                       std::string text = {}, const LabelStyle& style = {});
// Keeps its aspect. Without an address the image starts disabled.
engine::Image& AddPicture(engine::Node& parent, std::string name, const engine::Placement& placement,
                          std::string_view address = {});
// Covers the parent.
engine::Image& AddBackground(engine::Node& parent, std::string_view address);
engine::Image& AddSurface(engine::Node& parent, std::string name, const engine::Placement& placement, Surface surface);

// Shows the sprite, or hides the image when there is none.
void ShowSprite(engine::Image& image, engine::SpritePtr sprite);

// Makes a button, with the theme's state colours and the click sound, of a node that has a graphic.
engine::Button& MakeClickable(engine::Node& node);
// The caption is the child "Label".
engine::Button& AddButton(engine::Node& parent, std::string name, const engine::Placement& placement,
                          std::string caption, Surface surface = Surface::Plate);
// An icon of "Art/Icons/" on a plate.
engine::Button& AddIconButton(engine::Node& parent, std::string name, const engine::Placement& placement,
                              std::string_view icon);
// The first label inside a button, active or not.
engine::Text& CaptionOf(const engine::Button& button);

// A frame with a title row. Its content begins Theme::HeaderHeight below the top.
struct Window {
    engine::Node& node;
    engine::Text& title;
};
Window AddWindow(engine::Node& parent, std::string name, const engine::Placement& placement, std::string title);
// In a window's top-right corner.
engine::Button& AddCloseButton(engine::Node& window);

// A clipped scroll view whose content is an empty strip along its top.
engine::ScrollView& AddScrollView(engine::Node& parent, std::string name, const engine::Placement& placement);
// One whose content is a column that grows with its rows.
engine::ScrollView& AddScrollList(engine::Node& parent, std::string name, const engine::Placement& placement,
                                  float spacing);

// One whose content is a label, aligned to the top.
struct ScrollText {
    engine::ScrollView& view;
    engine::Text& label;
};
ScrollText AddScrollText(engine::Node& parent, std::string name, const engine::Placement& placement,
                         const LabelStyle& style = {.alignment = engine::Anchor::TopLeft});

// Puts a scroll view of that name in a label's place, with the label as its content.
engine::ScrollView& WrapInScrollView(engine::Text& label, std::string name);

// Makes the label as tall as the viewport, or as its text plus `extra` when that is more, and stops the view at the
// given position: by default the top.
void FitScrollText(engine::ScrollView& view, engine::Text& label, float extra, float position = 1);

} // namespace dungeon::Widgets
