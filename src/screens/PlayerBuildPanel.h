#pragma once

#include "ui/DismissiblePanel.h"
#include "ui/HiddenVisuals.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
} // namespace engine

namespace dungeon {

// The player's own character. Opened with a callback while a choice is due, it has the player pick a type, or the
// thought for the phase, and then calls back; otherwise it shows the character's status.
class PlayerBuildPanel : public DismissiblePanel {
public:
    static constexpr int OptionCount = 3;

    struct Entry {
        std::string name;
        std::string subtitle;
        std::string description;
        std::string brief;
        std::string selected;
        std::string effect;

        template <class Visit>
        void Fields(Visit& visit) {
            visit("name", name);
            visit("subtitle", subtitle);
            visit("description", description);
            visit("brief", brief);
            visit("selected", selected);
            visit("effect", effect);
        }
    };

    struct Copy {
        std::string typeTitle, typeIntro, typeConfirmed;
        std::string thoughtTitle, thoughtIntro; // the run's first thought
        std::string phaseTitle, phaseIntro;     // the later ones
        std::vector<Entry> types;
        std::vector<Entry> thoughts;

        template <class Visit>
        void Fields(Visit& visit) {
            visit("typeTitle", typeTitle);
            visit("typeIntro", typeIntro);
            visit("typeConfirmed", typeConfirmed);
            visit("thoughtTitle", thoughtTitle);
            visit("thoughtIntro", thoughtIntro);
            visit("phaseTitle", phaseTitle);
            visit("phaseIntro", phaseIntro);
            visit("types", types);
            visit("thoughts", thoughts);
        }
    };

    using Options = std::array<engine::Handle<engine::Button>, OptionCount>;

    struct View {
        engine::Handle<engine::Node> choiceRoot, statusRoot;
        Options types, thoughts;
        std::array<engine::Handle<engine::Text>, OptionCount> typeValues; // may be absent
        engine::Handle<engine::Button> confirm, back;
        engine::Handle<engine::Button> keep, none; // may be absent
        engine::Handle<engine::Text> choiceTitle, intro, detailTitle, detail;
        engine::Handle<engine::Text> stats, mode, effect;
        engine::Handle<engine::ScrollView> detailScroll, effectScroll;
        engine::Handle<engine::Node> statusThoughtMark;
        // Every redraw hides these: their views show all that the player needs without them.
        engine::Handle<engine::Text> summary, readingHint, scope, progress;
        engine::Handle<engine::Image> progressFill;
    };

    static PlayerBuildPanel& Build(engine::Node& parent);
    explicit PlayerBuildPanel(View view);

    static bool IsShowing();
    static bool IsChoosing();
    // "Narrative/playerPresentation", read on first use. Throws when it is missing.
    static const Copy& Presentation();
    std::string CurrentGuideTopic() const;

    bool IsModal() const override { return true; }
    void OnInit() override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;
    void OnRefresh(const std::any& data) override;
    void OnDestroy() override;
    bool OnEscapePressed() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Options& ShownOptions() const { return _creating ? _view.types : _view.thoughts; }
    int Chosen() const { return _creating ? _aptitude : _thought; }
    // The option whose details show: the first until one is chosen.
    int ShownIndex() const { return std::clamp(Chosen(), 0, OptionCount - 1); }

    void Redraw();
    void RedrawChoice();
    void RedrawDetail();
    void LinkControls();
    void RedrawStatus();

    bool CanCommit() const;
    void Choose(int& choice, int index);
    void Confirm();
    void CommitThought(int thought);
    void Finish();

    View _view;
    std::function<void()> _created;
    int _aptitude = -1;
    int _thought = -1;
    bool _choosing = false;
    bool _creating = false;
    bool _committed = false;
    std::string _detailContent;
    HiddenVisuals _hiddenVisuals;
};

} // namespace dungeon
