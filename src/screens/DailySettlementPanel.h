#pragma once

#include "core/SettlementData.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui/PanelBase.h"

namespace dungeon {

// The day's accounts. Its button, which pays them, is the only way on. Opened with a SettlementData.
class DailySettlementPanel : public PanelBase {
public:
    struct View {
        engine::Handle<engine::Text> txt_LegacyCommission;
        // Always hidden: there are no special commissions.
        engine::Handle<engine::Text> txt_SpecialCommission;
        engine::Handle<engine::Text> txt_MonsterBusiness;
        engine::Handle<engine::Text> txt_Total;
        engine::Handle<engine::Text> txt_Installment;
        engine::Handle<engine::Button> btn_Close;
        engine::Handle<engine::Text> detailsText;
        engine::Handle<engine::ScrollView> detailsScroll;
    };

    explicit DailySettlementPanel(View view) : _view(std::move(view)) {}
    static DailySettlementPanel& Build(engine::Node& parent);

    bool IsModal() const override { return true; }
    void OnInit() override;
    void OnOpen(const std::any& data) override;

    void SetData(const SettlementData& data);
    void SetData(int legacyCommission, int specialCommission, int monsterBusiness, int total, int installment);

private:
    void Complete();

    View _view;
    SettlementData _data;
    bool _closedNotified = false;
};

} // namespace dungeon
