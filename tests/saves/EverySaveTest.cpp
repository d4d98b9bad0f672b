// A kill can only leave a save that was written, so every save of a run is examined for a step that is half done.
// The whole test takes all days (28 plays to the end) and continues from every save, which takes a while:
//   DAYS=28 CONTINUE_EVERY=1 build/save_tests --gtest_filter='*EverySaveTest.*'

#include "core/Ids.h"
#include "core/SaveAndLoadManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Record.h"
#include "playtest/Playthrough.h"
#include "saves/Holdings.h"
#include "saves/SavedGame.h"
#include "saves/Share.h"

#include <gmock/gmock.h>

#include <span>

using namespace dungeon;
using namespace engine;
using namespace playtest;
using namespace testing;

namespace {

// Only the uid counts as identity, so a monster that has evolved, moved or gone to rest between
// two saves is still the same one.
bool Owns(const Holdings& holdings, const Monster& monster) {
    return std::ranges::count(holdings.monsters, monster.uid, &Monster::uid) > 0;
}

// Two saves that follow each other. Whatever changes hands between them must do so on both sides.
class Step {
public:
    // The step keeps references, so both saves must outlive it.
    Step(const SavedGame& before, const SavedGame& after) : _before(before), _after(after) {}

    // The stage of the earlier save picks the rules, because what changed up to the later save
    // began in that stage.
    void Check() const {
        for (const Monster& monster : _has.monsters)
            EXPECT_EQ(std::ranges::count(_has.monsters, monster.uid, &Monster::uid), 1);
        if (_before.story.stage == NarrativeStage::Preparation)
            CheckTrade();
        else
            CheckBusiness();
        CheckDice();
        EXPECT_GE(_after.story.history.size(), _before.story.history.size());
    }

private:
    // Recomputes the cash from everything that changed hands. With 100 coins, a monster sold for
    // 30, one bought for 50 and two items bought at 10 each, the later save must hold 100 + 30 -
    // 50 - 20 = 60.
    void CheckTrade() const {
        const auto& items = Sight::Config().Items;
        int cash = _had.cash;
        int evolutions = 0;
        for (const Monster& monster : _had.monsters) {
            cash += Owns(_has, monster) ? 0 : items.at(monster.id).materialValue;
            // Takes away the monsters that had evolved before and are still owned. The loop below
            // counts every evolved one, so only those new to the later save remain in the sum.
            evolutions -= Owns(_has, monster) && monster.evolved;
        }
        for (const Monster& monster : _has.monsters) {
            cash -= Owns(_had, monster) ? 0 : items.at(monster.id).price;
            evolutions += monster.evolved;
        }
        for (const auto& [id, item] : items) {
            // An evolution uses up one residue, which is added back here. Going from 5 to 4 with
            // one evolution gives 4 - 5 + 1 = 0 bought, where the plain difference would look like
            // a loss.
            const int bought = _has.Count(id) - _had.Count(id) + (id == ItemIds::Residue ? evolutions : 0);
            EXPECT_GE(bought, 0) << item.name;
            cash -= bought * item.price;
        }
        EXPECT_EQ(_has.cash, cash);
    }

    // Equal numbers, every old uid still present and no uid twice (see Check) together mean that
    // exactly the same monsters are owned.
    void CheckBusiness() const {
        EXPECT_EQ(_has.monsters.size(), _had.monsters.size());
        for (const Monster& monster : _had.monsters)
            EXPECT_TRUE(Owns(_has, monster));

        const NarrativeSaveData& story = _after.story;
        // The income comes from the settlement in the earlier save, so it must have been written
        // down before it is paid. The same save that pays must also have left the settlement
        // stage, or continuing it could pay again.
        if (story.settledDays != _before.story.settledDays) {
            EXPECT_EQ(_has.cash, _had.cash + _before.story.settlement.value().totalIncome);
            EXPECT_NE(story.stage, NarrativeStage::Settlement);
        } else if (story.paidPhases != _before.story.paidPhases) {
            // An installment is taken whole or not at all: with 80 due, 100 coins become 20, but
            // 50 coins stay 50.
            const int due = _before.run.installmentPayment;
            EXPECT_EQ(_has.cash, _had.cash - (_had.cash >= due ? due : 0));
        } else if (story.storyState == _before.story.storyState) {
            EXPECT_EQ(_has.cash, _had.cash) << "Nothing but the story pays or charges.";
        }

        // A commission and the rest of the monster it uses must be in the same save. Otherwise a
        // game continued from it could send that monster out again.
        for (const CommissionEntry& entry : story.normal)
            EXPECT_THAT(_has.monsters,
                        Contains(AllOf(Field(&Monster::uid, entry.targetUid), Field(&Monster::resting, true))));
    }

    void CheckDice() const {
        const CheckPresentationPtr& was = _before.run.pendingDice;
        const CheckPresentationPtr& is = _after.run.pendingDice;
        // A check that has just appeared, gone away or given way to another has no counterpart to
        // compare with.
        if (!was || !is || was->key != is->key)
            return;
        const bool rerolled = is->rerolled && !was->rerolled;
        // The flag counts as 1 when subtracted, so the save that first shows the reroll must also
        // show exactly one coin less. While the same check is pending without a new reroll, the
        // coins must not change.
        EXPECT_EQ(_has.Count(ItemIds::Coin), _had.Count(ItemIds::Coin) - rerolled);
        EXPECT_TRUE(rerolled || is->roll == was->roll);
    }

    const SavedGame& _before;
    const SavedGame& _after;
    // Members are initialised in the order of their declaration, so the holdings must stay below
    // the references they are made from.
    Holdings _had = Holdings::Of(_before);
    Holdings _has = Holdings::Of(_after);
};

// How far a run has come, apart from the dice: a check that had not been thrown yet may come out differently.
std::string Progress(const SavedGame& save) {
    const RunState& run = save.run;
    Holdings holdings = Holdings::Of(save);
    // A charm spent on the pending check is counted as still owned: 2 charms, or 1 left and one
    // used, both read as 2. The roll itself is left out of the text for the same reason.
    holdings.items[ItemIds::Charm] += run.pendingDice && run.pendingDice->charmUsed;
    std::string text = fmt::format("day {} {}, {} points, check {}\n{}\n{}\n{}\n{}", run.currentDay, save.story.stage,
                                   run.actionPoint, run.pendingDice ? run.pendingDice->key : "none", holdings.Text(),
                                   save.story.storyState, ToJson(save.story.normal), ToJson(run.player));
    for (const auto& [id, adventurer] : run.adventurers)
        text += fmt::format("\n{} {} {} {}", ToJson(adventurer.currentSevenStats), adventurer.validInfo.size(),
                            adventurer.severeInjuryDelay, adventurer.isDead);
    return text;
}

class EverySaveTest : public TestWithParam<const char*> {
protected:
    // Shows each save as it is written.
    void Play(const std::function<void(const std::string& text)>& examine) {
        const ScratchFolder folder;
        Playthrough game({.seed = static_cast<std::uint64_t>(Share("SEED", 1)),
                          .policy = GetParam(),
                          .untilDay = Share("DAYS", 4),
                          .dataDir = folder.Path()});
        const Files::Path file = SavedGame::FileIn(folder.Path());
        Tracked listener;
        // Reading the file at the signal, not after each move, also catches the saves in between
        // when one move writes several.
        SaveAndLoadManager::Changed().Connect(&listener, [&] {
            if (Files::Exists(file))
                examine(Files::ReadAll(file));
        });
        // Stops at the first failure, since later saves build on the faulty one.
        while (!HasFailure() && game.Move())
            if (Sight::InGameScene() && Files::Exists(file)) {
                // Whatever the running game shows must already be in the file, or a kill at this
                // point would lose it.
                EXPECT_EQ(Holdings::Of(SavedGame::In(folder.Path())).Text(), Holdings::Live().Text());
            }
        EXPECT_TRUE(game.Result().Passed()) << game.Result().stuckAt;
    }

    // Continues the save, touches nothing, and quits once the game has come to rest.
    static SavedGame ContinueAndWait(const std::string& text) {
        constexpr double RestingSeconds = 6;
        const ScratchFolder folder;
        Files::WriteAll(SavedGame::FileIn(folder.Path()), text);
        Playthrough game({.seed = 99, .dataDir = folder.Path()});
        game.Move();
        Fingers fingers(game.Backend());
        fingers.Wait(RestingSeconds);
        EXPECT_TRUE(Sight::InGameScene() && game.Result().Passed());
        // Quitting comes before the file is read, so the result includes what the game saves on
        // its way out.
        fingers.Send(Lifecycle::Quit);
        return SavedGame::In(folder.Path());
    }
};

TEST_P(EverySaveTest, NothingIsPaidWithoutBeingDeliveredOrThrownTwice) {
    std::optional<SavedGame> before;
    std::set<std::string> checks;
    int count = 0;
    Play([&](const std::string& text) {
        SavedGame after(text);
        SCOPED_TRACE(fmt::format("save {}, day {}, {}", ++count, after.run.currentDay, after.story.stage));
        if (before)
            Step(*before, after).Check();
        // A key seen before is fine only while the check stays pending from one save to the next;
        // if it returns after a gap, it was thrown twice. An earlier save must have put the key in
        // the set, so there is a save before this one.
        if (const auto& dice = after.run.pendingDice; dice && !checks.insert(dice->key).second) {
            EXPECT_TRUE(before->run.pendingDice && before->run.pendingDice->key == dice->key) << dice->key;
        }
        before = std::move(after);
    });
    // A run without a single check would pass without having tested the dice.
    EXPECT_THAT(checks, Not(IsEmpty()));
    fmt::print("{} saves, {} checks\n", count, checks.size());
}

// A step that is replayed or skipped leads somewhere that the uninterrupted run never was.
TEST_P(EverySaveTest, AContinuedGameComesToRestWhereTheUninterruptedOneDid) {
    // A continued game may go on by itself for a few saves before it waits for the player, so it
    // may match any save in this window.
    constexpr std::size_t MostSavesInAStep = 6;
    const auto stride = static_cast<std::size_t>(Share("CONTINUE_EVERY", 97));
    const ScratchFolder kept;
    std::vector<std::string> progress;
    Play([&](const std::string& text) {
        // The size is the index of the save being examined, so this must come before the push.
        // With a stride of 97, saves 0, 97, 194 and so on are kept.
        if (progress.size() % stride == 0)
            Files::WriteAll(kept.Path() / std::to_string(progress.size()), text);
        progress.push_back(Progress(SavedGame(text)));
    });

    for (std::size_t index = 0; index < progress.size(); index += stride) {
        const std::string text = Files::ReadAll(kept.Path() / std::to_string(index));
        const SavedGame continued = ContinueAndWait(text);
        // Near the end the window shrinks: with 100 saves, index 97 has only 3 ahead.
        const auto ahead = std::span(progress).subspan(index, std::min(MostSavesInAStep, progress.size() - index));
        // The comparison inside is bound to fail here; it is made so that the message shows both
        // texts.
        if (std::ranges::count(ahead, Progress(continued)) == 0) {
            EXPECT_EQ(Progress(continued), ahead.front()) << "save " << index;
        }
        std::set<std::string> lines;
        for (const DialogueLine& line : continued.story.history)
            EXPECT_TRUE(lines.insert(line.recordId).second) << "save " << index << " repeats " << line.content;
        const CheckPresentationPtr thrown = SavedGame(text).run.pendingDice;
        // A check that was thrown but not yet confirmed must come back with the same roll, so that
        // quitting cannot buy another throw.
        if (const auto& shown = continued.run.pendingDice; thrown && !thrown->confirmed) {
            EXPECT_TRUE(shown && shown->roll == thrown->roll && shown->rerolled == thrown->rerolled)
                << "save " << index;
        }
    }
    // Rounds up, because save 0 is always continued: 100 saves at a stride of 97 give 196 / 97 =
    // 2.
    fmt::print("continued {} of {} saves\n", (progress.size() + stride - 1) / stride, progress.size());
}

INSTANTIATE_TEST_SUITE_P(, EverySaveTest, Values("careful", "reckless"), [](const auto& info) { return info.param; });

} // namespace
