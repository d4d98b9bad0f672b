#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// Tells the layout group above what this node wants, in place of what its widgets would ask for.
class LayoutElement : public Widget {
public:
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    float minHeight = 0;
    // Its share of a row's spare width.
    float flexibleWidth = 0;
    bool ignoreLayout = false;

    const LayoutElement* AsLayoutElement() const override { return this; }
};

// Places the active children in a row or a column.
class LayoutGroup : public Widget {
public:
    enum class Direction { Horizontal, Vertical };

    explicit LayoutGroup(Direction direction, float spacing = 0, Insets padding = {})
        : direction(direction), spacing(spacing), padding(padding) {}

    Direction direction;
    float spacing;
    Insets padding;
    Vec2 alignment = Anchor::TopLeft;
    // A column gives its children its own width, a row the width they want. When off they keep theirs.
    bool controlWidth = true;
    // The children get the height they want. When off they keep theirs.
    bool controlHeight = true;

    void Arrange() override;
    std::optional<float> WantedWidth() const override;
    std::optional<float> WantedHeight(float width) const override;

private:
    struct Cell {
        Node* node;
        Vec2 size;
    };

    std::vector<Cell> Measure(float width) const;
    Vec2 Extent(const std::vector<Cell>& cells) const;
};

// Places the active children in equal cells, row by row from the top, centred between the sides.
class GridLayout : public Widget {
public:
    GridLayout(Vec2 cellSize, Vec2 spacing) : cellSize(cellSize), spacing(spacing) {}

    Vec2 cellSize;
    Vec2 spacing;
    Insets padding;
    // None takes as many as fit.
    std::optional<int> columns;

    void Arrange() override;
    std::optional<float> WantedHeight(float width) const override;

private:
    int ColumnsIn(float width) const;
};

// Keeps the node as tall as its text or layout group wants.
class HeightFitter : public Widget {
public:
    void Resize() override;
};

// What a node wants: its layout element's word, else the most that any of its widgets asks, else its present size.
float PreferredWidth(const Node& node);
float PreferredHeight(const Node& node, float width);

} // namespace engine
