#pragma once
// The names of the salon's pictures: the friends' salon looks (hair stages, dyed looks, the cape and
// the worker in the salon's apron) and the salon's own pieces. The screen and the gallery both ask here.

#include <string>
#include <vector>

#include "content/FriendTypes.h"

namespace parttime {

class SalonPictures {
public:
    static constexpr const char* kFriendFolder = "img/salon/friend";
    static constexpr const char* kStuffFolder = "img/salon/stuffs";

    // A customer with `stage` hair stages still to cut (3 long ... 0 cut).
    static std::string Hair(game::FriendType type, int stage);
    // A cut customer dyed in the colour of that letter (R, B, P, Y, O, G or A).
    static std::string Dyed(game::FriendType type, char colour);
    // The salon cape laid over the customer.
    static std::string Cape(game::FriendType type);
    // The friend at work, in the salon's apron.
    static std::string Worker(game::FriendType type);
    // Every friend's salon pictures as paths under the friend folder, friend by friend.
    static std::vector<std::string> AllFriendPictures();
};

}  // namespace parttime
