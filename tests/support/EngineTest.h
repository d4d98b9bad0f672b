#pragma once

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/ScratchFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A fresh process for every test: a windowless application on an empty scene, with scratch folders of its own. A test
// fails when an error was logged that it did not take with TakeLog.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void SetUp() override { Launch(); }

    // Ends the application as a kill would, without the quit callbacks, and starts another on the same folders.
    void Launch(engine::Vec2i screenSize = {1920, 1080}, std::uint64_t seed = 1);
    // Registers the scenes and starts the application.
    virtual void StartApplication(engine::Application& application);
    engine::Application& App() { return *_application; }
    engine::HeadlessBackend& Backend() { return *_backend; }

    std::filesystem::path DataFolder() const { return _scratch.Path() / "data"; }
    // These change the test's own view of the built resources. Paths include the extension.
    void WriteResource(const std::string& file, const std::string& content);
    void RemoveResource(const std::string& file);
    void OverlayResources(const std::filesystem::path& folder);

    void Step(int frames = 1);
    void Wait(float seconds);
    // False when the condition does not come true in that much game time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);

    // Each sends one event and steps one frame.
    void Press(engine::Vec2 point, int finger = 0);
    void MoveTo(engine::Vec2 point, int finger = 0);
    void Release(engine::Vec2 point, int finger = 0);
    void Send(const engine::InputEvent& event);

    void Tap(engine::Vec2 point);
    // Taps the middle of what is visible of it; whatever lies on top gets the tap.
    void Tap(const engine::Node& node);
    void Tap(const engine::Component& component) { Tap(component.GetNode()); }
    void Tap(std::string_view activeNodeName) { Tap(Find(activeNodeName)); }
    void PressKey(engine::Key key);

    // The last active node of that name in tree order. Find throws when there is none.
    static engine::Node* TryFind(std::string_view name);
    static engine::Node& Find(std::string_view name);
    // The texts of all active labels, in tree order.
    static std::vector<std::string> ShownTexts();

    // The messages of that level logged since the last call.
    std::vector<std::string> TakeLog(engine::Log::Level level);

    // Saves <name>.png in the folder named by the environment variable SHOTS_DIR, when that is set.
    void Screenshot(const std::string& name);

private:
    std::filesystem::path OwnResource(const std::string& file);

    engine::ScratchFolder _scratch;
    std::vector<std::pair<engine::Log::Level, std::string>> _log;
    std::unique_ptr<engine::HeadlessBackend> _backend;
    std::unique_ptr<engine::Application> _application;
};
