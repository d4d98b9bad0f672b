#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The player's files. Whatever fails throws FileError.
namespace Files {

using Path = std::filesystem::path;

const Path& DataFolder();
void SetDataFolder(Path folder);
// $XDG_DATA_HOME/<name>, or ~/.local/share/<name>.
Path DefaultDataFolder(std::string_view name);
Path ExecutableFolder();

bool Exists(const Path& file);
std::int64_t Length(const Path& file);
std::int64_t LastWriteTicks(const Path& file);
std::string ReadAll(const Path& file);

void CreateFolder(const Path& folder);
// Returns once the text is on the disk.
void WriteAll(const Path& file, std::string_view text);
void Move(const Path& from, const Path& to);
// The target's content becomes the backup and the source becomes the target, which exists whole at every instant.
void Replace(const Path& source, const Path& target, const Path& backup);
// A missing file is no error.
void Delete(const Path& file);

Path TemporaryOf(const Path& file); // ".tmp" appended
Path BackupOf(const Path& file);    // ".bak" appended

// Creates the folder, writes the temporary file and swaps it in; a previous version becomes the backup.
void WriteSafely(const Path& file, std::string_view text);

// Called before each system call that changes the disk. A test makes that step fail by throwing FileError.
void SetStepObserver(std::function<void(std::string_view step, const Path& file)> observer);

} // namespace Files
} // namespace engine
