#include "audio/AudioManager.h"
#include "engine/sound/Listener.h"
#include "engine/sound/SoundSource.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "narrative/NarrativeSystem.h"
#include "screens/CharacterArchivePanel.h"
#include "support/GameTest.h"
#include "ui/SettingsPanel.h"

#include <complex>
#include <numbers>

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

// Each clip is a pure tone of this pitch, so that the mix can be taken apart again.
constexpr double Low = 250;
constexpr double Hum = 500;
constexpr double High = 1000;
constexpr double Beep = 1500;

class AudioTest : public GameTest {
protected:
    AudioTest() {
        OverlayResources(FIXTURE_STORIES_DIR "/two_days");
        for (const std::string clip : {"low", "high", "hum", "beep"})
            WriteResource("Audio/" + clip + ".ogg", Files::ReadAll(TESTS_DIR "/audio/clips/" + clip + ".ogg"));
        WriteResource("Audio/broken.ogg", "not a sound");
        WriteResource("Audio/catalog.json", R"({
            "contexts": {
                "title": {}, "preparation": {}, "reception": {"music": "low", "ambient": "hum"},
                "archive": {"music": "high"}, "danger": {"music": "high"}, "uneasy": {"music": "broken"}},
            "cues": {
                "click": {"clip": "beep"}, "denied": {"clip": "beep", "priority": 15},
                "place": {"clip": "beep", "priority": 12}, "day": {"clip": "beep", "priority": 20},
                "coins_out": {"clip": "beep", "priority": 25}, "death": {"clip": "beep", "priority": 30},
                "fumble": {"clip": "high", "priority": 19}, "lost": {"clip": "missing"}}})");
    }

    static AudioManager& Audio() { return *Handle(AudioManager::Instance()); }

    void StartMusic() {
        Listener::TakeMixedSamples();
        Audio().SetContext("reception");
        Wait(1);
    }

    // How loud one tone is in the mix of the next tenth of a second.
    double Listen(double hertz) {
        Listener::TakeMixedSamples();
        Wait(0.1f);
        const std::vector<float> samples = Listener::TakeMixedSamples();
        std::complex<double> sum;
        for (std::size_t frame = 0; frame < samples.size() / 2; ++frame)
            sum += double{samples[2 * frame]} *
                   std::polar(1.0, 2 * std::numbers::pi * hertz * frame / Listener::SampleRate);
        return 4 * std::abs(sum) / samples.size();
    }

    // How many cues sound when these are asked for in one frame, and which of them last.
    std::pair<int, std::string> Flush(const std::vector<std::string>& keys, const std::string& once = {}) {
        const int before = Audio().PlayedCueCount();
        for (const std::string& key : keys)
            Audio().PlayCue(key, once);
        Step();
        const int count = Audio().PlayedCueCount() - before;
        return {count, count > 0 ? Audio().LastCue() : ""};
    }
};

TEST_F(AudioTest, AChangeOfContextCrossfadesEvenWhileGameTimeStands) {
    StartMusic();
    const double full = Listen(Low);
    ASSERT_GT(full, 0.1);
    EXPECT_NEAR(Listen(Hum) / full, 0.15 / 0.6, 0.03);

    Time::SetScale(0);
    Audio().SetContext("danger");
    Wait(0.15f);
    EXPECT_NEAR(Listen(Low) / full, 0.75, 0.08);
    Wait(0.3f);
    EXPECT_NEAR(Listen(High) / full, 0.75, 0.08);
    Wait(0.3f);
    EXPECT_NEAR(Listen(High) / full, 1, 0.08);
    EXPECT_LT(Listen(Low) + Listen(Hum), 0.005);
}

TEST_F(AudioTest, ALoopResumesWhereItWasLeft) {
    StartMusic();
    Audio().SetContext("danger");
    Wait(1.5f);
    Audio().SetContext("reception");
    float position = 0;
    for (const SoundSource* source : Audio().GetNode().GetAllInChildren<SoundSource>())
        if (source->Clip() && source->Clip()->File().stem() == "low")
            position = source->Position();
    EXPECT_NEAR(position, 1, 0.1);
}

TEST_F(AudioTest, VolumesAndSwitchesActOnTheirOwnHalfOfTheMixAndAreReadAtStart) {
    StartMusic();
    const double music = Listen(Low);
    const double ambient = Listen(Hum);
    Audio().SetMusicVolume(0.5f);
    Audio().ToggleSfx(false);
    Step(2);
    EXPECT_NEAR(Listen(Low) / music, 0.5, 0.03);
    Audio().PlayCue("click");
    EXPECT_LT(Listen(Beep) + Listen(Hum), 0.002);

    Preferences::SetInt(SettingsPanel::KeyMusicOn, 0);
    Preferences::SetFloat(SettingsPanel::KeySfxVolume, 0.5f);
    Preferences::Save();
    Launch();
    StartMusic();
    EXPECT_LT(Listen(Low), 0.002);
    EXPECT_NEAR(Listen(Hum) / ambient, 0.5, 0.03);
    Audio().PlayCue("click");
    EXPECT_GT(Listen(Beep), ambient);
}

TEST_F(AudioTest, AFramesCuesCompeteByPriority) {
    EXPECT_THAT(Flush({"click", "denied", "place"}), Pair(1, "denied"));
    EXPECT_THAT(Flush({"coins_out", "death", "click", "day"}), Pair(2, "coins_out"));
    EXPECT_THAT(Flush({"denied", "death", "death"}), Pair(1, "death"));
    EXPECT_THAT(Flush({}), Pair(0, ""));

    Audio().CashChanged(+50);
    Audio().CashChanged(-80);
    EXPECT_THAT(Flush({}), Pair(1, "coins_out"));
}

TEST_F(AudioTest, TheCueThatLostIsNotInTheMix) {
    Listener::TakeMixedSamples();
    Flush({"click", "fumble"});
    EXPECT_LT(Listen(Beep), 0.005);
    EXPECT_GT(Listen(High), 0.1);
}

TEST_F(AudioTest, AOnceCueSoundsAgainOnlyForAnotherTextOrScene) {
    EXPECT_THAT(Flush({"day"}, "1"), Pair(1, "day"));
    EXPECT_THAT(Flush({"day"}, "1"), Pair(0, ""));
    EXPECT_THAT(Flush({"day"}, "2"), Pair(1, "day"));
    StartNewGame();
    EXPECT_THAT(Flush({"day"}, "2"), Pair(1, "day"));
}

TEST_F(AudioTest, WhatIsMissingOrUndecodableIsSilence) {
    StartMusic();
    Audio().SetContext("unknown");
    EXPECT_EQ(Audio().BaseContext(), "reception");
    EXPECT_THAT(Flush({"lost", "unknown"}), Pair(0, ""));
    Audio().SetContext("uneasy");
    Wait(1);
    EXPECT_LT(Listen(Low), 0.002);
}

TEST_F(AudioTest, AButtonClicksAndASwitchedOffOneRefuses) {
    Tap("ContinueGame");
    EXPECT_EQ(Audio().LastCue(), "denied");
    Tap("Gallery");
    EXPECT_EQ(std::pair(Audio().PlayedCueCount(), Audio().LastCue()), std::pair(2, std::string("click")));
}

TEST_F(AudioTest, TheArchiveChangesOnlyTheMusicAndYieldsToDrama) {
    ReachFirstPreparation();
    Tap("StartReception");
    Settle();
    UI().Open<CharacterArchivePanel>();
    Step();
    EXPECT_EQ(Audio().MusicId() + "+" + Audio().AmbientId(), "high+hum");
    Audio().SetContext("uneasy");
    EXPECT_EQ(Audio().MusicId(), "broken");

    Audio().SetContext("reception");
    UI().Close<CharacterArchivePanel>();
    Step();
    EXPECT_EQ(Audio().MusicId(), "low");
}

} // namespace
