/*
 * Builds the player screen as two views on one stage, Choice and Status, with a shared back
 * button. Each helper adds widgets under the node it is given and stores their handles in a View,
 * which Build moves into the panel at the end. The views occupy the same area and neither is
 * hidden here, so showing one means hiding the other through choiceRoot and statusRoot.
 */
#include "screens/PlayerBuildPanel.h"

#include "ui/GuideTopicAnchor.h"
#include "ui/UIHoverHint.h"
#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {
namespace {

using View = PlayerBuildPanel::View;
using Widgets::Surface;

constexpr Vec2 CardSize{480, 290};
// Two cards above and one centred below, 20 apart both ways. They exactly fill the 980 by 600
// Options node: 250 + 480 / 2 = 490 to each side and 155 + 290 / 2 = 300 up and down.
constexpr std::array<Vec2, PlayerBuildPanel::OptionCount> CardCentres{{{-250, 155}, {250, 155}, {0, -155}}};
// Matched by index to the types in PlayerBuildPanel::Presentation(), so both must keep the same
// order.
constexpr std::array TypeIcons{"Perception", "Knowledge", "Willpower"};
constexpr Widgets::LabelStyle Title{.size = 52, .color = Theme::BrightGold};
constexpr Widgets::LabelStyle OnParchment{
    .size = 30, .color = Theme::DarkBrown, .alignment = Anchor::TopLeft, .lineSpacing = 1.05f};

Button& AddCard(Node& parent, const std::string& kind, int index, const std::string& icon,
                const PlayerBuildPanel::Entry& entry) {
    Node& card = parent.AddChild(kind + std::to_string(index), Placement::At(CardCentres.at(index), CardSize));
    card.Add<Image>(Color::Clear());
    Button& button = Widgets::MakeClickable(card);
    // The card's own image is transparent, so the button's state tint goes to the visible face
    // instead.
    button.targetGraphic = Widgets::AddSurface(card, "Face", Placement::Stretch(), Surface::Frame);
    // Negative insets let the rim reach 6 beyond the card on each side.
    Widgets::AddSurface(card, "Rim", Placement::Stretch(Insets::All(-6)), Surface::Highlight);
    Widgets::AddLabel(card, "Selected", Placement::Anchored(Anchor::TopLeft, {34, -30}, {48, 48}), "",
                      {.size = Theme::HeadingSize, .color = Theme::BrightGold});
    Widgets::AddPicture(card, "Icon", Placement::At({0, 74}, {88, 88}), "Art/Icons/" + icon);
    Widgets::AddLabel(card, "Name", Placement::At({0, 2}, {430, 48}), entry.name,
                      {.size = 36, .color = Theme::BrightGold});
    Widgets::AddLabel(card, "Subtitle", Placement::At({0, -46}, {430, 40}), entry.subtitle, {.color = Theme::Muted});
    return button;
}

// Types and thoughts use the same three positions, so the two sets overlap until one is hidden. A
// type's last line is left empty and its handle kept for later, while a thought's brief is fixed
// text.
void AddOptions(Node& root, View& view) {
    const PlayerBuildPanel::Copy& copy = PlayerBuildPanel::Presentation();
    constexpr auto LastLine = Placement::At({0, -92}, {430, 40});
    for (int index = 0; index < PlayerBuildPanel::OptionCount; ++index) {
        view.types[index] = AddCard(root, "Type", index, TypeIcons.at(index), copy.types.at(index));
        view.typeValues[index] = Widgets::AddLabel(view.types[index]->GetNode(), "Values", LastLine);
        view.thoughts[index] = AddCard(root, "Thought", index, "Thought", copy.thoughts.at(index));
        Widgets::AddLabel(view.thoughts[index]->GetNode(), "Brief", LastLine, copy.thoughts[index].brief);
    }
}

void AddDetail(Node& root, View& view) {
    // Options spans -880 to 100 and this sheet 140 to 880, which leaves 40 between them and
    // centres the pair on the stage. Both are 600 high at the same height, so they should be moved
    // together.
    Node& sheet =
        Widgets::AddSurface(root, "Detail", Placement::At({510, -30}, {740, 600}), Surface::Parchment).GetNode();
    view.detailTitle = Widgets::AddLabel(sheet, "DetailTitle", Placement::TopStrip(56, 34, 48), "",
                                         {.size = Theme::TitleSize, .color = Theme::DarkBrown, .bold = true});
    // The insets run left, right, top, bottom: 104 clears the title, and 32 leaves room for the
    // reading hint's strip.
    const auto text = Widgets::AddScrollText(sheet, "DetailScroll", Placement::Stretch({52, 44, 104, 32}), OnParchment);
    view.detailScroll = text.view;
    view.detail = text.label;
    view.readingHint = Widgets::AddLabel(sheet, "ReadingHint", Placement::BottomStrip(32), "上下滑动阅读",
                                         {.size = Theme::SmallSize, .color = Theme::FadedBrown});
}

void AddActions(Node& root, View& view) {
    constexpr float Row = -420;
    view.keep = Widgets::AddButton(root, "KeepThought", Placement::At({-400, Row}, {320, 96}), "沿用原来的思维");
    view.confirm =
        Widgets::AddButton(root, "ConfirmChoice", Placement::At({0, Row}, {380, 104}), "", Surface::PrimaryPlate);
    Widgets::CaptionOf(*view.confirm).fontSize = Theme::HeadingSize;
    view.none = Widgets::AddButton(root, "NoThought", Placement::At({400, Row}, {320, 96}), "什么都不想");

    Node& hint = Widgets::AddLabel(root, "ConfirmHint", Placement::At({0, Row - 80}, {900, 40}),
                                   "确认后，本阶段内不能更换。", {.color = Theme::Muted})
                     .GetNode();
    // Hidden until UIHoverHint shows it. That component is given the hint's address, so the hint
    // must live as long as the confirm button; both hang under the same root.
    hint.SetActive(false);
    view.confirm->GetNode().Add<UIHoverHint>(&hint);
}

void AddChoiceView(Node& stage, View& view) {
    Node& root = stage.AddChild("Choice");
    view.choiceRoot = root;
    view.choiceTitle = Widgets::AddLabel(root, "ChoiceTitle", Placement::At({0, 450}, {1400, 72}), "", Title);
    Widgets::AddPicture(root, "Divider", Placement::At({0, 398}, {600, 24}), "Art/UI/Divider");
    // Intro and summary share this place, so only one of them should have text at a time.
    constexpr auto UnderTitle = Placement::At({0, 334}, {1600, 90});
    view.intro = Widgets::AddLabel(root, "Intro", UnderTitle, "", {.size = 30});
    view.summary = Widgets::AddLabel(root, "Summary", UnderTitle);
    // The names "Options" and "Detail" are also used by the guide's highlights in Build.
    AddOptions(root.AddChild("Options", Placement::At({-390, -30}, {980, 600})), view);
    AddDetail(root, view);
    AddActions(root, view);
}

void AddProgress(Node& root, View& view) {
    // Mind ends at -360, so this line, whose top is at -370, clears it by 10; a taller Mind would
    // run into it.
    view.scope = Widgets::AddLabel(root, "Scope", Placement::At({0, -390}, {1200, 40}));
    view.progress = Widgets::AddLabel(root, "Progress", Placement::At({0, -434}, {1200, 40}));
    view.progressFill = root.AddChild("ProgressFill", Placement::At({0, -470}, {1200, 12})).Add<Image>(Theme::Gold);
}

void AddStatusView(Node& stage, View& view) {
    Node& root = stage.AddChild("Status");
    view.statusRoot = root;
    Widgets::AddLabel(root, "StatusTitle", Placement::At({0, 450}, {1400, 72}), "自身状态", Title);
    Widgets::AddPicture(root, "Divider", Placement::At({0, 398}, {600, 24}), "Art/UI/Divider");

    Node& self = Widgets::AddSurface(root, "Self", Placement::At({0, 170}, {1200, 320}), Surface::Frame).GetNode();
    Widgets::AddPicture(self, "Icon", Placement::At({-440, 0}, {160, 160}), "Art/Icons/Player");
    view.stats = Widgets::AddLabel(self, "Stats", Placement::Stretch({300, 48, 32, 32}), "",
                                   {.size = 38, .alignment = Anchor::Left});

    Node& mind = Widgets::AddSurface(root, "Mind", Placement::At({0, -190}, {1200, 340}), Surface::Frame).GetNode();
    // A faint grey mark that always stays in place. ThoughtMark lies at the same spot and is the
    // one whose handle is kept, so hiding it leaves this one to show that there is no thought.
    Image& vacant =
        Widgets::AddPicture(mind, "NoThoughtMark", Placement::At({-440, 0}, {160, 160}), "Art/Icons/Thought");
    vacant.material = Material::Grey;
    vacant.color.a = 0.2f;
    view.statusThoughtMark =
        Widgets::AddPicture(mind, "ThoughtMark", Placement::At({-440, 0}, {160, 160}), "Art/Icons/Thought").GetNode();
    // Of the frame's 340, the insets leave 60 for this line, from 44 to 104 below the top; the
    // effect text starts at 120. The left inset of 300 clears the icon, whose right edge is 240
    // from the frame's left.
    view.mode = Widgets::AddLabel(mind, "Mode", Placement::Stretch({300, 48, 44, 236}), "",
                                  {.size = 38, .color = Theme::BrightGold, .alignment = Anchor::Left});
    const auto effect = Widgets::AddScrollText(mind, "EffectScroll", Placement::Stretch({300, 48, 120, 32}),
                                               {.size = 30, .alignment = Anchor::TopLeft});
    view.effectScroll = effect.view;
    view.effect = effect.label;
    AddProgress(root, view);
}

} // namespace

PlayerBuildPanel& PlayerBuildPanel::Build(Node& parent) {
    Node& node = parent.AddChild("PlayerBuildPanel");
    Widgets::AddBackground(node, "Art/Backgrounds/Preparation");
    node.AddChild("Dim").Add<Image>(Theme::Dim.WithAlpha(0.45f));

    Node& stage = Widgets::AddStage(node);
    View view;
    AddChoiceView(stage, view);
    AddStatusView(stage, view);
    // Belongs to the stage and not to either view, so it remains whichever one is showing.
    view.back = Widgets::AddButton(stage, "PlayerBack", Placement::At({790, 450}, {180, Theme::TouchSize}), "返回");
    // The topic follows the view: the first three highlights serve the thoughts, the rest the status.
    GuideTopicAnchor::AddTo(stage, "player_status", {"Options", "Detail", "ConfirmChoice", "Self", "Mind"},
                            Placement::At({-836, 450}, {Theme::TouchSize, Theme::TouchSize}));
    return node.Add<PlayerBuildPanel>(std::move(view));
}

} // namespace dungeon
