/*
 * Builds picture names from a friend type's name plus a stage digit, a colour letter or a
 * one-letter prefix, and lists them for all friends. The picture files must follow the same
 * pattern.
 */
#include "parttime/SalonPictures.h"

#include "content/EnumNames.h"
#include "parttime/SalonOrder.h"

namespace parttime {

std::string SalonPictures::Hair(game::FriendType type, int stage) { return std::string(game::Name(type)) + std::to_string(stage); }

std::string SalonPictures::Dyed(game::FriendType type, char colour) { return std::string(game::Name(type)) + colour; }

std::string SalonPictures::Cape(game::FriendType type) { return "l" + std::string(game::Name(type)); }

std::string SalonPictures::Worker(game::FriendType type) { return "m" + std::string(game::Name(type)); }

// Gives 13 paths for each friend: the worker, four hair stages from 3 down to 0, the cape and
// seven dyed looks.
std::vector<std::string> SalonPictures::AllFriendPictures() {
    std::vector<std::string> out;
    const std::string folder = std::string(kFriendFolder) + "/";
    for (int i = 0; i < game::EnumCount<game::FriendType>(); ++i) {
        const auto type = static_cast<game::FriendType>(i);
        out.push_back(folder + Worker(type));
        for (int stage = 3; stage >= 0; --stage) out.push_back(folder + Hair(type, stage));
        out.push_back(folder + Cape(type));
        // The first seven letters are the colours; the eighth, D, has no dyed look.
        for (char c : SalonOrder::kOrders.substr(0, 7)) out.push_back(folder + Dyed(type, c));
    }
    return out;
}

}  // namespace parttime
