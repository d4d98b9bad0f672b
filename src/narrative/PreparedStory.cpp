#include "narrative/PreparedStory.h"

#include "narrative/NarrativeRuntime.h"
#include "story/Program.h"

namespace dungeon {

std::shared_ptr<const PreparedStory> PreparedStory::Of(std::string_view source) {
    // Not process state: it follows from the source alone, so it cannot go stale, and a restarted application gains.
    static std::shared_ptr<const PreparedStory> last;
    if (!last || last->source != source) {
        PreparedStory story{std::string(source), StoryRewriting::TakeSurvey(source)};
        story.program = std::make_shared<const story::Program>(NarrativeRuntime::Prepare(source));
        last = std::make_shared<const PreparedStory>(std::move(story));
    }
    return last;
}

} // namespace dungeon
