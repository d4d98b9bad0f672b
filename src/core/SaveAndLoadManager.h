#pragma once

#include "engine/scene/Signal.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace dungeon {

struct RunState;

// The only code that touches save files: the automatic save, four manual slots, and the backup of each. A file is
// validated before it is offered or loaded, and the verdict is kept until the file changes.
class SaveAndLoadManager {
public:
    static constexpr const char* AutomaticKey = "run_state";
    static constexpr int SlotCount = 4;

    struct SlotInfo {
        bool exists = false;
        bool valid = false;
        int phase = 0;
        int day = 0;
        std::int64_t savedUtc = 0;
        std::string summary;
        std::string error;
    };

    static std::filesystem::path GetPath(const std::string& key);
    // Throws std::out_of_range outside 1 to SlotCount, as does every slot operation but DeleteSlot.
    static std::string SlotKey(int id);
    // Raised after every Save and Delete.
    static engine::Signal<>& Changed();

    // The previous file becomes the backup. A file error reaches the caller.
    static void Save(const std::string& key, const RunState& record);
    // Without validation. A missing or unreadable file gives an empty record.
    static RunState Load(const std::string& key);
    static bool Exists(const std::string& key);
    // With its backup and its temporary file.
    static void Delete(const std::string& key);

    static bool IsValid(const RunState* record);
    // The record is the caller's own copy.
    static bool TryLoadRun(const std::string& key, std::shared_ptr<RunState>& record, std::string& error);
    static bool HasValidAutomaticSave();
    // For a file that passed validation and still could not be played. It is refused from then on, until it changes,
    // and stays on the disk as it is.
    static void Refuse(const std::string& key, const std::string& error);

    static SlotInfo GetSlotInfo(int id);
    static SlotInfo GetBackupInfo(int id);
    static SlotInfo GetAutomaticBackupInfo();
    static bool HasSlotFiles(int id);

    // These make a file the automatic save, whose former content becomes its backup.
    static bool ActivateSlot(int id, std::string& error);
    static bool ActivateSlot(int id);
    static bool ActivateBackup(int id, std::string& error);
    static bool ActivateAutomaticBackup(std::string& error);

    static bool DeleteSlot(int id, std::string& error);
    // Copies the single save of an older install into the first slot, once.
    static void MigrateLegacy();
    static bool HasContinue();
    // Leaves a valid automatic save in place, or else activates the newest valid slot.
    static bool PrepareContinue();
};

} // namespace dungeon
