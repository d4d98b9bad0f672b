#pragma once

#include "core/CommissionEntry.h"
#include "core/MonsterInstance.h"
#include "core/SettlementData.h"
#include "narrative/DialogueData.h"
#include "narrative/NarrativeStage.h"
#include "narrative/RouteState.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace dungeon {

// One stack of the backpack, as saved.
struct InventorySlot {
    int id = 0;
    int count = 0;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("id", id);
        visit("count", count);
    }
};

// One monster on the board, as saved.
struct BoardSlot {
    std::string shape;
    std::string uid;
    bool evolved = false;
    std::string evolutionKind;
    int usedDay = -1;
    int x = 0;
    int y = 0;
    int rotation = 0;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("shape", shape);
        visit("uid", uid);
        visit("evolved", evolved);
        visit("evolutionKind", evolutionKind);
        visit("usedDay", usedDay);
        visit("x", x);
        visit("y", y);
        visit("rotation", rotation);
    }
};

// The narrative director's state, together with a snapshot of the backpack, the board and the open screens. The run
// record carries it as JSON text.
struct NarrativeSaveData {
    // Older revisions are migrated when they are loaded.
    static constexpr int CurrentVersion = 9;

    std::string storyState;
    std::string speaker;
    std::string stage = NarrativeStage::Playing;
    // The ending's kind, followed by ":" and an actor code when it has one.
    std::string ending;
    int uiVersion = 0;
    int endingCandidate = -1;
    std::string endingExpression;
    bool successionFailed = false;
    std::string portraitAddress;
    std::string endingPresentationPhase;
    std::string audioContext = "reception";
    std::string checkId;
    int lensDay = -1;
    int lensDailyUses = 0;
    std::vector<DialogueLine> history;
    // Absent in old saves, which have only `storedMonsters`.
    std::optional<std::vector<MonsterInstance>> storedInstances;
    // The frame on screen. The story is already past it, so it is served from here until it is answered.
    std::optional<DialogueData> frame;
    std::optional<SettlementData> settlement;
    std::set<int> settledDays;
    // Phases whose installment was asked for, whether or not the cash sufficed.
    std::set<int> paidPhases;
    std::map<int, int> lensUses; // always empty
    std::vector<CommissionEntry> normal;
    std::vector<CommissionEntry> special; // only in old saves
    // How a misled adventurer came back: 0 unhurt, 1 injured, 2 severely injured.
    std::map<int, int> returnStates;
    int activeRevengeActor = -1;
    std::map<int, int> revengeDue;
    std::vector<InventorySlot> inventory;
    std::vector<BoardSlot> board;
    std::vector<int> storedMonsters;
    // The adventurer at the counter, whose visit is still to be finished.
    int departingVisitor = -1;
    int currentVisitor = -1;
    int specialDetailId = 0; // always 0
    // The screen that the story waits for.
    std::string panel;
    std::shared_ptr<RouteState> pendingRoute;
    std::string routedScene;
    bool routedWrong = false;
    std::string topLeftPanel;
    // Counts the reads of the story. Record ids and check keys are made from it.
    int displaySerial = 0;
    int archiveActor = -1;
    int archiveTab = 0;
    bool archiveOpen = false;
    bool returningFromLens = false;
    std::set<std::string> displayed;
    std::set<std::string> registeredInfo;
    std::map<std::string, std::string> backgroundLevels;

    template <class Visit>
    void Fields(Visit& visit) {
        visit.NullWhenEmpty("storyState", storyState);
        visit.NullWhenEmpty("speaker", speaker);
        visit("stage", stage);
        visit("ending", ending);
        visit("uiVersion", uiVersion);
        visit("endingCandidate", endingCandidate);
        visit.NullWhenEmpty("endingExpression", endingExpression);
        visit("successionFailed", successionFailed);
        visit.NullWhenEmpty("portraitAddress", portraitAddress);
        visit.NullWhenEmpty("endingPresentationPhase", endingPresentationPhase);
        visit("audioContext", audioContext);
        visit.NullWhenEmpty("checkId", checkId);
        visit("lensDay", lensDay);
        visit("lensDailyUses", lensDailyUses);
        visit("history", history);
        visit("storedInstances", storedInstances);
        visit("frame", frame);
        visit("settlement", settlement);
        visit("settledDays", settledDays);
        visit("paidPhases", paidPhases);
        visit("lensUses", lensUses);
        visit("normal", normal);
        visit("special", special);
        visit("returnStates", returnStates);
        visit("activeRevengeActor", activeRevengeActor);
        visit("revengeDue", revengeDue);
        visit("inventory", inventory);
        visit("board", board);
        visit("storedMonsters", storedMonsters);
        visit("departingVisitor", departingVisitor);
        visit("currentVisitor", currentVisitor);
        visit("specialDetailId", specialDetailId);
        visit.NullWhenEmpty("panel", panel);
        visit("pendingRoute", pendingRoute);
        visit.NullWhenEmpty("routedScene", routedScene);
        visit("routedWrong", routedWrong);
        visit.NullWhenEmpty("topLeftPanel", topLeftPanel);
        visit("displaySerial", displaySerial);
        visit("archiveActor", archiveActor);
        visit("archiveTab", archiveTab);
        visit("archiveOpen", archiveOpen);
        visit("returningFromLens", returningFromLens);
        visit("displayed", displayed);
        visit("registeredInfo", registeredInfo);
        visit("backgroundLevels", backgroundLevels);
    }
};

} // namespace dungeon
