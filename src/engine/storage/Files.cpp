/*
 * Reads and changes files through system calls, so that a failed step throws with its cause and
 * new content survives a power cut. WriteSafely ties the parts together: it writes and flushes a
 * temporary file, keeps the old content as the backup, then renames the new file into place. Steps
 * that change the disk pass through Announce first, where an observer can stop them by throwing.
 * The data folder and the observer are the shared state.
 */
#include "engine/storage/Files.h"

#include "engine/Calendar.h"
#include "engine/ProcessState.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace engine::Files {
namespace {

struct State {
    Path dataFolder;
    std::function<void(std::string_view, const Path&)> stepObserver;
};

// The default argument takes errno at the call, before formatting the message can change it.
[[noreturn]] void Fail(std::string_view step, const Path& file, int error = errno) {
    throw FileError(fmt::format("Cannot {} {}: {}", step, file.string(), std::strerror(error)));
}

void Announce(std::string_view step, const Path& file) {
    if (const auto& observer = ProcessState<State>().stepObserver)
        observer(step, file);
}

class OpenFile {
public:
    // O_CLOEXEC keeps programs started later from inheriting the descriptor. The mode matters only
    // with O_CREAT, and the umask narrows it.
    OpenFile(const Path& file, int flags) : _descriptor(open(file.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~OpenFile() {
        if (IsOpen())
            close(_descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool IsOpen() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

struct stat Status(const Path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0)
        Fail("examine", file);
    return status;
}

// Makes a rename last through a power cut. Some file systems refuse; the rename has happened all the same.
void FlushFolderOf(const Path& file) {
    const OpenFile folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen())
        fsync(folder.Descriptor());
}

void Rename(const Path& from, const Path& to) {
    Announce("rename", from);
    if (rename(from.c_str(), to.c_str()) != 0)
        Fail("rename", from);
}

// A second name for the same content, or a copy where the file system has no hard links.
void Duplicate(const Path& file, const Path& duplicate) {
    // link fails if the new name exists, so a leftover is removed first.
    Delete(duplicate);
    Announce("link", file);
    if (link(file.c_str(), duplicate.c_str()) != 0)
        WriteAll(duplicate, ReadAll(file));
}

} // namespace

const Path& DataFolder() {
    return ProcessState<State>().dataFolder;
}

void SetDataFolder(Path folder) {
    ProcessState<State>().dataFolder = std::move(folder);
}

Path DefaultDataFolder(std::string_view name) {
    if (const char* base = std::getenv("XDG_DATA_HOME"); base && Path(base).is_absolute())
        return Path(base) / name;
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        throw FileError("Neither XDG_DATA_HOME nor HOME is set, so there is no folder for saves.");
    return Path(home) / ".local/share" / name;
}

Path ExecutableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

bool Exists(const Path& file) {
    // With an error code the check does not throw: what cannot be examined counts as absent, and
    // so does a folder.
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

std::int64_t Length(const Path& file) {
    return Status(file).st_size;
}

std::int64_t LastWriteTicks(const Path& file) {
    constexpr int NanosecondsPerTick = 100;
    const timespec time = Status(file).st_mtim;
    // A time 1.5 s after the epoch adds one second's ticks and 500,000,000 / 100 = 5,000,000 more.
    return Calendar::UnixEpochTicks + time.tv_sec * Calendar::TicksPerSecond + time.tv_nsec / NanosecondsPerTick;
}

std::string ReadAll(const Path& file) {
    const OpenFile in(file, O_RDONLY);
    if (!in.IsOpen())
        Fail("open", file);
    // The length is only a first measure: a file that shrinks meanwhile ends the loop early, and
    // the text is cut to what was read.
    std::string text(static_cast<std::size_t>(Length(file)), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t count = read(in.Descriptor(), text.data() + done, text.size() - done);
        if (count == 0)
            break;
        if (count > 0)
            done += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            Fail("read", file);
    }
    text.resize(done);
    return text;
}

void CreateFolder(const Path& folder) {
    Announce("create folder", folder);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // create_directories reports through its error code, so that is passed on instead of errno.
    if (error)
        Fail("create", folder, error.value());
}

void WriteAll(const Path& file, std::string_view text) {
    Announce("open", file);
    const OpenFile out(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (!out.IsOpen())
        Fail("create", file);
    Announce("write", file);
    while (!text.empty()) {
        // write may take only part: of 10 bytes with 4 written, 6 remain for the next round. An
        // interrupted call is simply repeated.
        const ssize_t count = write(out.Descriptor(), text.data(), text.size());
        if (count >= 0)
            text.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            Fail("write", file);
    }
    Announce("flush", file);
    // Without this flush a later rename could reach the disk before the content, and a power cut
    // would leave a broken file.
    if (fsync(out.Descriptor()) != 0)
        Fail("flush", file);
}

void Move(const Path& from, const Path& to) {
    Rename(from, to);
    FlushFolderOf(to);
}

void Replace(const Path& source, const Path& target, const Path& backup) {
    // Moving the target aside would leave a moment without it.
    const Path nextBackup = TemporaryOf(backup);
    // For save.json this links save.json.bak.tmp to the present content, renames it to
    // save.json.bak, then puts save.json.tmp in place. A stop between the steps leaves save.json
    // old or new, whole either way.
    Duplicate(target, nextBackup);
    Rename(nextBackup, backup);
    // After an interrupted replacement both names are one file, and renaming one over the other does nothing.
    Delete(nextBackup);
    Move(source, target);
}

void Delete(const Path& file) {
    Announce("delete", file);
    if (unlink(file.c_str()) == 0)
        return;
    // A read-only disk refuses even to delete what is not there.
    const int error = errno;
    if (std::error_code ignored; std::filesystem::exists(file, ignored))
        Fail("delete", file, error);
}

Path TemporaryOf(const Path& file) {
    return Path(file) += ".tmp";
}

Path BackupOf(const Path& file) {
    return Path(file) += ".bak";
}

void WriteSafely(const Path& file, std::string_view text) {
    CreateFolder(file.parent_path());
    // The temporary file lies in the same folder, so renaming stays within one file system. If
    // writing fails, the file itself is untouched.
    WriteAll(TemporaryOf(file), text);
    if (Exists(file))
        Replace(TemporaryOf(file), file, BackupOf(file));
    else
        Move(TemporaryOf(file), file);
}

void SetStepObserver(std::function<void(std::string_view, const Path&)> observer) {
    ProcessState<State>().stepObserver = std::move(observer);
}

} // namespace engine::Files
