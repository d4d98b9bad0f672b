#pragma once

#include <filesystem>

namespace engine {

// A new, empty folder for a test or a tool, which is removed with this object. It lies in memory where the system
// offers that, since every step of the game flushes a save.
class ScratchFolder {
public:
    // Throws when it cannot be made. A base folder, such as one on the disk, is used instead of memory.
    explicit ScratchFolder(const std::filesystem::path& base = {});
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace engine
