/*
 * Runs an application without a screen and lets tests drive it frame by frame. Launch creates the
 * backend and the application, and the input, waiting and search helpers work on that running
 * pair. Resources start as one link to the real folder and are split into single links only along
 * the paths a test changes. Log messages are collected throughout, and errors that a test has not
 * taken out make it fail at the end.
 */
#include "support/EngineTest.h"

#include "engine/storage/Files.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"

#include <cstdlib>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Turns a link to a folder into a folder of links, so that one of its entries can be changed.
void Unshare(const fs::path& folder) {
    // A folder that is already real is left as it is, and a missing one is created, so new paths
    // can be built up step by step.
    if (!fs::is_symlink(folder)) {
        fs::create_directory(folder);
        return;
    }
    // The target has to be read before the link is removed. Removing it deletes only the link, not
    // the folder behind it.
    const fs::path original = fs::read_symlink(folder);
    fs::remove(folder);
    fs::create_directory(folder);
    // Subfolders become links too, and can be split later in the same way.
    for (const fs::directory_entry& entry : fs::directory_iterator(original))
        fs::create_symlink(entry.path(), folder / entry.path().filename());
}

} // namespace

EngineTest::EngineTest() {
    fs::create_directory_symlink(Files::ExecutableFolder() / "resources", _scratch.Path() / "resources");
    Log::SetSink([this](Log::Level level, const std::string& message) { _log.emplace_back(level, message); });
}

EngineTest::~EngineTest() {
    // The application goes first so that errors logged while it shuts down are still counted. The
    // sink goes last because it captures this object.
    _application.reset();
    EXPECT_THAT(TakeLog(Log::Level::Error), testing::IsEmpty()) << "Errors were logged.";
    Log::SetSink({});
}

void EngineTest::Launch(Vec2i screenSize, std::uint64_t seed) {
    // On a second launch the old application must be gone before the backend it refers to is
    // replaced.
    _application.reset();
    _backend = std::make_unique<HeadlessBackend>(screenSize, seed);
    _application =
        std::make_unique<Application>(*_backend, Application::Folders{_scratch.Path() / "resources", DataFolder()});
    StartApplication(*_application);
}

void EngineTest::StartApplication(Application& application) {
    Scenes::Register("Empty", [] {});
    application.Start("Empty");
}

fs::path EngineTest::OwnResource(const std::string& file) {
    fs::path path = _scratch.Path() / "resources";
    // For "a/b.png" this splits the resources folder, then "a", and ends at the path of the file.
    // Only the folders on the way become real.
    for (const fs::path& step : fs::path(file)) {
        Unshare(path);
        path /= step;
    }
    // If the entry is a link, only the link is deleted. The caller gets a path where nothing
    // exists.
    fs::remove_all(path);
    return path;
}

void EngineTest::WriteResource(const std::string& file, const std::string& content) {
    // Writing through the old link would change the original file, so the link has to be removed
    // first.
    std::ofstream(OwnResource(file), std::ios::binary) << content;
}

void EngineTest::RemoveResource(const std::string& file) {
    OwnResource(file);
}

void EngineTest::OverlayResources(const fs::path& folder) {
    // Folders are skipped because the parents of each file are made on the way, so the overlay
    // merges with existing resources. The link targets are absolute, since a relative one would be
    // resolved from the folder of the link.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            fs::create_symlink(fs::absolute(entry.path()), OwnResource(entry.path().lexically_relative(folder)));
}

void EngineTest::Step(int frames) {
    while (frames-- > 0)
        App().Step();
}

void EngineTest::Wait(float seconds) {
    // The end is moved forward slightly so that rounding in the summed frame times does not cost
    // an additional frame.
    constexpr double Tolerance = 1e-6;
    for (const double end = Time::Real() + seconds - Tolerance; Time::Real() < end && !App().HasQuit();)
        Step();
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and once more at the deadline, before giving
    // up.
    for (const double end = Time::Real() + seconds; !condition(); Step())
        if (Time::Real() >= end || App().HasQuit())
            return false;
    return true;
}

void EngineTest::Press(Vec2 point, int finger) {
    Send(Touch{finger, TouchPhase::Began, point});
}

void EngineTest::MoveTo(Vec2 point, int finger) {
    Send(Touch{finger, TouchPhase::Moved, point});
}

void EngineTest::Release(Vec2 point, int finger) {
    Send(Touch{finger, TouchPhase::Ended, point});
}

void EngineTest::Send(const InputEvent& event) {
    Backend().Inject(event);
    Step();
}

void EngineTest::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

void EngineTest::Tap(const Node& node) {
    // The layout is brought up to date first, so a node changed since the last frame is tapped
    // where it now is.
    Canvas::UpdateAll();
    const Rect visible = VisibleBounds(node);
    EXPECT_FALSE(visible.IsEmpty()) << node.name << " is out of sight.";
    // The centre of the visible part is used, so a partly clipped node is still hit.
    Tap(visible.Centre());
}

void EngineTest::PressKey(Key key) {
    // Both changes arrive in the same frame, unlike a tap, which takes two.
    Backend().Inject(KeyChange{key, true});
    Send(KeyChange{key, false});
}

namespace {

Node* FindLastActive(Node& node, std::string_view name) {
    if (!node.IsActive() || node.IsDoomed())
        return nullptr;
    // Later siblings are searched first and descendants before the node itself, so of several
    // equal names the last and deepest wins. An inactive or doomed node hides everything below it.
    for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child)
        if (Node* found = FindLastActive(**child, name))
            return found;
    return node.name == name ? &node : nullptr;
}

} // namespace

Node* EngineTest::TryFind(std::string_view name) {
    return FindLastActive(Scenes::World(), name);
}

Node& EngineTest::Find(std::string_view name) {
    if (Node* node = TryFind(name))
        return *node;
    throw std::runtime_error("No active node is named " + std::string(name));
}

std::vector<std::string> EngineTest::ShownTexts() {
    std::vector<std::string> texts;
    for (const Text* label : Scenes::FindAll<Text>())
        if (label->IsLive() && !label->text.empty())
            texts.push_back(label->text);
    return texts;
}

std::vector<std::string> EngineTest::TakeLog(Log::Level level) {
    std::vector<std::string> messages;
    // Messages are removed as they are returned, so a second call gives only newer ones, and an
    // expected error no longer fails the test at its end.
    std::erase_if(_log, [&](const auto& entry) {
        if (entry.first == level)
            messages.push_back(entry.second);
        return entry.first == level;
    });
    return messages;
}

void EngineTest::Screenshot(const std::string& name) {
    // Without the environment variable nothing is written, so calls can stay in the tests.
    if (const char* folder = std::getenv("SHOTS_DIR")) {
        fs::create_directories(folder);
        Backend().SaveScreenshot(fs::path(folder) / (name + ".png"));
    }
}
