#pragma once

#include "core/CheckBalance.h"
#include "core/CheckPresentation.h"

#include <functional>

namespace dungeon {

// The rules that every check shares. Despite the name, the die has a hundred sides.
class D20Service {
public:
    using BalanceConfig = CheckBalance;
    using Presentation = CheckPresentation;

    // Read on first use and kept for the process.
    static const BalanceConfig& Balance();

    static CheckResult Evaluate(int roll, int target, int modifier, bool criticalRules = true);
    static int SuccessPercent(int target, int modifier, bool criticalRules = true);

    // The new record has been rolled.
    static CheckPresentationPtr CreatePresentation(std::string key, std::string title, int target, int modifier,
                                                   std::string context, bool criticalRules = true);
    // A fumble spends a charm, when the player has one, on a roll outside both bands.
    static void RollPresented(Presentation& presentation);
    // Opens the dice screen, which calls back once the player confirms.
    static void Show(const CheckPresentationPtr& presentation, std::function<void(CheckResult)> completed);

    static float IncomeRate(const CheckResult& result);
    static int AnswerModifier(int correctAnswers);

    int Roll() const;
    CheckResult Check(int target, int modifier) const;
};

} // namespace dungeon
