/*
 * Builds the talk screen: the portrait in its doorway, the day's transcript, the answers, the
 * dialogue box and the icon buttons. Small components placed among the nodes then keep the name
 * plate, the tap mark and the tutorial in step by checking the current state in each late update.
 * The sheet of answers is the signal they share, since its being active means that the visitor
 * waits for an answer. It is therefore built before the dialogue box and the tutorial cue, which
 * hold on to it.
 */
#include "audio/UiAudioFeedback.h"
#include "core/SystemManager.h"
#include "narrative/DialogueHistoryItem.h"
#include "narrative/NarrativeSystem.h"
#include "narrative/Screens.h"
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
    // Only the image is switched, so the plate's node and the label on it stay active and can show
    // a name again.
    void OnLateUpdate() override { _plate->SetEnabled(!_label->text.empty()); }

private:
    Handle<Image> _plate;
    Handle<Text> _label;
};

// Shows a mark while the line is whole and a tap would bring the next.
class TapPrompt : public Component {
public:
    TapPrompt(Image& mark, Text& line, TypewriterTextLegacy& typewriter, Node& options)
        : _mark(mark), _line(line), _typewriter(typewriter), _options(options) {}

protected:
    void OnLateUpdate() override {
        // Options follow their line by a few frames, in which the mark must not flash.
        constexpr float Delay = 0.2f;
        const bool waits =
            !_line->text.empty() && !_typewriter->IsTyping() && !_options->IsActive() && !Screens::HasLeftOverlay();
        // Any break in the waiting starts the count again from zero. With frames of 0.1 seconds,
        // the mark appears on the second waiting frame.
        _waited = waits ? _waited + Time::RealDelta() : 0;
        _mark->GetNode().SetActive(_waited >= Delay);
    }

private:
    Handle<Image> _mark;
    Handle<Text> _line;
    Handle<TypewriterTextLegacy> _typewriter;
    Handle<Node> _options;
    float _waited = 0;
};

// Holds the tutorial back through the opening and the greetings, until a visitor waits for an answer.
class TutorialCue : public Component {
public:
    TutorialCue(GuideTopicAnchor& anchor, Node& options) : _anchor(anchor), _options(options) {
        // Switched off at once, so the tutorial cannot start by itself before the first late
        // update.
        anchor.automatic = false;
    }

protected:
    void OnLateUpdate() override {
        const NarrativeSystem* narrative = SystemManager::Instance().Narrative();
        // Worked out afresh each time, so the tutorial is held back again as soon as the answers
        // disappear.
        _anchor->automatic = _options->IsActive() && narrative && narrative->CanBrowseArchive();
    }

private:
    Handle<GuideTopicAnchor> _anchor;
    Handle<Node> _options;
};

// Gives three layouts for each of the two folders. The bare folder is also the beginning of every
// DW and FE address in it, so that entry stands after the two narrower ones.
std::vector<TalkPanel::PortraitLayout> PortraitLayouts() {
    std::vector<TalkPanel::PortraitLayout> layouts;
    for (const std::string folder : {"Art/Portraits/", "Portraits/"}) {
        // The dwarfs stand higher, so that all three faces show; Ferdia further right, for his spear.
        layouts.push_back({.addressPrefix = folder + "DW", .height = 780, .baseline = {110, -352}});
        layouts.push_back({.addressPrefix = folder + "FE", .baseline = Theme::PortraitBaseline + Vec2{56, 0}});
        layouts.push_back({.addressPrefix = folder, .baseline = Theme::PortraitBaseline});
    }
    return layouts;
}

DialogueHistoryItem& AddTranscriptRow(Node& list) {
    Text& label = AddLabel(list, "HistoryRow", {}, {}, {.color = Theme::DarkBrown, .alignment = Anchor::TopLeft});
    return label.GetNode().Add<DialogueHistoryItem>(label);
}

DialogueOptionItem& AddOption(Node& list) {
    Node& node = list.AddChild("Option");
    node.Add<Image>(OptionBackdrop);
    node.Add<LayoutGroup>(LayoutGroup::Direction::Vertical, 0, Insets::Symmetric(20, 10)).alignment = Anchor::Left;
    // A short answer still gets a full touch target, while the layout group lets a long one grow
    // with its label.
    node.Add<LayoutElement>().minHeight = Theme::TouchSize;
    Text& label = AddLabel(node, "Label", {}, {}, {.size = 30, .color = Theme::DarkBrown, .alignment = Anchor::Left});
    // Before the button, as everywhere: an answer that cannot be given yet sounds a refusal.
    node.Add<UiAudioFeedback>();
    return node.Add<DialogueOptionItem>(node.Add<Button>(), label);
}

TalkPanelRight& AddOptionList(Node& stage) {
    Node& node = stage.AddChild("TalkPanelRight", Theme::OptionList);
    Node& sheet = AddSurface(node, "OptionSheet", Placement::BottomStrip(200), Surface::Parchment).GetNode();
    ScrollView& list = AddScrollList(sheet, "Options", Placement::Stretch(Insets::All(28)), 8);
    // Starts hidden, because an active sheet would tell TapPrompt and TutorialCue that answers are
    // waiting.
    sheet.SetActive(false);
    // The two builders are passed as functions, so that options and rows can be made when there is
    // something to put in them.
    return node.Add<TalkPanelRight>(TalkPanelRight::View{sheet, list, AddOption, AddTranscriptRow});
}

Node& AddTranscript(Node& stage) {
    Node& sheet = AddSurface(stage, "Transcript", Theme::LeftColumn, Surface::Parchment).GetNode();
    AddLabel(sheet, "Title", Placement::TopStrip(56, 24), "今日记录",
             {.size = Theme::HeadingSize, .color = Theme::FadedBrown, .bold = true});
    AddPicture(sheet, "Divider", Placement::Anchored(Anchor::Top, {0, -80}, {400, 16}), "Art/UI/Divider").color =
        Theme::FadedBrown;
    // Returns the scrolling content and not the sheet, so that rows added later join the list
    // below the title.
    return *AddScrollList(sheet, "Lines", Placement::Stretch({40, 40, Theme::HeaderHeight + 4, 36}), 14).content;
}

void AddDialogueBox(Node& stage, Node& options, TalkPanel::View& view) {
    Node& box = AddSurface(stage, "DialogueBox", Theme::DialogueBox, Surface::Frame).GetNode();
    Text& line =
        AddScrollText(box, "Line", Placement::Stretch({48, 96, 40, 20}), {.size = 34, .alignment = Anchor::TopLeft})
            .label;
    // Lets the line grow as tall as its text, which gives the scroll area something to scroll.
    line.GetNode().Add<HeightFitter>();
    auto& typewriter = box.Add<TypewriterTextLegacy>(line);
    view.typewriterComponent = typewriter;
    Image& mark =
        AddPicture(box, "TapMark", Placement::Anchored(Anchor::BottomRight, {-48, 32}, {44, 32}), "Art/UI/TapMark");
    // Sits on the box and not on the mark, whose node it deactivates; there it would stop its own
    // updates and never bring the mark back.
    box.Add<TapPrompt>(mark, line, typewriter, options);

    Image& plate =
        AddSurface(box, "NamePlate", Placement::Anchored(Anchor::TopLeft, {32, 34}, {330, 64}), Surface::Plate);
    // Starts without a name, so ShownWithText keeps the plate hidden until one is set.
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
    view.portraitLayouts = PortraitLayouts();

    view.historyContainer = AddTranscript(stage);
    // The return type is spelled out because a lambda would otherwise deduce a plain Node and try
    // to copy it.
    view.historyRowTemplate = [](Node& list) -> Node& { return AddTranscriptRow(list).GetNode(); };
    view.talkPanelRight = AddOptionList(stage);
    // Found by the name given in AddOptionList, so the two must change together.
    Node& options = *stage.FindDescendant("OptionSheet");
    AddDialogueBox(stage, options, view);
    view.RightDisplayArea = view.talkPanelRight->GetNode();

    constexpr Vec2 IconSize{Theme::TouchSize, Theme::TouchSize};
    view.characterArchiveButton =
        AddIconButton(stage, "CharacterArchiveButton", Placement::At({-244, 384}, IconSize), "Archive");
    view.descriptionButton = AddIconButton(stage, "DescriptionButton", Placement::At({-244, 284}, IconSize), "History");
    GuideTopicAnchor& guide = GuideTopicAnchor::AddTo(
        stage, "talk", {options, "ActionPoint", view.characterArchiveButton->GetNode(), "DialogueBox"},
        Placement::At({-244, 184}, IconSize));
    stage.Add<TutorialCue>(guide, options);

    // Takes the same column as the transcript and comes after it among the stage's children.
    view.leftDisplayArea = stage.AddChild("LeftDisplayArea", Theme::LeftColumn);
    CharacterArchivePanel::Build(*view.leftDisplayArea);
    // The view is moved from here, so anything that reads it must come before this line.
    return root.Add<TalkPanel>(std::move(view));
}

} // namespace dungeon
