/*
 * Holds the mixing device and its volume; without a sound card there is no device until
 * TakeMixedSamples opens a loopback, which EndFrame then fills frame by frame.
 */
#include "engine/sound/Listener.h"

#include "engine/Application.h"
#include "engine/ProcessState.h"
#include "engine/backend/Backend.h"
#include "engine/backend/SoundDevice.h"
#include "engine/scene/Time.h"

#include <utility>

namespace engine::Listener {
namespace {

struct Mixer {
    std::unique_ptr<SoundDevice> device =
        Application::Current().GetBackend().UsesSoundCard() ? SoundDevice::OpenSoundCard() : nullptr;
    float volume = 1;
    bool recording = false;
    std::vector<float> recorded;
};

} // namespace

float Volume() {
    return ProcessState<Mixer>().volume;
}

void SetVolume(float volume) {
    Mixer& mixer = ProcessState<Mixer>();
    mixer.volume = volume;
    if (mixer.device)
        mixer.device->SetVolume(volume);
}

std::vector<float> TakeMixedSamples() {
    Mixer& mixer = ProcessState<Mixer>();
    if (!mixer.device) {
        mixer.device = SoundDevice::OpenLoopback(SampleRate);
        mixer.recording = mixer.device != nullptr;
        // The loopback is new, so it is given the volume that was set while there was no device.
        SetVolume(mixer.volume);
    }
    return std::exchange(mixer.recorded, {});
}

bool IsMixing() {
    return ProcessState<Mixer>().device != nullptr;
}

void EndFrame() {
    Mixer& mixer = ProcessState<Mixer>();
    // A frame of 1/60 s asks for 735 samples, and Time caps a stall at 0.25 s, or 11025.
    if (mixer.recording)
        mixer.device->Mix(RoundToEven(Time::RealDelta() * SampleRate), mixer.recorded);
}

} // namespace engine::Listener
