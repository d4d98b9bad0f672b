#pragma once

#include <array>
#include <string_view>

namespace dungeon {

// The ids and numbers that the rules know by heart.

namespace ItemIds {
constexpr int Lens = 1;
constexpr int Coin = 2;  // pays for a re-roll
constexpr int Charm = 3; // spends itself on a fumble
constexpr int Stimulant = 4;
constexpr int ApologyGift = 5;
constexpr int BoneScroll = 6;
constexpr int Residue = 7; // evolves a monster
} // namespace ItemIds

// What the story calls the adventurers 1 to 7.
inline constexpr std::array<std::string_view, 7> ActorCodes{"MY", "FE", "DW", "SA", "AU", "DA", "UN"};
constexpr int AdventurerCount = static_cast<int>(ActorCodes.size());

constexpr int LastBusinessDay = 27;
constexpr int LastPhase = 5;

} // namespace dungeon
