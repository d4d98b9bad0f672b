#include "core/SystemManager.h"
#include "narrative/DialogueHistoryItem.h"
#include "narrative/NarrativeSystem.h"
#include "screens/CharacterArchivePanel.h"
#include "screens/DialogueOptionItem.h"
#include "screens/TalkPanel.h"
#include "screens/TypewriterTextLegacy.h"
#include "ui/GuideTopicAnchor.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;
using namespace Widgets;

namespace {

constexpr Vec2 PortraitSize{690, 920};
constexpr Color OptionBackdrop = Theme::FadedBrown.WithAlpha(0.12f);

// Keeps a plate on screen only while its label has something to say.
class ShownWithText : public Component {
public:
    ShownWithText(Image& plate, Text& label) : _plate(plate), _label(label) {}

protected:
    void OnLateUpdate() override { _plate->SetEnabled(!_label->text.empty()); }

private:
    Handle<Image> _plate;
    Handle<Text> _label;
};

// Holds the tutorial back through the opening and the greetings, until a visitor waits for an answer.
class TutorialCue : public Component {
public:
    TutorialCue(GuideTopicAnchor& anchor, Node& options) : _anchor(anchor), _options(options) {
        anchor.automatic = false;
    }

protected:
    void OnLateUpdate() override {
        const NarrativeSystem* narrative = SystemManager::Instance().Narrative();
        _anchor->automatic = _options->IsActive() && narrative && narrative->CanBrowseArchive();
    }

private:
    Handle<GuideTopicAnchor> _anchor;
    Handle<Node> _options;
};

DialogueHistoryItem& AddTranscriptRow(Node& list) {
    Text& label = AddLabel(list, "HistoryRow", {}, {}, {.color = Theme::DarkBrown, .alignment = Anchor::TopLeft});
    return label.GetNode().Add<DialogueHistoryItem>(label);
}

DialogueOptionItem& AddOption(Node& list) {
    Node& node = list.AddChild("Option");
    node.Add<Image>(OptionBackdrop);
    node.Add<LayoutGroup>(LayoutGroup::Direction::Vertical, 0, Insets::Symmetric(20, 10)).alignment = Anchor::Left;
    node.Add<LayoutElement>().minHeight = Theme::TouchSize;
    Text& label = AddLabel(node, "Label", {}, {}, {.size = 30, .color = Theme::DarkBrown, .alignment = Anchor::Left});
    return node.Add<DialogueOptionItem>(node.Add<Button>(), label);
}

TalkPanelRight& AddOptionList(Node& stage) {
    Node& node = stage.AddChild("TalkPanelRight", Theme::OptionList);
    Node& sheet = AddSurface(node, "OptionSheet", Placement::BottomStrip(200), Surface::Parchment).GetNode();
    ScrollView& list = AddScrollList(sheet, "Options", Placement::Stretch(Insets::All(28)), 8);
    sheet.SetActive(false);
    return node.Add<TalkPanelRight>(TalkPanelRight::View{sheet, list, AddOption, AddTranscriptRow});
}

Node& AddTranscript(Node& stage) {
    Node& sheet = AddSurface(stage, "Transcript", Theme::LeftColumn, Surface::Parchment).GetNode();
    AddLabel(sheet, "Title", Placement::TopStrip(56, 24), "今日记录",
             {.size = Theme::HeadingSize, .color = Theme::FadedBrown, .bold = true});
    AddPicture(sheet, "Divider", Placement::Anchored(Anchor::Top, {0, -80}, {400, 16}), "Art/UI/Divider").color =
        Theme::FadedBrown;
    return *AddScrollList(sheet, "Lines", Placement::Stretch({40, 40, Theme::HeaderHeight + 4, 36}), 14).content;
}

void AddDialogueBox(Node& stage, TalkPanel::View& view) {
    Node& box = AddSurface(stage, "DialogueBox", Theme::DialogueBox, Surface::Frame).GetNode();
    Text& line =
        AddScrollText(box, "Line", Placement::Stretch({48, 48, 44, 24}), {.size = 32, .alignment = Anchor::TopLeft})
            .label;
    line.GetNode().Add<HeightFitter>();
    view.typewriterComponent = box.Add<TypewriterTextLegacy>(line);

    Image& plate =
        AddSurface(box, "NamePlate", Placement::Anchored(Anchor::TopLeft, {32, 34}, {330, 64}), Surface::Plate);
    view.speakerNameText = AddLabel(plate.GetNode(), "SpeakerName", Placement::Stretch(), {},
                                    {.size = 32, .color = Theme::BrightGold, .bold = true});
    box.Add<ShownWithText>(plate, *view.speakerNameText);
}

} // namespace

TalkPanel& TalkPanel::Build(Node& parent) {
    Node& root = parent.AddChild("TalkPanel");
    AddBackground(root, "Art/Backgrounds/Reception");
    Node& stage = AddStage(root);

    View view;
    // The portrait is cut off behind the dialogue box, so that nothing of it shows below.
    Node& doorway = stage.AddChild("Doorway", Placement::Stretch(Insets::Symmetric(0, 60)));
    doorway.Add<RectMask>();
    // The revenge cue finds the portrait by this name.
    view.iconImage = AddPicture(doorway, "Img_CharacterPortrait",
                                {.pivot = Anchor::Bottom, .position = Theme::PortraitBaseline, .size = PortraitSize});
    for (const char* prefix : {"Art/Portraits/", "Portraits/"})
        view.portraitLayouts.push_back({.addressPrefix = prefix, .baseline = Theme::PortraitBaseline});

    view.historyContainer = AddTranscript(stage);
    view.historyRowTemplate = [](Node& list) -> Node& { return AddTranscriptRow(list).GetNode(); };
    AddDialogueBox(stage, view);
    view.talkPanelRight = AddOptionList(stage);
    view.RightDisplayArea = view.talkPanelRight->GetNode();

    constexpr Vec2 IconSize{Theme::TouchSize, Theme::TouchSize};
    view.characterArchiveButton =
        AddIconButton(stage, "CharacterArchiveButton", Placement::At({-244, 384}, IconSize), "Archive");
    view.descriptionButton = AddIconButton(stage, "DescriptionButton", Placement::At({-244, 284}, IconSize), "History");
    Node& options = *stage.FindDescendant("OptionSheet");
    GuideTopicAnchor& guide = GuideTopicAnchor::AddTo(
        stage, "talk", {options, "ActionPoint", view.characterArchiveButton->GetNode(), "DialogueBox"},
        Placement::At({-244, 184}, IconSize));
    stage.Add<TutorialCue>(guide, options);

    view.leftDisplayArea = stage.AddChild("LeftDisplayArea", Theme::LeftColumn);
    CharacterArchivePanel::Build(*view.leftDisplayArea);
    return root.Add<TalkPanel>(std::move(view));
}

} // namespace dungeon
