/*
 * Checks the settings screen at the title and during a run: that a change acts at once, that it
 * outlives a restart, and which buttons each place offers. The tests tap the controls, then read
 * the audio manager, the preferences and the widgets.
 */
#include "support/TwoDaysTest.h"

#include "audio/AudioManager.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Control.h"
#include "ui/SaveSlotsPanel.h"
#include "ui/SettingsPanel.h"

using namespace dungeon;
using namespace engine;

namespace {

using SettingsTest = TwoDaysTest;

TEST_F(SettingsTest, ChangesTakeEffectAtOnceAndSurviveARestart) {
    Tap("OpenSettings");
    // The fallback of -1 is no possible volume, so getting it back shows that the key is not
    // stored.
    EXPECT_EQ(Preferences::GetFloat(SettingsPanel::KeyMusicVolume, -1), -1) << "Showing a default stores nothing.";
    Tap("MusicVolume");
    Tap("SfxSwitch");
    EXPECT_FALSE(AudioManager::Instance()->SfxEnabled());
    Wait(0.2f);
    Screenshot("settings-title");

    Send(Lifecycle::Quit);
    Launch();
    EXPECT_FALSE(AudioManager::Instance()->SfxEnabled());
    EXPECT_TRUE(AudioManager::Instance()->MusicEnabled());
    Tap("OpenSettings");
    // A tap lands in the middle of the slider, which sets it to about a half.
    EXPECT_NEAR(Find("MusicVolume").Get<Slider>()->Value(), 0.5f, 0.01f);
    EXPECT_EQ(Find("SfxVolume").Get<Slider>()->Value(), 1);
    EXPECT_FALSE(Find("SfxSwitch").Get<Toggle>()->IsOn());
}

TEST_F(SettingsTest, SavingAndLeavingAreOfferedOnlyDuringARun) {
    Tap("OpenSettings");
    Tap("SaveGame");
    EXPECT_FALSE(SaveSlotsPanel::IsShowing());
    EXPECT_EQ(TryFind("ReturnToTitle"), nullptr);
    EXPECT_EQ(TryFind("FullscreenChoice"), nullptr);
    Tap(Vec2{20, 20});
    Settle();

    ReachFirstPreparation();
    Tap("SettingsButton");
    Wait(0.2f);
    Screenshot("settings-game");
    EXPECT_NE(TryFind("ReturnToTitle"), nullptr);
    Tap("CloseButton");
    EXPECT_EQ(UI().OpenStack().back()->GetNode().name, "PreparationPanel");
    EXPECT_EQ(TryFind("ModalBlocker"), nullptr);
}

} // namespace
