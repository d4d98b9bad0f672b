#pragma once

#include "core/Enums.h"
#include "engine/widgets/MeshGraphic.h"

#include <vector>

namespace dungeon {

struct AdventurerRuntimeData;

// An adventurer's seven attributes as a web. The first axis points down and the others follow counter-clockwise.
class RadarChart : public engine::MeshGraphic {
public:
    static constexpr int AxisCount = 7;

    struct AttributeData {
        SevenDimension dimension;
        float value = 0;
    };

    std::vector<AttributeData> attributes;
    float maxValue = 100;
    float radius = 150;
    int gridLevels = 5;
    float lineWidth = 2;
    engine::Color gridColor{0.6f, 0.3f, 0.2f};
    engine::Color fillColor{1, 0.6f, 0.4f, 0.5f};
    engine::Color lineColor{1, 0.5f, 0.3f};

    RadarChart();

    // A unit vector; layouts place the axes' names along it.
    static engine::Vec2 AxisDirection(int axis);

    // From any map of attribute to number; an attribute that it lacks reads 0.
    template <class Map>
    requires requires(const Map& map, SevenDimension dimension) { map.at(dimension); }
    void Refresh(const Map& values) {
        if (attributes.size() != AxisCount)
            return;
        for (AttributeData& attribute : attributes)
            attribute.value = values.contains(attribute.dimension) ? values.at(attribute.dimension) : 0;
    }
    void Refresh(const AdventurerRuntimeData* adventurer);

    void BuildMesh(engine::Mesh& mesh, const engine::Rect& bounds) const override;

private:
    void AddRing(engine::Mesh& mesh, const std::vector<engine::Vec2>& corners, engine::Color ringColor) const;

    mutable std::vector<engine::Vec2> _dataPoints;
};

} // namespace dungeon
