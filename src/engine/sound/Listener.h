#pragma once

#include <vector>

// Where all sources are mixed. Without a sound card the sources keep time, silently.
namespace engine::Listener {

constexpr int SampleRate = 44100;

float Volume();
void SetVolume(float volume);

// For a backend without a sound card. From the first call on, the sounds started later are really mixed, a frame's
// worth in every frame. Returns the stereo samples, interleaved, that were mixed since the last call.
std::vector<float> TakeMixedSamples();

// Whether there is a mixer, so that sounds need decoding.
bool IsMixing();

// Called by the application.
void EndFrame();

} // namespace engine::Listener
