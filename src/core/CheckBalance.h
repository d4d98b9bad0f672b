/*
 * Holds the default numbers of the checks in one plain struct and offers each of them, with its
 * name, to a visitor. The resolvers combine them: battles subtract penalties from the roll's
 * modifier, while route adventures add them to the target. A new field needs its own line in
 * Fields, or visitors will not see it.
 */
#pragma once

namespace dungeon {

// The constants of all checks. "Config/d100Rules" overrides them one by one.
struct CheckBalance {
    int criticalMin = 96;
    int fumbleMax = 5;
    int incomeTarget = 52;
    int answerBonus = 8;
    int answerBonusCap = 24;

    // Battles. A total up to `severeMax` is a severe injury, and up to `lightMax` a light one.
    int levelStep = 18;
    // Shared by battles and route adventures, so a change here shifts both. The same goes for
    // levelStep and severePenalty.
    int lightPenalty = 6;
    int severePenalty = 12;
    // With these defaults a battle total up to 15 is severe, 16 to 35 is light and 36 or more
    // leaves the adventurer unhurt. If severeMax reached lightMax, the light band would vanish.
    int severeMax = 15;
    int lightMax = 35;

    // The story's checks.
    int informationTarget = 65;
    int influenceTarget = 60;
    int personalTarget = 58;
    int cooperateTarget = 62;
    int dialogueBonus = 6;
    int dialogueBonusCap = 24;
    int coopStatDivisor = 4;
    int coopStatCap = 20;

    int initialTrust = 50;
    int gatherBonus = 20;
    int injuryTrustPenalty = 15;
    int higherLevelTrustPenalty = 12;
    int trustGain = 4;

    // Chances in percent.
    int revengeLightChance = 60;
    int revengeHeavyChance = 35;
    int revengeGiftBonus = 20;

    // The route adventures of the early reception.
    int adventureTarget = 52;
    // Equipment costs one of these two penalties, never both, and it comes on top of the penalty
    // for health.
    int equipmentDamagedPenalty = 8;
    int equipmentCriticalPenalty = 16;
    int falseRoutePenalty = 10;

    float criticalIncome = 1.25f;
    float successIncome = 1;
    float failIncome = 0.5f;
    float fumbleIncome = 0.25f;

    // Fields go out by reference, so a visitor can write them as well as read them. The strings
    // are the keys it sees; renaming one cuts the link to values stored under the old name.
    template <class Visit>
    void Fields(Visit& visit) {
        visit("criticalMin", criticalMin);
        visit("fumbleMax", fumbleMax);
        visit("incomeTarget", incomeTarget);
        visit("answerBonus", answerBonus);
        visit("answerBonusCap", answerBonusCap);
        visit("levelStep", levelStep);
        visit("lightPenalty", lightPenalty);
        visit("severePenalty", severePenalty);
        visit("severeMax", severeMax);
        visit("lightMax", lightMax);
        visit("informationTarget", informationTarget);
        visit("influenceTarget", influenceTarget);
        visit("personalTarget", personalTarget);
        visit("cooperateTarget", cooperateTarget);
        visit("dialogueBonus", dialogueBonus);
        visit("dialogueBonusCap", dialogueBonusCap);
        visit("coopStatDivisor", coopStatDivisor);
        visit("coopStatCap", coopStatCap);
        visit("initialTrust", initialTrust);
        visit("gatherBonus", gatherBonus);
        visit("injuryTrustPenalty", injuryTrustPenalty);
        visit("higherLevelTrustPenalty", higherLevelTrustPenalty);
        visit("trustGain", trustGain);
        visit("revengeLightChance", revengeLightChance);
        visit("revengeHeavyChance", revengeHeavyChance);
        visit("revengeGiftBonus", revengeGiftBonus);
        visit("adventureTarget", adventureTarget);
        visit("equipmentDamagedPenalty", equipmentDamagedPenalty);
        visit("equipmentCriticalPenalty", equipmentCriticalPenalty);
        visit("falseRoutePenalty", falseRoutePenalty);
        visit("criticalIncome", criticalIncome);
        visit("successIncome", successIncome);
        visit("failIncome", failIncome);
        visit("fumbleIncome", fumbleIncome);
    }
};

} // namespace dungeon
