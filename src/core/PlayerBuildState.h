#pragma once

#include "engine/OrderedMap.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace dungeon {

// The player character: aptitude, thought, three attributes, and the books that keep a check from counting twice.
struct PlayerBuildState {
    // The circumstances of a check that a thought may affect.
    struct ThoughtCheckSnapshot {
        std::string key;
        std::string kind;
        std::string attribute;
        std::string scene;
        int actorId = 0;
        int day = 0;
        int thought = -1;
        bool hadSwitchOpportunity = false;

        template <class Visit>
        void Fields(Visit& visit) {
            visit.NullWhenEmpty("key", key);
            visit.NullWhenEmpty("kind", kind);
            visit.NullWhenEmpty("attribute", attribute);
            visit.NullWhenEmpty("scene", scene);
            visit("actorId", actorId);
            visit("day", day);
            visit("thought", thought);
            visit("hadSwitchOpportunity", hadSwitchOpportunity);
        }
    };

    // The first two are indexed by aptitude.
    static constexpr std::array AttributeKeys{"perception", "knowledge", "willpower"};
    static constexpr std::array AttributeNames{"感知", "学识", "精神力"};
    static constexpr std::array ThoughtNames{"哈耳摩尼亚史官", "戚风蛋糕谈判术", "地牢精神病人"};
    static constexpr int BaseAttribute = 35;
    static constexpr int AptitudeAttribute = 55;

    bool created = false;
    int aptitude = -1;
    int thought = -1;
    int perception = BaseAttribute;
    int knowledge = BaseAttribute;
    int willpower = BaseAttribute;
    engine::OrderedMap<std::string, int> talkGrowth;
    std::set<std::string> trainedTalkEvents;
    std::set<std::string> trainedReceptionAttributes;
    int proficiency = 0;
    int failureStreak = 0;
    std::set<std::string> creditedChoices;
    std::set<std::string> resolvedChecks;

    // The last chosen option, whose credit waits for its check.
    std::string pendingChoiceId;
    std::string pendingAttribute;
    bool pendingChoiceCredit = false;

    // The last successful influence check. While its key is set, it adjusts that adventurer's attribute changes.
    std::string influenceKey;
    int influenceBonus = 0;
    int influenceActor = 0;
    bool influenceCakeDefault = false;

    int thoughtConfirmedPhase = 0;

    // Under the third thought a failed check earns a bonus for trying again with another attribute.
    bool switchOpportunity = false;
    int switchOpportunityActor = -1;
    int switchOpportunityDay = -1;
    std::string switchOpportunityScene;
    std::string switchOpportunityAttribute;
    std::optional<ThoughtCheckSnapshot> pendingThoughtCheck;

    // Refused a second time. A thought of -1 is none.
    bool Create(int chosenAptitude, int chosenThought);
    // An unknown key stands for willpower.
    int Attribute(std::string_view key) const;
    static std::string AttributeName(std::string_view key);
    std::string PreferredAttribute() const;
    int Level() const;
    bool Active(int day) const;
    bool ThoughtActive(int day, int phase) const;
    std::string EffectDescription() const;
    int ThoughtModifier(std::string_view kind, bool hasInformation) const;

    // True when the attribute gained a point: once per event, once per reception and attribute, and only so often.
    bool TrainInformation(const std::string& eventId, const std::string& reception, const std::string& attribute,
                          bool success);
    // True when the choice had no credit yet.
    bool Credit(const std::string& id);
    void Resolve(const std::string& key, bool success);
    // False when that check was resolved before.
    bool ResolveThoughtCheck(ThoughtCheckSnapshot snapshot, bool success);
    bool HasSwitchOpportunity(int actorId, int day, std::string_view scene) const;
    void ClearSwitchOpportunity();
    void EndReceptionThoughts();

    template <class Visit>
    void Fields(Visit& visit) {
        visit("created", created);
        visit("aptitude", aptitude);
        visit("thought", thought);
        visit("perception", perception);
        visit("knowledge", knowledge);
        visit("willpower", willpower);
        visit("talkGrowth", talkGrowth);
        visit("trainedTalkEvents", trainedTalkEvents);
        visit("trainedReceptionAttributes", trainedReceptionAttributes);
        visit("proficiency", proficiency);
        visit("failureStreak", failureStreak);
        visit("creditedChoices", creditedChoices);
        visit("resolvedChecks", resolvedChecks);
        visit.NullWhenEmpty("pendingChoiceId", pendingChoiceId);
        visit.NullWhenEmpty("pendingAttribute", pendingAttribute);
        visit("pendingChoiceCredit", pendingChoiceCredit);
        visit.NullWhenEmpty("influenceKey", influenceKey);
        visit("influenceBonus", influenceBonus);
        visit("influenceActor", influenceActor);
        visit("influenceCakeDefault", influenceCakeDefault);
        visit("thoughtConfirmedPhase", thoughtConfirmedPhase);
        visit("switchOpportunity", switchOpportunity);
        visit("switchOpportunityActor", switchOpportunityActor);
        visit("switchOpportunityDay", switchOpportunityDay);
        visit.NullWhenEmpty("switchOpportunityScene", switchOpportunityScene);
        visit.NullWhenEmpty("switchOpportunityAttribute", switchOpportunityAttribute);
        visit("pendingThoughtCheck", pendingThoughtCheck);
        visit.Computed("Level", Level());
        visit.Computed("PreferredAttribute", PreferredAttribute());
    }
};

} // namespace dungeon
