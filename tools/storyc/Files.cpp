/*
 * Finds and reads the story sources and JSON files and writes JSON results, turning a failed open,
 * parse or write into an exception that names the file.
 */
#include "storyc/Files.h"

#include <fstream>

namespace storyc {

namespace {

std::string ReadText(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error(file.string() + " cannot be read");
    return {std::istreambuf_iterator<char>(stream), {}};
}

} // namespace

std::vector<SourceFile> ReadSources(const std::vector<Path>& folders) {
    std::vector<SourceFile> files;
    for (const Path& folder : folders)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".story")
                files.push_back({entry.path().string(), ReadText(entry.path())});
    // The directory iterator promises no order, so sorting by name keeps the sequence the same
    // from run to run.
    std::ranges::sort(files, {}, &SourceFile::name);
    return files;
}

Json ReadJson(const Path& file) {
    try {
        return Json::parse(ReadText(file));
    } catch (const Json::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

void WriteJson(const Path& file, const Json& json, int indent) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // The flush brings a late write error, such as a full disk, into this test; the destructor
    // would swallow it.
    if (!(stream << json.dump(indent) << '\n' << std::flush))
        throw std::runtime_error(file.string() + " cannot be written");
}

} // namespace storyc
