#pragma once

#include "engine/scene/Component.h"

namespace dungeon {

// Keeps its root across scene loads, unless another root with the same index (0 to 2) is kept already.
class DontDestroy : public engine::Component {
public:
    explicit DontDestroy(int objectIndex) : _objectIndex(objectIndex) {}

protected:
    void OnCreate() override;

private:
    int _objectIndex;
};

} // namespace dungeon
