/*
 * Counts every NextDayEvent between its creation and destruction in GameMode's shared number, and
 * raises GamePassEvent when that reaches LastDay.
 */
#include "core/diagnostics/StratGameController.h"

#include "core/Events.h"
#include "core/diagnostics/GameMode.h"
#include "engine/Log.h"

using namespace engine;

namespace dungeon {

namespace {

constexpr int LastDay = 5;

} // namespace

void StratGameController::OnCreate() {
    NextDayEvent::Register(this, &StratGameController::CountDay);
}

void StratGameController::OnDestroy() {
    NextDayEvent::UnRegister(this, &StratGameController::CountDay);
}

void StratGameController::CountDay() {
    const int day = ++GameMode::Day();
    Log::Info("下一天 当前第{}天", day);
    // Equality raises the event once: a sixth day is still counted, but ends nothing again.
    if (day == LastDay) {
        Log::Info("到达第五天 游戏结束");
        GamePassEvent::Trigger();
    }
}

} // namespace dungeon
