/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "engine/storage/ScratchFolder.h"

#include "engine/storage/Files.h"

#include <cstdlib>

namespace engine {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(const fs::path& base) {
    const fs::path parent = !base.empty()                  ? base
                            : fs::is_directory("/dev/shm") ? "/dev/shm"
                                                           : fs::temp_directory_path();
    std::string pattern = parent / "dungeon27-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data()))
        throw FileError("Cannot make a scratch folder in " + parent.string());
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace engine
