/*
 * Converts saved records to JSON that a person can edit and back to file bytes. JsonOut and JsonIn
 * both walk a record through its Visit description, so writing and reading use the same member
 * names. Dump goes from bytes through the codec to tagged JSON. Encode goes the other way: it
 * builds the record, checks its values, encodes it, then dumps the new bytes again and compares
 * members with the input. Parse turns text into JSON and refuses repeated keys, which could not be
 * seen afterwards. Faults are thrown as Error, usually with the path of the value.
 */
#include "core/SaveFileJson.h"

#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <typeinfo>

#include "content/EnumNames.h"
#include "core/SaveFileCodec.h"
#include "core/SaveLoadMng.h"
#include "core/SaveTypeNames.h"

namespace game {
namespace {

using Json = SaveFileJson::Json;
using Error = SaveFileJson::Error;

// A value without a name is written as its number, so a dump still shows it instead of an empty
// string.
template <class E>
std::string EnumText(E value) {
    const std::string_view name = Name(value);
    if (name.empty()) return std::to_string(static_cast<int64_t>(value));
    return std::string(name);
}

// A float as the shortest decimal that reads back as the same float.
Json FloatJson(float f) {
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
    // Widening the float directly would show digits it never had: 0.1f would become
    // 0.10000000149011612, while going through its shortest text gives 0.1.
    return Json(std::stod(std::string(buf, end)));
}

// Writes objects that may be held in two places: "$id" on the first of several, {"$ref": id} after.
class SharedOut {
public:
    // Must have run over the whole record before the first Put, which decides from the total
    // whether an object needs an id.
    void Count(const void* p) {
        if (p) ++uses[p];
    }
    template <class V, class Make>
    Json Put(const std::shared_ptr<V>& p, Make make) {
        if (!p) return nullptr;
        const void* key = p.get();
        // The object was written before and got an id then, so a reference replaces its members.
        if (auto it = ids.find(key); it != ids.end()) return Json{{"$ref", it->second}};
        // The members are written before the id is given out, so a shared object nested in this
        // one gets the lower number. JsonIn registers ids in the same order, after the members.
        Json j = make(*p);
        // An object held once stays free of "$id", which keeps the usual dump plain. A pointer
        // that was never counted has zero uses here and is treated alike.
        if (uses[key] > 1) {
            const int id = static_cast<int>(ids.size()) + 1;
            ids.emplace(key, id);
            Json withId{{"$id", id}};
            // The members are copied into a new object so that "$id" is inserted ahead of them.
            for (auto& [k, v] : j.items()) withId[k] = v;
            return withId;
        }
        return j;
    }

private:
    std::map<const void*, int> uses;
    std::map<const void*, int> ids;
};

// Counts how often each shared object is held, for SharedOut.
struct SharedCounter {
    SharedOut& shared;

    template <size_t N, class X>
    void operator()(const char (&)[N], const X& x, MayBeNull = {}) {
        Count(x);
    }
    // Adds one for a shared pointer and looks further inside nested classes and dictionary values.
    // It does not enter the object a shared pointer leads to, and for other kinds of value no
    // branch applies and nothing is done.
    template <class X>
    void Count(const X& x) {
        if constexpr (IsSharedPtr<X>::value)
            shared.Count(x.get());
        else if constexpr (SavedClass<X>)
            Visit(*this, x);
        else if constexpr (IsDictionary<X>::value)
            x.ForEach([&](const auto&, const auto& v) { Count(v); });
    }
};

// A record as JSON, member by member from its description.
class JsonOut {
public:
    template <class R>
    static Json Of(const R& record) {
        JsonOut out;
        // The first walk counts and the second writes. Both are needed because the first
        // appearance of an object must already carry its "$id" if another follows.
        SharedCounter counter{out.shared};
        Visit(counter, record);
        return out.Object(record);
    }

    // Called by Visit once per described member; the value goes into whichever object Object has
    // made current.
    template <size_t N, class X>
    void operator()(const char (&name)[N], const X& x, MayBeNull = {}) {
        (*current)[name] = Value(x);
    }

private:
    template <class C>
    Json Object(const C& c) {
        Json obj = Json::object();
        // Value can come back here for a nested class, so the outer object is remembered and put
        // back. Without that, members visited after the nested one would land in the wrong object.
        Json* outer = current;
        current = &obj;
        Visit(*this, c);
        current = outer;
        return obj;
    }

    // Picks the JSON form from the member's type at compile time. The last branch takes whatever
    // is left to be a list, so a new kind of member that is not one needs a branch of its own
    // before it.
    template <class X>
    Json Value(const X& x) {
        if constexpr (std::is_same_v<X, int32_t> || std::is_same_v<X, bool> || std::is_same_v<X, std::string>) {
            return Json(x);
        } else if constexpr (std::is_same_v<X, float>) {
            return FloatJson(x);
        } else if constexpr (std::is_same_v<X, engine::DateTime>) {
            return SaveFileJson::DateText(x);
        } else if constexpr (std::is_same_v<X, engine::TimeSpan>) {
            return SaveFileJson::DurationText(x);
        } else if constexpr (IsOptional<X>::value) {
            // An empty optional is written as null rather than left out, because JsonIn requires
            // the member to be present.
            return x ? Value(*x) : Json();
        } else if constexpr (std::is_enum_v<X>) {
            return EnumText(x);
        } else if constexpr (IsSharedPtr<X>::value) {
            return shared.Put(x, [&](const auto& v) { return Object(v); });
        } else if constexpr (SavedClass<X>) {
            return Object(x);
        } else if constexpr (IsDictionary<X>::value) {
            using K = typename X::Entry::first_type;
            // A JSON object's keys are strings, which suits an enumeration name but not a pair of
            // type and number.
            if constexpr (std::is_same_v<K, FacilityKey>) {
                // Keys that are no enumeration: a list of key/value pairs.
                Json list = Json::array();
                x.ForEach([&](const K& k, const auto& v) {
                    list.push_back(Json{{"key", {{"Left", EnumText(k.Left)}, {"Right", k.Right}}}, {"value", Value(v)}});
                });
                return list;
            } else {
                Json obj = Json::object();
                x.ForEach([&](const K& k, const auto& v) { obj[EnumText(k)] = Value(v); });
                return obj;
            }
        } else if constexpr (std::is_same_v<X, QuestGrid>) {
            Json grid = Json::array();
            for (const auto& row : x) {
                Json cells = Json::array();
                // An empty cell becomes null, so the remaining cells keep their places in the row.
                for (const std::optional<Quest>& q : row) cells.push_back(q ? Object(*q) : Json());
                grid.push_back(cells);
            }
            return grid;
        } else {
            Json list = Json::array();
            // The cast turns a proxy element, such as the one vector<bool> hands out, into the
            // plain type that the branches above test for.
            for (const auto& e : x) list.push_back(Value(static_cast<typename X::value_type>(e)));
            return list;
        }
    }

    // One table for the whole record, so an object held by two different members is still
    // recognised as the same one.
    SharedOut shared;
    Json* current = nullptr;
};

// Reads a record back from its JSON, member by member from its description; every fault throws Error
// naming the path of the value.
class JsonIn {
public:
    template <class R>
    static R Of(const Json& j) {
        JsonIn in;
        R record{};
        // The path text begins with "record" and grows by a member name or an index at each level,
        // giving messages such as "record.berry: is not an integer".
        in.Object(j, "record", record);
        return record;
    }

    template <size_t N, class X>
    void operator()(const char (&name)[N], X& x) {
        // The joined path is a temporary that lives until Read returns, which is long enough for
        // Object to keep a pointer to it while visiting nested members.
        Read(At(*current, name, *currentPath), *currentPath + "." + name, x, false);
    }
    template <size_t N, class X>
    void operator()(const char (&name)[N], X& x, MayBeNull) {
        // Members described with MayBeNull accept null for a shared pointer; the overload above
        // does not.
        Read(At(*current, name, *currentPath), *currentPath + "." + name, x, true);
    }

    [[noreturn]] static void Fail(const std::string& path, const std::string& what) { throw Error(path + ": " + what); }

private:
    // A missing member is an error and never a default, so a forgotten value cannot silently
    // become zero. A surplus member goes unnoticed here and is left to CheckMembers.
    static const Json& At(const Json& obj, const std::string& key, const std::string& path) {
        if (!obj.is_object()) Fail(path, "is not an object");
        auto it = obj.find(key);
        if (it == obj.end()) Fail(path, "has no member \"" + key + "\"");
        return *it;
    }

    template <class C>
    void Object(const Json& j, const std::string& path, C& c) {
        if (!j.is_object()) Fail(path, "is not an object");
        const Json* outer = current;
        const std::string* outerPath = currentPath;
        // Visit calls back without passing the JSON or the path, so both are held in the object
        // for the length of the visit. If a member fails, they are not restored, which does no
        // harm because the exception ends the whole read.
        current = &j;
        currentPath = &path;
        Visit(*this, c);
        current = outer;
        currentPath = outerPath;
    }

    static std::string String(const Json& j, const std::string& path) {
        if (!j.is_string()) Fail(path, "is not a string");
        return j.get<std::string>();
    }
    template <class E>
    static E Enum(const Json& j, const std::string& path) {
        const std::string text = String(j, path);
        // The text must be a name that Parse knows for this enumeration; a bare JSON number has
        // already been refused by String.
        auto e = Parse<E>(text);
        if (!e) Fail(path, "\"" + text + "\" is not a value of its enumeration");
        return *e;
    }
    static int32_t Int(const Json& j, const std::string& path) {
        if (!j.is_number_integer()) Fail(path, "is not an integer");
        const int64_t v = j.get<int64_t>();
        // A number above the signed 64-bit range would wrap when read as int64_t:
        // 18446744073709551615 turns into -1 and would pass the next test. The unsigned value is
        // therefore compared first.
        if (j.is_number_unsigned() && j.get<uint64_t>() > INT32_MAX) Fail(path, "is outside the 32-bit range");
        if (v < INT32_MIN || v > INT32_MAX) Fail(path, "is outside the 32-bit range");
        return static_cast<int32_t>(v);
    }

    template <class X>
    void Read(const Json& j, const std::string& path, X& x, bool mayBeNull) {
        if constexpr (std::is_same_v<X, int32_t>) {
            x = Int(j, path);
        } else if constexpr (std::is_same_v<X, bool>) {
            if (!j.is_boolean()) Fail(path, "is not true or false");
            x = j.get<bool>();
        } else if constexpr (std::is_same_v<X, float>) {
            if (!j.is_number()) Fail(path, "is not a number");
            const double d = j.get<double>();
            // The bound is the largest finite float. A finite double beyond it has no defined
            // result when cast, so it is refused before the cast.
            if (std::isfinite(d) && std::fabs(d) > 3.4028234663852886e38) Fail(path, "is too large for a float");
            x = static_cast<float>(d);
        } else if constexpr (std::is_same_v<X, engine::DateTime>) {
            const std::string text = String(j, path);
            auto d = SaveFileJson::ParseDate(text);
            if (!d) Fail(path, "\"" + text + "\" is not a date-time such as \"2026-12-23T10:00:00 local\"");
            x = *d;
        } else if constexpr (std::is_same_v<X, engine::TimeSpan>) {
            const std::string text = String(j, path);
            auto s = SaveFileJson::ParseDuration(text);
            if (!s) Fail(path, "\"" + text + "\" is not a duration such as \"-PT1H30M\"");
            x = *s;
        } else if constexpr (std::is_same_v<X, std::string>) {
            x = String(j, path);
        } else if constexpr (IsOptional<X>::value) {
            if (j.is_null()) {
                // Null means empty for an optional wherever it stands, whatever mayBeNull says.
                x.reset();
            } else {
                typename X::value_type v{};
                Read(j, path, v, false);
                x = std::move(v);
            }
        } else if constexpr (std::is_enum_v<X>) {
            x = Enum<X>(j, path);
        } else if constexpr (IsSharedPtr<X>::value) {
            // Where null is not allowed, it goes on to Shared and is refused there as not being an
            // object.
            if (mayBeNull && j.is_null())
                x.reset();
            else
                x = Shared<std::remove_const_t<typename X::element_type>>(j, path);
        } else if constexpr (SavedClass<X>) {
            Object(j, path, x);
        } else if constexpr (IsDictionary<X>::value) {
            ReadDictionary(j, path, x);
        } else if constexpr (std::is_same_v<X, QuestGrid>) {
            ReadGrid(j, path, x);
        } else {
            if (!j.is_array()) Fail(path, "is not a list");
            // The old elements go first, so the result holds what the JSON lists and nothing from
            // before.
            x.clear();
            for (size_t i = 0; i < j.size(); ++i) {
                typename X::value_type v{};
                Read(j[i], path + "[" + std::to_string(i) + "]", v, false);
                x.push_back(v);
            }
        }
    }

    // An object that may be shared: {"$ref": id} is the one marked "$id" before.
    template <class V>
    std::shared_ptr<V> Shared(const Json& j, const std::string& path) {
        if (!j.is_object()) Fail(path, "is not an object");
        // A reference is settled before any member is looked for, so an object with "$ref" needs
        // no members. The id must have been registered already, which means the marked object has
        // to be read before those that refer to it.
        if (auto ref = j.find("$ref"); ref != j.end()) {
            if (!ref->is_number_integer()) Fail(path + ".$ref", "is not an id");
            auto it = shared.find(ref->get<int64_t>());
            if (it == shared.end()) Fail(path + ".$ref", "names no object marked \"$id\" before it");
            // The table holds untyped pointers and static_pointer_cast checks nothing, so the
            // class must match here; otherwise the object would be used as a type it is not.
            if (it->second.type != typeid(V).name()) Fail(path + ".$ref", "names an object of another class");
            return std::static_pointer_cast<V>(it->second.object);
        }
        auto made = std::make_shared<V>();
        // The id is registered after the members are read, so a reference from inside an object to
        // itself finds no entry and is refused.
        Object(j, path, *made);
        if (auto id = j.find("$id"); id != j.end()) {
            if (!id->is_number_integer()) Fail(path + ".$id", "is not an id");
            // emplace does not replace an existing entry, so a failed insertion shows that the id
            // was taken.
            if (!shared.emplace(id->get<int64_t>(), Kept{made, typeid(V).name()}).second)
                Fail(path + ".$id", "is used twice");
        }
        return made;
    }

    // Dictionaries keyed by an enumeration are objects keyed by its names; the store's facilities, whose
    // keys are pairs, a list of key/value pairs.
    template <class K, class V>
    void ReadDictionary(const Json& j, const std::string& path, Dictionary<K, V>& dict) {
        dict = {};
        if constexpr (std::is_same_v<K, FacilityKey>) {
            if (!j.is_array()) Fail(path, "is not a list of key/value pairs");
            for (size_t i = 0; i < j.size(); ++i) {
                const std::string ep = path + "[" + std::to_string(i) + "]";
                const std::string kp = ep + ".key";
                const Json& key = At(j[i], "key", ep);
                if (!key.is_object()) Fail(kp, "is not an object");
                const FacilityKey k(Enum<FacilityType>(At(key, "Left", kp), kp + ".Left"),
                                    Int(At(key, "Right", kp), kp + ".Right"));
                // A list can hold the same key twice without breaking JSON, so repeats are caught
                // here, before Set.
                if (dict.Contains(k)) Fail(kp, "is the key of an earlier facility too");
                V v{};
                Read(At(j[i], "value", ep), ep + ".value", v, false);
                dict.Set(k, std::move(v));
            }
        } else {
            if (!j.is_object()) Fail(path, "is not an object");
            for (auto& [name, value] : j.items()) {
                const std::string p = path + "." + name;
                auto k = Parse<K>(name);
                if (!k) Fail(p, "\"" + name + "\" is not a value of its enumeration");
                V v{};
                // Null is not allowed for a shared pointer held as a dictionary value, and
                // CheckValues relies on that when it follows the pointers.
                Read(value, p, v, false);
                dict.Set(*k, std::move(v));
            }
        }
    }

    void ReadGrid(const Json& j, const std::string& path, QuestGrid& grid) {
        grid = {};
        // The grid has a fixed size, so a short or long list is refused rather than padded or cut.
        // An empty place must be given as null.
        if (!j.is_array() || j.size() != grid.size()) Fail(path, "is not a list of 4 rows");
        for (size_t r = 0; r < grid.size(); ++r) {
            const std::string rp = path + "[" + std::to_string(r) + "]";
            if (!j[r].is_array() || j[r].size() != grid[r].size()) Fail(rp, "is not a row of 3 cells");
            for (size_t c = 0; c < grid[r].size(); ++c)
                Read(j[r][c], rp + "[" + std::to_string(c) + "]", grid[r][c], false);
        }
    }

    // The shared pointer to void still owns the object and destroys it correctly; the class name
    // kept beside it allows the check before casting back.
    struct Kept {
        std::shared_ptr<void> object;
        std::string type;
    };
    std::map<int64_t, Kept> shared;
    const Json* current = nullptr;
    const std::string* currentPath = nullptr;
};

// What the inspector refuses beyond the files' shape, because the game never holds it: counts below
// none, and an entry filed under another key than its own type.
[[noreturn]] void Refuse(const std::string& path, const std::string& what) { JsonIn::Fail("record." + path, what); }

// Zero is accepted: an entry with a count of none is still valid.
void CheckCount(int32_t count, const std::string& path) {
    if (count < 0) Refuse(path, "is negative; the game holds no fewer than none");
}
template <class E>
void CheckFiledUnder(E type, E key, const std::string& path, const char* what) {
    if (type != key) Refuse(path, "is \"" + std::string(Name(type)) + "\", not the " + what + " it is filed under");
}
// Checks the counts of one stock and, when asked, that the entries match their keys. The name
// begins the path in messages, as in "record.items" followed by the key and ".cnt".
template <class K, class Info>
void CheckStock(const Dictionary<K, Info>& stock, const char* name, bool keyedByType) {
    stock.ForEach([&](const K& k, const Info& info) {
        const std::string p = std::string(name) + "." + EnumText(k);
        CheckCount(info.cnt, p + ".cnt");
        // The type check is compiled in just where the entry's meta has a type comparable with the
        // key. An entry without meta has nothing to compare and is passed over.
        if constexpr (requires { info.meta->type == k; })
            if (keyedByType && info.meta) CheckFiledUnder(info.meta->type, k, p + ".meta.type", "key");
    });
}

void CheckValues(const Inventory& r) {
    // Items and materials are filed under their own type; a basket's menu under its served form.
    CheckStock(r.items, "items", true);
    CheckStock(r.materials, "materials", true);
    CheckStock(r.basket, "basket", false);
    CheckCount(r.ticket, "ticket");
    CheckCount(r.berry, "berry");
}
void CheckValues(const Store& r) {
    // The pointer is followed without a test because reading refuses null dictionary values, and
    // RecordFrom reads before it checks.
    r.cafes.ForEach([](CafeType k, const std::shared_ptr<Cafe>& c) {
        CheckFiledUnder(c->type, k, "cafes." + EnumText(k) + ".type", "key");
    });
}
void CheckValues(const MyFrd& r) {
    r.frds.ForEach([](FriendType k, const std::shared_ptr<Friend>& f) {
        CheckFiledUnder(f->type, k, "frds." + EnumText(k) + ".type", "friend");
    });
}
// Accepts records that have no rules of their own. For the others overload resolution prefers the
// plain functions above to this template.
template <class R>
void CheckValues(const R&) {}

template <class R>
R RecordFrom(const Json& j) {
    // Shape comes before values: the checks need a record whose members have all been read.
    R record = JsonIn::Of<R>(j);
    CheckValues(record);
    return record;
}

// Puts the class name first under "record", which EncodeRecord uses to choose the type when the
// JSON comes back. The members are copied in afterwards, so none of them may be called "record" or
// it would replace the tag.
template <class R>
Json Tagged(const char* record, const R& r) {
    Json out{{"record", record}};
    const Json members = SaveFileJson::ToJson(r);
    for (auto& [k, v] : members.items()) out[k] = v;
    return out;
}

}  // namespace

// The kind is kept as a suffix, "Z" for UTC, " local" for local time and nothing for unspecified.
// ParseDate takes the same suffixes off, so a change to one must be made in both.
std::string SaveFileJson::DateText(engine::DateTime t) {
    switch (t.kind) {
    case engine::DateTimeKind::Utc:
        return t.ToIso() + "Z";
    case engine::DateTimeKind::Local:
        return t.ToIso() + " local";
    case engine::DateTimeKind::Unspecified:
        break;
    }
    return t.ToIso();
}

std::optional<engine::DateTime> SaveFileJson::ParseDate(const std::string& text) {
    auto kind = engine::DateTimeKind::Unspecified;
    std::string iso = text;
    // The suffix is six characters with its space. Something must stand before it; the text "
    // local" alone is left whole and goes to the date parser as it is.
    if (iso.size() > 6 && iso.compare(iso.size() - 6, 6, " local") == 0) {
        kind = engine::DateTimeKind::Local;
        iso.resize(iso.size() - 6);
    } else if (!iso.empty() && iso.back() == 'Z') {
        kind = engine::DateTimeKind::Utc;
        iso.pop_back();
    }
    return engine::DateTime::Parse(iso, kind);
}

std::string SaveFileJson::DurationText(engine::TimeSpan span) {
    using S = engine::TimeSpan;
    const bool negative = span.ticks < 0;
    // Work in unsigned ticks so that the most negative span has a magnitude too.
    uint64_t t = negative ? 0 - static_cast<uint64_t>(span.ticks) : static_cast<uint64_t>(span.ticks);
    // Each division takes out the largest unit and the remainder goes to the next, so hours stay
    // below 24 and minutes and seconds below 60, while days have no such bound.
    const uint64_t days = t / S::TicksPerDay;
    t %= S::TicksPerDay;
    const uint64_t hours = t / S::TicksPerHour;
    t %= S::TicksPerHour;
    const uint64_t minutes = t / S::TicksPerMinute;
    t %= S::TicksPerMinute;
    const uint64_t seconds = t / S::TicksPerSecond;
    const uint64_t fraction = t % S::TicksPerSecond;
    std::string out = negative ? "-P" : "P";
    if (days) out += std::to_string(days) + "D";
    out += "T";
    if (hours) out += std::to_string(hours) + "H";
    if (minutes) out += std::to_string(minutes) + "M";
    // Seconds are also written when every other unit is zero, so an empty span becomes "PT0S" and
    // not a bare "P".
    if (seconds || fraction || (!days && !hours && !minutes)) {
        out += std::to_string(seconds);
        if (fraction) {
            std::string f = std::to_string(fraction);
            // The fraction counts ticks and needs its leading zeros: 50000 ticks are padded to
            // "0050000" and then trimmed to "005", giving "0.005S". Without padding they would
            // read as half a second.
            f = std::string(7 - f.size(), '0') + f;
            while (f.back() == '0') f.pop_back();
            out += "." + f;
        }
        out += "S";
    }
    // A span of whole days has nothing after the "T", so two days end as "P2D".
    if (out.back() == 'T') out.pop_back();
    return out;
}

// Reads an optional minus, "P", then numbers with the units D, H, M and S in that order, with "T"
// between days and the rest. Units are upper case and may be left out, but not repeated.
std::optional<engine::TimeSpan> SaveFileJson::ParseDuration(const std::string& text) {
    using S = engine::TimeSpan;
    size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative) ++i;
    if (i >= text.size() || text[i++] != 'P') return std::nullopt;
    // Magnitude in ticks, kept below 2^63 + 1 so that the most negative span fits.
    unsigned __int128 total = 0;
    bool inTime = false, any = false;
    const char* order = "DHMS";
    int last = -1;
    while (i < text.size()) {
        if (text[i] == 'T') {
            // A second "T" is refused.
            if (inTime) return std::nullopt;
            inTime = true;
            ++i;
            continue;
        }
        uint64_t whole = 0;
        size_t digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Up to this limit, multiplying by ten and adding a digit of at most nine still fits
            // in 64 bits.
            if (whole > (UINT64_MAX - 9) / 10) return std::nullopt;
            whole = whole * 10 + static_cast<uint64_t>(text[i++] - '0');
            ++digits;
        }
        uint64_t fraction = 0;
        size_t fractionDigits = 0;
        if (i < text.size() && text[i] == '.') {
            ++i;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
                // Seven decimals are exactly one tick. A finer fraction is refused rather than
                // rounded.
                if (++fractionDigits > 7) return std::nullopt;
                fraction = fraction * 10 + static_cast<uint64_t>(text[i++] - '0');
            }
            if (fractionDigits == 0) return std::nullopt;
            while (fractionDigits < 7) fraction *= 10, ++fractionDigits;
        }
        // A number needs a digit before any point and a unit behind it, so ".5S" and a trailing
        // "5" both fail.
        if (digits == 0 || i >= text.size()) return std::nullopt;
        const char unit = text[i++];
        const char* at = std::strchr(order, unit);
        // strchr also finds the string's closing zero, so a zero character in the text has to be
        // excluded separately.
        if (!at || unit == '\0') return std::nullopt;
        const int index = static_cast<int>(at - order);
        // Refuses a unit that is repeated or out of order, days after the "T" or other units
        // before it, and a fraction on anything but seconds. In "P1H" index is 1 and inTime is
        // false, so both sides of the middle comparison are false and the text is refused.
        if (index <= last || (index == 0) == inTime || (fractionDigits && unit != 'S')) return std::nullopt;
        last = index;
        const int64_t scale[] = {S::TicksPerDay, S::TicksPerHour, S::TicksPerMinute, S::TicksPerSecond};
        // The product is formed in 128 bits, where a 64-bit count of days cannot overflow. The
        // fraction is in ticks already and is added unscaled: "PT1.5S" gives 10000000 plus
        // 5000000.
        total += static_cast<unsigned __int128>(whole) * static_cast<uint64_t>(scale[index]) + fraction;
        if (total > (static_cast<unsigned __int128>(1) << 63)) return std::nullopt;
        any = true;
    }
    // Something must have been given, and a "T" must be followed by at least one unit, so "P",
    // "PT" and "P1DT" all fail.
    if (!any || (inTime && last < 1)) return std::nullopt;
    // A magnitude of 2^63 exists only below zero in a signed 64-bit count, so it is accepted with
    // the minus sign alone.
    if (!negative && total == (static_cast<unsigned __int128>(1) << 63)) return std::nullopt;
    const auto magnitude = static_cast<uint64_t>(total);
    // Negating while still unsigned avoids overflow for the most negative span, whose magnitude
    // has no positive signed form.
    return S{negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude)};
}

// These give the members without the "record" tag; Dump adds that through Tagged.
Json SaveFileJson::ToJson(const Inventory& r) { return JsonOut::Of(r); }
Json SaveFileJson::ToJson(const Store& r) { return JsonOut::Of(r); }
Json SaveFileJson::ToJson(const ParttimeData& r) { return JsonOut::Of(r); }
Json SaveFileJson::ToJson(const EmployeeData& r) { return JsonOut::Of(r); }
Json SaveFileJson::ToJson(const TimeInfo& r) { return JsonOut::Of(r); }
Json SaveFileJson::ToJson(const SettingInfo& r) { return JsonOut::Of(r); }
Json SaveFileJson::ToJson(const MyFrd& r) { return JsonOut::Of(r); }
Json SaveFileJson::ToJson(const TraceInfo& r) { return JsonOut::Of(r); }

Json SaveFileJson::Dump(std::span<const uint8_t> bytes) {
    // The root's class is read first because each decoder accepts one record type. The bytes are
    // then parsed again by the chosen decoder.
    const nrbf::Result<std::string> root = SaveFileCodec::RootClassOf(bytes);
    if (!root) throw Error(root.Error().What());
    const SaveFileCodec codec;
    // Decoders return their errors as text; this turns one into an exception and otherwise tags
    // the record.
    auto take = [](auto decoded, const char* record) {
        if (!decoded.record) throw Error(decoded.error);
        return Tagged(record, *decoded.record);
    };
    const std::string& name = *root;
    if (name == "Inventory") return take(codec.DecodeInventory(bytes), "Inventory");
    if (name == "Store") return take(codec.DecodeStore(bytes), "Store");
    if (name == "ParttimeData") return take(codec.DecodeParttimeData(bytes), "ParttimeData");
    if (name == "EmployeeData") return take(codec.DecodeEmployeeData(bytes), "EmployeeData");
    if (name == "TimeInfo") return take(codec.DecodeTimeInfo(bytes), "TimeInfo");
    if (name == "SettingInfo") return take(codec.DecodeSetting(bytes), "SettingInfo");
    if (name == "MyFrd") return take(codec.DecodeMyFrd(bytes), "MyFrd");
    if (name == "TraceInfo") return take(codec.DecodeTraceInfo(bytes), "TraceInfo");
    throw Error("the root is a " + name + ", which is none of the eight saved records");
}

namespace {

// Every member the JSON names is one the record holds: `written` is the dump of the bytes made from
// `given`, so a member missing there was dropped on the way.
void CheckMembers(const SaveFileJson::Json& given, const SaveFileJson::Json& written, const std::string& path) {
    if (given.is_object() && written.is_object()) {
        if (given.contains("$ref")) return;  // a shared object, checked where it has its "$id"
        for (auto& [key, value] : given.items()) {
            // Ids are numbered afresh in the dump, so an id of 7 in the input may be 1 there. They
            // carry no content to compare.
            if (key == "$id") continue;
            auto it = written.find(key);
            // Reading skips names it does not know, so without this a misspelled extra member
            // would vanish unnoticed.
            if (it == written.end()) throw SaveFileJson::Error(path + "." + key + ": is not a member of the record");
            CheckMembers(value, *it, path + "." + key);
        }
    } else if (given.is_array() && written.is_array() && given.size() == written.size()) {
        // Only the presence of members is compared. Values are not, because the same one may be
        // spelled in another way, such as "PT0.50S" and "PT0.5S".
        for (size_t i = 0; i < given.size(); ++i) CheckMembers(given[i], written[i], path + "[" + std::to_string(i) + "]");
    }
}

// Chooses the record type by the "record" tag. The names must match those in Dump, or a dump could
// not be encoded again.
std::vector<uint8_t> EncodeRecord(const SaveFileJson::Json& j) {
    if (!j.is_object()) throw SaveFileJson::Error("record: is not an object");
    auto record = j.find("record");
    if (record == j.end() || !record->is_string()) throw SaveFileJson::Error("record: has no \"record\" naming its class");
    const std::string name = record->get<std::string>();
    const SaveFileCodec codec;
    if (name == "Inventory") return codec.Encode(RecordFrom<Inventory>(j));
    if (name == "Store") return codec.Encode(RecordFrom<Store>(j));
    if (name == "ParttimeData") return codec.Encode(RecordFrom<ParttimeData>(j));
    if (name == "EmployeeData") return codec.Encode(RecordFrom<EmployeeData>(j));
    if (name == "TimeInfo") return codec.Encode(RecordFrom<TimeInfo>(j));
    if (name == "SettingInfo") return codec.Encode(RecordFrom<SettingInfo>(j));
    if (name == "MyFrd") return codec.Encode(RecordFrom<MyFrd>(j));
    if (name == "TraceInfo") return codec.Encode(RecordFrom<TraceInfo>(j));
    throw SaveFileJson::Error("record.record: \"" + name + "\" is none of the eight saved records");
}

}  // namespace

std::vector<uint8_t> SaveFileJson::Encode(const Json& j) {
    std::vector<uint8_t> bytes = EncodeRecord(j);
    // What is written is what the game reads: the same size cap and the same reader.
    if (bytes.size() > SaveLoadMng::maxFileSize)
        throw Error("record: makes a file of " + std::to_string(bytes.size()) + " bytes; the game reads none over " +
                    std::to_string(SaveLoadMng::maxFileSize));
    Json written;
    try {
        // Reading the new bytes back finds anything the decoder refuses before the caller receives
        // a file.
        written = Dump(bytes);
    } catch (const Error& e) {
        throw Error(std::string("record: the game would refuse the file as damaged: ") + e.what());
    }
    // Runs last because it needs the dump of the finished bytes, which also carries the "record"
    // tag and so matches the input's.
    CheckMembers(j, written, "record");
    return bytes;
}

SaveFileJson::Json SaveFileJson::Parse(std::string_view text) {
    // Each open object's members so far, and the member each is under, for the message.
    std::vector<std::set<std::string>> members;
    std::vector<std::string> path{"record"};
    std::string lastKey;
    // The library calls this during parsing for each start, key and end. Repeats must be caught at
    // this point, since the finished object holds a name once.
    const Json::parser_callback_t check = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
                // The outermost object is already named by "record" and adds nothing. An object
                // directly in a list has no key and is shown as "[]".
                if (!members.empty()) path.push_back(lastKey.empty() ? "[]" : lastKey);
                members.emplace_back();
                break;
            case Json::parse_event_t::key: {
                const std::string key = parsed.get<std::string>();
                // For {"a":{"b":1,"b":2}} the second insertion fails with the path at record and
                // a, so the message begins "record.a.b".
                if (!members.back().insert(key).second) {
                    std::string where;
                    for (size_t i = 0; i < path.size(); ++i) where += (i ? "." : "") + path[i];
                    throw Error(where + "." + key + ": is given twice (which one is meant?)");
                }
                lastKey = key;
                break;
            }
            case Json::parse_event_t::object_end:
                members.pop_back();
                // The first entry was not pushed by an object and must stay.
                if (path.size() > 1) path.pop_back();
                // The closed object's last key must not name the next object in a list.
                lastKey.clear();
                break;
            case Json::parse_event_t::array_start: lastKey.clear(); break;
            default: break;
        }
        // Returning true keeps the parsed value; false would drop it from the result.
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), check);
    } catch (const Json::exception& e) {
        std::string what = e.what();
        // The library's messages open with an exception name and number in brackets; what follows
        // is the readable part.
        if (auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
        throw Error("not JSON: " + what);
    }
}

}  // namespace game
