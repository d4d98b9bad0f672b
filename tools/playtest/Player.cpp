/*
 * Makes one move at a time: Move looks at which screen is in front and hands it to the matching
 * handler. The handlers ask the Policy what to do and carry it out through the Hand and the
 * Errands. Many of them only step a frame when their screen is not ready, and count on Move being
 * called again. Little is carried over between moves, so the player can pick up from whatever
 * screen it finds. The tour is an extra that joins in at fixed points when there is one.
 */
#include "playtest/Player.h"

#include "board/PreparationPanel.h"
#include "core/DailyCommissionSystem.h"
#include "core/SystemManager.h"
#include "engine/Application.h"
#include "narrative/NarrativeSystem.h"
#include "playtest/Camera.h"
#include "playtest/Transcript.h"
#include "screens/BackpackPanel.h"
#include "screens/CommissionPanel.h"
#include "screens/DailySettlementPanel.h"
#include "screens/DescriptionPanel.h"
#include "screens/DialogueOptionItem.h"
#include "screens/DiceCheckPanel.h"
#include "screens/EndingCredits.h"
#include "screens/EndingPresentationPanel.h"
#include "screens/PlayerBuildPanel.h"
#include "screens/RouteSelectionPanel.h"
#include "screens/TalkPanel.h"
#include "ui/UIManager.h"

#include "engine/widgets/Control.h"

#include <fmt/format.h>

namespace playtest {

using namespace dungeon;
using namespace engine;

namespace {

// Looks once and does not wait, unlike Hand::Tap, which throws when its patience runs out. It
// suits buttons that may rightly be missing.
bool CanTouch(Node& screen, std::string_view name) {
    const Node* node = Sight::Find(screen, name);
    return node && Hand::Reach(*node);
}

} // namespace

Player::Player(Fingers& fingers, Camera& camera, Transcript& transcript, Policy& policy)
    : _fingers(fingers), _transcript(transcript), _policy(policy), _hand(fingers, camera), _errands(_hand, transcript) {
    // Pictures are the reason for the tour, so without a camera it stays empty and its calls are
    // skipped.
    if (camera.IsOn())
        _tour.emplace(_hand, _errands);
}

void Player::Settle() {
    _hand.Settle();
    if (_tour)
        _tour->Help();
}

void Player::Move() {
    static const std::map<std::string, void (Player::*)(Node&)> Handlers{
        {Front::Title, &Player::OnTitle},
        {Front::Question, &Player::OnQuestion},
        {ClassName<PlayerBuildPanel>(), &Player::OnPlayerBuild},
        {ClassName<PreparationPanel>(), &Player::OnPreparation},
        {ClassName<TalkPanel>(), &Player::OnTalk},
        {ClassName<BackpackPanel>(), &Player::OnBackpack},
        {ClassName<DiceCheckPanel>(), &Player::OnDice},
        {ClassName<CommissionPanel>(), &Player::OnCommission},
        {ClassName<RouteSelectionPanel>(), &Player::OnRoute},
        {ClassName<DescriptionPanel>(), &Player::OnDetails},
        {ClassName<DailySettlementPanel>(), &Player::OnSettlement},
        {ClassName<EndingPresentationPanel>(), &Player::OnEnding},
        {ClassName<EndingCredits>(), &Player::OnCredits},
    };

    const Front front = Sight::InFront();
    // A screen without a handler is left with the Back key. With nothing in front, a frame goes
    // by.
    if (const auto handler = Handlers.find(front.name); handler != Handlers.end())
        std::invoke(handler->second, this, *front.node);
    else if (front.node)
        _hand.PressBack();
    else
        _fingers.Step();
}

bool Player::IsPreparing() {
    const Front front = Sight::InFront();
    if (front.name != ClassName<PreparationPanel>() || !CanTouch(*front.node, "StartReception"))
        return false;
    // Without a story the screen also shows through the fades between two days, when nobody is waiting.
    return Sight::Story() ? Sight::Story()->IsPreparing() : Sight::VisitorId() > 0;
}

// For buttons that turn up late: the frame passes, and the next move looks again.
void Player::TapOrWait(Node& screen, std::string_view name) {
    if (CanTouch(screen, name))
        _hand.Tap(name);
    else
        _fingers.Step();
}

void Player::OnTitle(Node& screen) {
    // The title comes up both at the start and after the credits; only the flag set by OnCredits
    // tells the two apart.
    if (_sawCredits) {
        if (_tour)
            _tour->Gallery();
        _finished = true;
        return;
    }
    if (_tour)
        _tour->Title();
    // Settled before the look at ContinueGame, since a cue in the way could make the button seem
    // missing and start a new game.
    _hand.Settle();
    _hand.Tap(CanTouch(screen, "ContinueGame") ? "ContinueGame" : "NewGame");
    // There was an automatic save, but none that could be continued.
    if (Sight::InFront().name == Front::Question)
        _hand.Tap("Accept");
}

// Declines questions that Move comes upon. The one that may follow the title is accepted in
// OnTitle, before Move can see it.
void Player::OnQuestion(Node&) {
    _hand.Tap("Cancel");
}

void Player::OnPlayerBuild(Node&) {
    // When there is nothing to choose, the panel is only being viewed and is left again.
    if (!PlayerBuildPanel::IsChoosing()) {
        _hand.Tap("PlayerBack");
        return;
    }
    // The type is chosen first. Once the player is created, the same panel asks for the thought.
    const char* kind = Sight::Run().player.created ? "Thought" : "Type";
    _hand.Tap(fmt::format("{}{}", kind, _policy.Pick(PlayerBuildPanel::OptionCount)));
    _hand.Tap("ConfirmChoice");
}

void Player::OnPreparation(Node&) {
    if (!IsPreparing()) {
        _fingers.Step();
        return;
    }
    _policy.Prepare(_errands);
    if (_tour)
        _tour->Preparation();
    // The policy's errands and the tour may leave screens open over the start button.
    _errands.CloseScreens();
    _hand.Tap("StartReception");
}

void Player::OnTalk(Node& screen) {
    // Both lists leave out unusable buttons, so an index into one fits the other. If the second of
    // three options is unusable and the policy answers 1, the third button is tapped.
    std::vector<DialogueOption> options;
    std::vector<Handle<DialogueOptionItem>> buttons;
    for (const auto& [button, option] : screen.GetInChildren<TalkPanelRight>()->ShownOptions())
        if (button->GetNode().Get<Button>()->IsUsable()) {
            options.push_back(option);
            buttons.push_back(button);
        }
    // Without a usable option there is only text to tap through, or a moment in which the screen
    // takes no touch.
    if (options.empty()) {
        if (const auto point = Hand::Reach(screen))
            _hand.TapAt(*point);
        else
            _fingers.Step();
        return;
    }
    // Done before the choice, as tapping an option would leave the reception.
    if (_tour && options.front().callbackKey == DialogueOption::OpenCommissionKey)
        _tour->Reception();
    _hand.Tap(*buttons[_policy.Choose(options)]);
}

void Player::OnBackpack(Node& screen) {
    const auto& backpack = *screen.Get<BackpackPanel>();
    // Items are used only when the backpack was opened for that and a story is running; otherwise
    // it is just closed.
    if (const auto item = _policy.ItemToUse(); item && Sight::Story() && backpack.IsFunctionContext()) {
        _errands.TapBackpackItem(*item);
        _hand.Tap("Use");
    }
    // The game may have refused the item.
    if (backpack.IsOpen())
        _hand.Tap("CloseButton");
}

void Player::OnDice(Node& screen) {
    // The result is not noted or judged until the roll has been revealed.
    if (screen.Get<DiceCheckPanel>()->IsRevealing()) {
        _fingers.Step();
        return;
    }
    CheckPresentation check = *Sight::Run().pendingDice;
    const bool success = check.Result().Success;
    // The modifier is written with its sign: a roll of 12 with a modifier of 3 reads 12+3.
    _transcript.Note(fmt::format("{}：{}{:+}，目标{}，{}", check.title, check.roll, check.modifier, check.target,
                                 success ? "成功" : "失败"));
    // The policy is asked last, so only when the check failed and the coin can be tapped.
    _hand.Tap(!success && CanTouch(screen, "CoinButton") && _policy.WantsReroll(check) ? "CoinButton"
                                                                                       : "ContinueButton");
}

void Player::OnCommission(Node& screen) {
    // Accepts only if the policy can already name a monster for the job. OnRoute asks it again
    // once the route is to be chosen.
    const Job job{Sight::VisitorId(), screen.Get<CommissionPanel>()->ContractId()};
    _hand.Tap(_policy.Route(job) ? "AcceptCommission" : "CloseButton");
}

void Player::OnRoute(Node& screen) {
    const RouteState& route = *screen.Get<RouteSelectionPanel>()->State();
    // Should the policy find no monster after all, the way leads back to the commission.
    const std::optional<Monster> monster = _policy.Route({route.adventurerId, route.contractId});
    if (!monster) {
        _hand.Tap("ReturnToCommission");
        return;
    }
    // Touching the monster only opens its description. The route is confirmed by OnDetails, in a
    // later move.
    _hand.TapAt(Errands::PointOn(monster->uid));
    _hand.Await(ClassName<DescriptionPanel>());
    _transcript.Note("指路：" + Sight::Config().Monsters.at(monster->id).name);
}

void Player::OnDetails(Node& screen) {
    _hand.Tap(screen.Get<DescriptionPanel>()->IsRouteContext() ? "ConfirmRoute" : "CloseDetails");
}

void Player::OnSettlement(Node&) {
    // Noted before the tap, while the settlement is still in front.
    for (const std::string& note : SystemManager::Instance().DailyCommission()->ResultNotes())
        _transcript.Note(note);
    _hand.Tap("CompleteSettlement");
}

void Player::OnEnding(Node& screen) {
    const std::string& stage = Sight::Story()->Stage();
    // The ending runs through several stages on the same panel, so the story's stage decides what
    // to touch, not the name of the screen.
    if (stage == NarrativeStage::EndingSelection) {
        const std::optional<int> heir = _policy.Heir();
        _hand.Tap(heir ? fmt::format("Candidate{}", *heir) : "Stay");
    } else if (stage == NarrativeStage::EndingConfirm) {
        ConfirmHeir();
    } else if (stage == NarrativeStage::EndingCG) {
        // This stage is moved on by a touch in the middle of the screen, not by a named button.
        _hand.TapAt(Screen::Size() / 2);
    } else {
        TapOrWait(screen, "RollCredits");
    }
}

void Player::ConfirmHeir() {
    const NarrativeSystem& story = *Sight::Story();
    const auto& ways = PlayerBuildState::AttributeKeys;
    // Picks the way with the highest chance for the chosen candidate; on a tie the first one wins.
    const auto best = std::ranges::max_element(
        ways, {}, [&](const char* way) { return story.AssessSuccession(story.EndingCandidate(), way).chance; });
    // These buttons count from 0, so the third way is Expression2.
    const std::string button = fmt::format("Expression{}", best - ways.begin());
    // Where that button cannot be touched, the successor is confirmed without choosing a way.
    if (CanTouch(*Sight::InFront().node, button))
        _hand.Tap(button);
    _transcript.Note("请" + story.AssessSuccession(story.EndingCandidate()).name + "接任");
    _hand.Tap("ConfirmSuccessor");
}

void Player::OnCredits(Node& screen) {
    // Set even while the button is not ready yet, so that the next title screen ends the play.
    _sawCredits = true;
    TapOrWait(screen, "ReturnToTitle");
}

} // namespace playtest
