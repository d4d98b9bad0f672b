/*
 * Reads the guide's texts from a JSON resource on first use and looks up topics in them. All
 * access goes through Loaded, which keeps one parsed catalog in the process state and gives it out
 * as const, so Find can return pointers into it.
 */
#include "ui/GuideCatalog.h"

#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/storage/Record.h"
#include "engine/storage/Resources.h"

#include <algorithm>

using namespace engine;

namespace dungeon::GuideCatalog {
namespace {

struct Catalog {
    std::vector<Entry> entries;
    SharedCopy common;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("entries", entries);
        visit("common", common);
    }
};

Catalog Read() {
    const std::optional<std::string> text = Resources::LoadText("Narrative/mechanismHelp");
    try {
        return text ? FromJson<Catalog>(*text) : Catalog{};
    } catch (const JsonError& error) {
        Log::Warning("[GuideCatalog] 帮助文本无法读取：{}", error.what());
        // The entries are then empty, while the common texts keep SharedCopy's defaults.
        return {};
    }
}

const Catalog& Loaded() {
    auto& catalog = ProcessState<std::optional<Catalog>>();
    // An empty catalog counts as loaded too, so a failed read is not tried again.
    if (!catalog)
        catalog = Read();
    return *catalog;
}

} // namespace

const std::vector<Entry>& Entries() {
    return Loaded().entries;
}

// Null for an unknown topic; the first entry wins when two share an id.
const Entry* Find(const std::string& topic) {
    const auto found = std::ranges::find(Entries(), topic, &Entry::id);
    return found == Entries().end() ? nullptr : &*found;
}

const SharedCopy& Shared() {
    return Loaded().common;
}

} // namespace dungeon::GuideCatalog
