#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/Text.h"
#include "ui/PanelBase.h"

namespace dungeon {

class VisitSystem;

// The commands beside the board, and what the board would earn today.
class PreparationPanel : public PanelBase {
public:
    struct View {
        // The four share one parent, which is shown and hidden as a whole.
        engine::Handle<engine::Button> startReceptionButton;
        engine::Handle<engine::Button> shopButton;
        engine::Handle<engine::Button> abyssButton;
        engine::Handle<engine::Button> monsterBackpackButton;
        engine::Handle<engine::Button> calculateIncomeButton; // optional: the income refreshes itself
        engine::Handle<engine::Text> incomeText;
        engine::Handle<engine::Button> specialPreviewButton; // optional, and hidden: there are no special commissions
    };

    explicit PreparationPanel(View view) : _view(std::move(view)) {}
    static PreparationPanel& Build(engine::Node& parent);

    void OnInit() override;
    void OnOpen(const std::any& data) override;

    void SetReceptionAvailable(bool available);
    // The decompose screen takes the commands' place.
    void SetRightCovered(bool covered);
    // The income is hidden during a drag.
    void SetTouchDragToolsVisible(bool visible);
    void RefreshIncome();

protected:
    void OnUpdate() override;

private:
    engine::Node& CommandGroup() const;
    void StartReception();
    void StartDataDrivenReception();
    void EndDayWithoutVisitors(const VisitSystem& visits);

    View _view;
    double _nextIncomeRefresh = 0;
    int _lastEmptyDay = 0;
    // The income's opacity from before the drag that hides it.
    std::optional<float> _touchIncomeAlpha;
};

} // namespace dungeon
