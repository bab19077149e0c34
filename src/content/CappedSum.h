#pragma once
// Adding to a stored count. The save files hold every count as a 32-bit number, and a file may hold one
// already at its edge (a wallet of 2147483647 berries is a file the game reads); adding to it must not
// wrap it round to a negative count.

#include <cstdint>
#include <string_view>

namespace game {

// held + added, kept within what a 32-bit count holds (`added` within the range of a 32-bit count or its
// negation). A sum past that edge stops at the edge and is logged as a warning naming `what` ("berries").
int32_t CappedSum(int32_t held, int64_t added, std::string_view what);

}  // namespace game
