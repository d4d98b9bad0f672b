/*
 * Turns save files into checked records and back. A read goes through TryReadRun, which parses and
 * validates a file and keeps the verdict under its path, for as long as length and write time stay
 * the same; slot infos, activation and TryLoadRun build on it, while Load goes past it. Save and
 * Delete drop the verdicts of a file and its backup before they touch the disk, and raise Changed
 * once they are through. Activation is a checked read followed by a Save under the automatic key.
 */
#include "core/SaveAndLoadManager.h"

#include "core/RunState.h"
#include "core/SaveValidation.h"
#include "engine/Calendar.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/storage/Files.h"
#include "engine/storage/Record.h"

#include <map>

using namespace engine;

namespace dungeon {

namespace {

using Files::Path;
using SlotInfo = SaveAndLoadManager::SlotInfo;

// The verdict on a file of that length and time.
struct FileCheck {
    // Stays -1 when the length could not be read. A real file has zero or more, so a check that
    // failed this early never matches later and is made again.
    std::int64_t length = -1;
    std::int64_t written = -1;
    std::shared_ptr<const RunState> state; // none when the file is not valid
    std::string error;
};

struct SaveFiles {
    std::map<Path, FileCheck> verdicts;
    Signal<> changed;
};

std::map<Path, FileCheck>& Verdicts() {
    return ProcessState<SaveFiles>().verdicts;
}

Path AutomaticPath() {
    return SaveAndLoadManager::GetPath(SaveAndLoadManager::AutomaticKey);
}

Path SlotPath(int id) {
    return SaveAndLoadManager::GetPath(SaveAndLoadManager::SlotKey(id));
}

Path MigrationMarker() {
    return Files::DataFolder() / "legacy_slot_migration_v1.done";
}

void WriteMigrationMarker() {
    Files::CreateFolder(Files::DataFolder());
    Files::WriteAll(MigrationMarker(), "1");
}

// The backup is included because a Save moves the previous file there, which changes the content
// behind both paths.
void ForgetVerdicts(const Path& file) {
    Verdicts().erase(file);
    Verdicts().erase(Files::BackupOf(file));
}

// A bad file does not throw here: the reason ends up in error and state stays empty. A file of 900
// bytes that is asked for twice is parsed once; at 901 bytes, or with another write time, it is
// parsed again. A missing file returns before anything is stored.
FileCheck TryReadRun(const Path& file) {
    FileCheck check;
    try {
        if (!Files::Exists(file))
            return {.error = "存档不存在"};
        // Taken before the text is read. If the file is replaced in between, the verdict is stored
        // under the old length and time, and the next call checks again.
        check.length = Files::Length(file);
        check.written = Files::LastWriteTicks(file);
        const auto known = Verdicts().find(file);
        if (known != Verdicts().end() && known->second.length == check.length && known->second.written == check.written)
            return known->second;
        check.state = std::make_shared<RunState>(ParseValidRun(Files::ReadAll(file)));
    } catch (const std::exception& error) {
        check.error = error.what();
    }
    // Failures are stored too, so that a damaged file is not parsed again for each question about
    // it.
    return Verdicts()[file] = check;
}

SlotInfo GetFileInfo(const Path& file) {
    const FileCheck check = TryReadRun(file);
    if (!check.state) {
        // The check fails for a missing file as well as for a damaged one, so the disk is asked
        // again to tell an empty slot from a broken save.
        const bool exists = Files::Exists(file);
        return {.exists = exists, .summary = exists ? "存档损坏，无法读取" : "空存档", .error = check.error};
    }
    const RunState& run = *check.state;
    // Validation refuses negative times, so the other case is exactly 0, a record without a save
    // time.
    const std::string time = run.savedUtc > 0 ? Calendar::FormatLocal(run.savedUtc, "%Y-%m-%d %H:%M") : "旧版存档";
    return {.exists = true,
            .valid = true,
            .phase = run.currentPhase,
            .day = run.currentDay,
            .savedUtc = run.savedUtc,
            .summary = fmt::format("阶段{}　第{}天\n{}", run.currentPhase, run.currentDay, time)};
}

bool Activate(const Path& source, std::string& error) {
    // This copy holds its own share of the record. Save erases the cached verdicts, and when the
    // source is the automatic backup it replaces that very file, so the record must already be in
    // memory.
    const FileCheck check = TryReadRun(source);
    error = check.error;
    if (!check.state)
        return false;
    try {
        SaveAndLoadManager::Save(SaveAndLoadManager::AutomaticKey, *check.state);
        return true;
    } catch (const std::exception& failure) {
        error = failure.what();
        Log::Warning("{}", error);
        return false;
    }
}

// Of equally new slots, the first.
std::optional<int> NewestValidSlot() {
    std::optional<int> newest;
    // Below 0, so that a valid slot without a save time can still be chosen. Times of 0, 500 and
    // 500 with an unreadable fourth slot give slot 2: 0 beats -1, 500 beats 0, and the second 500
    // is not greater.
    std::int64_t newestTime = -1;
    for (int id = 1; id <= SaveAndLoadManager::SlotCount; ++id) {
        const FileCheck check = TryReadRun(SlotPath(id));
        if (check.state && check.state->savedUtc > newestTime) {
            newest = id;
            newestTime = check.state->savedUtc;
        }
    }
    return newest;
}

} // namespace

Path SaveAndLoadManager::GetPath(const std::string& key) {
    return Files::DataFolder() / (key + ".json");
}

std::string SaveAndLoadManager::SlotKey(int id) {
    if (id < 1 || id > SlotCount)
        throw std::out_of_range(fmt::format("存档位 id 超出范围：{}", id));
    return "manual_slot_" + std::to_string(id);
}

Signal<>& SaveAndLoadManager::Changed() {
    return ProcessState<SaveFiles>().changed;
}

// The record is written without validation; the next checked read judges it. When the write
// throws, Changed is not raised.
void SaveAndLoadManager::Save(const std::string& key, const RunState& record) {
    const Path file = GetPath(key);
    ForgetVerdicts(file); // first, since a write that fails half way may have replaced the backup
    Files::WriteSafely(file, ToJson(record, JsonStyle::Indented));
    Changed().Raise();
}

// Does not ask for the verdict, so a file that Refuse has marked is still returned if it parses.
RunState SaveAndLoadManager::Load(const std::string& key) {
    try {
        return Exists(key) ? FromJson<RunState>(Files::ReadAll(GetPath(key))) : RunState();
    } catch (const std::exception& error) {
        Log::Warning("存档读取失败：{}", error.what());
        return {};
    }
}

bool SaveAndLoadManager::Exists(const std::string& key) {
    return Files::Exists(GetPath(key));
}

void SaveAndLoadManager::Delete(const std::string& key) {
    const Path file = GetPath(key);
    ForgetVerdicts(file);
    // The save itself goes last: if deleting one of the other two throws, the record is still
    // there.
    Files::Delete(Files::TemporaryOf(file));
    Files::Delete(Files::BackupOf(file));
    Files::Delete(file);
    Changed().Raise();
}

// A quick look at a record in memory, far less than ParseValidRun demands of a file.
bool SaveAndLoadManager::IsValid(const RunState* record) {
    return record && !record->adventurers.empty();
}

bool SaveAndLoadManager::TryLoadRun(const std::string& key, std::shared_ptr<RunState>& record, std::string& error) {
    const FileCheck check = TryReadRun(GetPath(key));
    error = check.error;
    // Through JSON, because a plain copy would share the pending check with the cached record.
    record = check.state ? FromJson<std::shared_ptr<RunState>>(ToJson(*check.state)) : nullptr;
    return record != nullptr;
}

bool SaveAndLoadManager::HasValidAutomaticSave() {
    return TryReadRun(AutomaticPath()).state != nullptr;
}

void SaveAndLoadManager::Refuse(const std::string& key, const std::string& error) {
    const Path file = GetPath(key);
    try {
        // A verdict without a state, under the present length and time, makes TryReadRun answer
        // with this error instead of parsing. A Save or Delete of the same key erases it.
        Verdicts()[file] = {.length = Files::Length(file), .written = Files::LastWriteTicks(file), .error = error};
    } catch (const std::exception& failure) {
        Log::Warning("{}", failure.what());
    }
    Changed().Raise();
}

SlotInfo SaveAndLoadManager::GetSlotInfo(int id) {
    return GetFileInfo(SlotPath(id));
}

SlotInfo SaveAndLoadManager::GetBackupInfo(int id) {
    return GetFileInfo(Files::BackupOf(SlotPath(id)));
}

SlotInfo SaveAndLoadManager::GetAutomaticBackupInfo() {
    return GetFileInfo(Files::BackupOf(AutomaticPath()));
}

// Also true when just a backup or a temporary file is left, so a slot that is shown as empty can
// still have something to delete.
bool SaveAndLoadManager::HasSlotFiles(int id) {
    const Path file = SlotPath(id);
    return Files::Exists(file) || Files::Exists(Files::BackupOf(file)) || Files::Exists(Files::TemporaryOf(file));
}

bool SaveAndLoadManager::ActivateSlot(int id, std::string& error) {
    return Activate(SlotPath(id), error);
}

bool SaveAndLoadManager::ActivateSlot(int id) {
    std::string error;
    return ActivateSlot(id, error);
}

bool SaveAndLoadManager::ActivateBackup(int id, std::string& error) {
    return Activate(Files::BackupOf(SlotPath(id)), error);
}

bool SaveAndLoadManager::ActivateAutomaticBackup(std::string& error) {
    return Activate(Files::BackupOf(AutomaticPath()), error);
}

// An id out of range is reported through error like a file failure, because SlotKey throws inside
// the try.
bool SaveAndLoadManager::DeleteSlot(int id, std::string& error) {
    try {
        WriteMigrationMarker(); // so that an emptied first slot is never filled again
        Delete(SlotKey(id));
        error.clear();
        return true;
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
}

void SaveAndLoadManager::MigrateLegacy() {
    if (Files::Exists(MigrationMarker()))
        return;
    try {
        if (!Exists(SlotKey(1)))
            if (const FileCheck automatic = TryReadRun(AutomaticPath()); automatic.state)
                Save(SlotKey(1), *automatic.state);
        // Also reached when slot 1 was taken or there was no valid automatic save, which settles
        // the matter for good. A Save that throws skips it, and the next call tries again.
        WriteMigrationMarker();
    } catch (const std::exception& error) {
        Log::Warning("旧档迁移未完成：{}", error.what());
    }
}

bool SaveAndLoadManager::HasContinue() {
    return HasValidAutomaticSave() || NewestValidSlot();
}

bool SaveAndLoadManager::PrepareContinue() {
    // Has to come before any activation. The other way round, slot 3 would become the automatic
    // save and then be copied into an empty slot 1 as if it were the old one.
    MigrateLegacy();
    if (HasValidAutomaticSave())
        return true;
    const std::optional<int> slot = NewestValidSlot();
    return slot && ActivateSlot(*slot);
}

} // namespace dungeon
