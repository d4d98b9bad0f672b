#pragma once

#include "engine/Log.h"

namespace playtest {

// Takes over the log while it lives: errors are printed and counted, and the rest is dropped.
class ErrorCounter {
public:
    explicit ErrorCounter(int& count)
        : _formerSink(engine::Log::SetSink([&count](engine::Log::Level level, const std::string& message) {
              if (level != engine::Log::Level::Error)
                  return;
              ++count;
              fmt::print(stderr, "error: {}\n", message);
          })) {}
    ErrorCounter(const ErrorCounter&) = delete;
    ErrorCounter& operator=(const ErrorCounter&) = delete;
    ~ErrorCounter() { engine::Log::SetSink(std::move(_formerSink)); }

private:
    engine::Log::Sink _formerSink;
};

} // namespace playtest
