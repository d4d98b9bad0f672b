#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace playtest {

// The run as an editor would read it: every line and choice, with what happened in between. Without a file it does
// nothing.
class Transcript {
public:
    explicit Transcript(const std::filesystem::path& file);

    // Writes the lines that were shown since the last call.
    void CatchUp();
    void Note(const std::string& text);

private:
    std::ofstream _out;
    int _linesWritten = 0;
    int _day = -1;
};

} // namespace playtest
