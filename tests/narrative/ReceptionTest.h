#pragma once

#include "narrative/NarrativeSystem.h"
#include "support/GameTest.h"

namespace dungeon {
class PlacedItem;
class TalkPanel;
} // namespace dungeon

// The game on a story of two days, with a revenge on the evening between them, and a player at the talk screen.
class ReceptionTest : public GameTest {
protected:
    using Texts = std::vector<std::string>;

    static constexpr int Myth = 1;
    static constexpr int Ferdia = 2;
    static constexpr int Slime = 101;

    ReceptionTest();

    // From the title to the first visitor's menu, with one slime on the board.
    void ReachMenu();
    // From there through two refusals and the settlement to the line after the installment.
    void ReachEvening();

    void TapDialogue();
    // Taps lines away until the condition holds, or options are offered.
    void ReadUntil(const std::function<bool()>& condition);
    void ReadToOptions();
    // Reads up to the options, and taps the one that begins with the text.
    void Choose(const std::string& text);
    void AwaitDice();
    // Waits for the reveal, and confirms the check as if the die had shown that number.
    void ConfirmDice(int roll);
    void RefuseCommission();
    void RouteTo(const dungeon::PlacedItem& monster);
    void UseFromBackpack(int itemId);
    [[nodiscard]] bool Toasts(const std::string& text);

    static dungeon::TalkPanel& Talk();
    // What the dialogue box and the option buttons show.
    static std::string Line();
    static Texts Options();
    static std::string LabelOf(std::string_view nodeName);
    // The name of the portrait's picture; empty when none shows.
    static std::string Portrait();
    static Texts History();
    static dungeon::AdventurerRuntimeData& Adventurer(int id);
    static void Give(int itemId, int count = 1);
    static dungeon::PlacedItem& PlaceMonster(int monsterId);
    static dungeon::PlacedItem& FirstMonster();

    // The narrative part of the automatic save, as it is on the disk.
    static dungeon::NarrativeSaveData SavedStory();
    // Quits, changes the save, and starts the game again up to its title.
    void RewriteSave(const std::function<void(dungeon::RunState&)>& change);
};
