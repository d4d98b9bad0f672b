#pragma once

#include "core/ConfigRecords.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui/DismissiblePanel.h"

#include <functional>

namespace dungeon {

class PlacedItem;

// A visitor's commission. It counts as accepted only once a route was chosen for it. Opened with the contract's id,
// as a number or as text.
class CommissionPanel : public DismissiblePanel {
public:
    struct View {
        engine::Handle<engine::Text> txt_name;
        engine::Handle<engine::Text> txt_Description;
        engine::Handle<engine::Text> txt_Objectives;
        engine::Handle<engine::Text> txt_Payment;
        engine::Handle<engine::Button> btn_AcceptCommission;
        engine::Handle<engine::Button> CloseButton;
    };

    explicit CommissionPanel(View view) : _view(std::move(view)) {}
    static CommissionPanel& Build(engine::Node& parent);

    bool IsModal() const override { return true; }
    void OnInit() override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;

    // The story's own wording, in place of what the contract gives.
    void SetTextContext(std::string objective, std::string payment);
    // One of the two runs when the screen closes.
    void SetOnAccepted(std::function<void()> callback) { _onAccepted = std::move(callback); }
    void SetOnCancelled(std::function<void()> callback) { _onCancelled = std::move(callback); }
    void CompleteRouteAcceptance();
    // 0 when there is no contract to show.
    int ContractId() const { return _config ? _config->id : 0; }

private:
    void Refresh();
    void Accept();
    void AddCommission(const PlacedItem& monster, int adventurerId);

    View _view;
    engine::Handle<engine::ScrollView> _descriptionScroll;
    std::optional<ContractConfig> _config;
    std::string _objective;
    std::string _payment;
    bool _accepted = false;
    std::function<void()> _onAccepted;
    std::function<void()> _onCancelled;
};

} // namespace dungeon
