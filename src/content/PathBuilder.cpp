/*
 * Joins a root folder, any subfolder and the name of an enumerator into a path without a file
 * extension. Nothing checks that a picture exists, so renaming an enumerator changes the path it
 * gives.
 */
#include "content/PathBuilder.h"

#include <cctype>

namespace game {

std::string PathBuilder::BuildPath(MenuType type) { return menuRootPath + std::string(Name(type)); }

std::string PathBuilder::BuildPath(ItemOption option, ItemType type) {
    return itemRootPath + std::string(Name(option)) + "/" + std::string(Name(type));
}

std::string PathBuilder::BuildPath(FriendType type) { return friendRootPath + "base/" + std::string(Name(type)); }

// The folder is joined as it stands, so it must bring its own closing slash.
std::string PathBuilder::BuildPath(FriendType type, const std::string& folder) {
    return friendRootPath + folder + std::string(Name(type));
}

std::string PathBuilder::BuildPath(MaterialType type, const std::string& set) {
    return matRootPath + set + "/" + std::string(Name(type));
}

std::string PathBuilder::BuildPath(FacilityType type, const std::string& cafe) {
    std::string name(Name(type));
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return cafeItemRootPath + cafe + "/shop/" + name;
}

std::string PathBuilder::BuildRoomPath(FacilityType type, const std::string& cafe) {
    return cafeItemRootPath + cafe + "/room/" + std::string(Name(type));
}

}  // namespace game
