#pragma once

#include <string>

namespace dungeon {

// Whatever reveals the talk screen's lines.
class ITypewriterEffect {
public:
    virtual bool IsTyping() const = 0;
    virtual void Play(const std::string& text) = 0;
    // Shows the rest of the line at once.
    virtual void Skip() = 0;
    virtual void Clear() = 0;

protected:
    ~ITypewriterEffect() = default;
};

} // namespace dungeon
