#pragma once

#include "engine/OrderedMap.h"

#include <string>

namespace dungeon {

// "Audio/catalog": which clips the music contexts and the cues play. A clip id is a path below "Audio/".
struct AudioCatalog {
    struct Context {
        std::string music; // empty is silence
        std::string ambient;
        bool loop = true;
        float ambientGain = 1;

        template <class Visit>
        void Fields(Visit& visit) {
            visit("music", music);
            visit("ambient", ambient);
            visit("loop", loop);
            visit("ambientGain", ambientGain);
        }
    };

    struct Cue {
        std::string clip;
        float gain = 1;
        float pitch = 1;
        int priority = 10;

        // It tells of something that happened in the game, where the others answer a touch.
        bool IsBusiness() const { return priority >= 20; }

        template <class Visit>
        void Fields(Visit& visit) {
            visit("clip", clip);
            visit("gain", gain);
            visit("pitch", pitch);
            visit("priority", priority);
        }
    };

    engine::OrderedMap<std::string, Context> contexts;
    engine::OrderedMap<std::string, Cue> cues;
    // The context that a story line switches to, by the start of its id.
    engine::OrderedMap<std::string, std::string> nodes;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("contexts", contexts);
        visit("cues", cues);
        visit("nodes", nodes);
    }
};

} // namespace dungeon
