#pragma once

#include <fmt/core.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace storyc {

struct Location {
    std::string file;
    int line = 0; // 0 for the file as a whole

    std::string Printed() const { return line > 0 ? fmt::format("{}:{}", file, line) : file; }
    // clang-tidy 14 takes the defaulted comparison for a literal 0.
    auto operator<=>(const Location&) const = default; // NOLINT(modernize-use-nullptr)
};

// A mistake that ends the work on one source line. Diagnostics::Guard gives it its location.
class Mistake : public std::runtime_error {
public:
    template <class... Args>
    explicit Mistake(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// The errors found so far. A shared knot is compiled once for every visit, but each of its errors is kept once.
class Diagnostics {
public:
    template <class... Args>
    void Error(const Location& where, fmt::format_string<Args...> format, Args&&... args) {
        _errors.emplace(where, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class Work>
    void Guard(const Location& where, Work work) {
        try {
            work();
        } catch (const Mistake& mistake) {
            Error(where, "{}", mistake.what());
        }
    }

    bool Failed() const { return !_errors.empty(); }

    // One error a line, in the order of the sources.
    std::string Report() const {
        std::string report;
        for (const auto& [where, message] : _errors)
            report += fmt::format("{}: error: {}\n", where.Printed(), message);
        return report;
    }

private:
    std::set<std::pair<Location, std::string>> _errors;
};

} // namespace storyc
