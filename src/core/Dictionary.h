#pragma once
// A keyed collection of a saved record that enumerates in the order the save files and the screens expect:
// insertion order, where the slot of a removed entry is reused by the next insertion (the most recently
// freed slot first). A freshly loaded dictionary is compact, in the order it was written.
//
// The records hold tens of entries, so lookups walk the slots; keys need only operator==.

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace game {

template <class K, class V>
class Dictionary {
public:
    using Entry = std::pair<K, V>;

    // The value under `key`, or null.
    V* Find(const K& key) {
        const std::size_t i = IndexOf(key);
        return i == npos ? nullptr : &slots[i]->second;
    }
    const V* Find(const K& key) const {
        const std::size_t i = IndexOf(key);
        return i == npos ? nullptr : &slots[i]->second;
    }
    bool Contains(const K& key) const { return IndexOf(key) != npos; }

    // Inserts a new entry or replaces the value of an existing one, which keeps its place.
    void Set(const K& key, V value) {
        if (V* held = Find(key)) {
            *held = std::move(value);
            return;
        }
        if (!freed.empty()) {
            const std::size_t i = freed.back();
            freed.pop_back();
            slots[i].emplace(key, std::move(value));
        } else {
            slots.emplace_back(std::in_place, key, std::move(value));
        }
        ++count;
    }

    // Removes the entry of `key`; true when there was one.
    // Adds an entry whose key the caller knows is not there yet (a reader that checked its keys).
    void AddNew(const K& key, V value) {
        slots.emplace_back(std::in_place, key, std::move(value));
        ++count;
    }
    bool Remove(const K& key) {
        const std::size_t i = IndexOf(key);
        if (i == npos) return false;
        slots[i].reset();
        freed.push_back(i);
        --count;
        return true;
    }

    void Clear() {
        slots.clear();
        freed.clear();
        count = 0;
    }

    std::size_t Count() const { return count; }
    bool Empty() const { return count == 0; }

    // Calls fn(key, value) for each entry in enumeration order. fn must not add or remove entries.
    template <class Fn>
    void ForEach(Fn&& fn) {
        for (auto& slot : slots)
            if (slot) fn(slot->first, slot->second);
    }
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const auto& slot : slots)
            if (slot) fn(slot->first, slot->second);
    }

    // The entries in enumeration order, as copies (safe to change the dictionary while walking them).
    std::vector<Entry> Entries() const {
        std::vector<Entry> out;
        out.reserve(count);
        ForEach([&](const K& k, const V& v) { out.emplace_back(k, v); });
        return out;
    }

    bool operator==(const Dictionary& other) const { return Entries() == other.Entries(); }

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    std::size_t IndexOf(const K& key) const {
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i] && slots[i]->first == key) return i;
        return npos;
    }

    std::vector<std::optional<Entry>> slots;
    std::vector<std::size_t> freed;
    std::size_t count = 0;
};

}  // namespace game
