/*
 * Computes sizes and positions for the children of rows, columns and grids, and fits a node's
 * height to what it holds. Groups ask through PreferredWidth and PreferredHeight, which turn to
 * the child's LayoutElement first and then to its widgets. A nested group answers there with its
 * own measurement, so wishes travel up the tree, while Arrange writes the results down into the
 * children's placements. Widths are settled before heights, since a height is asked for at a given
 * width.
 */
#include "engine/widgets/Layout.h"

namespace engine {
namespace {

// The first widget that answers wins; further elements on the node are ignored.
const LayoutElement* ElementOf(const Node& node) {
    const LayoutElement* element = nullptr;
    ForEachWidget(node, [&](const Widget& widget) { element = element ? element : widget.AsLayoutElement(); });
    return element;
}

std::vector<Node*> ArrangedChildren(const Node& parent) {
    std::vector<Node*> children;
    children.reserve(parent.Children().size());
    for (const auto& child : parent.Children()) {
        if (!child->IsActive() || child->IsDoomed())
            continue;
        if (const LayoutElement* element = ElementOf(*child); !element || !element->ignoreLayout)
            children.push_back(child.get());
    }
    return children;
}

// `offset` leads from the parent's top-left corner to the child's, rightward and downward.
void PlaceChild(Node& child, Vec2 offset, Vec2 size) {
    Placement& rect = child.rect;
    rect.anchorMin = rect.anchorMax = Anchor::TopLeft;
    rect.size = size;
    // Offsets run down from the top-left corner, while positions run up and refer to the pivot. An
    // offset of 10, 20 with size 100 by 40 and a centred pivot gives x = 10 + 50 = 60 and y = -20
    // - 20 = -40.
    rect.position = {offset.x + size.x * rect.pivot.x, -offset.y - size.y * (1 - rect.pivot.y)};
}

Vec2 Total(const Insets& padding) {
    return {padding.left + padding.right, padding.top + padding.bottom};
}

float FlexibleWidth(const Node& node) {
    const LayoutElement* element = ElementOf(node);
    return element ? element->flexibleWidth : 0;
}

} // namespace

std::vector<LayoutGroup::Cell> LayoutGroup::Measure(float width) const {
    const bool isRow = direction == Direction::Horizontal;
    std::vector<Cell> cells;
    float flexible = 0;
    for (Node* child : ArrangedChildren(GetNode())) {
        const float ownWidth = !controlWidth ? child->Size().x
                               : isRow       ? PreferredWidth(*child)
                                             : width - Total(padding).x;
        cells.push_back({child, {ownWidth, 0}});
        flexible += isRow && controlWidth ? FlexibleWidth(*child) : 0;
    }

    // The heights are still 0 here, but only the extent's width is used. With 300 to fill, no
    // padding or spacing, and two children of 100 whose shares are 1 and 3, the spare 100 makes
    // them 125 and 175. A negative spare shrinks them by the same shares, down to 0.
    const float spare = flexible > 0 ? width - Extent(cells).x : 0;
    for (Cell& cell : cells) {
        if (flexible > 0)
            cell.size.x = std::max(cell.size.x + spare * FlexibleWidth(*cell.node) / flexible, 0.0f);
        cell.size.y = controlHeight ? PreferredHeight(*cell.node, cell.size.x) : cell.node->Size().y;
    }
    return cells;
}

Vec2 LayoutGroup::Extent(const std::vector<Cell>& cells) const {
    Vec2 sum;
    Vec2 largest;
    for (const Cell& cell : cells) {
        sum = sum + cell.size;
        largest = {std::max(largest.x, cell.size.x), std::max(largest.y, cell.size.y)};
    }
    const float gaps = cells.empty() ? 0 : spacing * static_cast<float>(cells.size() - 1);
    return Total(padding) +
           (direction == Direction::Horizontal ? Vec2{sum.x + gaps, largest.y} : Vec2{largest.x, sum.y + gaps});
}

void LayoutGroup::Arrange() {
    const Vec2 size = GetNode().Size();
    const std::vector<Cell> cells = Measure(size.x);
    // An alignment.y of 1 means the top, but offsets grow downward, so it is turned round.
    const Vec2 lean{alignment.x, 1 - alignment.y};
    const Vec2 corner{padding.left, padding.top};

    Vec2 along = corner + (size - Extent(cells)) * lean;
    for (const Cell& cell : cells) {
        const Vec2 across = corner + (size - Total(padding) - cell.size) * lean;
        PlaceChild(*cell.node, direction == Direction::Horizontal ? Vec2{along.x, across.y} : Vec2{across.x, along.y},
                   cell.size);
        along = along + cell.size + Vec2{spacing, spacing};
    }
}

std::optional<float> LayoutGroup::WantedWidth() const {
    // Measure needs a width to hand out and none is known yet, so the children's own wishes are
    // gathered, without flexible shares.
    std::vector<Cell> cells;
    for (Node* child : ArrangedChildren(GetNode()))
        cells.push_back({child, {controlWidth ? PreferredWidth(*child) : child->Size().x, 0}});
    return Extent(cells).x;
}

std::optional<float> LayoutGroup::WantedHeight(float width) const {
    return Extent(Measure(width)).y;
}

int GridLayout::ColumnsIn(float width) const {
    constexpr float Tolerance = 0.01f;
    // A row of n columns has n - 1 gaps, so one spacing is added before dividing: width 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The tolerance keeps a rounding error from
    // turning that into 2.
    const float fitting = (width - Total(padding).x + spacing.x + Tolerance) / std::max(cellSize.x + spacing.x, 1.0f);
    return std::max(columns.value_or(static_cast<int>(fitting)), 1);
}

void GridLayout::Arrange() {
    const float width = GetNode().Size().x;
    const int count = ColumnsIn(width);
    const Vec2 pitch = cellSize + spacing;
    // With a fixed column count this can be negative; the grid then sticks out equally on both
    // sides.
    const float spare = width - Total(padding).x - (pitch.x * static_cast<float>(count) - spacing.x);
    const Vec2 corner{padding.left + spare / 2, padding.top};

    int index = 0;
    for (Node* child : ArrangedChildren(GetNode())) {
        PlaceChild(*child, corner + pitch * Vec2i{index % count, index / count}.ToVec2(), cellSize);
        ++index;
    }
}

std::optional<float> GridLayout::WantedHeight(float width) const {
    const int count = ColumnsIn(width);
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows. With no children, the max
    // below keeps the subtracted spacing from eating into the padding.
    const int rows = (static_cast<int>(ArrangedChildren(GetNode()).size()) + count - 1) / count;
    return Total(padding).y + std::max((cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y, 0.0f);
}

void HeightFitter::Resize() {
    const Vec2 size = GetNode().Size();
    const float height = PreferredHeight(GetNode(), size.x);
    // Rounding must not keep a still screen changing.
    if (std::abs(height - size.y) > 0.01f)
        GetNode().SetHeight(height);
}

float PreferredWidth(const Node& node) {
    if (const LayoutElement* element = ElementOf(node); element && element->preferredWidth)
        return *element->preferredWidth;
    std::optional<float> wanted;
    // An empty optional compares below any value, so widgets without a wish do not count.
    ForEachWidget(node, [&](const Widget& widget) { wanted = std::max(wanted, widget.WantedWidth()); });
    return wanted ? *wanted : node.Size().x;
}

float PreferredHeight(const Node& node, float width) {
    const LayoutElement* element = ElementOf(node);
    std::optional<float> wanted = element ? element->preferredHeight : std::nullopt;
    if (!wanted)
        ForEachWidget(node, [&](const Widget& widget) { wanted = std::max(wanted, widget.WantedHeight(width)); });
    // The minimum also holds against an explicit preferred height.
    return std::max(wanted ? *wanted : node.Size().y, element ? element->minHeight : 0);
}

} // namespace engine
