#pragma once
// The .NET type of each C# type a save file names, spelled once per program: the game's classes and
// enumerations, the Dictionary`2 and List`1 of them, the pairs, comparers and nullables .NET writes around
// them. The codec compares and writes these strings; none is rebuilt per object.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Dictionary.h"
#include "core/SaveFileTypes.h"
#include "core/SaveSchema.h"
#include "platform/nrbf/GenericDictionary.h"
#include "platform/nrbf/GenericList.h"

namespace game {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V>
struct IsDictionary<Dictionary<K, V>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// The .NET type of T as a generic argument or a declared member.
template <class T>
nrbf::DotNetType DotNetOf() {
    using U = std::remove_const_t<T>;
    if constexpr (std::is_same_v<U, int32_t>)
        return SaveFileTypes::Int();
    else if constexpr (std::is_same_v<U, bool>)
        return SaveFileTypes::Bool();
    else if constexpr (std::is_enum_v<U>)
        return SaveFileTypes::Enum<U>();
    else if constexpr (std::is_same_v<U, FacilityKey>)
        return SaveFileTypes::FacilityKey();
    else if constexpr (IsSharedPtr<U>::value)
        return DotNetOf<typename U::element_type>();
    else
        return SaveFileTypes::Class(SavedClassName<U>);
}

// Full names, made on first use.
template <class T>
const std::string& FullNameOf() {
    static const std::string name = DotNetOf<T>().FullName();
    return name;
}

template <class E>
const std::string& NullableNameOf() {
    static const std::string name =
        nrbf::DotNetType::Class("System.Nullable`1", "", {SaveFileTypes::Enum<E>()}, true).FullName();
    return name;
}

template <class K, class V>
struct DictionaryNames {
    static const DictionaryNames& Get() {
        static const DictionaryNames names;
        return names;
    }
    std::string dictionary = nrbf::GenericDictionary::TypeOf(DotNetOf<K>(), DotNetOf<V>()).FullName();
    std::string pair = nrbf::GenericDictionary::PairOf(DotNetOf<K>(), DotNetOf<V>()).FullName();
    std::string pairArray = pair + "[]";
    std::string comparer = nrbf::GenericDictionary::ComparerOf(DotNetOf<K>()).FullName();
};

template <class E>
struct ListNames {
    static const ListNames& Get() {
        static const ListNames names;
        return names;
    }
    std::string list = nrbf::GenericList::TypeOf(DotNetOf<E>()).FullName();
    std::string array = DotNetOf<E>().FullName() + "[]";
};

}  // namespace game
