/*
 * Lays out, draws and hit-tests the widget trees of the enabled canvases, which list themselves in
 * process-wide state. UpdateAll fits each canvas to the screen and arranges its tree. DrawAll then
 * walks the trees back to front, and HitTest walks them the other way round, so that what was
 * drawn last is hit first. Both work from the rects that the layout left behind.
 */
#include "engine/widgets/Canvas.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"

#include <algorithm>

namespace engine {
namespace {

struct Canvases {
    std::vector<Canvas*> live; // each takes itself out when it is disabled, which comes before its destruction
    Signal<> beforeDraw;
};

std::vector<Canvas*> BackToFront() {
    // A copy, so sorting leaves the live list in the order of enabling. The sort is stable: of two
    // canvases with equal sort order, the one enabled later lies on top.
    std::vector<Canvas*> canvases = ProcessState<Canvases>().live;
    std::erase_if(canvases, [](const Canvas* canvas) { return canvas->GetNode().IsDoomed(); });
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    return canvases;
}

// A canvas inside another one is a tree of its own.
bool IsShownChild(const Node& child) {
    return child.IsActive() && !child.IsDoomed() && !child.IsPinnedToScreen();
}

// The painter is passed by value, so opacity and clip reach the children but not the siblings.
// Opacities multiply: 0.5 inside 0.5 draws at 0.25. They are gathered from all widgets before the
// first one draws, so the order of the node's components does not matter for them.
void DrawBranch(const Node& node, Painter painter) {
    ForEachWidget(node, [&](const Widget& widget) {
        painter.opacity *= widget.Opacity();
        if (widget.Clips())
            painter.clip = painter.clip.Intersection(painter.frame.ScreenBounds());
    });
    if (painter.opacity <= 0 || painter.clip.Width() < 1 || painter.clip.Height() < 1)
        return;
    ForEachWidget(node, [&](const Widget& widget) { Log::Guarded([&] { widget.Draw(painter); }); });
    for (const auto& child : node.Children())
        if (IsShownChild(*child))
            DrawBranch(*child, {painter.list, painter.frame.Place(child->rect), painter.opacity, painter.clip});
}

Node* HitBranch(Node& node, const Frame& frame, Vec2 point) {
    // A point outside the node can still hit a child that sticks out, unless a widget here clips.
    const bool inside = frame.ScreenBounds().Contains(point);
    bool reachable = true;
    bool catches = false;
    ForEachWidget(node, [&](const Widget& widget) {
        reachable &= !widget.LetsPointerThrough() && (inside || !widget.Clips());
        catches |= widget.CatchesPointer();
    });
    if (!reachable)
        return nullptr;
    // Children are drawn in order and over their parent, so the last one is asked first and the
    // node itself only when none was hit.
    for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child)
        if (Node* hit = IsShownChild(**child) ? HitBranch(**child, frame.Place((*child)->rect), point) : nullptr)
            return hit;
    return inside && catches ? &node : nullptr;
}

} // namespace

void Canvas::UpdateAll() {
    for (Canvas* canvas : ProcessState<Canvases>().live) {
        canvas->FitScreen();
        Log::Guarded([&] { RebuildLayout(canvas->GetNode()); });
    }
}

Signal<>& Canvas::BeforeDraw() {
    return ProcessState<Canvases>().beforeDraw;
}

void Canvas::DrawAll(DrawList& list) {
    for (const Canvas* canvas : BackToFront())
        DrawBranch(canvas->GetNode(), {list, canvas->GetNode().GetFrame(), 1, {{}, Screen::Size()}});
}

Node* Canvas::HitTest(Vec2 point) {
    const std::vector<Canvas*> canvases = BackToFront();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (Node* hit = HitBranch((*canvas)->GetNode(), (*canvas)->GetNode().GetFrame(), point))
            return hit;
    return nullptr;
}

void Canvas::OnCreate() {
    // The pin also makes IsShownChild skip this node, so a nested canvas is laid out and drawn
    // once, from the live list.
    GetNode().PinToScreen();
}

void Canvas::OnEnable() {
    ProcessState<Canvases>().live.push_back(this);
    FitScreen();
}

void Canvas::OnDisable() {
    std::erase(ProcessState<Canvases>().live, this);
}

void Canvas::FitScreen() {
    const Vec2 screen = Screen::Size();
    const Vec2 ratio{screen.x / scaling.reference.x, screen.y / scaling.reference.y};
    // On a 2400 x 1080 screen with the default reference the ratios are 1.25 and 1. Without a
    // match the scale is 1 and the canvas measures 2400 x 1080; matching the width gives scale
    // 1.25 and 1920 x 864.
    const float scale = scaling.match ? std::pow(ratio.x, 1 - *scaling.match) * std::pow(ratio.y, *scaling.match)
                                      : std::min(ratio.x, ratio.y);
    GetNode().rect = {.position = screen / 2, .size = screen / scale, .scale = scale};
}

void RebuildLayout(Node& node) {
    // All widgets of the node resize before one arranges, and both passes end before the children
    // are laid out.
    ForEachWidget(node, [](Widget& widget) { widget.Resize(); });
    ForEachWidget(node, [](Widget& widget) { widget.Arrange(); });
    for (const auto& child : node.Children())
        if (IsShownChild(*child))
            RebuildLayout(*child);
}

Rect VisibleBounds(const Node& node) {
    Rect visible = node.ScreenBounds().Intersection({{}, Screen::Size()});
    // Starts at the parent, so the node's own mask does not count.
    for (const Node* above = node.Parent(); above; above = above->Parent())
        ForEachWidget(*above, [&](const Widget& widget) {
            if (widget.Clips())
                visible = visible.Intersection(above->ScreenBounds());
        });
    return visible;
}

} // namespace engine
