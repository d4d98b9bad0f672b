#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace engine {
class HeadlessBackend;
}

namespace playtest {

class Fingers;

// Keeps one picture of each kind of screen. Without a folder it does nothing.
class Camera {
public:
    Camera(engine::HeadlessBackend& backend, Fingers& fingers, std::filesystem::path folder);

    bool IsOn() const { return !_folder.empty(); }
    // Takes whatever is in front when it is of a new kind, once its pictures have had time to load.
    void Look();
    // Takes the screen as it is now, unless that name was taken before.
    void Snap(const std::string& name);

private:
    bool Has(const std::string& name) const { return _taken.contains(name); }

    engine::HeadlessBackend& _backend;
    Fingers& _fingers;
    std::filesystem::path _folder;
    std::set<std::string> _taken;
};

} // namespace playtest
