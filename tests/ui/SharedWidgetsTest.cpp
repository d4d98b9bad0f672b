/*
 * Tests the sprite loader, the black fade and the radar chart on the bare engine, without starting
 * the game. Each test advances the frames itself where time matters, then looks at results, pixels
 * or mesh corners.
 */
#include "support/EngineTest.h"

#include "engine/storage/Assets.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "ui/RadarChart.h"
#include "ui/ScreenFader.h"
#include "ui/SpriteLoader.h"

#include <map>

using namespace dungeon;
using namespace engine;

namespace {

using SharedWidgetsTest = EngineTest;

TEST_F(SharedWidgetsTest, ASpriteLoadIsSharedAndAMissIsRememberedUntilItIsReleased) {
    Assets::AddSearchFolder("Art");
    EXPECT_NE(SpriteLoader::LoadAsync("Art/UI/Frame").Result(), nullptr);
    const Async<SpritePtr> later = SpriteLoader::LoadAsync("UI/Plate");
    EXPECT_FALSE(later.IsDone());
    SpriteLoader::Release("UI/Plate");

    // In each round three requests for the same missing sprite give a single warning. Releasing
    // the name forgets the miss, so the second round tries and warns again.
    for (int round = 0; round < 2; ++round) {
        SpriteLoader::LoadAsync("Nowhere");
        SpriteLoader::LoadAsync("Nowhere");
        Step(2);
        EXPECT_EQ(SpriteLoader::LoadAsync("Nowhere").Result(), nullptr);
        EXPECT_THAT(TakeLog(Log::Level::Warning), testing::ElementsAre("[SpriteLoader] 加载失败: Nowhere"));
        SpriteLoader::Release("Nowhere");
    }
    EXPECT_NE(later.Result(), nullptr) << "Whoever waits is answered even after a release.";
}

TEST_F(SharedWidgetsTest, ANewFadeReplacesTheRunningOneWithoutCallingItBack) {
    Node& canvas = Scenes::CreateRoot("Canvas");
    canvas.Add<Canvas>();
    Node& ground = canvas.AddChild("Ground").Add<Image>(Color::White()).GetNode();
    ScreenFader& fader = ScreenFader::Build(canvas);
    std::string calls;
    // This fade is replaced before it ends, so its callback never runs. The next one is half done
    // after 0.5 seconds, which shows the white ground as mid grey, and its callback starts a third
    // fade from within.
    fader.FadeToBlack(2, [&] { calls += "replaced "; });
    fader.FadeFromBlack(1, [&] {
        calls += "clear ";
        fader.FadeToBlack(1, [&] { calls += "black"; });
    });
    Wait(0.5f);
    EXPECT_NEAR(Backend().PixelAt({10, 10}).r, 0.5f, 0.05f);
    Wait(2);
    EXPECT_EQ(calls, "clear black");
    EXPECT_EQ(Backend().PixelAt({10, 10}), Color::Black());
    // The black picture covers the ground but lets taps through to it.
    EXPECT_EQ(Canvas::HitTest({10, 10}), &ground);
}

TEST_F(SharedWidgetsTest, TheRadarChartKeepsItsValuesInsideItsRectangle) {
    RadarChart chart;
    // Values are held between 0 and 100, and a missing axis counts as 0. Half the shorter side is
    // 100 and a full value reaches 90 of it, so 150 gives 90, 50 gives 45 and -20 stays at the
    // centre.
    chart.Refresh(
        std::map<SevenDimension, int>{{SevenDimension{0}, 150}, {SevenDimension{1}, -20}, {SevenDimension{2}, 50}});
    Mesh mesh;
    chart.BuildMesh(mesh, Rect::Around({}, {200, 300}));

    const auto corner = [&](int axis) { return mesh.vertices.at(1 + axis).position; };
    EXPECT_NEAR(corner(0).y, -90, 0.01f);
    EXPECT_EQ(corner(1), Vec2{});
    EXPECT_NEAR(corner(2).Length(), 45, 0.01f);
    EXPECT_GT(corner(2).x, 0) << "The axes run counter-clockwise.";
    EXPECT_EQ(corner(3), Vec2{});
}

} // namespace
