/*
 * Encoding appends a detached copy of the record to `kept` and returns text made of the prefix,
 * its index and its type name. Decoding parses that text, checks the index and the type, and
 * returns a second detached copy. The Encode and Decode overloads only choose the type for Keep
 * and Find. The index counts within one codec object, so a record must be decoded by the object
 * that encoded it.
 */
#include "core/TestCodec.h"

#include <memory>
#include <typeinfo>

#include "core/SaveLoadMng.h"
#include "core/SaveTypeNames.h"

namespace game::test {
namespace {

// The prefix ends in a colon of its own, so Find starts its search for the next colon after the
// whole prefix.
constexpr std::string_view Magic = "TESTRECORD:";

// Gives the kept copy objects of its own, so later changes to the game's objects do not reach it.
struct Separator {
    template <size_t N, class X>
    void operator()(const char (&)[N], X& x, MayBeNull = {}) {
        Separate(x);
    }
    template <class X>
    void Separate(X& x) {
        // A null pointer stays null. Two entries that pointed to one object end up with an object
        // each. A value that matches no branch is left alone, as copying the record has already
        // copied it.
        if constexpr (IsSharedPtr<X>::value) {
            if (x) x = std::make_shared<std::remove_const_t<typename X::element_type>>(*x);
        } else if constexpr (SavedClass<X>) {
            Visit(*this, x);
        } else if constexpr (IsDictionary<X>::value) {
            x.ForEach([&](const auto&, auto& v) { Separate(v); });
        }
    }
};

template <class T>
void Separate(T& record) {
    Separator s;
    Visit(s, record);
}

}  // namespace

template <class T>
RecordCodec::Bytes TestCodec::Keep(const T& record) const {
    // Copying the record copies its shared pointers but not what they point to, so Separate must
    // run before the copy is stored.
    T copy = record;
    Separate(copy);
    kept.emplace_back(std::move(copy));
    // The index is taken after the append, hence the minus one: the first record kept gets 0.
    const std::string text = std::string(Magic) + std::to_string(kept.size() - 1) + ":" + typeid(T).name();
    return Bytes(text.begin(), text.end());
}

template <class T>
Decoded<T> TestCodec::Find(ByteView bytes) const {
    const std::string text(bytes.begin(), bytes.end());
    if (text.rfind(Magic, 0) != 0) return Decoded<T>::Fail("not a test record");
    const std::size_t colon = text.find(':', Magic.size());
    if (colon == std::string::npos) return Decoded<T>::Fail("no record number");
    const std::size_t index = std::stoul(text.substr(Magic.size(), colon - Magic.size()));
    // The index is checked before `kept` is read, and the type name before any_cast, which throws
    // on a type other than the stored one.
    if (index >= kept.size() || text.substr(colon + 1) != typeid(T).name())
        return Decoded<T>::Fail("the root is not a " + std::string(typeid(T).name()));
    T copy = std::any_cast<const T&>(kept[index]);
    // The copy still shares its pointed-to objects with the kept record. Without this step a
    // caller's edits would show up in later decodes of the same bytes.
    Separate(copy);
    return Decoded<T>::Ok(std::move(copy));
}

RecordCodec::Bytes TestCodec::Encode(const Inventory& r) const { return Keep(r); }
RecordCodec::Bytes TestCodec::Encode(const Store& r) const { return Keep(r); }
RecordCodec::Bytes TestCodec::Encode(const ParttimeData& r) const { return Keep(r); }
RecordCodec::Bytes TestCodec::Encode(const EmployeeData& r) const { return Keep(r); }
RecordCodec::Bytes TestCodec::Encode(const TimeInfo& r) const { return Keep(r); }
RecordCodec::Bytes TestCodec::Encode(const SettingInfo& r) const { return Keep(r); }
RecordCodec::Bytes TestCodec::Encode(const MyFrd& r) const { return Keep(r); }
RecordCodec::Bytes TestCodec::Encode(const TraceInfo& r) const { return Keep(r); }

Decoded<Inventory> TestCodec::DecodeInventory(ByteView b) const { return Find<Inventory>(b); }
Decoded<Store> TestCodec::DecodeStore(ByteView b) const { return Find<Store>(b); }
Decoded<ParttimeData> TestCodec::DecodeParttimeData(ByteView b) const { return Find<ParttimeData>(b); }
Decoded<EmployeeData> TestCodec::DecodeEmployeeData(ByteView b) const { return Find<EmployeeData>(b); }
Decoded<TimeInfo> TestCodec::DecodeTimeInfo(ByteView b) const { return Find<TimeInfo>(b); }
Decoded<SettingInfo> TestCodec::DecodeSetting(ByteView b) const { return Find<SettingInfo>(b); }
Decoded<MyFrd> TestCodec::DecodeMyFrd(ByteView b) const { return Find<MyFrd>(b); }
Decoded<TraceInfo> TestCodec::DecodeTraceInfo(ByteView b) const { return Find<TraceInfo>(b); }

}  // namespace game::test
