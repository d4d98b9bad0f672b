#include "storyc/Compiler.h"

#include "story/Container.h"
#include "storyc/KnotEmitter.h"
#include "storyc/ScriptReader.h"
#include "storyc/StoryShape.h"

namespace storyc {

namespace {

Json Document(const Script& script, Json knots) {
    Json document;
    document["root"] = Json::array({{{"->", StartKnot}}, std::move(knots)});
    for (const auto& [name, value] : script.variables)
        document["variables"][name] = value.ToJson();
    for (const auto& [item, origin] : script.itemOrigins)
        document["lists"][origin].push_back(item);
    return document;
}

} // namespace

std::optional<CompiledStory> Compile(const std::vector<SourceFile>& files, Diagnostics& diagnostics) {
    const Script script = ReadScript(files, diagnostics);
    // With lines left out, later checks would report what is not wrong.
    if (diagnostics.Failed())
        return std::nullopt;

    CompiledStory compiled{.visits = script.visits};
    Json knots = Json::object();
    for (const auto& [name, definition] : script.definitions) {
        compiled.names.insert(name);
        knots[name] = KnotEmitter(script, definition, compiled, diagnostics).Emit();
    }
    CheckShape(script, compiled, diagnostics);
    if (diagnostics.Failed())
        return std::nullopt;

    // Counting only the knots that are asked about keeps the saved state small.
    for (const std::string& name : compiled.counted)
        knots[name].back()["#f"] = story::CountVisitsFlag;
    compiled.story = Document(script, std::move(knots));
    return compiled;
}

} // namespace storyc
