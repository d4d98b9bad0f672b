#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dungeon {

struct RunState;

// The ending pictures that the player has unlocked, over all runs. They are kept in a file of their own; a file error
// never stops the game, and never takes away what was unlocked.
class CGGalleryProgress {
public:
    struct Entry {
        std::string code;
        std::string name;
        std::string address;
    };

    struct Progress {
        int version = 1;
        std::vector<std::string> unlocked; // addresses, oldest first

        template <class Visit>
        void Fields(Visit& visit) {
            visit("version", version);
            visit("unlocked", unlocked);
        }
    };

    static const std::vector<Entry>& Catalog();
    static std::filesystem::path StoragePath();

    // In the catalog's order.
    static std::vector<Entry> GetUnlocked();
    static bool IsUnlocked(const std::string& address);
    // True when the picture was new and the file was written.
    static bool RecordShown(const std::string& address);
    // Unlocks the completed endings of the automatic save and the slots. Returns how many were new.
    static int MigrateCompletedSaves();
    // The picture of the run's completed succession; empty when it has none.
    static std::string CompletedAddress(const RunState& run);
    static void Reload();
};

} // namespace dungeon
