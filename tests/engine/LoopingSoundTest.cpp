#include "engine/scene/Scenes.h"
#include "engine/sound/Listener.h"
#include "engine/sound/SoundClip.h"
#include "engine/sound/SoundSource.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

using namespace engine;

namespace {

// A second of two tones, 441 Hz on the left and 630 Hz on the right, each a whole number of periods long, so that
// it loops without a click; mixed as a sound card would.
class LoopingSoundTest : public EngineTest {
protected:
    static constexpr std::size_t PassFrames = Listener::SampleRate;
    static constexpr double HighestTone = 630;

    void SetUp() override {
        EngineTest::SetUp();
        WriteResource("Audio/loop.ogg", Files::ReadAll(TESTS_DIR "/engine/clips/loop.ogg"));
        Listener::TakeMixedSamples();
        _source = Scenes::CreateRoot("Speaker").Add<SoundSource>();
        _source->SetClip(SoundClip::Load("Audio/loop"));
    }

    SoundSource& Source() { return *_source; }

    // The mix of the next seconds, one channel of it.
    static std::vector<float> Record(float seconds, std::size_t channel, auto& test) {
        Listener::TakeMixedSamples();
        test.Wait(seconds);
        const std::vector<float> mixed = Listener::TakeMixedSamples();
        std::vector<float> samples;
        for (std::size_t index = channel; index < mixed.size(); index += 2)
            samples.push_back(mixed[index]);
        return samples;
    }

    // No step between neighbouring samples is steeper than the tones can make it: a lost or repeated stretch of
    // sound would be a click.
    static void ExpectContinuous(const std::vector<float>& samples, std::size_t from, std::size_t to) {
        float peak = 0;
        for (std::size_t index = from; index < to; ++index)
            peak = std::max(peak, std::abs(samples[index]));
        ASSERT_GT(peak, 0.1f);
        const double steepest = 1.5 * 2 * std::numbers::pi * HighestTone / Listener::SampleRate * peak;
        for (std::size_t index = from; index + 1 < to; ++index)
            ASSERT_LE(std::abs(samples[index + 1] - samples[index]), steepest) << "at frame " << index;
    }

private:
    Handle<SoundSource> _source;
};

// From memory, every pass sounds as the first, decoded one did, and across each seam the sound goes on unbroken;
// also for a piece that resumes in its middle, whose first pass wraps round the end of the file.
TEST_F(LoopingSoundTest, ALoopPlaysItsLaterPassesFromMemoryWithoutASeam) {
    for (const float start : {0.0f, 0.37f}) {
        SCOPED_TRACE(start);
        Source().SetLoop(true);
        Source().SetPosition(start);
        Source().Play();
        for (const std::size_t channel : {0, 1}) {
            const std::vector<float> samples = Record(3.5f, channel, *this);
            ASSERT_GT(samples.size(), 3 * PassFrames);
            ExpectContinuous(samples, 0, samples.size());
            for (std::size_t index = 0; index + PassFrames < samples.size(); ++index)
                ASSERT_EQ(samples[index], samples[index + PassFrames]) << "at frame " << index;
        }
        const std::size_t passBytes = PassFrames * 2 * sizeof(std::int16_t);
        EXPECT_GE(Source().HeldBytes(), passBytes);
        EXPECT_LT(Source().HeldBytes(), passBytes * 11 / 10);
        Source().Stop();
        EXPECT_EQ(Source().HeldBytes(), 0u);
    }
}

// A clip that no longer loops plays on, from where memory had got to, to the end of the file, and keeps nothing.
TEST_F(LoopingSoundTest, ALoopThatIsLetGoPlaysToTheEndOfTheFileAndFreesItsSamples) {
    constexpr float Start = 0.25f; // the left tone is loudest there, so the first sample shows where the sound begins
    Source().SetLoop(true);
    Source().SetPosition(Start);
    Source().Play();
    Listener::TakeMixedSamples();
    Wait(2.25f);
    ASSERT_GT(Source().HeldBytes(), 0u);
    Source().SetLoop(false);
    std::vector<float> samples = Listener::TakeMixedSamples();
    Wait(2.5f);
    std::ranges::copy(Listener::TakeMixedSamples(), std::back_inserter(samples));
    EXPECT_FALSE(Source().IsPlaying());
    EXPECT_EQ(Source().HeldBytes(), 0u);

    std::vector<float> left;
    for (std::size_t index = 0; index < samples.size(); index += 2)
        left.push_back(samples[index]);
    const auto first =
        static_cast<std::size_t>(std::ranges::find_if(left, [](float sample) { return sample != 0; }) - left.begin());
    std::size_t end = left.size();
    while (end > first && left[end - 1] == 0)
        --end;
    ExpectContinuous(left, first, end);
    const std::size_t played = end - first + static_cast<std::size_t>(Start * Listener::SampleRate);
    const std::size_t pastAnEnd = played % PassFrames;
    EXPECT_LE(std::min(pastAnEnd, PassFrames - pastAnEnd), 4u) << played << " frames after the file's beginning";
    EXPECT_GT(played, 2 * PassFrames);
}

TEST_F(LoopingSoundTest, AOneOffClipKeepsNothing) {
    Source().Play();
    Wait(0.5f);
    ASSERT_TRUE(Source().IsPlaying());
    EXPECT_EQ(Source().HeldBytes(), 0u);
}

} // namespace
