#pragma once
// The .NET names of the saved classes and enumerations, as the game's C# build declares them in the
// assembly "Assembly-CSharp": every record, catalogue entry and collection type a save file names.

#include <string>

#include "content/FacilityTypes.h"
#include "content/FriendTypes.h"
#include "content/ItemTypes.h"
#include "content/MenuTypes.h"
#include "platform/nrbf/DotNetType.h"

namespace game {

// The C# enumeration of each content enumeration.
template <class E>
inline constexpr const char* DotNetEnumName = nullptr;
template <> inline constexpr const char* DotNetEnumName<CafeType> = "CafeType";
template <> inline constexpr const char* DotNetEnumName<EatType> = "EatType";
template <> inline constexpr const char* DotNetEnumName<MaterialType> = "MaterialType";
template <> inline constexpr const char* DotNetEnumName<MenuType> = "MenuType";
template <> inline constexpr const char* DotNetEnumName<ItemType> = "ItemType";
template <> inline constexpr const char* DotNetEnumName<ItemOption> = "ItemOption";
template <> inline constexpr const char* DotNetEnumName<FacilityType> = "FacilityType";
template <> inline constexpr const char* DotNetEnumName<EmployeeType> = "EmployeeType";
template <> inline constexpr const char* DotNetEnumName<FriendType> = "FriendType";
template <> inline constexpr const char* DotNetEnumName<QuestType> = "QuestType";
template <> inline constexpr const char* DotNetEnumName<StarType> = "StarType";

struct SaveFileTypes {
    template <class E>
    static nrbf::DotNetType Enum() {
        return nrbf::DotNetType::Enum(DotNetEnumName<E>);
    }
    // One of the game's own classes, by its C# name ("Inventory", "ItemMeta").
    static nrbf::DotNetType Class(const std::string& name) { return nrbf::DotNetType::Class(name); }
    static nrbf::DotNetType Int() { return nrbf::DotNetType::Primitive(nrbf::PrimitiveType::Int32); }
    static nrbf::DotNetType Bool() { return nrbf::DotNetType::Primitive(nrbf::PrimitiveType::Boolean); }
    // Pair<FacilityType, int>, the key of the store's facilities.
    static nrbf::DotNetType FacilityKey() {
        return nrbf::DotNetType::Class("Pair`2", nrbf::GameAssembly, {Enum<FacilityType>(), Int()});
    }
    // The members of Pair<T1, T2>: its auto-properties' backing fields.
    static constexpr const char* PairLeft = "<Left>k__BackingField";
    static constexpr const char* PairRight = "<Right>k__BackingField";
};

}  // namespace game
