/*
 * Checks the game's sound mostly by measuring the mix itself. AudioTest replaces the catalogue and
 * clips with pure tones, so the loudness at one pitch tells how loud one clip is playing; its
 * helpers start the music, measure one tone and count the cues that a single frame lets through.
 * RealMusicTest keeps the game's own catalogue and checks what a change of music costs per frame
 * and that the clips exist.
 */
#include "audio/AudioManager.h"
#include "audio/UiAudioFeedback.h"
#include "engine/scene/Scenes.h"
#include "engine/sound/Listener.h"
#include "engine/sound/SoundClip.h"
#include "engine/sound/SoundSource.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Control.h"
#include "narrative/NarrativeSystem.h"
#include "screens/CharacterArchivePanel.h"
#include "support/GameTest.h"
#include "ui/SettingsPanel.h"

#include <complex>
#include <ctime>
#include <map>
#include <numbers>
#include <set>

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
        // The file is there but cannot be decoded. The context "uneasy" uses it as its music.
        WriteResource("Audio/broken.ogg", "not a sound");
        // Most cues share the beep, so the tests tell them apart by LastCue. "fumble" has another
        // pitch, so that the mix itself can show which cue won, and "lost" names a clip that is
        // not written here.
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
        // Longer than the fade of 0.8 seconds, so a test begins with the music at its full level.
        Wait(1);
    }

    // How loud one tone is in the mix of the next tenth of a second.
    double Listen(double hertz) {
        // Throws away what was mixed earlier, so that only the coming tenth of a second is
        // measured.
        Listener::TakeMixedSamples();
        Wait(0.1f);
        const std::vector<float> samples = Listener::TakeMixedSamples();
        // Correlates the first channel with the wanted pitch. In a tenth of a second the four
        // tones make 25, 50, 100 and 150 whole cycles, so the others add next to nothing to the
        // sum.
        std::complex<double> sum;
        for (std::size_t frame = 0; frame < samples.size() / 2; ++frame)
            sum += double{samples[2 * frame]} *
                   std::polar(1.0, 2 * std::numbers::pi * hertz * static_cast<double>(frame) / Listener::SampleRate);
        // A tone of amplitude A sums to A × frames / 2, and there are two samples to a frame. With
        // 4800 frames and A = 0.5 the sum is 1200, and 4 × 1200 / 9600 gives 0.5 again.
        return 4 * std::abs(sum) / static_cast<double>(samples.size());
    }

    // How many cues sound when these are asked for in one frame, and which of them last.
    std::pair<int, std::string> Flush(const std::vector<std::string>& keys, const std::string& once = {}) {
        const int before = Audio().PlayedCueCount();
        for (const std::string& key : keys)
            Audio().PlayCue(key, once);
        // PlayCue only enters a cue for the frame. The choice is made during this step, so the
        // count must be read after it.
        Step();
        const int count = Audio().PlayedCueCount() - before;
        // LastCue still holds the cue of an earlier frame when nothing sounded, so it counts only
        // together with a new cue.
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
    // Listen averages over a tenth of a second, so its result stands for the middle of that span.
    // Here that is 0.2 seconds into a linear fade of 0.8, which leaves the old music at 0.75. The
    // next measurement is centred on 0.6 seconds, where the new music has reached 0.75, and the
    // last lies beyond the end.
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
    // The manager has several sources, so the one playing "low" is found by its file name. Without
    // such a source the position stays 0 and the check fails. The expected 1 is the second that
    // StartMusic let the loop play before the context changed.
    for (const SoundSource* source : Audio().GetNode().GetAllInChildren<SoundSource>())
        if (source->Clip() && source->Clip()->File().stem() == "low")
            position = source->Position();
    EXPECT_NEAR(position, 1, 0.1);
}

// A loop keeps its samples to play them again, but only while it sounds: what has faded out gives them back.
TEST_F(AudioTest, WhatHasFadedOutFreesItsSamples) {
    // Adds up the bytes held for each clip, as more than one source may play the same one. The map
    // sorts by name, which is the order that ElementsAre expects below.
    const auto held = [] {
        std::map<std::string, std::size_t> bytes;
        for (const SoundSource* source : Audio().GetNode().GetAllInChildren<SoundSource>())
            if (source->HeldBytes() > 0)
                bytes[source->Clip()->File().stem().string()] += source->HeldBytes();
        return bytes;
    };
    StartMusic();
    Wait(3);
    EXPECT_THAT(held(), ElementsAre(testing::Key("hum"), testing::Key("low")));
    Audio().SetContext("danger");
    // The room tone fades out sooner than the music.
    Wait(0.5f);
    EXPECT_THAT(held(), ElementsAre(testing::Key("high"), testing::Key("low")));
    // Brings the time since the change to a full second, past the 0.8 seconds of the music's fade.
    // Half a second earlier "low" was still sounding and had to keep its samples.
    Wait(0.5f);
    EXPECT_THAT(held(), ElementsAre(testing::Key("high")));
}

TEST_F(AudioTest, VolumesAndSwitchesActOnTheirOwnHalfOfTheMixAndAreReadAtStart) {
    StartMusic();
    const double music = Listen(Low);
    const double ambient = Listen(Hum);
    // The two settings differ on purpose: music goes to half while effects go off, so a mix-up
    // between the halves would show. The room tone belongs to the effects' half and falls silent
    // with the cues.
    Audio().SetMusicVolume(0.5f);
    Audio().ToggleSfx(false);
    Step(2);
    EXPECT_NEAR(Listen(Low) / music, 0.5, 0.03);
    Audio().PlayCue("click");
    EXPECT_LT(Listen(Beep) + Listen(Hum), 0.002);

    // Written to the stored preferences and not through the manager, so the values reach the mix
    // only if the new launch reads them.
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

TEST_F(AudioTest, TheSettingsSlidersAndSwitchesAreHeardInTheMix) {
    StartMusic();
    const double music = Listen(Low);
    const double ambient = Listen(Hum);
    Tap("OpenSettings");
    // A tap on a slider sets it to half, which is where the ratios of 0.5 come from.
    Tap("MusicVolume");
    Tap("SfxVolume");
    Wait(0.2f);
    EXPECT_NEAR(Listen(Low) / music, 0.5, 0.05);
    EXPECT_NEAR(Listen(Hum) / ambient, 0.5, 0.05);

    Tap("MusicSwitch");
    Wait(0.2f);
    EXPECT_LT(Listen(Low), 0.002);
    EXPECT_NEAR(Listen(Hum) / ambient, 0.5, 0.05);
    Tap("SfxSwitch");
    Wait(0.2f);
    EXPECT_LT(Listen(Hum), 0.002);
}

TEST_F(AudioTest, AFramesCuesCompeteByPriority) {
    // "denied" has priority 15 and beats "place" with 12. On the next line "coins_out" at 25 may
    // sound beside "death" at 30, but "day" at 20 does not become a third. After that "denied" is
    // too low to accompany "death", and asking twice for "death" gives one sound.
    EXPECT_THAT(Flush({"click", "denied", "place"}), Pair(1, "denied"));
    EXPECT_THAT(Flush({"coins_out", "death", "click", "day"}), Pair(2, "coins_out"));
    EXPECT_THAT(Flush({"denied", "death", "death"}), Pair(1, "death"));
    EXPECT_THAT(Flush({}), Pair(0, ""));

    Audio().CashChanged(+50);
    Audio().CashChanged(-80);
    // Flush asks for nothing here. The one cue comes from the two changes of cash, which fall in
    // the same frame.
    EXPECT_THAT(Flush({}), Pair(1, "coins_out"));
}

TEST_F(AudioTest, TheCueThatLostIsNotInTheMix) {
    Listener::TakeMixedSamples();
    // "fumble" plays the high tone and "click" the beep, so the pitch heard afterwards tells which
    // of them won.
    Flush({"click", "fumble"});
    EXPECT_LT(Listen(Beep), 0.005);
    EXPECT_GT(Listen(High), 0.1);
}

TEST_F(AudioTest, AOnceCueSoundsAgainOnlyForAnotherTextOrScene) {
    EXPECT_THAT(Flush({"day"}, "1"), Pair(1, "day"));
    EXPECT_THAT(Flush({"day"}, "1"), Pair(0, ""));
    EXPECT_THAT(Flush({"day"}, "2"), Pair(1, "day"));
    // The text "2" was used up on the line before, and only the new scene lets it sound again.
    StartNewGame();
    EXPECT_THAT(Flush({"day"}, "2"), Pair(1, "day"));
}

TEST_F(AudioTest, WhatIsMissingOrUndecodableIsSilence) {
    StartMusic();
    Audio().SetContext("unknown");
    // A context that the catalogue lacks is ignored, and the one before it stays in force.
    EXPECT_EQ(Audio().BaseContext(), "reception");
    // One cue names a clip without a file and the other is not in the catalogue. Neither counts as
    // played.
    EXPECT_THAT(Flush({"lost", "unknown"}), Pair(0, ""));
    Audio().SetContext("uneasy");
    // The old music fades out even though the new piece cannot be decoded, so the result is
    // silence and not the old tune.
    Wait(1);
    EXPECT_LT(Listen(Low), 0.002);
}

TEST_F(AudioTest, AButtonClicksAndASwitchedOffOneRefuses) {
    Tap("ContinueGame");
    EXPECT_EQ(Audio().LastCue(), "denied");
    Tap("Gallery");
    // The count runs from the launch: the refusal makes one cue and this click the second.
    EXPECT_EQ(std::pair(Audio().PlayedCueCount(), Audio().LastCue()), std::pair(2, std::string("click")));
}

TEST_F(AudioTest, EveryButtonOnTheTitleAndInAConversationClicks) {
    // Gathers the names of the buttons that lack a UiAudioFeedback, so that a failure lists them.
    const auto silentButtons = [] {
        std::vector<std::string> silent;
        for (const Button* button : Scenes::FindAll<Button>())
            if (!button->GetNode().Get<UiAudioFeedback>())
                silent.push_back(button->GetNode().name);
        return silent;
    };
    Tap("OpenSettings");
    EXPECT_THAT(silentButtons(), testing::IsEmpty());
    Tap(Vec2{20, 20});
    Settle();

    ReachFirstPreparation();
    Tap("StartReception");
    // Talks on until the options are shown, so that their buttons are among those checked.
    TalkUntil([] { return TryFind("OptionSheet"); });
    EXPECT_THAT(silentButtons(), testing::IsEmpty());
}

TEST_F(AudioTest, TheArchiveChangesOnlyTheMusicAndYieldsToDrama) {
    ReachFirstPreparation();
    Tap("StartReception");
    Settle();
    UI().Open<CharacterArchivePanel>();
    Step();
    // The archive's context names music but no ambient clip, so "high" replaces the music while
    // the hum of the reception stays.
    EXPECT_EQ(Audio().MusicId() + "+" + Audio().AmbientId(), "high+hum");
    Audio().SetContext("uneasy");
    // MusicId tells which piece was chosen, so it reads "broken" although that clip gives no
    // sound. With the archive still open, the music of "uneasy" comes first.
    EXPECT_EQ(Audio().MusicId(), "broken");

    Audio().SetContext("reception");
    UI().Close<CharacterArchivePanel>();
    Step();
    EXPECT_EQ(Audio().MusicId(), "low");
}

} // namespace

namespace {

// The game's own music, mixed as a sound card would.
class RealMusicTest : public GameTest {
protected:
    // The work of the longest frame among the next ones, in milliseconds of this thread's processor time, which other
    // programs on the machine do not inflate.
    double LongestFrame(float seconds) {
        double longest = 0;
        // Real time decides how long the loop runs, while thread time measures each frame, so
        // sleeping between frames does not count as work.
        for (const double end = Time::Real() + seconds; Time::Real() < end;) {
            const double start = ThreadMilliseconds();
            Step();
            longest = std::max(longest, ThreadMilliseconds() - start);
        }
        return longest;
    }

private:
    static double ThreadMilliseconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        // Seconds and nanoseconds both become milliseconds: 2 s and 500,000 ns give 2000.5.
        return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
    }
};

TEST_F(RealMusicTest, AChangeOfContextNeverStallsAFrame) {
    AudioManager& audio = *AudioManager::Instance();
    Listener::TakeMixedSamples();
    audio.SetContext("preparation");
    // Once a whole pass has played, the piece plays from memory, and the first change gives that memory back.
    Wait(SoundClip::Load("Audio/" + audio.Mapping().contexts.at("preparation").music)->Seconds() + 1);
    const double quiet = LongestFrame(1);

    double changing = 0;
    for (const auto& [name, context] : audio.Mapping().contexts) {
        ASSERT_FALSE(context.music.empty()) << name;
        audio.SetContext(name);
        // Each measurement outlasts the fade, so it takes in the start of the new piece, the time
        // when both play and the release of the old one.
        changing = std::max(changing, LongestFrame(1.2f));
        EXPECT_EQ(audio.MusicId(), context.music);
    }
    RecordProperty("quietFrameMs", fmt::format("{:.2f}", quiet));
    RecordProperty("changingFrameMs", fmt::format("{:.2f}", changing));
    // One frame at 60 frames a second, about 16.7 ms. The quiet figure is no limit; it is reported
    // for comparison.
    EXPECT_LT(changing, 1000.0 / 60) << "the longest frame while the music changed; " << quiet
                                     << " ms without a change";
}

// Every cue that the game asks for has a sound of its own, and every piece of music is long enough not to tire.
TEST_F(RealMusicTest, EveryContextAndCueHasItsOwnClip) {
    const AudioManager::Catalog& catalog = AudioManager::Instance()->Mapping();
    std::set<std::string> clips;
    for (const std::string key : {"click",
                                  "denied",
                                  "place",
                                  "item",
                                  "trap",
                                  "monster",
                                  "dice",
                                  "fumble",
                                  "check_success",
                                  "check_failure",
                                  "evolve",
                                  "stat_up",
                                  "stat_down",
                                  "day",
                                  "altar",
                                  "decompose",
                                  "info",
                                  "succession",
                                  "phase",
                                  "danger",
                                  "warning",
                                  "death",
                                  "confirm",
                                  "coins_in",
                                  "coins_out",
                                  "adventure_success",
                                  "adventure_failure"}) {
        const AudioManager::Cue* cue = catalog.cues.Find(key);
        // Stops the test at once, because the lines below use the pointer.
        ASSERT_TRUE(cue) << key;
        EXPECT_TRUE(SoundClip::Load("Audio/" + cue->clip)) << key;
        // insert reports false when an earlier cue already uses the clip.
        EXPECT_TRUE(clips.insert(cue->clip).second) << key << " shares its clip";
    }
    for (const std::string name :
         {"title", "preparation", "reception", "uneasy", "danger", "ending", "stage", "credits", "archive"}) {
        const AudioManager::Context* context = catalog.contexts.Find(name);
        ASSERT_TRUE(context) << name;
        const SoundClipPtr music = SoundClip::Load("Audio/" + context->music);
        ASSERT_TRUE(music) << name;
        EXPECT_GE(music->Seconds(), 45) << name;
        // The room tone is optional, but one that is named must load.
        EXPECT_TRUE(context->ambient.empty() || SoundClip::Load("Audio/" + context->ambient)) << name;
    }
}

} // namespace
