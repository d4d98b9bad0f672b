/*
 * Plays a short clip on a virtual clock and checks both what a source reports, its position and
 * whether it plays, and what reaches the mix. The fixture puts the tone among the resources before
 * a test body runs. Loudness is read by taking the mixed samples from the listener, so a reading
 * has to follow a wait that lets new ones be mixed.
 */
#include "engine/sound/Listener.h"
#include "engine/sound/SoundClip.h"
#include "engine/sound/SoundSource.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

class SoundTest : public EngineTest {
protected:
    SoundTest() { WriteResource("Audio/tone.ogg", Files::ReadAll(TESTS_DIR "/audio/clips/low.ogg")); }

    // The loudest sample mixed over a tenth of a second, once the mixer has faded to a change of gain.
    float Peak() {
        Wait(0.1f);
        // Drops what was mixed during the fade, so the peak comes from the second tenth alone.
        Listener::TakeMixedSamples();
        Wait(0.1f);
        float peak = 0;
        for (const float sample : Listener::TakeMixedSamples())
            peak = std::max(peak, std::abs(sample));
        return peak;
    }
};

// One frame of the virtual clock, at the highest pitch used.
constexpr float Tolerance = 2.0f / 60;

TEST_F(SoundTest, ASourceKeepsTimeAtItsPitchAndLoopsOrEndsWhereItsClipDoes) {
    const SoundClipPtr clip = SoundClip::Load("Audio/tone");
    ASSERT_TRUE(clip);
    const float length = clip->Seconds();
    ASSERT_GT(length, 0.5f);
    SoundSource& source = Scenes::CreateRoot("Speaker").Add<SoundSource>();
    source.SetClip(clip);

    source.SetPitch(2);
    source.Play();
    // At pitch 2 a quarter of the length moves the position by half. The next wait would carry it
    // to 1.5 lengths, so the source has ended by then.
    Wait(length / 4);
    EXPECT_NEAR(source.Position(), length / 2, Tolerance);
    Wait(length / 2);
    EXPECT_FALSE(source.IsPlaying());

    source.SetPitch(1);
    source.SetLoop(true);
    source.SetPosition(length * 0.75f);
    source.Play();
    // From 0.75 of the length, another half leads to 1.25, which wraps to 0.25.
    Wait(length / 2);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Position(), length / 4, Tolerance);
    source.SetPosition(length / 2);
    EXPECT_NEAR(source.Position(), length / 2, Tolerance);

    source.PlayOnce(clip);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Position(), 0);
}

TEST_F(SoundTest, MutingTheSourceOrTheListenerSilencesTheMixAndOneOffsFollowTheirGain) {
    const SoundClipPtr clip = SoundClip::Load("Audio/tone");
    ASSERT_TRUE(clip);
    Listener::TakeMixedSamples();
    SoundSource& source = Scenes::CreateRoot("Speaker").Add<SoundSource>();
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    const float full = Peak();
    EXPECT_GT(full, 0.05f);

    source.SetMuted(true);
    EXPECT_LT(Peak(), 0.001f);
    source.SetMuted(false);
    Listener::SetVolume(0);
    EXPECT_LT(Peak(), 0.001f);
    Listener::SetVolume(1);

    source.Stop();
    source.PlayOnce(clip, 0.5f);
    // Accepts 0.4 to 0.6 of the full peak, which tells half gain from both silence and full
    // volume.
    EXPECT_NEAR(Peak(), full / 2, full / 10);
}

} // namespace
