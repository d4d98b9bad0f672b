/*
 * Starts or restores the narrated run, and gathers its state again for saving. Init builds the
 * runtime and either begins a new story or loads the story state from the run's record. Boot comes
 * later and runs once: it fills the backpack, the board and the storage, then opens the screen
 * that fits the stage. Capture goes the other way, collecting the world, the screens and the story
 * into _save and writing that into the run as JSON. Between Init and Boot, _restoring marks a
 * loaded save whose world is not yet rebuilt, and _loadFailed one that could not be loaded.
 */
#include "audio/AudioManager.h"
#include "board/BackpackBoard.h"
#include "board/DecomposePanel.h"
#include "board/ItemData.h"
#include "board/ItemView.h"
#include "board/ShapeDatabase.h"
#include "board/StageController.h"
#include "core/ConfigDatabase.h"
#include "core/DailyCommissionSystem.h"
#include "core/Events.h"
#include "core/Ids.h"
#include "core/InventoryModel.h"
#include "core/MonsterStorageModel.h"
#include "core/RunState.h"
#include "core/RunStateManager.h"
#include "core/SaveAndLoadManager.h"
#include "core/SystemManager.h"
#include "core/VisitSystem.h"
#include "engine/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Record.h"
#include "engine/storage/Resources.h"
#include "narrative/DialogueHistoryModel.h"
#include "narrative/NarrativeRuntime.h"
#include "narrative/NarrativeSystem.h"
#include "narrative/SaveConsistency.h"
#include "narrative/Screens.h"
#include "screens/CharacterArchivePanel.h"
#include "screens/DailySettlementPanel.h"
#include "screens/EvolutionPanel.h"
#include "screens/TalkPanel.h"
#include "ui/PresentationEffects.h"
#include "ui/SessionNavigation.h"
#include "ui/ToastManager.h"

#include <fmt/core.h>

namespace dungeon {

using namespace engine;

namespace {

constexpr const char* BackupKey = "run_state_before_story27";
constexpr const char* UnreadableSave = "存档无法恢复，原存档已保留";
// Boot writes this to the run's record. It is separate from NarrativeSaveData::CurrentVersion,
// which numbers the narrative part.
constexpr int BootedSaveVersion = 10;

// Replaces the whole content of the backpack. Stacks whose item id is not in the config are passed
// over.
void FillBackpack(const std::vector<InventorySlot>& stacks, const ConfigDatabase& config) {
    InventoryModel* backpack = InventoryModel::Instance();
    if (!backpack)
        return;
    backpack->Clear();
    for (const InventorySlot& stack : stacks)
        if (const ItemConfig* item = config.Items.Find(stack.id))
            backpack->AddItem(*item, stack.count);
}

// The exchange empties the run's own table as its items move, so they are not held in two places.
void MoveItemsIntoBackpack(RunState& run, const ConfigDatabase& config) {
    std::vector<InventorySlot> stacks;
    for (const auto& [id, count] : std::exchange(run.itemInventory, {}))
        stacks.push_back({id, count});
    FillBackpack(stacks, config);
}

// Keeps one entry per filled slot, in slot order, so two stacks of the same item stay two entries.
std::vector<InventorySlot> BackpackSnapshot() {
    std::vector<InventorySlot> stacks;
    InventoryModel* backpack = InventoryModel::Instance();
    for (int index = 0; backpack && index < backpack->Capacity(); ++index)
        if (const ItemStack* slot = backpack->GetSlot(index); !slot->IsEmpty())
            stacks.push_back({slot->data->id, slot->quantity});
    return stacks;
}

// The entries are filled by position, so their order must follow the members of BoardSlot. Views
// without an item or a definition are left out.
std::vector<BoardSlot> BoardSnapshot() {
    std::vector<BoardSlot> slots;
    const BackpackBoard* board = BackpackBoard::Instance();
    if (!board)
        return slots;
    for (const ItemView* view : board->Items())
        if (const PlacedItem* monster = view->Item(); monster && monster->Def)
            slots.push_back({monster->Def->Id, monster->Uid, monster->Evolved, monster->EvolutionKind, monster->UsedDay,
                             monster->Origin.x, monster->Origin.y, monster->Rotation});
    return slots;
}

// A monster in the decompose slot is on no cell and in no storage; it is saved as stored.
void KeepDecomposeCandidate(std::vector<MonsterInstance>& stored, const std::vector<BoardSlot>& board) {
    const DecomposePanel* decompose = Screens::Find<DecomposePanel>();
    const PlacedItem* monster = decompose ? decompose->PendingItem() : nullptr;
    // The uid is looked up in both lists, so a monster that is already saved as stored or placed
    // is not saved twice.
    if (!monster || !monster->MonsterId() || std::ranges::count(stored, monster->Uid, &MonsterInstance::uid) ||
        std::ranges::count(board, monster->Uid, &BoardSlot::uid))
        return;

    MonsterInstance& instance = stored.emplace_back();
    instance.monsterId = *monster->MonsterId();
    instance.uid = monster->Uid;
    instance.evolved = monster->Evolved;
    instance.usedDay = monster->UsedDay;
    instance.evolutionKind = monster->EvolutionKind;
}

} // namespace

// Without the story text no runtime is made, and Boot and Capture then do nothing. The rules reach
// the config before a save is loaded, because the consistency check is given that config.
void NarrativeSystem::Init() {
    DialogueHistoryModel::Initialize();
    const std::optional<std::string> story = Resources::LoadText("Narrative/story27");
    if (!story)
        return;

    _rules = FromJson<Rules>(RequireResource("Narrative/rules"));
    CreateRuntime(*story);
    ApplyRulesToConfig();

    if (IsBlank(Run().narrativeSave)) {
        StartNewStory();
        return;
    }
    try {
        LoadSavedStory();
    } catch (const std::exception& error) {
        Log::Error("[27天剧情] {}：{}", UnreadableSave, error.what());
        // The error is only noted here. Boot later leaves for the title, and until then Capture
        // throws rather than replace the record.
        _loadFailed = true;
    }
}

void NarrativeSystem::CreateRuntime(const std::string& story) {
    _runtime = std::make_unique<NarrativeRuntime>(story);
    _runtime->OnAction = std::bind_front(&NarrativeSystem::HandleAction, this);
    _runtime->OnCheck = std::bind_front(&NarrativeSystem::Check, this);
    // Once an action moves the stage away from Playing, the current read ends after that step.
    _runtime->ShouldPause = [this] { return Stage() != NarrativeStage::Playing; };
    _runtime->OnError = [](const std::string& message, story::ErrorType type) {
        const std::string text = "[27天剧情] " + message;
        if (type != story::ErrorType::Warning)
            throw std::runtime_error(text);
        Log::Write(Log::Level::Warning, text);
    };
}

void NarrativeSystem::ApplyRulesToConfig() {
    ConfigDatabase& config = *_systems.Config();
    // An unknown actor code becomes -1 and is passed over if the table has no such row.
    for (const auto& [actor, introduction] : _rules.introductions)
        if (AdventurerConfig* adventurer = config.Adventurers.Find(ActorIds.ValueOr(actor, -1)))
            adventurer->briefStory = introduction;
    ApplySceneContracts(_rules, config);
}

void ApplySceneContracts(const NarrativeRules& rules, ConfigDatabase& config) {
    // Each row is assigned whole, so nothing of an earlier row with that id remains. If two scenes
    // share a contractId, the later one wins.
    for (const SceneRule& scene : rules.scenes)
        config.Contracts[scene.contractId] = {.id = scene.contractId,
                                              .name = scene.commissionName,
                                              .description = scene.description,
                                              .targetMonsterId = scene.targetMonsterId,
                                              .targetMonsterType = scene.targetMonsterType,
                                              .reward = scene.reward};
}

// Begins at day 0, phase 1. A run that is already past day 0 is backed up and replaced first; a
// backup that exists is kept, not overwritten.
void NarrativeSystem::StartNewStory() {
    DialogueHistoryModel::Instance()->Clear();
    if (Run().currentDay > 0) {
        // The run began without the story and cannot join it halfway.
        if (!SaveAndLoadManager::Exists(BackupKey))
            SaveAndLoadManager::Save(BackupKey, Run());
        RunStateManager::Instance().NewRun();
    }
    Run().currentDay = 0;
    Run().currentPhase = 1;
    PresentationEffects::PrepareOpening();

    for (const auto& [actor, values] : _rules.initialStats) {
        AdventurerRuntimeData* adventurer = TryActor(actor);
        if (!adventurer)
            continue;
        // Values are matched to AllSevenDimensions by position, so a short list cannot be used.
        // Values after the seventh are ignored, and actors that are not found are skipped before
        // this test.
        if (values.size() < AllSevenDimensions.size())
            throw std::runtime_error(fmt::format("Narrative/rules 的 initialStats 中 {} 不足七项。", actor));
        for (std::size_t index = 0; index < AllSevenDimensions.size(); ++index)
            adventurer->currentSevenStats[AllSevenDimensions[index]] = values[index];
    }
}

// The order matters: the save is migrated before it is checked, and the check reads the story
// state loaded above. _restoring is set last, so a throw on the way leaves it false.
void NarrativeSystem::LoadSavedStory() {
    _save = FromJson<SaveData>(Run().narrativeSave);
    _runtime->Story().LoadState(_save.storyState);
    _runtime->Speaker = _save.speaker.empty() ? Narrator : _save.speaker;
    DialogueHistoryModel::Instance()->Restore(_save.history);
    MigrateSave();
    RequireConsistentSave(Run(), _save, _runtime->Story(), *_systems.Config(), _rules);
    RestoreCommissions();
    _restoring = true;
}

// Refills the commissions from the normal ones alone; those in _save.special are not added.
void NarrativeSystem::RestoreCommissions() {
    DailyCommissionSystem& commissions = *_systems.DailyCommission();
    commissions.Clear();
    for (const CommissionEntry& entry : _save.normal)
        commissions.AddNormal(entry);
}

void NarrativeSystem::Boot() try {
    // _booted is set only if there is a runtime, and a second call returns here.
    if (!_runtime || std::exchange(_booted, true))
        return;
    if (_loadFailed) {
        LeaveUnreadableSave();
        return;
    }

    RunState& run = Run();
    if (AudioManager* audio = AudioManager::Instance())
        audio->ClearTransient();
    if (run.pendingDice)
        run.pendingDice->audioPresented = true;
    run.saveVersion = BootedSaveVersion;
    // An evolution kind means nothing without the monster it belongs to.
    if (run.pendingEvolutionUid.empty())
        run.pendingEvolutionKind.clear();
    Time::SetScale(1);

    // A loaded save brings its own backpack, board and storage. A new story has only the items in
    // the run's table.
    if (_restoring)
        RestoreWorld();
    else
        MoveItemsIntoBackpack(run, *_systems.Config());
    // Capture looks at BusinessWorldReady, so this must come after the world is filled. Marked
    // earlier, a save could record a half-filled board or storage.
    run.MarkBusinessWorldReady();
    run.EnsureBusinessDay();

    ShowBootScreen();
    TopBarRefreshEvent::Trigger();
    RefreshAudioContext();
    PresentationEffects::RevealOpening();
    // Cleared only after the screens are open. Until then Capture skips CaptureScreens and keeps
    // the screen state that was loaded.
    _restoring = false;
} catch (...) {
    LeaveUnreadableSave();
    throw;
}

// For a run that cannot go on. Nothing is saved on the way out, so the last whole step stays on the disk, where it is
// no longer offered.
void NarrativeSystem::LeaveUnreadableSave() {
    // A scene change already under way is left to finish, so a second call neither connects nor
    // loads again.
    if (SessionNavigation::IsLeavingScene())
        return;
    SaveAndLoadManager::Refuse(SaveAndLoadManager::AutomaticKey, UnreadableSave);
    // Toasts do not survive the scene change, so this one waits for the title.
    Scenes::Loaded().Connect(this, [this] {
        Scenes::Loaded().Disconnect(this);
        ToastManager::ShowFeedback(UnreadableSave);
    });
    SessionNavigation::PrepareSceneChange();
    Scenes::Load(SessionNavigation::TitleScene);
}

// Preparation is tested before the settlement, and every other stage goes to the reception. A
// pending evolution reopens its panel only during preparation.
void NarrativeSystem::ShowBootScreen() {
    if (IsPreparing()) {
        if (TalkPanel* talk = Screens::Find<TalkPanel>())
            talk->PrepareBusinessDay();
        CloseTalk();
        if (!Run().pendingEvolutionUid.empty())
            Screens::Open<EvolutionPanel>(Run().pendingEvolutionUid);
    } else if (Stage() == NarrativeStage::Settlement) {
        Screens::Open<DailySettlementPanel>(_save.settlement.value_or(SettlementData()));
    } else {
        StartReception();
    }
}

// Rebuilds the world from _save. The board comes first because it decides which monsters must go
// to storage instead.
void NarrativeSystem::RestoreWorld() {
    FillBackpack(_save.inventory, *_systems.Config());
    const std::vector<BoardSlot> misfits = RestoreBoard();

    MonsterStorageModel& storage = MonsterStorageModel::Instance();
    storage.Clear();
    // An old save has only monster ids, so its monsters are added without a saved uid, evolution
    // or day of use.
    if (_save.storedInstances) {
        for (const MonsterInstance& monster : *_save.storedInstances)
            storage.Add(monster.monsterId, monster.uid, monster.evolved, monster.usedDay, monster.evolutionKind);
    } else {
        for (int monsterId : _save.storedMonsters)
            storage.Add(monsterId);
    }
    // These are added after the storage is refilled, since Clear would have removed them. The
    // shape doubles as the monster id: "12" is stored as monster 12 with its uid and evolution
    // kept, while a shape that is not a number is dropped.
    for (const BoardSlot& slot : misfits)
        if (const std::optional<int> monsterId = ParseInt(slot.shape))
            storage.Add(*monsterId, slot.uid, slot.evolved, slot.usedDay, slot.evolutionKind);

    BackpackChanged::Trigger();
    if (_save.currentVisitor > 0)
        _systems.VisitSystem()->SelectNarrativeVisitor(_save.currentVisitor);
}

// Returns the monsters that no longer fit where they stood.
std::vector<BoardSlot> NarrativeSystem::RestoreBoard() {
    BackpackBoard* board = BackpackBoard::Instance();
    const std::shared_ptr<const ShapeDatabase> shapes = _systems.Config()->ShapeDb;
    // With no board or shapes to place them on, all saved monsters count as misfits, and
    // RestoreWorld tries to store them.
    if (!board || !shapes)
        return _save.board;

    // The stage is applied and the old views are discarded before CanPlace is asked, so the saved
    // places are tested against the restored layout.
    for (StageController* controller : Scenes::FindAll<StageController>())
        controller->ApplyStage(StageToRestore());
    for (ItemView* view : board->Items())
        view->Discard();

    std::vector<BoardSlot> misfits;
    for (const BoardSlot& slot : _save.board) {
        const ShapePtr shape = shapes->Get(slot.shape);
        // An unknown shape is dropped altogether; it does not become a misfit.
        if (!shape)
            continue;
        const Vec2i origin{slot.x, slot.y};
        if (!board->CanPlace(*shape, origin, slot.rotation)) {
            misfits.push_back(slot);
            continue;
        }
        ItemView& view = ItemView::Create(board->ItemsRoot(), "RestoredMonster");
        view.Init(shape, board, slot.rotation, origin);
        view.SetInstanceState(slot.uid, slot.evolved, slot.usedDay, slot.evolutionKind);
    }
    return misfits;
}

// Paying a phase's installment lays out the next phase's tiles, before the calendar gets there.
int NarrativeSystem::StageToRestore() const {
    const int phase = Run().currentPhase;
    // paidPhases also holds installments that the cash did not cover, so fee_failed has to be
    // asked as well. With LastPhase above 2, phase 2 gives 3 once paid, but stays 2 if unpaid or
    // failed. LastPhase itself has no next stage.
    const bool paid = _save.paidPhases.contains(phase) && !_runtime->Get("fee_failed").AsBool();
    return paid && phase >= 1 && phase < LastPhase ? phase + 1 : phase;
}

void NarrativeSystem::Save() {
    // Whoever reads the story saves once the step is whole.
    if (_reading)
        return;
    // Only a FileError ends in a toast and lets play go on. Other exceptions pass to the caller.
    try {
        RunStateManager::Instance().Save();
    } catch (const FileError& error) {
        Log::Error("[27天剧情] 自动保存失败：{}", error.what());
        ToastManager::ShowFeedback("保存失败，请稍后重试");
    }
}

// Brings _save up to date and writes it into the run's record; putting that on the disk is left to
// the caller. While a loaded save awaits its world, only the story, the history, the speaker and
// the commissions are refreshed.
void NarrativeSystem::Capture() {
    if (!_runtime)
        return;
    if (_loadFailed)
        throw std::runtime_error(UnreadableSave);
    // Until the boot has filled them, the board, the storage and the backpack are not this run's. A new story has
    // nothing to save before then, and a loaded one keeps what it loaded.
    const bool worldReady = Run().BusinessWorldReady;
    if (!worldReady && !_restoring)
        return;

    // The panel hands over its displayed lines first, because the history is copied further down.
    if (TalkPanel* talk = Screens::Find<TalkPanel>())
        talk->CaptureDisplayedHistory();
    if (worldReady)
        CaptureWorld();
    if (!_restoring)
        CaptureScreens();

    _save.history = DialogueHistoryModel::Instance()->Lines();
    _save.storyState = _runtime->Story().SaveState();
    _save.speaker = _runtime->Speaker;
    _save.normal = _systems.DailyCommission()->NormalCommissions();
    _save.special.clear();
    _save.lensUses.clear();
    _save.specialDetailId = 0;
    Run().narrativeSave = ToJson(_save);
}

void NarrativeSystem::CaptureScreens() {
    const UIManager* manager = UIManager::Instance();
    _save.topLeftPanel = manager ? manager->CurrentLeftPanelName() : std::string();

    // Without an archive panel it is saved as closed, and the last actor and tab stay as they
    // were.
    const CharacterArchivePanel* archive = Screens::Find<CharacterArchivePanel>();
    _save.archiveOpen = archive && archive->IsOpen();
    if (archive) {
        _save.archiveActor = archive->CurrentActor();
        _save.archiveTab = archive->CurrentTab();
    }
}

void NarrativeSystem::CaptureWorld() {
    // A placement in progress is ended before the snapshots, so that no monster is recorded in
    // mid-move.
    if (BackpackBoard* board = BackpackBoard::Instance())
        board->CancelPlacement();

    _save.currentVisitor = _systems.VisitSystem()->CurrentVisitorId();
    _save.inventory = BackpackSnapshot();
    _save.board = BoardSnapshot();
    _save.storedInstances = MonsterStorageModel::Instance().Items();
    _save.storedMonsters.clear();
    for (const MonsterInstance& monster : *_save.storedInstances)
        _save.storedMonsters.push_back(monster.monsterId);
    // Must come last: it compares uids with both the stored and the placed monsters. The candidate
    // joins storedInstances, the list that RestoreWorld prefers.
    KeepDecomposeCandidate(*_save.storedInstances, _save.board);
}

} // namespace dungeon
