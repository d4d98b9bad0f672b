#include "engine/ProcessState.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Drops() {
    static std::vector<std::function<void()>> drops;
    return drops;
}

} // namespace

void detail::OnProcessStateReset(std::function<void()> drop) {
    Drops().push_back(std::move(drop));
}

void ResetProcessState() {
    // A destructor may bring other state back; that joins the list and goes too.
    while (!Drops().empty()) {
        const std::function<void()> drop = std::move(Drops().back());
        Drops().pop_back();
        drop();
    }
}

} // namespace engine
