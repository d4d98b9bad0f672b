/*
 * Keeps the rules by which the player's attributes grow and checks are settled. Create sets the
 * starting attributes once, and TrainInformation later raises them point by point. Resolve and
 * ResolveThoughtCheck both record a check's key in resolvedChecks, so a check settled by one is
 * already settled for the other. The latter may also open a switch opportunity, which stays until
 * the next information or influence check, ClearSwitchOpportunity or EndReceptionThoughts.
 */
#include "core/PlayerBuildState.h"

#include "core/Ids.h"
#include "core/Saturate.h"

namespace dungeon {

namespace {

constexpr int MaxTalkGrowth = 8;
constexpr int FirstThoughtDay = 2;
constexpr int SwitchingThought = 2;
constexpr int SecondLevelProficiency = 10;
constexpr int ThirdLevelProficiency = 25;
// Index of willpower in the attribute arrays, and the fallback wherever a key or aptitude is not
// recognised.
constexpr int Willpower = 2;

// Must keep the order of AttributeKeys and AttributeNames, because one index is used for all
// three. The index from AttributeIndex("knowledge") is 1 and so has to lead to the knowledge
// field.
constexpr std::array AttributeFields{&PlayerBuildState::perception, &PlayerBuildState::knowledge,
                                     &PlayerBuildState::willpower};

constexpr std::array ThoughtEffects{
    "该人物已有至少2条有效信息时，普通影响检定可改用你的擅长属性，自动采用较高值。",
    "普通影响检定修正＋10。检定成功后，原定为±3的七维变化改为±2；单独标明的其他变化照常。",
    "信息或影响检定失败后，本次接待的下一次信息或影响检定，若改用另一属性，修正＋10。效果保留到下一次检定。"};

std::optional<int> AttributeIndex(std::string_view key) {
    for (int index = 0; index < std::ssize(PlayerBuildState::AttributeKeys); ++index)
        if (key == PlayerBuildState::AttributeKeys[index])
            return index;
    return std::nullopt;
}

bool IsAptitude(int index) {
    return index >= 0 && index < std::ssize(AttributeFields);
}

bool IsThought(int index) {
    return index >= 0 && index < std::ssize(ThoughtEffects);
}

} // namespace

// All arguments are checked before anything is written, so a refused call leaves the state as it
// was. With chosenAptitude 1 the attributes become 35, 55 and 35.
bool PlayerBuildState::Create(int chosenAptitude, int chosenThought) {
    if (created || !IsAptitude(chosenAptitude) || (chosenThought != -1 && !IsThought(chosenThought)))
        return false;
    perception = knowledge = willpower = BaseAttribute;
    this->*AttributeFields[chosenAptitude] = AptitudeAttribute;
    aptitude = chosenAptitude;
    thought = chosenThought;
    created = true;
    return true;
}

int PlayerBuildState::Attribute(std::string_view key) const {
    return this->*AttributeFields[AttributeIndex(key).value_or(Willpower)];
}

std::string PlayerBuildState::AttributeName(std::string_view key) {
    return AttributeNames[AttributeIndex(key).value_or(Willpower)];
}

std::string PlayerBuildState::PreferredAttribute() const {
    return AttributeKeys[IsAptitude(aptitude) ? aptitude : Willpower];
}

// The thresholds belong to the higher level: proficiency 9 is level 1, 10 is level 2, 24 is still
// level 2 and 25 is level 3.
int PlayerBuildState::Level() const {
    if (proficiency < SecondLevelProficiency)
        return 1;
    return proficiency < ThirdLevelProficiency ? 2 : 3;
}

bool PlayerBuildState::Active(int day) const {
    return created && day >= 1 && day <= LastBusinessDay;
}

// The thought works only in the phase it was confirmed for, so a new phase silences it until
// thoughtConfirmedPhase is updated. Day 1 is excluded even with a thought chosen.
bool PlayerBuildState::ThoughtActive(int day, int phase) const {
    return Active(day) && thought >= 0 && day >= FirstThoughtDay && phase == thoughtConfirmedPhase;
}

std::string PlayerBuildState::EffectDescription() const {
    return IsThought(thought) ? ThoughtEffects[thought] : "当前思维：尚未采用";
}

// The narrative's checks apply the thoughts' effects themselves.
int PlayerBuildState::ThoughtModifier(std::string_view /*kind*/, bool /*hasInformation*/) const {
    return 0;
}

bool PlayerBuildState::TrainInformation(const std::string& eventId, const std::string& reception,
                                        const std::string& attribute, bool success) {
    const std::optional<int> index = AttributeIndex(attribute);
    if (!success || !index)
        return false;
    // Joins both parts into one set entry, so "r1" with "knowledge" is stored as "r1:knowledge"
    // and the same reception can still train another attribute.
    const std::string pair = reception + ":" + attribute;
    // All three limits are tested before any book is written; otherwise a refused attempt would
    // use up the event or the reception. The growth limit counts per attribute, so training adds
    // at most 8 points to each.
    if (trainedTalkEvents.contains(eventId) || trainedReceptionAttributes.contains(pair) ||
        talkGrowth.ValueOr(attribute, 0) >= MaxTalkGrowth)
        return false;

    trainedTalkEvents.insert(eventId);
    trainedReceptionAttributes.insert(pair);
    ++talkGrowth[attribute];
    int& value = this->*AttributeFields[*index];
    value = SaturatingAdd(value, 1);
    return true;
}

bool PlayerBuildState::Credit(const std::string& id) {
    return !id.empty() && creditedChoices.insert(id).second;
}

void PlayerBuildState::Resolve(const std::string& key, bool /*success*/) {
    // A repeated key returns here, before the pending credit is touched, so it cannot consume a
    // credit that belongs to another check.
    if (!resolvedChecks.insert(key).second)
        return;
    if (pendingChoiceCredit)
        Credit(pendingChoiceId);
    pendingChoiceCredit = false;
    failureStreak = 0;
}

bool PlayerBuildState::ResolveThoughtCheck(ThoughtCheckSnapshot snapshot, bool success) {
    if (!resolvedChecks.insert(snapshot.key).second)
        return false;
    // The waiting credit is dropped here without being granted, unlike in Resolve.
    pendingChoiceCredit = false;
    pendingThoughtCheck.reset();
    // Other kinds of check count as resolved but leave an open switch opportunity untouched.
    if (snapshot.kind != "information" && snapshot.kind != "influence")
        return true;

    // Clearing comes first, so an opportunity lasts for one further check at most. A failure under
    // the switching thought then opens a new one that remembers the attribute just used.
    ClearSwitchOpportunity();
    if (snapshot.thought == SwitchingThought && !success) {
        switchOpportunity = true;
        switchOpportunityActor = snapshot.actorId;
        switchOpportunityDay = snapshot.day;
        switchOpportunityScene = std::move(snapshot.scene);
        switchOpportunityAttribute = std::move(snapshot.attribute);
    }
    return true;
}

bool PlayerBuildState::HasSwitchOpportunity(int actorId, int day, std::string_view scene) const {
    return switchOpportunity && actorId == switchOpportunityActor && day == switchOpportunityDay &&
           scene == switchOpportunityScene;
}

void PlayerBuildState::ClearSwitchOpportunity() {
    switchOpportunity = false;
    switchOpportunityActor = -1;
    switchOpportunityDay = -1;
    switchOpportunityScene.clear();
    switchOpportunityAttribute.clear();
}

void PlayerBuildState::EndReceptionThoughts() {
    ClearSwitchOpportunity();
    influenceKey.clear();
    pendingThoughtCheck.reset();
    influenceBonus = 0;
    influenceCakeDefault = false;
}

} // namespace dungeon
