#pragma once

#include "engine/widgets/Text.h"
#include "screens/ITypewriterEffect.h"

namespace dungeon {

// Types a line into a label, one character at a time. It stands still behind a cue or a tutorial.
class TypewriterTextLegacy : public engine::Component, public ITypewriterEffect {
public:
    explicit TypewriterTextLegacy(engine::Text& text) : text(text) {}

    engine::Handle<engine::Text> text;
    // Seconds.
    float charInterval = 0.05f;
    bool enableTypewriter = true;

    bool IsTyping() const override { return _typing.IsRunning(); }
    void Play(const std::string& line) override;
    void Skip() override;
    void Clear() override;
    void SetEnableTypewriter(bool enable) { enableTypewriter = enable; }

private:
    engine::Routine Type(std::string line);

    std::string _fullText;
    engine::RoutineHandle _typing;
};

} // namespace dungeon
