#include "app/GameScene.h"

#include "board/BackpackBoard.h"
#include "board/DecomposePanel.h"
#include "board/PreparationPanel.h"
#include "board/ShopItemActionPanel.h"
#include "board/ShopPanel.h"
#include "core/GameBootstrap.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "narrative/DialogueCallbackBootstrap.h"
#include "screens/AbyssalAltarPanel.h"
#include "screens/BackpackPanel.h"
#include "screens/CommissionPanel.h"
#include "screens/DailySettlementPanel.h"
#include "screens/DescriptionPanel.h"
#include "screens/DialogueHistoryPanel.h"
#include "screens/DiceCheckPanel.h"
#include "screens/EndingPresentationPanel.h"
#include "screens/EvolutionPanel.h"
#include "screens/HUDPanel.h"
#include "screens/ItemActionPanel.h"
#include "screens/NamePanel.h"
#include "screens/PlayerBuildPanel.h"
#include "screens/RouteSelectionPanel.h"
#include "screens/TalkPanel.h"
#include "ui/ScreenFader.h"
#include "ui/SettingsPanel.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {
namespace {

// The character archive is missing here because it is a part of the talk screen, which is preloaded so that it hears
// of the day's visitors before it first opens.
std::vector<UIManager::PanelConfig> PanelList() {
    using Row = UIManager::PanelConfig;
    constexpr bool Preloaded = true;
    return {
        Row::For<PreparationPanel>(UILayer::Bottom),
        Row::For<DecomposePanel>(UILayer::Bottom),
        Row::For<TalkPanel>(UILayer::Normal, Preloaded),
        Row::For<HUDPanel>(UILayer::Popup),
        Row::For<ShopPanel>(UILayer::Popup, Preloaded), // its list gives every drag's shade its place
        Row::For<BackpackPanel>(UILayer::Popup),
        Row::For<AbyssalAltarPanel>(UILayer::Popup),
        Row::For<CommissionPanel>(UILayer::Modal),
        Row::For<DescriptionPanel>(UILayer::Modal),
        Row::For<ItemActionPanel>(UILayer::Modal),
        Row::For<ShopItemActionPanel>(UILayer::Modal),
        Row::For<DailySettlementPanel>(UILayer::Modal),
        Row::For<EndingPresentationPanel>(UILayer::Modal),
        Row::For<NamePanel>(UILayer::Top),
        Row::For<RouteSelectionPanel>(UILayer::Top),
        Row::For<EvolutionPanel>(UILayer::Top),
        Row::For<DiceCheckPanel>(UILayer::Top),
        Row::For<PlayerBuildPanel>(UILayer::Top),
        Row::For<DialogueHistoryPanel>(UILayer::Top),
        Row::For<SettingsPanel>(UILayer::Top),
    };
}

UIManager::View AddLayers(Node& canvas) {
    Node& root = canvas.AddChild("Panels");
    UIManager::View view{.panelRoot = root};
    for (const char* name : {"BottomLayer", "NormalLayer", "PopupLayer"})
        view.layers.emplace_back(root.AddChild(name));
    // Below the modal screens: the settlement opens on the black that ends a reception.
    ScreenFader::Build(root);
    for (const char* name : {"ModalLayer", "TopLayer"})
        view.layers.emplace_back(root.AddChild(name));
    // Light enough that the commission can be read while its route is chosen.
    view.modalBlocker = root.AddChild("ModalBlocker").Add<Image>(Theme::Dim.WithAlpha(0.56f));
    return view;
}

} // namespace

void BuildGameScene() {
    // The systems come first, so that they hear of a new day before the screens that show it.
    Node& systems = Scenes::CreateRoot("Systems");
    systems.Add<GameBootstrap>();
    systems.Add<DialogueCallbackBootstrap>();

    Node& canvas = Scenes::CreateRoot("Game");
    canvas.Add<Canvas>();
    const UIManager::View view = AddLayers(canvas);
    Node& bottom = *view.layers.front();
    Widgets::AddBackground(bottom, "Art/Backgrounds/Preparation");
    BackpackBoard::Build(Widgets::AddStage(bottom));
    Scenes::CreateRoot("UIManager").Add<UIManager>(PanelList(), view);
}

} // namespace dungeon
