#pragma once

#include "ui/PanelBase.h"

namespace dungeon {

// A screen that the back key simply closes.
class DismissiblePanel : public PanelBase {
public:
    bool OnEscapePressed() override;

protected:
    // Through the panel manager, so that the stack and the blocker follow.
    void CloseSelf();
};

} // namespace dungeon
