/*
 * Gathers the figures for the settlement from the board, the commissions and the phase's
 * installment. The short form looks up the scene's board with its tables and passes them to the
 * long one. There a missing source counts as zero, so the rest still adds up.
 */
#include "core/DailyIncomeCalculator.h"

#include "board/BackpackBoard.h"
#include "board/BoardIncomeCalculator.h"
#include "core/ConfigDatabase.h"
#include "core/DailyCommissionSystem.h"
#include "core/RunStateManager.h"
#include "core/Saturate.h"
#include "core/SystemManager.h"
#include "engine/Log.h"

using namespace engine;

namespace dungeon {

SettlementData DailyIncomeCalculator::Compute() {
    BackpackBoard* board = BackpackBoard::Instance();
    // Returns before the long form runs, so without a board the commissions are left out too.
    if (!board) {
        Log::Error("[DailyIncomeCalculator] BackpackBoard.Instance 为空，场景里没有棋盘？");
        return {};
    }
    return Compute(board, board->TileConfig(), board->IncomeConfig());
}

SettlementData DailyIncomeCalculator::Compute(BackpackBoard* board, const TileAffinityConfig* tiles,
                                              const MonsterIncomeConfig* incomes) {
    const int boardIncome =
        board && tiles && incomes ? BoardIncomeCalculator::ComputeTotal(*board, *tiles, *incomes) : 0;
    const DailyCommissionSystem* system = SystemManager::Instance().DailyCommission();
    const CommissionIncomeResult commissions = system ? system->ComputeAll() : CommissionIncomeResult();

    const auto& run = RunStateManager::Instance().run;
    const ConfigDatabase* config = ConfigDatabase::Instance();
    // With no run the first phase counts.
    const int installment = config ? config->GetInstallmentPayment(run ? run->currentPhase : 1) : 0;
    // The installment stands beside the total and is not taken off: a board income of 30 and
    // commissions of 50 give 80, whatever is due. The values go in by position.
    return {commissions.normalIncome, commissions.specialIncome, boardIncome,
            SaturatingAdd(boardIncome, commissions.Total()), installment};
}

} // namespace dungeon
