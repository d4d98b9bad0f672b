/*
 * Makes one random change to a save, whose records are nested as JSON text inside JSON text.
 * Mutate picks a layer, and MutateLayer unpacks the records down to it and packs them again on the
 * way out, so the layers around the damage stay readable. The chosen layer is damaged either as
 * raw bytes or in one member. All draws come from one seeded generator, so adding or reordering a
 * draw changes every mutant that a number stands for.
 */
#include "saves/Mutator.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>

namespace {

// Each but the first is a text inside the one before.
constexpr std::array Layers{"run", "narrativeSave", "storyState"};

constexpr const char* Numbers = "[-2147483648, -2147483647, -1000, -2, -1, 0, 1, 2, 3, 7, 8, 27, 28, 101, 999, 1000000,"
                                " 2147483646, 2147483647, 2147483648, 9223372036854775807, 0.5, 3e38, -3e38, 1e308]";
constexpr const char* Texts = R"(["", " ", "unknown", "0", "999", "-2147483648", "../../../etc/passwd", "{}", "%s{0}",
                                  "a\u0000b", "<size=2147483647>大", "<size=-9><b><color=#", "\n\n\n", "A.0.99999999999"])";
constexpr const char* Kinds = R"([null, true, 1, "text", [], {}, [null], [[]], [{}], {"1": null}, {"999": 1}])";

} // namespace

std::string Mutator::Mutate(const std::string& save, const std::string& other) {
    // The narrative record has the most members.
    constexpr std::array<std::size_t, 7> Targets{0, 0, 1, 1, 1, 2, 2};
    // Out of seven draws, two hit the run, three the narrative record and two the story state.
    return MutateLayer(save, other, 0, Targets[Pick(Targets.size())]);
}

std::string Mutator::MutateLayer(const std::string& text, const std::string& other, std::size_t layer,
                                 std::size_t target) {
    _description = Layers.at(layer);
    // Raw damage must come before parsing, since the damaged text need not be JSON any more.
    if (layer == target && Pick(6) == 0)
        return MutateBytes(text);

    Json record = Json::parse(text);
    const Json lender = Json::parse(other);
    if (layer == target) {
        MutateMember(record, lender);
    } else {
        const char* inner = Layers.at(layer + 1);
        record[inner] = MutateLayer(record[inner], lender[inner], layer + 1, target);
    }
    // Raw damage in an inner layer can leave invalid UTF-8 in a string, on which a strict dump
    // would throw.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Mutator::MutateBytes(std::string text) {
    const std::size_t at = Pick(text.size());
    const std::size_t length = 1 + Pick(40);
    const std::size_t kind = Pick(5);
    _description += fmt::format(": damage {} at byte {}", kind, at);
    switch (kind) {
    case 0:
        return text.erase(at);
    case 1:
        return text.erase(at, length);
    case 2:
        return text.insert(at, text.substr(Pick(text.size()), length));
    case 3:
        return text.replace(at, length, length, '\0');
    default:
        text[at] = static_cast<char>(text[at] ^ (1 << Pick(8)));
        return text;
    }
}

// It goes down level by level, so the long history is hit no more often than the cash.
void Mutator::MutateMember(Json& holder, const Json& other) {
    // The holder must not be empty, as Pick divides by the count; the descent below therefore
    // stops at empty members.
    const std::size_t index = Pick(holder.size());
    const auto member = std::next(holder.begin(), static_cast<std::ptrdiff_t>(index));
    const std::string name = holder.is_object() ? member.key() : std::to_string(index);
    const Json::json_pointer place = Json::json_pointer() / name;
    // Null when the other save has nothing at this place.
    const Json lent = other.contains(place) ? other[place] : Json();
    _description += "." + name;
    if (member->is_structured() && !member->empty() && Pick(5) != 0)
        return MutateMember(*member, lent);

    // Of ten equal chances, 0 removes, 1 repeats, 2 puts in another kind of value and 3 to 5
    // borrow from the other save. The rest make a replacement, as does a borrowed value that would
    // change nothing.
    const std::size_t kind = Pick(10);
    if (kind == 0) {
        _description += " removed";
        holder.erase(member);
    } else if (kind == 1) {
        // Copied first, because growing the holder can move its members and leave the iterator
        // dangling.
        const Json copy = *member;
        const std::string key = OneOf(Json::parse(Numbers)).dump();
        _description += " repeated as " + key;
        (holder.is_array() ? holder.emplace_back() : holder[key]) = copy;
    } else {
        *member = kind == 2 ? OneOf(Json::parse(Kinds)) : kind <= 5 && lent != *member ? lent : Replacement(*member);
        _description += fmt::format(" = {:.80}", member->dump());
    }
}

Mutator::Json Mutator::Replacement(const Json& value) {
    if (value.is_boolean())
        return !value.get<bool>();
    return OneOf(Json::parse(value.is_number() ? Numbers : value.is_structured() ? Kinds : Texts));
}

Mutator::Json Mutator::OneOf(const Json& values) {
    return values[Pick(values.size())];
}
