#pragma once

#include <nlohmann/json_fwd.hpp>

#include <random>
#include <string>
#include <vector>

// Damages a save in one place: in the run record, in the narrative record inside it, or in the story state inside that.
class Mutator {
public:
    explicit Mutator(unsigned seed) : _chance(seed) {}

    // The other save lends values that are plausible but out of place.
    std::string Mutate(const std::string& save, const std::string& other);
    // What the last mutation did.
    const std::string& Description() const { return _description; }

    std::size_t Pick(std::size_t count) { return _chance() % count; }

private:
    using Json = nlohmann::ordered_json;

    std::string MutateLayer(const std::string& text, const std::string& other, std::size_t layer, std::size_t target);
    std::string MutateBytes(std::string text);
    void MutateMember(Json& holder, const Json& other);
    Json Replacement(const Json& value);
    Json OneOf(const Json& values);

    std::mt19937 _chance;
    std::string _description;
};
