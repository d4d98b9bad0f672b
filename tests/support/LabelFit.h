#pragma once

#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"

#include <set>
#include <string>

// The active labels whose text runs over their rectangle, as "name: text".
inline std::set<std::string> OverflowingLabels() {
    // A line is taller than its glyphs, so a little of it may stand out unseen.
    constexpr engine::Vec2 Slack{1, 8};
    engine::Canvas::UpdateAll();
    std::set<std::string> found;
    for (const engine::Text* label : engine::Scenes::FindAll<engine::Text>()) {
        const engine::Node& node = label->GetNode();
        if (!label->IsLive() || node.IsDoomed() || label->text.empty())
            continue;
        const engine::Vec2 excess = label->LaidOutSize() - node.Size();
        if (excess.x > Slack.x || excess.y > Slack.y)
            found.insert(node.name + ": " + label->text);
    }
    return found;
}
