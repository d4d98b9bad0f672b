#pragma once

#include "core/CheckResult.h"
#include "core/CommissionEntry.h"
#include "core/ConfigRecords.h"
#include "engine/scene/Handle.h"

#include <functional>

namespace dungeon {

class ConfigDatabase;

struct CommissionDetail {
    int contractId = 0;
    std::string name;
    int reward = 0;
    float completionRate = 0;
    int actualIncome = 0;
    bool isSpecial = false;
};

struct CommissionIncomeResult {
    int normalIncome = 0;
    int specialIncome = 0;
    std::vector<CommissionDetail> details;

    int Total() const { return normalIncome + specialIncome; }
};

// The commissions accepted today. At the day's end each becomes a battle, which injures the adventurer, and a reward.
class DailyCommissionSystem : public engine::Tracked {
public:
    // In the order of acceptance.
    const std::vector<CommissionEntry>& NormalCommissions() const { return _normal; }
    const std::vector<CommissionEntry>& All() const { return _normal; }
    bool IsEmpty() const { return _normal.empty(); }
    CommissionEntry* Find(int contractId, int adventurerId);
    static ConfigDatabase* Config();

    // Ignored when that adventurer has that contract already.
    void AddNormal(CommissionEntry entry);
    void AddNormal(int contractId, int adventurerId, float completionRate);
    void RemoveNormal(int contractId, int adventurerId);
    void RemoveNormal(int adventurerId);
    void Clear() { _normal.clear(); }
    void SetCompletionRate(bool isSpecial, int contractId, float rate);

    // Special commissions are switched off.
    std::vector<CommissionEntry> SpecialCommissions() const { return {}; }
    void AddSpecial(const CommissionEntry&) {}
    void AddSpecial(int /*contractId*/, int /*adventurerId*/, float /*completionRate*/) {}
    bool CanOfferSpecial() const { return false; }
    float SpecialChance() const { return 0; }

    // Shows the battles one by one on the dice screen, commits the results and calls back.
    void ResolveAllChecksAsync(std::function<void()> completed);
    // Rolls them all at once and commits the results.
    void ResolveAllChecks();

    CommissionIncomeResult ComputeAll() const;
    std::vector<std::string> ResultNotes() const;

    // The key of the check that shows the commission's battle on that day.
    static std::string BattleKey(int day, const CommissionEntry& entry);
    static float RewardRate(const CommissionEntry& entry, const ContractConfig& contract);
    static float RankFactor(Level adventurer, Level monster);
    static MonsterType TargetType(const ContractConfig& contract);
    static std::string TypeName(MonsterType type);
    static std::string GetStatName(SevenDimension stat);

private:
    CommissionEntry* NextBattle();
    void PresentNextBattle();
    void Present(const CommissionEntry& entry);
    void CommitResults();

    std::vector<CommissionEntry> _normal;
    bool _checking = false;
    std::function<void()> _completed;
};

} // namespace dungeon
