/*
 * Opens, stacks and closes the game scene's screens by class name. Open takes a screen from _cache
 * or builds it from its config, makes room among the left panels, runs OnOpen and enters the
 * screen in _openStack; Close takes it out again and shows what it had covered. The order of
 * _openStack decides which screen is on top, and from that follow the blocker's place, what a
 * click on it closes and who is offered the back key first. A left panel can be open and yet out
 * of sight: a covered one stays in the stack while its visual root is inactive.
 */
#include "ui/UIManager.h"

#include "board/BackpackBoard.h"
#include "board/DecomposePanel.h"
#include "board/Preparation.h"
#include "board/PreparationPanel.h"
#include "board/ShopItemActionPanel.h"
#include "board/ShopPanel.h"
#include "board/TouchDragOverlay.h"
#include "core/InventoryModel.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Pointer.h"
#include "narrative/CharacterArchiveModel.h"
#include "narrative/DialogueHistoryModel.h"
#include "screens/AbyssalAltarPanel.h"
#include "screens/BackpackPanel.h"
#include "screens/CGGalleryPanel.h"
#include "screens/CharacterArchivePanel.h"
#include "screens/CommissionPanel.h"
#include "screens/DailySettlementPanel.h"
#include "screens/DescriptionPanel.h"
#include "screens/DialogueHistoryPanel.h"
#include "screens/DiceCheckPanel.h"
#include "screens/EndingCredits.h"
#include "screens/EndingPresentationPanel.h"
#include "screens/EvolutionPanel.h"
#include "screens/HUDPanel.h"
#include "screens/ItemActionPanel.h"
#include "screens/NamePanel.h"
#include "screens/PlayerBuildPanel.h"
#include "screens/RouteSelectionPanel.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/PresentationEffects.h"
#include "ui/SaveSlotsPanel.h"
#include "ui/SessionNavigation.h"
#include "ui/SettingsPanel.h"

#include <algorithm>

using namespace engine;

namespace dungeon {
namespace {

constexpr int InventorySlots = 20;
constexpr int InventoryMaxStack = 99;
// Never opened, whoever asks for it.
constexpr std::string_view RefusedPanel = "SpecialCommissionPanel";

Handle<UIManager>& Current() {
    return ProcessState<Handle<UIManager>>();
}

const std::string& NameOfPanel(const PanelBase& panel) {
    return ClassName(typeid(panel));
}

bool IsOpenPanel(const PanelBase* panel) {
    return panel && panel->IsOpen();
}

bool IsLeftPanel(const PanelBase* panel) {
    return IsAnyOf<CharacterArchivePanel, CommissionPanel, BackpackPanel, ShopPanel, AbyssalAltarPanel>(panel);
}

// A left panel that the conversation opened and is waiting for.
bool IsFunctionPanel(const PanelBase* panel) {
    const auto* backpack = dynamic_cast<const BackpackPanel*>(panel);
    return IsAnyOf<CommissionPanel>(panel) || (backpack && backpack->IsFunctionContext());
}

// Decides which open screens make HasLeftOverlay true. A backpack opened just for browsing is not
// among them, since IsFunctionPanel asks for its function context.
bool BlocksConversation(const PanelBase* panel) {
    return IsFunctionPanel(panel) ||
           IsAnyOf<EndingPresentationPanel, SettingsPanel, DialogueHistoryPanel, ItemActionPanel>(panel);
}

// Open moves these to the top layer. The description joins them just while the route selection
// shows, because that screen lies on the top layer itself and would otherwise cover it.
bool OpensOnTop(const PanelBase* panel) {
    if (IsAnyOf<DescriptionPanel>(panel))
        return RouteSelectionPanel::IsShowing();
    return IsAnyOf<PlayerBuildPanel, SettingsPanel, DialogueHistoryPanel, RouteSelectionPanel, EvolutionPanel,
                   DiceCheckPanel>(panel);
}

// For these UpdateBlocker sets the blocker's alpha to 0, so that the screen behind is not dimmed
// twice. The blocker itself stays active under a modal one.
bool BringsOwnBackdrop(const PanelBase* panel) {
    return IsAnyOf<EndingPresentationPanel, EvolutionPanel, PlayerBuildPanel, DiceCheckPanel>(panel);
}

} // namespace

UIManager::UIManager(std::vector<PanelConfig> configs, View view)
    : _configs(std::move(configs)), _view(std::move(view)) {}

UIManager* UIManager::Instance() {
    return Current();
}

void UIManager::OnCreate() {
    // The models are set up before the check for another manager, so this also runs for a second
    // manager that then destroys its own node.
    InventoryModel::Initialize(InventorySlots, InventoryMaxStack);
    DialogueHistoryModel::Initialize();
    CharacterArchiveModel::Initialize();
    if (Current()) {
        GetNode().Destroy();
        return;
    }
    Current() = this;

    // Preload and Open need the blocker and the configs: Open looks names up in _configMap and
    // ends in UpdateBlocker, which uses the alpha that PrepareBlocker saved.
    ReadConfigs();
    PrepareBlocker();
    Preload();
    Open<HUDPanel>();
    Open<PreparationPanel>();
}

void UIManager::OnUpdate() {
    if (_view.listenEscapeInUpdate && Input::WentDown(Key::Back))
        HandleEscape();
}

void UIManager::ReadConfigs() {
    for (const PanelConfig& config : _configs) {
        // When two valid configs share a name, the later one replaces the earlier in the map.
        if (config.panelName.empty() || !config.build)
            Log::Warning("[UIManager] 存在无效的面板配置，已跳过。");
        else
            _configMap[config.panelName] = config;
    }
}

void UIManager::PrepareBlocker() {
    if (!_view.modalBlocker)
        return;
    // Saved once, because UpdateBlocker overwrites the image's alpha and needs the designed value
    // to restore it.
    _modalAlpha = _view.modalBlocker->color.a;
    Node& blocker = _view.modalBlocker->GetNode();
    blocker.SetActive(false);
    blocker.GetOrAdd<EventRelay>().clicked.Connect(this, [this](const Pointer& pointer) {
        if (pointer->button != PointerButton::Middle)
            OnBlockerClicked();
    });
}

void UIManager::Preload() {
    // Goes through the list and not the map, so a repeated name comes by twice; the look in the
    // cache keeps it from being built a second time.
    for (const PanelConfig& config : _configs)
        if (config.build && config.preload && !Cached(config.panelName))
            Create(config).GetNode().SetActive(false);
}

Canvas* UIManager::RootCanvas() const {
    return _view.panelRoot ? _view.panelRoot->GetInParents<Canvas>() : nullptr;
}

bool UIManager::HasLeftOverlay() const {
    if (SessionNavigation::BlocksInput() || EndingCredits::IsShowing() || GuideHelpOverlay::BlocksInput() ||
        CGGalleryPanel::BlocksInput() || PresentationEffects::IsBusy() || PlayerBuildPanel::IsShowing() ||
        RouteSelectionPanel::IsShowing() || EvolutionPanel::IsShowing() || DiceCheckPanel::IsShowing() ||
        SaveSlotsPanel::IsShowing())
        return true;
    return std::ranges::any_of(_openStack,
                               [](const PanelBase* panel) { return IsOpenPanel(panel) && BlocksConversation(panel); });
}

std::string UIManager::CurrentLeftPanelName() const {
    const auto found = std::find_if(_openStack.rbegin(), _openStack.rend(),
                                    [this](const PanelBase* panel) { return IsVisibleLeftPanel(panel); });
    return found == _openStack.rend() ? "" : NameOfPanel(**found);
}

Node& UIManager::LayerRoot(UILayer layer) const {
    // The enum's value is the index. With three layers given, Popup (2) gets the last of them,
    // while Modal (3) and Top (4) fall back to the panel root.
    const auto index = static_cast<std::size_t>(layer);
    return index < _view.layers.size() ? *_view.layers[index] : *_view.panelRoot;
}

PanelBase* UIManager::Cached(const std::string& panelName) const {
    const auto found = _cache.find(panelName);
    if (found == _cache.end())
        return nullptr;
    PanelBase* panel = found->second;
    // A handle turns null once its screen is destroyed. Dropping the entry lets GetOrCreate build
    // the screen anew; _cache is mutable because this happens in a const lookup.
    if (!panel)
        _cache.erase(found);
    return panel;
}

PanelBase* UIManager::GetOrCreate(const std::string& panelName) {
    if (PanelBase* panel = Cached(panelName))
        return panel;
    const auto config = _configMap.find(panelName);
    if (config == _configMap.end()) {
        Log::Error("[UIManager] 未找到面板配置：{}", panelName);
        return nullptr;
    }
    return &Create(config->second);
}

PanelBase& UIManager::Create(const PanelConfig& config) {
    PanelBase& panel = config.build(LayerRoot(config.layer));
    panel.GetNode().name = config.panelName;
    _cache[config.panelName] = panel;
    return panel;
}

PanelBase* UIManager::TopPanel() const {
    const auto found = std::find_if(_openStack.rbegin(), _openStack.rend(), IsOpenPanel);
    return found == _openStack.rend() ? nullptr : found->Get();
}

// The node to show or hide for a screen: the registered root for an embedded one as long as that
// root exists, otherwise the screen's own node.
Node& UIManager::VisualRoot(const PanelBase& panel) const {
    const auto embedded = _embeddedRoots.find(NameOfPanel(panel));
    return embedded != _embeddedRoots.end() && embedded->second ? *embedded->second : panel.GetNode();
}

bool UIManager::IsVisibleLeftPanel(const PanelBase* panel) const {
    return IsOpenPanel(panel) && IsLeftPanel(panel) && VisualRoot(*panel).IsActive();
}

// Opens a screen, or refreshes it when it is open and in sight already. Returns null for the
// refused name, for a name without a config, and otherwise the screen, even if its OnOpen left it
// closed.
PanelBase* UIManager::Open(const std::string& panelName, const std::any& data) {
    if (panelName == RefusedPanel)
        return nullptr;
    // A drag in progress is cancelled before another screen comes up; the name screen is the
    // exception and leaves it running.
    if (TouchDragOverlay::IsDragging() && panelName != ClassName<NamePanel>())
        TouchDragOverlay::CancelActive();
    PanelBase* panel = GetOrCreate(panelName);
    if (!panel)
        return nullptr;

    const bool isLeft = IsLeftPanel(panel);
    if (isLeft)
        MakeRoomOnTheLeft(*panel);
    // A backpack that the conversation waits for starts afresh when it is asked for only to be browsed.
    if (IsAnyOf<BackpackPanel>(panel) && IsFunctionPanel(panel) && data.type() != typeid(std::function<void()>))
        Close(panel);
    // A left panel that is open but covered does not stop here. It goes through the whole opening
    // again, which hides the panel in front, shows its own root and moves it up in the stack.
    if (panel->IsOpen() && (!isLeft || VisualRoot(*panel).IsActive())) {
        panel->OnRefresh(data);
        return panel;
    }

    if (isLeft)
        CoverLeftPanels(*panel);
    // This must come before PushOnStack, which compares the layers the nodes lie in.
    if (OpensOnTop(panel))
        panel->GetNode().SetParent(LayerRoot(UILayer::Top));
    // An embedded screen keeps its place among its siblings, since its host lays it out.
    if (!_embeddedRoots.contains(NameOfPanel(*panel)))
        panel->GetNode().MoveToLastSibling();
    panel->OnOpen(data);
    // OnOpen may leave the screen closed; such a screen must not enter the stack.
    if (!panel->IsOpen())
        return panel;

    PushOnStack(*panel);
    UpdateBlocker();
    return panel;
}

// The story may open its next screen just after the player opened the settings, say. That screen is out of sight until
// they close, so it must not take the blocker and the back key from them.
void UIManager::PushOnStack(PanelBase& panel) {
    // Removing first keeps a screen from standing in the stack twice when it is opened again.
    RemoveFromStack(panel);
    const Node& topLayer = LayerRoot(UILayer::Top);
    const auto hidesIt = [&](const PanelBase* other) {
        return IsOpenPanel(other) && other->IsModal() && other->GetNode().IsWithin(topLayer) &&
               !panel.GetNode().IsWithin(topLayer);
    };
    // Inserts before the first screen that hides this one, or at the end if none does. With the
    // HUD, the preparation and a modal top-layer screen in the stack, a new screen on a lower
    // layer goes in at index 2, and TopPanel still returns the modal one.
    _openStack.emplace(std::ranges::find_if(_openStack, hidesIt), panel);
}

void UIManager::MakeRoomOnTheLeft(const PanelBase& opening) {
    // In the preparation the left panels replace each other instead of piling up.
    if (Preparation::IsOn()) {
        _returnToAltar = _openingAltarChild;
        // Forgotten before the closing below, or Close would show covered panels again while they
        // are being cleared away.
        _coveredLeft.clear();
        ClosePopUps();
        // Walks a copy, because Close changes _openStack. The other loops over Panels(_openStack)
        // do so for the same reason.
        for (PanelBase* other : Panels(_openStack))
            if (other != &opening && IsLeftPanel(other))
                Close(other);
    }

    // This applies outside the preparation too: a panel the conversation waits for is closed, not
    // covered, when another left panel opens.
    const auto waitedFor = std::find_if(_openStack.rbegin(), _openStack.rend(), [&](const PanelBase* other) {
        return other != &opening && IsOpenPanel(other) && IsFunctionPanel(other);
    });
    if (waitedFor != _openStack.rend())
        Close(*waitedFor);
}

// Hides the left panels in sight without closing them and notes them under the opening screen's
// name. If the archive is showing when the commission opens, the commission's entry holds the
// archive, and closing the commission shows the archive again.
void UIManager::CoverLeftPanels(const PanelBase& opening) {
    Panels covered;
    for (PanelBase* other : Panels(_openStack)) {
        if (other == &opening || !IsVisibleLeftPanel(other))
            continue;
        VisualRoot(*other).SetActive(false);
        covered.emplace_back(other);
    }
    _coveredLeft[NameOfPanel(opening)] = std::move(covered);
    VisualRoot(opening).SetActive(true);
}

// Does nothing for null or a closed screen, so Close<T> may name a screen that was never created.
void UIManager::Close(PanelBase* panel) {
    if (!IsOpenPanel(panel))
        return;
    if (panel->IsModal())
        ConsumeModalCloseInput();
    // Leaves the stack before OnClose runs, so code called from there already finds the next
    // screen on top.
    RemoveFromStack(*panel);
    if (IsLeftPanel(panel))
        VisualRoot(*panel).SetActive(false);
    // Extracting the entry uses it up. Panels closed in the meantime stay hidden.
    if (const auto covering = _coveredLeft.extract(NameOfPanel(*panel)))
        for (const PanelBase* covered : covering.mapped())
            if (IsOpenPanel(covered))
                VisualRoot(*covered).SetActive(true);
    panel->OnClose();
    // Comes last, since OnClose may itself have opened or closed screens.
    UpdateBlocker();
}

void UIManager::CloseTop() {
    PanelBase* top = TopPanel();
    // A screen that returns true has dealt with the request itself and is not closed here.
    if (top && !top->OnEscapePressed())
        Close(top);
}

void UIManager::CloseAll() {
    const Panels panels = _openStack;
    // Newest first, and straight through OnClose: unlike Close, this neither stamps the modal
    // close frame nor shows covered panels again.
    for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel)
        if (IsOpenPanel(*panel))
            (*panel)->OnClose();
    _openStack.clear();
    UpdateBlocker();
}

void UIManager::RefreshAll() {
    for (PanelBase* panel : Panels(_openStack))
        if (IsOpenPanel(panel))
            panel->OnRefresh({});
}

void UIManager::RemoveFromStack(const PanelBase& panel) {
    std::erase_if(_openStack, [&](const PanelBase* entry) { return entry == &panel; });
}

// Must run after each change to the stack. It fits the blocker to the top screen: inactive if that
// is missing or not modal, otherwise directly beneath it.
void UIManager::UpdateBlocker() {
    if (!_view.modalBlocker)
        return;
    const PanelBase* top = TopPanel();
    _view.modalBlocker->color.a = BringsOwnBackdrop(top) ? 0 : _modalAlpha;

    Node& blocker = _view.modalBlocker->GetNode();
    blocker.SetActive(top && top->IsModal());
    if (!blocker.IsActive())
        return;
    // The order matters. The blocker goes last among the top screen's siblings and then the screen
    // goes after it; the other way round the blocker would cover the screen.
    blocker.SetParent(*top->GetNode().Parent());
    blocker.MoveToLastSibling();
    top->GetNode().MoveToLastSibling();
}

void UIManager::OnBlockerClicked() {
    // These screens cannot be dismissed by a click beside them.
    if (RouteSelectionPanel::IsShowing() || EvolutionPanel::IsShowing() || DiceCheckPanel::IsShowing())
        return;
    // Only the settlement's own button pays the day and lets the story go on.
    if (!IsAnyOf<DailySettlementPanel>(TopPanel()))
        CloseTop();
}

void UIManager::HandleEscape() {
    // Lets one call through per frame, since the key may arrive by more than one way. In frame 500
    // the first call swaps 500 in and gets an older number back; a second call gets 500 back and
    // stops.
    if (std::exchange(_handledEscapeFrame, Time::Frame()) == Time::Frame())
        return;
    // The order is the priority: the first that handles the key, or is showing or busy, ends the
    // search before later ones are asked.
    if (SessionNavigation::HandleEscape() || EndingCredits::IsShowing() || GuideHelpOverlay::HandleEscape() ||
        CGGalleryPanel::HandleEscape() || PresentationEffects::IsBusy())
        return;
    if (BackpackBoard* board = BackpackBoard::Instance(); board && board->IsEditing()) {
        board->CancelPlacement();
        SessionNavigation::ConsumeModalCloseInput();
        return;
    }

    ConsumeModalCloseInput();
    if (SaveSlotsPanel::HandleEscape())
        return;
    const Panels panels = _openStack;
    // Offers the key from the newest screen down until one uses it. A modal screen ends the walk
    // even if it declines, so nothing beneath it reacts.
    for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel)
        if (IsOpenPanel(*panel) && ((*panel)->OnEscapePressed() || (*panel)->IsModal()))
            return;
}

void UIManager::ConsumeModalCloseInput() {
    _lastModalCloseFrame = Time::Frame();
}

void UIManager::RegisterEmbedded(PanelBase& panel, Node& visualRoot) {
    // With the screen in the cache, Open and Close find it by name and it needs no config.
    _cache[NameOfPanel(panel)] = panel;
    _embeddedRoots[NameOfPanel(panel)] = visualRoot;
}

void UIManager::ClosePopUps() {
    Close<DescriptionPanel>();
    Close<ItemActionPanel>();
    Close<ShopItemActionPanel>();
}

void UIManager::ClosePreparationViews() {
    // Both are reset first, so the closings below neither bring covered panels back nor leave a
    // way back to the altar.
    _returnToAltar = false;
    _coveredLeft.clear();
    ClosePopUps();
    Close<ShopPanel>();
    Close<AbyssalAltarPanel>();
    Close<BackpackPanel>();
    Close<DecomposePanel>();
}

void UIManager::OpenAltarMonsterShop() {
    // MakeRoomOnTheLeft and NotifyShopRootSwitch copy this flag into _returnToAltar while the call
    // runs. It must be false again afterwards, also on an exception, or the next left panel would
    // count as the altar's child.
    _openingAltarChild = true;
    try {
        ShopPanel::OpenMonsterShop();
    } catch (...) {
        _openingAltarChild = false;
        throw;
    }
    _openingAltarChild = false;
}

void UIManager::NotifyShopRootSwitch() {
    // A switch made outside OpenAltarMonsterShop finds the flag false and so forgets the way back.
    _returnToAltar = _openingAltarChild;
    ClosePopUps();
}

void UIManager::ReturnFromShop() {
    // Read and cleared in one step, so one visit leads back to the altar at most once.
    const bool toAltar = std::exchange(_returnToAltar, false);
    Close<ShopPanel>();
    if (toAltar)
        Open<AbyssalAltarPanel>();
}

} // namespace dungeon
