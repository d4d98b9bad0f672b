/*
 * Rolls checks and judges them by one set of rules. Evaluate alone decides an outcome;
 * SuccessPercent and Check both go through it. CreatePresentation makes its throw at once, so the
 * result is fixed before a screen shows it. The limits, income rates and answer bonus come from
 * Balance, which is read once per process.
 */
#include "core/D20Service.h"

#include "core/Ids.h"
#include "core/InventoryModel.h"
#include "core/Saturate.h"
#include "engine/ProcessState.h"
#include "engine/Random.h"
#include "engine/storage/Record.h"
#include "engine/storage/Resources.h"

using namespace engine;

namespace dungeon {

const CheckBalance& D20Service::Balance() {
    auto& balance = ProcessState<std::optional<CheckBalance>>();
    // A missing file is read as an empty object, which leaves CheckBalance at its own defaults.
    // Malformed JSON throws from here, and since nothing was stored, the next call reads the file
    // again.
    if (!balance)
        balance = FromJson<CheckBalance>(Resources::LoadText("Config/d100Rules").value_or("{}"));
    return *balance;
}

// A critical succeeds whatever the target, and a fumble fails even when the modifier would reach
// it. Between the bands, target 50 with modifier 10 needs a roll of 40.
CheckResult D20Service::Evaluate(int roll, int target, int modifier, bool criticalRules) {
    const bool critical = criticalRules && roll >= Balance().criticalMin;
    const bool fumble = criticalRules && roll <= Balance().fumbleMax;
    return {roll, critical || (!fumble && SaturatingAdd(roll, modifier) >= target), critical, fumble};
}

// The count is a percentage only because the die has a hundred sides. Without critical rules,
// target 60 and modifier 10 succeed on 50 to 100, which gives 51.
int D20Service::SuccessPercent(int target, int modifier, bool criticalRules) {
    int successes = 0;
    for (int roll = 1; roll <= Presentation::Sides; ++roll)
        successes += Evaluate(roll, target, modifier, criticalRules).Success;
    return successes;
}

CheckPresentationPtr D20Service::CreatePresentation(std::string key, std::string title, int target, int modifier,
                                                    std::string context, bool criticalRules) {
    auto presentation = std::make_shared<Presentation>(Presentation{.key = std::move(key),
                                                                    .title = std::move(title),
                                                                    .context = std::move(context),
                                                                    .target = target,
                                                                    .modifier = modifier,
                                                                    .sides = Presentation::Sides,
                                                                    .criticalRules = criticalRules});
    RollPresented(*presentation);
    return presentation;
}

void D20Service::RollPresented(Presentation& presentation) {
    presentation.Normalize();
    presentation.charmUsed = false;
    presentation.roll = presentation.rawRoll = D20Service().Roll();
    if (presentation.FixedOutcome() || !presentation.criticalRules || presentation.roll > Balance().fumbleMax)
        return;

    // Only a fumble gets this far, so no charm is spent on another roll.
    InventoryModel* backpack = InventoryModel::Instance();
    if (!backpack || !backpack->ConsumeId(ItemIds::Charm))
        return;
    presentation.charmUsed = true;
    // rawRoll keeps the fumble. With limits of 5 and 96 the new roll falls in 6 to 95 and may
    // still miss the target. The max keeps the range from turning backwards when the bands touch.
    const int lowest = Balance().fumbleMax + 1;
    presentation.roll = Random::Between(lowest, std::max(lowest, Balance().criticalMin - 1));
}

float D20Service::IncomeRate(const CheckResult& result) {
    // Must come before the test of Success, which is also true for a critical.
    if (result.IsCritical)
        return Balance().criticalIncome;
    if (result.IsFumble)
        return Balance().fumbleIncome;
    return result.Success ? Balance().successIncome : Balance().failIncome;
}

int D20Service::AnswerModifier(int correctAnswers) {
    // Multiplies in 64 bits so that a large count cannot overflow. At 5 per answer and a cap of
    // 20, three answers give 15 and six give 20.
    const int bonus = Saturate(std::int64_t{correctAnswers} * Balance().answerBonus);
    return bonus < 0 ? 0 : std::min(bonus, Balance().answerBonusCap);
}

int D20Service::Roll() const {
    return Random::Between(1, Presentation::Sides);
}

CheckResult D20Service::Check(int target, int modifier) const {
    return Evaluate(Roll(), target, modifier);
}

} // namespace dungeon
