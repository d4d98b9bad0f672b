/*
 * Runs a copy of the program as a separate process in a temporary folder and checks that a start
 * which cannot succeed ends with a failure status and a single line on standard error. The three
 * causes come in the order in which the program meets them.
 */
#include "engine/storage/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fmt/core.h>

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Runs a copy of the program that has no resources beside it.
class StartUpTest : public testing::Test {
protected:
    StartUpTest() {
        fs::create_directories(_folder);
        fs::copy_file(Files::ExecutableFolder() / "dungeon27", _folder / "dungeon27",
                      fs::copy_options::overwrite_existing);
    }
    ~StartUpTest() override { fs::remove_all(_folder); }

    std::string FailureWith(std::string_view videoDriver) {
        // An empty DISPLAY leaves the x11 driver no screen to open. If the program hangs,
        // `timeout` ends it with status 124, which is not EXIT_FAILURE, so a hang fails the test
        // too.
        const std::string command = fmt::format(
            "cd '{}' && XDG_DATA_HOME=\"$PWD\" SDL_VIDEODRIVER={} DISPLAY= timeout 20 ./dungeon27 2>message",
            _folder.string(), videoDriver);
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << status;
        return Files::ReadAll(_folder / "message");
    }

    void AddEmptyResources() { fs::create_directory(_folder / "resources"); }

private:
    fs::path _folder = fs::temp_directory_path() / fmt::format("dungeon27-start-{}", getpid());
};

TEST_F(StartUpTest, NoDisplayNoResourcesAndNoFontEachEndWithOneMessage) {
    EXPECT_THAT(FailureWith("x11"), testing::MatchesRegex("dungeon27: [^\n]*display[^\n]*\n"));
    EXPECT_THAT(FailureWith("dummy"), testing::MatchesRegex("dungeon27: [^\n]*resources[^\n]*\n"));
    AddEmptyResources();
    EXPECT_THAT(FailureWith("dummy"), testing::MatchesRegex("dungeon27: [^\n]*font[^\n]*\n"));
}

} // namespace
