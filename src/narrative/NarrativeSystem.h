#pragma once

#include "core/AdventurerRuntimeData.h"
#include "core/D20Service.h"
#include "engine/OrderedMap.h"
#include "engine/scene/Handle.h"
#include "narrative/NarrativeRules.h"
#include "narrative/NarrativeSaveData.h"
#include "narrative/PlayerNodeConfig.h"
#include "narrative/SuccessionAssessment.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dungeon {

class ActionTag;
class NarrativeRuntime;
class PlacedItem;
class SystemManager;
struct RunState;

// The director of the story. It reads the story frame by frame for the talk screen and carries out its actions and
// checks; whenever the story needs another screen, the stage says which. All that it knows is in its save record, so
// a run can be continued from any step. Without a story resource it stays disabled.
//
// Each group of members below is defined in the source file that its comment names.
class NarrativeSystem : public engine::Tracked {
public:
    using Rules = NarrativeRules;
    using SaveData = NarrativeSaveData;
    using SceneRule = dungeon::SceneRule;
    using InventorySlot = dungeon::InventorySlot;
    using BoardSlot = dungeon::BoardSlot;
    using PortraitCue = dungeon::PortraitCue;
    using PlayerNodeConfig = dungeon::PlayerNodeConfig;
    using PlayerChoiceRule = dungeon::PlayerChoiceRule;
    using PlayerCheckRule = dungeon::PlayerCheckRule;
    using PlayerCheckContext = dungeon::PlayerCheckContext;
    using SuccessionCondition = dungeon::SuccessionCondition;
    using SuccessionAssessment = dungeon::SuccessionAssessment;

    // The story's actor codes and their adventurer ids.
    static const engine::OrderedMap<std::string, int> ActorIds;

    explicit NarrativeSystem(SystemManager& systems);
    ~NarrativeSystem() override;

    // Queries (NarrativeSystem.cpp).
    bool Enabled() const { return _runtime != nullptr; }
    bool IsRestoring() const { return _restoring; }
    const std::string& Stage() const { return _save.stage; }
    bool IsPreparing() const { return Stage() == NarrativeStage::Preparation; }
    bool IsTerminal() const;
    bool CanBrowseArchive() const;
    const std::string& Ending() const { return _save.ending; }
    int EvolutionDelta() const { return _rules.evolutionDelta; }
    const Rules& LoadedRules() const { return _rules; }
    const SaveData& Saved() const { return _save; }
    // None while disabled.
    const NarrativeRuntime* Runtime() const { return _runtime.get(); }
    bool NeedsPlayerCreation() const;
    bool NeedsThoughtSelection() const;
    std::string RevengeWarning() const;
    bool HasFullBackground(int adventurerId) const;
    std::string RevealedSuccessionFocus(int adventurerId) const;
    // Empty when there is none.
    std::string GetPortraitAddress(int adventurerId) const;
    std::string Actor() const;
    const SceneRule* CurrentScene() const;
    int ItemCount(int itemId) const;
    int LensDailyUses() const;
    RunState& Run() const;
    // None for an unknown code, or an adventurer who is not in the run.
    AdventurerRuntimeData* TryActor(const std::string& actor) const;
    // Throws for an id without a code.
    static const std::string& ActorCode(int adventurerId);
    static std::string StatChinese(SevenDimension stat);
    static bool ModalClosedThisFrame();

    // Starting, restoring and saving (NarrativeSave.cpp).
    void Init();
    void Boot();
    // Writes the save record into the run. Throws when the loaded save could not be read, which keeps it on disk.
    void Capture();
    // A file error is reported to the player, and play goes on.
    void Save();

    // Frames, and the screens between them (NarrativeStages.cpp).
    void StartReception();
    // None when the stage waits for a screen, which PresentPause opens.
    std::optional<DialogueData> GetFrame();
    void PresentPause();
    // The key of the entrance cue that is due before the next frame, or an empty text.
    std::string ConsumeVisitorTransition();
    void Next();
    void RefreshAudioContext();
    void OpenEndingPresentation();
    void RestorePendingDice();

    // The player's answers and items (NarrativeChoices.cpp).
    bool Choose(const DialogueOption& option);
    bool IsOptionAvailable(const DialogueOption& option) const;
    DialogueOptionResult OpenFunction(const DialogueOption& option);
    void OpenWaitingPanel();
    void ReturnFromFunction();
    bool UseBagItem(int itemId);
    // Tells the player why not.
    bool CanUseLens() const;
    void BeginChoiceHistoryCommit();
    void EndChoiceHistoryCommit();

    // The story's actions (NarrativeActions.cpp).
    void HandleAction(const std::string& tag);
    // The attribute that the story calls by that name. Throws for any other.
    static SevenDimension Stat(const std::string& name);

    // Commissions, routes and the day's end (NarrativeCommissions.cpp).
    void OpenCommission();
    void CompleteCommission(bool accepted);
    void RequestNormalRoute();
    void OpenPendingRoute();
    void CommitRoute(PlacedItem& monster);
    void CancelRoute();
    void FinishDayChecks();
    void CompleteSettlement(const SettlementData& settlement);

    // Checks and the player character (NarrativeChecks.cpp).
    // Suspends the story until the dice have been seen, and answers when the story asks again.
    bool Check(const std::string& kind, std::string actor, int bonus);
    PlayerCheckContext BuildCheckContext(const std::string& kind, const std::string& actor,
                                         const std::string& attribute, int bonus, bool player) const;
    PlayerCheckContext PreviewPlayerCheck(const std::string& checkId);
    static std::string CheckLabel(const PlayerCheckContext& context);
    static std::string CheckLabel(const std::string& attribute, int chance);
    static std::string Difficulty(int chance);
    static std::string Signed(int value);
    bool CreatePlayer(int aptitude, int thought);
    bool ConfirmThought(int thought);

    // What is shown and recorded of a frame (NarrativeDecoration.cpp).
    std::string ExpandText(const std::string& text) const;
    std::string ResolvePortrait(const DialogueLineData& line);
    std::string Portrait(const std::string& speaker) const;
    void PrepareHistoryRecord(DialogueLine& line, const std::string& suffix) const;
    // False when the line was recorded before. The adventurer's log gets the archive text, or else the content.
    bool RecordDisplayed(DialogueLine& line, const std::string& suffix, const std::string& archiveText = {});
    void ApplyAudioLine(const std::string& sourceId);

    // Succession and endings (NarrativeSuccession.cpp).
    SuccessionAssessment AssessSuccession(int adventurerId) const;
    SuccessionAssessment AssessSuccession(int adventurerId, const std::string& attribute) const;
    SuccessionAssessment AssessSuccession(int adventurerId, const SevenStats& stats) const;
    std::string DescribeSuccessionChange(int adventurerId, const SevenStats& before) const;
    static bool IsPlayerAttribute(std::string_view attribute);
    static std::string HidePrivateSuccessionProgress(const std::string& text);
    const std::string& EndingStage() const { return Stage(); }
    const std::string& EndingPresentationPhase() const { return _save.endingPresentationPhase; }
    void SetEndingPresentationPhase(const std::string& phase);
    int EndingCandidate() const { return _save.endingCandidate; }
    std::string EndingExpression() const;
    std::string EndingActorCode() const;
    std::string EndingCGAddress() const;
    std::string EndingActorName() const;
    std::string BasePortrait(int adventurerId) const;
    void PreviewEndingCandidate(int adventurerId);
    void CancelEndingCandidate();
    void SelectEndingExpression(const std::string& attribute);
    // With `stay` the player keeps the dungeon.
    void ConfirmEndingCandidate(bool stay = false);
    bool ConfirmSuccessor(int adventurerId, const std::string& attribute);
    void CompleteEndingCG();

private:
    static constexpr int NoThought = -1;

    // NarrativeSystem.cpp
    const SceneRule& RequireScene() const;
    std::string CurrentSceneId() const;
    static std::string RequireResource(const std::string& path);
    const std::string& AdventurerName(int adventurerId) const;
    // The rules are authored: these throw, naming the entry, when they lack it.
    const std::string& PortraitVariant(const std::string& actor, const std::string& pose) const;
    const std::vector<SuccessionCondition>& SuccessionConditions(const std::string& actor) const;
    const std::string& EndingCG(const std::string& actor) const;
    bool IsHeavyRevenge() const;
    std::string RevengeAudioContext() const { return IsHeavyRevenge() ? "danger" : "uneasy"; }
    // Cues of the story stay silent while a save is being re-entered.
    void PlayStoryCue(const std::string& cue) const;
    // A toast that never merges with another.
    static void Announce(const std::string& text);

    // NarrativeSave.cpp
    void CreateRuntime(const std::string& story);
    void ApplyRulesToConfig();
    void StartNewStory();
    void LoadSavedStory();
    void LeaveUnreadableSave();
    void RestoreCommissions();
    void RestoreWorld();
    std::vector<BoardSlot> RestoreBoard();
    int StageToRestore() const;
    void ShowBootScreen();
    void CaptureScreens();
    void CaptureWorld();

    // NarrativeMigrations.cpp
    void MigrateSave();
    void UpgradeArchiveAndUI();
    void StartLensCounters();
    void MigrateRouteStage();
    void MigrateRetiredSpecials();
    void FreeSpecialTargets();
    void MigrateGlobalPlayerRules();
    void RecomputeCommission(CommissionEntry& entry) const;
    void MigrateEndingPresentation();
    void MigrateDoc6PlayerRules();
    void MigrateTalkAndRevenge();
    void FillRevengeDays();

    // NarrativeStages.cpp
    void OpenTalk();
    static void CloseTalk();
    static void ResumeTalk();
    void OpenPlayerBuild();
    bool MayCreatePlayer() const;
    bool WaitsForScreen() const;
    std::optional<DialogueData> ReadStory();
    std::optional<DialogueData> ServeSavedFrame();
    std::optional<DialogueData> ReadNextFrame();
    std::optional<DialogueData> ServeNewFrame(DialogueData frame);
    std::optional<DialogueData> FinishStory();
    std::optional<DialogueData> PauseForRoute();
    void ReplayWithResult(const CheckPresentationPtr& check);
    bool LeaveLensMenu();
    void TakeActionPoints(int pointsBefore, int dayBefore);
    void SetAudioContext(const std::string& context);
    // The next frame is read from the story.
    void ResumePlaying();
    // The same, from another place in the story.
    void ResumeAt(const std::string& path);

    // NarrativeChoices.cpp
    static int RevengeOptionItem(const DialogueOption& option);
    // Why the lens cannot be used on this visitor now; empty when it can.
    std::string LensRefusal() const;
    // These answer the story on the player's behalf, and throw when it offers no such choice.
    void ChooseFirst(const std::function<bool(const std::string&)>& matches, const std::string& wanted);
    void ChooseContaining(const std::string& words);

    // NarrativeActions.cpp
    void OnQuest(const ActionTag& action);
    void OnPersonal(const ActionTag& action);
    void OnInfo(const ActionTag& action);
    void OnScene(const ActionTag& action);
    void OnCheckContext(const ActionTag& action);
    void OnAttribute(const ActionTag& action);
    void OnBackground(const ActionTag& action);
    void OnEnding(const ActionTag& action);
    void OnReturn(const ActionTag& action);
    void OnItem(const ActionTag& action);
    void OnGuide(const ActionTag& action);
    void OnBonus(const ActionTag& action);
    void OnFee(const ActionTag& action);
    void OnRevenge(const ActionTag& action);
    void OnPanel(const ActionTag& action);
    void OnDay(const ActionTag& action);
    std::string ActorOf(const ActionTag& action) const;
    bool RevealBackground(const std::string& actor, const std::string& level);
    static void RefreshArchive();
    void BeginRevenge(const std::string& actor);
    void StartDay(int day);
    void ShowNewDay();
    void FinishVisitor();
    void SyncLists();
    static int ItemId(const std::string& kind);
    bool ConsumeItem(int itemId);

    // NarrativeCommissions.cpp
    void PrepareLegacyRoute();
    bool NeedsRoutePrepared() const;
    bool IsSceneRouted() const;
    void BeginRouting();
    void AimCommission(CommissionEntry& entry, int monsterId) const;
    void ResolveDayChecks();
    int CorrectAnswers() const;

    // NarrativeChecks.cpp
    void LoadPlayerNodes();
    const std::map<std::string, PlayerChoiceRule>& PlayerChoices();
    const std::map<std::string, PlayerCheckRule>& CheckRules();
    const PlayerChoiceRule* ChoiceRuleOf(const DialogueOption& option);
    CheckPresentationPtr TakeConfirmedCheck();
    int AttributeBonus(const std::string& attribute) const;
    static bool IsThought(int thought);
    void BookPlayerCheck(const D20Service::Presentation& check, bool success, int adventurerId);
    void PresentCheck(const PlayerCheckRule& rule, const std::string& actor, int bonus);
    void ApplyThought(PlayerCheckContext& context, const AdventurerRuntimeData& adventurer) const;
    [[noreturn]] void SuspendForDice();
    void CommitPlayerChoice(DialogueOption option);

    // NarrativeDecoration.cpp
    bool OfferPlayerAtOptions(const DialogueData& frame);
    void DecoratePlayerOptions(DialogueData& frame);
    void DecorateOption(DialogueOption& option);
    void FillChoiceId(DialogueOption& option) const;
    static void RemoveRetiredOptions(DialogueData& frame);
    static std::string RevengeItemName(int itemId);
    void ExpandLines(DialogueData& frame) const;
    void ResolvePortraits(DialogueData& frame);
    std::string ChoosePortrait(const DialogueLineData& line);
    void FlushAttributeFeedback();
    void PresentFrameTransition(const DialogueData& frame) const;

    // NarrativeSuccession.cpp
    SuccessionAssessment AssessSuccession(int adventurerId, const SevenStats& stats,
                                          const std::string& attribute) const;
    bool ResolveSuccession(const std::string& actor);
    void PresentSuccession(const SuccessionAssessment& assessment);
    bool InterceptEndingSelection(const DialogueData& frame);
    bool IsPersuadable(const SuccessionAssessment& assessment) const;
    bool IsAlive(int adventurerId) const;
    bool MayApproachWith(const std::string& attribute) const;
    bool HasSuccessionEnding() const;

    SystemManager& _systems;
    std::unique_ptr<NarrativeRuntime> _runtime;
    Rules _rules;
    SaveData _save;

    bool _restoring = false;
    bool _booted = false;
    bool _loadFailed = false;
    // A step of the story is half done, so nothing may be saved.
    bool _reading = false;
    bool _committingChoiceHistory = false;
    bool _functionSavePending = false;
    bool _dayTransitionPending = false;
    std::string _visitorTransitionKey;
    // By adventurer id: the values before the first change since the last frame.
    engine::OrderedMap<int, SevenStats> _attributeBefore;

    // Loaded on first use.
    std::optional<std::map<std::string, PlayerChoiceRule>> _playerChoices;
    std::optional<std::map<std::string, PlayerCheckRule>> _checkRules;
    std::optional<std::map<std::string, PortraitCue>> _portraitCues;
};

} // namespace dungeon
