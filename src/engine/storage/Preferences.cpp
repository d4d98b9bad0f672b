/*
 * Keeps settings in memory in two maps, one for integers and one for floats, and writes them as
 * one JSON file. Store reads the file when it is constructed, so the data folder must be set
 * before that. Getters and setters touch only the copy in memory; Save compares it with what was
 * last saved and writes when they differ.
 */
#include "engine/storage/Preferences.h"

#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/storage/Files.h"
#include "engine/storage/Record.h"

#include <map>

namespace engine::Preferences {
namespace {

struct Values {
    std::map<std::string, int> integers;
    std::map<std::string, float> floats;

    friend bool operator==(const Values&, const Values&) = default;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("integers", integers);
        visit("floats", floats);
    }
};

Files::Path File() {
    return Files::DataFolder() / "preferences.json";
}

Values Read() {
    try {
        // A missing file is normal on a first start and gives empty maps without a warning.
        return Files::Exists(File()) ? FromJson<Values>(Files::ReadAll(File())) : Values{};
    } catch (const std::runtime_error& error) {
        Log::Warning("The preferences are damaged, so the defaults apply: {}", error.what());
        return {};
    }
}

struct Store {
    // The order matters: members are initialised as declared, and current copies saved.
    Values saved = Read();
    Values current = saved;
};

template <class T>
T ValueOr(const std::map<std::string, T>& values, const std::string& key, T fallback) {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

} // namespace

int GetInt(const std::string& key, int fallback) {
    return ValueOr(ProcessState<Store>().current.integers, key, fallback);
}

float GetFloat(const std::string& key, float fallback) {
    return ValueOr(ProcessState<Store>().current.floats, key, fallback);
}

void SetInt(const std::string& key, int value) {
    ProcessState<Store>().current.integers[key] = value;
}

void SetFloat(const std::string& key, float value) {
    ProcessState<Store>().current.floats[key] = value;
}

void Save() {
    Store& store = ProcessState<Store>();
    if (store.current == store.saved)
        return;
    try {
        Files::WriteSafely(File(), ToJson(store.current, JsonStyle::Indented));
        // Reached only after the write succeeded; after a failure the two still differ, so the
        // next Save tries again.
        store.saved = store.current;
    } catch (const FileError& error) {
        Log::Warning("The preferences were not saved: {}", error.what());
    }
}

} // namespace engine::Preferences
