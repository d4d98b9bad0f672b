/*
 * Checks that launching twice with one seed repeats the dice rolls but not the identifier, and
 * that a moment is shown by the clock of the zone set in TZ.
 */
#include "engine/Calendar.h"
#include "engine/Random.h"
#include "support/EngineTest.h"
#include "support/ScopedVariable.h"

using namespace engine;

namespace {

using ChanceTest = EngineTest;

TEST_F(ChanceTest, ASeedRepeatsEveryRollButNeverAnIdentifier) {
    const auto draw = [] {
        std::vector<int> rolls(20);
        for (int& roll : rolls)
            roll = Random::Between(1, 6);
        return std::pair{rolls, Random::NewId()};
    };
    Launch({1920, 1080}, 5);
    const auto [rolls, id] = draw();
    Launch({1920, 1080}, 5);
    const auto [again, otherId] = draw();
    EXPECT_EQ(again, rolls);
    EXPECT_NE(otherId, id);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Twenty rolls with this seed reach both ends, which shows that the upper bound is included.
    EXPECT_EQ(*std::ranges::min_element(rolls), 1);
    EXPECT_EQ(*std::ranges::max_element(rolls), 6);
}

TEST(CalendarTest, FormatsAMomentInTheLocalTimeZone) {
    const std::int64_t dayTwo = Calendar::UnixEpochTicks + 86400 * Calendar::TicksPerSecond;
    // POSIX zones count westwards, so CST-8 is eight hours ahead of UTC and midnight shows as
    // 08:00.
    for (const auto& [zone, shown] : {std::pair{"UTC0", "1970-01-02 00:00"}, {"CST-8", "1970-01-02 08:00"}}) {
        const ScopedVariable timeZone("TZ", zone);
        EXPECT_EQ(Calendar::FormatLocal(dayTwo, "%Y-%m-%d %H:%M"), shown);
    }
    const std::int64_t now = Calendar::UtcNow();
    // Two seconds of slack cover the time between the two clock readings.
    EXPECT_NEAR(static_cast<double>(now - Calendar::UnixEpochTicks) / Calendar::TicksPerSecond,
                static_cast<double>(std::time(nullptr)), 2);
}

} // namespace
