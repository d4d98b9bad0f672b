/*
 * Keeps the record of unlocked ending pictures in a process-wide cache backed by a JSON file.
 * Lookups go through EnsureLoaded, which reads the file, or else its backup, on first use and
 * again when the storage path has changed. Changes are made on a copy of the cached record, and
 * the copy replaces the cache only after it has been written to disk. Old saves are turned into
 * unlocks by reading the narrative data stored inside each run.
 */
#include "screens/CGGalleryProgress.h"

#include "core/RunState.h"
#include "core/SaveAndLoadManager.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/storage/Files.h"
#include "engine/storage/Record.h"
#include "narrative/NarrativeSaveData.h"

#include <algorithm>

using namespace engine;

namespace dungeon {

namespace {

using Entry = CGGalleryProgress::Entry;
using Progress = CGGalleryProgress::Progress;

constexpr std::string_view SuccessionPrefix = "succession:";
// Up to this revision of the narrative save, a succession went straight to the stage "ended".
constexpr int LastRevisionWithoutPictureStage = 6;

// An empty progress means nothing is loaded yet. The path is kept beside it so that a record read
// from one data folder is not served for another.
struct Cache {
    std::optional<Progress> progress;
    Files::Path loadedPath;
};

// The address is built from the code: "MY" gives "Art/Endings/MY". The file stores addresses, so
// after a change of code or folder EnsureLoaded would drop the unlocks recorded under the old
// address.
Entry MakeEntry(const std::string& code, std::string name) {
    return {code, std::move(name), "Art/Endings/" + code};
}

// False for an address that is there already, or is no picture of the catalog.
bool Unlock(Progress& progress, const std::string& address) {
    if (std::ranges::count(CGGalleryProgress::Catalog(), address, &Entry::address) == 0 ||
        std::ranges::count(progress.unlocked, address) > 0)
        return false;
    progress.unlocked.push_back(address);
    return true;
}

std::optional<Progress> Read(const Files::Path& file) {
    try {
        return Files::Exists(file) ? FromJson<std::optional<Progress>>(Files::ReadAll(file)) : std::nullopt;
    } catch (const std::runtime_error& error) {
        Log::Warning("CG鉴赏记录读取失败：{}", error.what());
        return std::nullopt;
    }
}

// The reference points into the cache, which Write and Reload replace. Callers that want to change
// the record copy it first.
const Progress& EnsureLoaded() {
    Cache& cache = ProcessState<Cache>();
    const Files::Path file = CGGalleryProgress::StoragePath();
    if (cache.progress && cache.loadedPath == file)
        return *cache.progress;

    std::optional<Progress> stored = Read(file);
    // The backup is tried only when the main file is missing or unreadable. With neither, the
    // record starts empty.
    if (!stored)
        stored = Read(Files::BackupOf(file)).value_or(Progress());
    cache = {Progress(), file};
    // Refilling through Unlock, instead of taking over the stored list, drops duplicates and
    // addresses that the catalog does not know.
    for (const std::string& address : stored->unlocked)
        Unlock(*cache.progress, address);
    return *cache.progress;
}

bool Write(const Progress& progress) {
    const Files::Path file = CGGalleryProgress::StoragePath();
    try {
        Files::WriteSafely(file, ToJson(progress, JsonStyle::Indented));
    } catch (const FileError& error) {
        Log::Warning("CG鉴赏记录保存失败：{}", error.what());
        return false;
    }
    // Comes after the write: on a FileError the cache stays as it was, and the picture still
    // counts as new the next time it is recorded.
    ProcessState<Cache>() = {progress, file};
    return true;
}

// A run that is invalid, has no narrative or fails to parse gives nothing, so one such save does
// not keep MigrateCompletedSaves from reading the rest.
std::optional<NarrativeSaveData> ReadNarrative(const RunState& run) {
    if (!SaveAndLoadManager::IsValid(&run) || run.narrativeSave.empty())
        return std::nullopt;
    try {
        return FromJson<std::optional<NarrativeSaveData>>(run.narrativeSave);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace

const std::vector<Entry>& CGGalleryProgress::Catalog() {
    static const std::vector<Entry> Entries{
        MakeEntry("MY", "Myth"),  MakeEntry("FE", "Ferdia"), MakeEntry("DW", "Clot·Lach·Atros"),
        MakeEntry("SA", "Sarah"), MakeEntry("AU", "Audrey"), MakeEntry("DA", "Da"),
        MakeEntry("UN", "Nobody")};
    return Entries;
}

Files::Path CGGalleryProgress::StoragePath() {
    return Files::DataFolder() / "cg_gallery_progress.json";
}

std::vector<Entry> CGGalleryProgress::GetUnlocked() {
    std::vector<Entry> unlocked;
    std::ranges::copy_if(Catalog(), std::back_inserter(unlocked), &IsUnlocked, &Entry::address);
    return unlocked;
}

bool CGGalleryProgress::IsUnlocked(const std::string& address) {
    return std::ranges::count(EnsureLoaded().unlocked, address) > 0;
}

bool CGGalleryProgress::RecordShown(const std::string& address) {
    Progress progress = EnsureLoaded();
    return Unlock(progress, address) && Write(progress);
}

// All saves work on one copy, so two saves with the same ending count once, and the file is
// written at most once. A save without a completed succession yields an empty address, which
// Unlock refuses.
int CGGalleryProgress::MigrateCompletedSaves() {
    Progress progress = EnsureLoaded();
    const auto unlockFrom = [&](const std::string& key) {
        return Unlock(progress, CompletedAddress(SaveAndLoadManager::Load(key)));
    };
    int added = unlockFrom(SaveAndLoadManager::AutomaticKey);
    for (int slot = 1; slot <= SaveAndLoadManager::SlotCount; ++slot)
        added += unlockFrom(SaveAndLoadManager::SlotKey(slot));
    return added > 0 && Write(progress) ? added : 0;
}

// An ending "succession:FE" at stage EndingComplete gives the code "FE" and so "Art/Endings/FE".
// An unknown code gives an empty string.
std::string CGGalleryProgress::CompletedAddress(const RunState& run) {
    const std::optional<NarrativeSaveData> save = ReadNarrative(run);
    if (!save || save->successionFailed || !save->ending.starts_with(SuccessionPrefix))
        return {};
    // Ended alone is enough up to uiVersion 6; from 7 on the save must have reached
    // EndingComplete.
    const bool completed = save->stage == NarrativeStage::EndingComplete ||
                           (save->stage == NarrativeStage::Ended && save->uiVersion <= LastRevisionWithoutPictureStage);
    const auto entry = std::ranges::find(Catalog(), save->ending.substr(SuccessionPrefix.size()), &Entry::code);
    return completed && entry != Catalog().end() ? entry->address : std::string();
}

void CGGalleryProgress::Reload() {
    ProcessState<Cache>() = {};
    EnsureLoaded();
}

} // namespace dungeon
