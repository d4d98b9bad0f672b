/*
 * Puts a help button beside a part of a screen and answers what the guide asks about it: which
 * topic applies, whether it may show, and which node a tutorial step points at. The anchor is
 * registered with GuideHelpOverlay from OnEnable to OnDisable. Its answers depend on the panel
 * above it, which Owner finds, so topic and permission are worked out again at each call instead
 * of being stored.
 */
#include "ui/GuideTopicAnchor.h"

#include "board/ShopPanel.h"
#include "screens/CGGalleryPanel.h"
#include "screens/CharacterArchivePanel.h"
#include "screens/DescriptionPanel.h"
#include "screens/PlayerBuildPanel.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/SettingsPanel.h"
#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {
namespace {

constexpr auto InTitleRow = Placement::Anchored(Anchor::TopLeft, {16, -12}, {Theme::TouchSize, Theme::TouchSize});
constexpr float LeastVisibleAlpha = 0.05f;

bool IsFadedOut(const Node& node) {
    // Each group is tested alone and alphas are not multiplied: two nested groups at 0.2 do not
    // count as faded, though together they show 4%.
    for (const Node* at = &node; at; at = at->Parent())
        if (const auto* group = at->Get<CanvasGroup>(); group && group->alpha < LeastVisibleAlpha)
            return true;
    return false;
}

} // namespace

GuideTopicAnchor& GuideTopicAnchor::AddTo(Node& node, std::string topic, Highlights highlights) {
    return AddTo(node, std::move(topic), std::move(highlights), InTitleRow);
}

GuideTopicAnchor& GuideTopicAnchor::AddTo(Node& node, std::string topic, Highlights highlights,
                                          const Placement& helpButton) {
    Button& help = Widgets::AddIconButton(node, "HelpButton", helpButton, "Help");
    return node.Add<GuideTopicAnchor>(std::move(topic), &help, std::move(highlights));
}

GuideTopicAnchor::GuideTopicAnchor(std::string topic, Button* help, Highlights highlights)
    : topic(std::move(topic)), help(help), highlights(std::move(highlights)) {}

void GuideTopicAnchor::OnCreate() {
    if (help)
        help->clicked.Connect(this, [this] { GuideHelpOverlay::ShowHelp(*this); });
}

void GuideTopicAnchor::OnEnable() {
    RefreshHelpButton();
    GuideHelpOverlay::Register(*this);
}

void GuideTopicAnchor::OnDisable() {
    GuideHelpOverlay::Unregister(*this);
}

PanelBase* GuideTopicAnchor::Owner() const {
    // A found panel is kept, while a failed search is repeated at the next call, so an anchor may
    // be asked before it lies under a panel.
    if (!_owner)
        _owner = GetNode().GetInParents<PanelBase>();
    return _owner;
}

std::string GuideTopicAnchor::Topic() const {
    if (const auto* player = dynamic_cast<PlayerBuildPanel*>(Owner()))
        return player->CurrentGuideTopic();
    const auto* shop = dynamic_cast<ShopPanel*>(Owner());
    return shop && shop->IsStorageMode() ? "storage" : topic;
}

bool GuideTopicAnchor::Allowed() const {
    return !IsAnyOf<SettingsPanel, CGGalleryPanel>(Owner());
}

// The description has something to explain only while it confirms a route.
bool GuideTopicAnchor::FitsContext() const {
    const auto* description = dynamic_cast<DescriptionPanel*>(Owner());
    return !description || description->IsRouteContext();
}

bool GuideTopicAnchor::IsVisible() const {
    return Allowed() && IsLive() && (!Owner() || Owner()->IsOpen()) && FitsContext() && !IsFadedOut(GetNode());
}

bool GuideTopicAnchor::CanAutoShow() const {
    const GuideCatalog::Entry* entry = GuideCatalog::Find(Topic());
    // This topic does not start by itself, but its help button can still show.
    return Allowed() && automatic && Topic() != "player_type" && entry && entry->HasIntro() && FitsContext();
}

Node* GuideTopicAnchor::TutorialTarget(int step) const {
    if (auto* archive = dynamic_cast<CharacterArchivePanel*>(Owner()))
        return archive->GuideTarget(step);
    if (highlights.empty())
        return &GetNode();
    // A step outside the list takes the nearest end: with three highlights, step 5 gives index 2
    // and step -1 gives index 0. The empty list has to be handled before, since its upper bound
    // would be -1.
    const Highlight& highlight = highlights[std::clamp(step, 0, static_cast<int>(highlights.size()) - 1)];
    if (const auto* name = std::get_if<std::string>(&highlight))
        return FindNearest(*name);
    return std::get<Handle<Node>>(highlight);
}

Node* GuideTopicAnchor::FindNearest(const std::string& name) const {
    // The search widens from the anchor's own subtree to each ancestor's, so the closest match
    // wins over the same name elsewhere.
    for (Node* scope = &GetNode(); scope; scope = scope->Parent())
        if (Node* found = scope->FindDescendant(name))
            return found;
    return nullptr;
}

void GuideTopicAnchor::BeginTutorial() {
    if (auto* archive = dynamic_cast<CharacterArchivePanel*>(Owner()))
        archive->BeginGuide();
}

void GuideTopicAnchor::EndTutorial() {
    if (auto* archive = dynamic_cast<CharacterArchivePanel*>(Owner()))
        archive->EndGuide();
}

void GuideTopicAnchor::RefreshHelpButton() {
    if (!help)
        return;
    const GuideCatalog::Entry* entry = GuideCatalog::Find(Topic());
    help->GetNode().SetActive(Allowed() && entry && entry->HasHelp());
}

} // namespace dungeon
