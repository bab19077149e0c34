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
    return Json(std::stod(std::string(buf, end)));
}

// Writes objects that may be held in two places: "$id" on the first of several, {"$ref": id} after.
class SharedOut {
public:
    void Count(const void* p) {
        if (p) ++uses[p];
    }
    template <class V, class Make>
    Json Put(const std::shared_ptr<V>& p, Make make) {
        if (!p) return nullptr;
        const void* key = p.get();
        if (auto it = ids.find(key); it != ids.end()) return Json{{"$ref", it->second}};
        Json j = make(*p);
        if (uses[key] > 1) {
            const int id = static_cast<int>(ids.size()) + 1;
            ids.emplace(key, id);
            Json withId{{"$id", id}};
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
        SharedCounter counter{out.shared};
        Visit(counter, record);
        return out.Object(record);
    }

    template <size_t N, class X>
    void operator()(const char (&name)[N], const X& x, MayBeNull = {}) {
        (*current)[name] = Value(x);
    }

private:
    template <class C>
    Json Object(const C& c) {
        Json obj = Json::object();
        Json* outer = current;
        current = &obj;
        Visit(*this, c);
        current = outer;
        return obj;
    }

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
            return x ? Value(*x) : Json();
        } else if constexpr (std::is_enum_v<X>) {
            return EnumText(x);
        } else if constexpr (IsSharedPtr<X>::value) {
            return shared.Put(x, [&](const auto& v) { return Object(v); });
        } else if constexpr (SavedClass<X>) {
            return Object(x);
        } else if constexpr (IsDictionary<X>::value) {
            using K = typename X::Entry::first_type;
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
                for (const std::optional<Quest>& q : row) cells.push_back(q ? Object(*q) : Json());
                grid.push_back(cells);
            }
            return grid;
        } else {
            Json list = Json::array();
            for (const auto& e : x) list.push_back(Value(static_cast<typename X::value_type>(e)));
            return list;
        }
    }

    SharedOut shared;
    Json* current = nullptr;
};

// Reads JSON back into records; every fault throws Error naming the path of the value.
class JsonIn {
public:
    const Json& At(const Json& obj, const std::string& key, const std::string& path) {
        if (!obj.is_object()) Fail(path, "is not an object");
        auto it = obj.find(key);
        if (it == obj.end()) Fail(path, "has no member \"" + key + "\"");
        return *it;
    }
    [[noreturn]] static void Fail(const std::string& path, const std::string& what) { throw Error(path + ": " + what); }

    int32_t Int(const Json& obj, const std::string& key, const std::string& path) {
        const Json& j = At(obj, key, path);
        const std::string p = path + "." + key;
        if (!j.is_number_integer()) Fail(p, "is not an integer");
        const int64_t v = j.get<int64_t>();
        if (j.is_number_unsigned() && j.get<uint64_t>() > INT32_MAX) Fail(p, "is outside the 32-bit range");
        if (v < INT32_MIN || v > INT32_MAX) Fail(p, "is outside the 32-bit range");
        return static_cast<int32_t>(v);
    }
    bool Bool(const Json& obj, const std::string& key, const std::string& path) {
        const Json& j = At(obj, key, path);
        if (!j.is_boolean()) Fail(path + "." + key, "is not true or false");
        return j.get<bool>();
    }
    float Float(const Json& obj, const std::string& key, const std::string& path) {
        const Json& j = At(obj, key, path);
        if (!j.is_number()) Fail(path + "." + key, "is not a number");
        const double d = j.get<double>();
        if (std::isfinite(d) && std::fabs(d) > 3.4028234663852886e38)
            Fail(path + "." + key, "is too large for a float");
        return static_cast<float>(d);
    }
    std::string String(const Json& j, const std::string& path) {
        if (!j.is_string()) Fail(path, "is not a string");
        return j.get<std::string>();
    }
    engine::DateTime Date(const Json& obj, const std::string& key, const std::string& path) {
        const std::string text = String(At(obj, key, path), path + "." + key);
        auto d = SaveFileJson::ParseDate(text);
        if (!d) Fail(path + "." + key, "\"" + text + "\" is not a date-time such as \"2026-12-23T10:00:00 local\"");
        return *d;
    }
    engine::TimeSpan Span(const Json& obj, const std::string& key, const std::string& path) {
        const std::string text = String(At(obj, key, path), path + "." + key);
        auto s = SaveFileJson::ParseDuration(text);
        if (!s) Fail(path + "." + key, "\"" + text + "\" is not a duration such as \"-PT1H30M\"");
        return *s;
    }
    template <class E>
    E Enum(const Json& j, const std::string& path) {
        const std::string text = String(j, path);
        auto e = Parse<E>(text);
        if (!e) Fail(path, "\"" + text + "\" is not a value of its enumeration");
        return *e;
    }
    template <class E>
    E EnumAt(const Json& obj, const std::string& key, const std::string& path) {
        return Enum<E>(At(obj, key, path), path + "." + key);
    }
    template <class E>
    std::vector<E> EnumList(const Json& obj, const std::string& key, const std::string& path) {
        const Json& j = At(obj, key, path);
        if (!j.is_array()) Fail(path + "." + key, "is not a list");
        std::vector<E> out;
        for (size_t i = 0; i < j.size(); ++i)
            out.push_back(Enum<E>(j[i], path + "." + key + "[" + std::to_string(i) + "]"));
        return out;
    }
    const Json& Object(const Json& obj, const std::string& key, const std::string& path) {
        const Json& j = At(obj, key, path);
        if (!j.is_object()) Fail(path + "." + key, "is not an object");
        return j;
    }
    DataVersion Version(const Json& obj, const std::string& path) {
        const Json& v = Object(obj, "version", path);
        const std::string p = path + ".version";
        return DataVersion(Int(v, "MAJOR", p), Int(v, "MINOR", p), Int(v, "PATCH", p));
    }
    Status StatusOf(const Json& j, const std::string& p) {
        if (!j.is_object()) Fail(p, "is not an object");
        return Status(Int(j, "curiosity", p), Int(j, "courage", p), Int(j, "consider", p), Int(j, "confidence", p),
                      Int(j, "happiness", p), Float(j, "friendship", p));
    }
    // An object that may be shared: {"$ref": id} is the one marked "$id" before.
    template <class V, class Make>
    std::shared_ptr<V> Shared(const Json& j, const std::string& path, Make make) {
        if (!j.is_object()) Fail(path, "is not an object");
        if (auto ref = j.find("$ref"); ref != j.end()) {
            if (!ref->is_number_integer()) Fail(path + ".$ref", "is not an id");
            auto it = shared.find(ref->get<int64_t>());
            if (it == shared.end()) Fail(path + ".$ref", "names no object marked \"$id\" before it");
            if (it->second.type != typeid(V).name()) Fail(path + ".$ref", "names an object of another class");
            return std::static_pointer_cast<V>(it->second.object);
        }
        auto made = std::make_shared<V>(make(j, path));
        if (auto id = j.find("$id"); id != j.end()) {
            if (!id->is_number_integer()) Fail(path + ".$id", "is not an id");
            if (!shared.emplace(id->get<int64_t>(), Kept{made, typeid(V).name()}).second)
                Fail(path + ".$id", "is used twice");
        }
        return made;
    }
    // Calls fn(key, value, path) for each member of an object keyed by enumeration names.
    template <class E, class Fn>
    void ForEachKeyed(const Json& obj, const std::string& key, const std::string& path, Fn fn) {
        const Json& j = Object(obj, key, path);
        for (auto& [name, value] : j.items()) {
            const std::string p = path + "." + key + "." + name;
            auto e = Parse<E>(name);
            if (!e) Fail(p, "\"" + name + "\" is not a value of its enumeration");
            fn(*e, value, p);
        }
    }

private:
    struct Kept {
        std::shared_ptr<void> object;
        std::string type;
    };
    std::map<int64_t, Kept> shared;
};

ItemMeta ItemMetaFrom(JsonIn& in, const Json& j, const std::string& p) {
    return ItemMeta(in.EnumAt<ItemOption>(j, "option", p), in.EnumAt<ItemType>(j, "type", p),
                    in.StatusOf(in.Object(j, "status", p), p + ".status"), in.EnumAt<FriendType>(j, "friend", p),
                    in.Int(j, "count", p));
}
MaterialMeta MaterialMetaFrom(JsonIn& in, const Json& j, const std::string& p) {
    return MaterialMeta(in.EnumAt<MaterialType>(j, "type", p), in.Int(j, "price", p));
}
MenuMeta MenuMetaFrom(JsonIn& in, const Json& j, const std::string& p) {
    return MenuMeta(in.EnumAt<EatType>(j, "eat", p), in.EnumAt<MenuType>(j, "type", p), in.Int(j, "price", p),
                    in.EnumList<MaterialType>(j, "materials", p));
}
Cafe CafeFrom(JsonIn& in, const Json& j, const std::string& p) {
    const Json& u = in.Object(j, "upgrade", p);
    return Cafe(in.EnumAt<CafeType>(j, "type", p), in.Int(j, "price", p), in.Int(j, "tableCount", p),
                in.Int(j, "seatCount", p),
                UpgradeInfo(in.Int(u, "count", p + ".upgrade"), in.Int(u, "max", p + ".upgrade")));
}
FacilityInfo FacilityFrom(JsonIn& in, const Json& j, const std::string& p) {
    return FacilityInfo(in.EnumAt<FacilityType>(j, "type", p), in.EnumAt<CafeType>(j, "cafeType", p),
                        in.Int(j, "floor", p), in.Int(j, "options", p), in.Int(j, "idx", p), in.Int(j, "price", p),
                        in.Bool(j, "use", p));
}
EmployeeInfo EmployeeInfoFrom(JsonIn& in, const Json& j, const std::string& p) {
    return EmployeeInfo(in.EnumAt<EmployeeType>(j, "type", p), in.Int(j, "level", p), in.Int(j, "price", p));
}
Friend FriendFrom(JsonIn& in, const Json& j, const std::string& p) {
    Friend f;
    f.type = in.EnumAt<FriendType>(j, "type", p);
    f.name = in.String(in.At(j, "name", p), p + ".name");
    f.status = in.StatusOf(in.Object(j, "status", p), p + ".status");
    const Json& grid = in.At(j, "quest", p);
    if (!grid.is_array() || grid.size() != f.quest.size()) JsonIn::Fail(p + ".quest", "is not a list of 4 rows");
    for (size_t r = 0; r < grid.size(); ++r) {
        const std::string rp = p + ".quest[" + std::to_string(r) + "]";
        if (!grid[r].is_array() || grid[r].size() != f.quest[r].size()) JsonIn::Fail(rp, "is not a row of 3 cells");
        for (size_t c = 0; c < grid[r].size(); ++c) {
            const Json& cell = grid[r][c];
            if (cell.is_null()) continue;
            const std::string cp = rp + "[" + std::to_string(c) + "]";
            Quest q(in.EnumAt<QuestType>(cell, "type", cp), in.Int(cell, "times", cp));
            q.done = in.Int(cell, "done", cp);
            f.quest[r][c] = q;
        }
    }
    f.story = in.Int(j, "story", p);
    return f;
}

template <class R>
Json Tagged(const char* record, const R& r) {
    Json out{{"record", record}};
    const Json members = SaveFileJson::ToJson(r);
    for (auto& [k, v] : members.items()) out[k] = v;
    return out;
}

}  // namespace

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
    if (seconds || fraction || (!days && !hours && !minutes)) {
        out += std::to_string(seconds);
        if (fraction) {
            std::string f = std::to_string(fraction);
            f = std::string(7 - f.size(), '0') + f;
            while (f.back() == '0') f.pop_back();
            out += "." + f;
        }
        out += "S";
    }
    if (out.back() == 'T') out.pop_back();
    return out;
}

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
            if (inTime) return std::nullopt;
            inTime = true;
            ++i;
            continue;
        }
        uint64_t whole = 0;
        size_t digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            if (whole > (UINT64_MAX - 9) / 10) return std::nullopt;
            whole = whole * 10 + static_cast<uint64_t>(text[i++] - '0');
            ++digits;
        }
        uint64_t fraction = 0;
        size_t fractionDigits = 0;
        if (i < text.size() && text[i] == '.') {
            ++i;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
                if (++fractionDigits > 7) return std::nullopt;
                fraction = fraction * 10 + static_cast<uint64_t>(text[i++] - '0');
            }
            if (fractionDigits == 0) return std::nullopt;
            while (fractionDigits < 7) fraction *= 10, ++fractionDigits;
        }
        if (digits == 0 || i >= text.size()) return std::nullopt;
        const char unit = text[i++];
        const char* at = std::strchr(order, unit);
        if (!at || unit == '\0') return std::nullopt;
        const int index = static_cast<int>(at - order);
        if (index <= last || (index == 0) == inTime || (fractionDigits && unit != 'S')) return std::nullopt;
        last = index;
        const int64_t scale[] = {S::TicksPerDay, S::TicksPerHour, S::TicksPerMinute, S::TicksPerSecond};
        total += static_cast<unsigned __int128>(whole) * static_cast<uint64_t>(scale[index]) + fraction;
        if (total > (static_cast<unsigned __int128>(1) << 63)) return std::nullopt;
        any = true;
    }
    if (!any || (inTime && last < 1)) return std::nullopt;
    if (!negative && total == (static_cast<unsigned __int128>(1) << 63)) return std::nullopt;
    const auto magnitude = static_cast<uint64_t>(total);
    return S{negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude)};
}

Json SaveFileJson::ToJson(const Inventory& r) { return JsonOut::Of(r); }
Json SaveFileJson::ToJson(const Store& r) { return JsonOut::Of(r); }
Json SaveFileJson::ToJson(const ParttimeData& r) { return JsonOut::Of(r); }
Json SaveFileJson::ToJson(const EmployeeData& r) { return JsonOut::Of(r); }
Json SaveFileJson::ToJson(const TimeInfo& r) { return JsonOut::Of(r); }
Json SaveFileJson::ToJson(const SettingInfo& r) { return JsonOut::Of(r); }
Json SaveFileJson::ToJson(const MyFrd& r) { return JsonOut::Of(r); }
Json SaveFileJson::ToJson(const TraceInfo& r) { return JsonOut::Of(r); }

Inventory SaveFileJson::InventoryFrom(const Json& j) {
    JsonIn in;
    const std::string p = "record";
    Inventory r;
    // Items and materials are filed under their own type; a basket's menu under its served form.
    auto stock = [&](auto& dict, const char* key, auto readMeta, bool keyedByType) {
        using E = typename std::decay_t<decltype(dict)>::Entry::first_type;
        using Info = typename std::decay_t<decltype(dict)>::Entry::second_type;
        in.template ForEachKeyed<E>(j, key, p, [&](E k, const Json& v, const std::string& vp) {
            Info held;
            using Meta = std::decay_t<decltype(*held.meta)>;
            held.meta =
                in.template Shared<Meta>(in.At(v, "meta", vp), vp + ".meta",
                                         [&](const Json& m, const std::string& mp) { return readMeta(in, m, mp); });
            held.cnt = in.Int(v, "cnt", vp);
            if (held.cnt < 0) JsonIn::Fail(vp + ".cnt", "is negative; the game holds no fewer than none");
            if constexpr (requires { held.meta->type == k; })
                if (keyedByType && held.meta && !(held.meta->type == k))
                    JsonIn::Fail(vp + ".meta.type", "is \"" + std::string(Name(held.meta->type)) + "\", not the key it is filed under");
            dict.Set(k, held);
        });
    };
    stock(r.items, "items", ItemMetaFrom, true);
    stock(r.materials, "materials", MaterialMetaFrom, true);
    stock(r.basket, "basket", MenuMetaFrom, false);
    r.ticket = in.Int(j, "ticket", p);
    r.berry = in.Int(j, "berry", p);
    if (r.ticket < 0) JsonIn::Fail(p + ".ticket", "is negative; the game holds no fewer than none");
    if (r.berry < 0) JsonIn::Fail(p + ".berry", "is negative; the game holds no fewer than none");
    r.version = in.Version(j, p);
    return r;
}

Store SaveFileJson::StoreFrom(const Json& j) {
    JsonIn in;
    const std::string p = "record";
    Store r;
    auto cafe = [&](const Json& v, const std::string& vp) { return CafeFrom(in, v, vp); };
    auto facility = [&](const Json& v, const std::string& vp) { return FacilityFrom(in, v, vp); };
    auto employee = [&](const Json& v, const std::string& vp) { return EmployeeInfoFrom(in, v, vp); };
    in.ForEachKeyed<CafeType>(j, "cafes", p, [&](CafeType k, const Json& v, const std::string& vp) {
        auto held = in.Shared<Cafe>(v, vp, cafe);
        if (held->type != k) JsonIn::Fail(vp + ".type", "is \"" + std::string(Name(held->type)) + "\", not the key it is filed under");
        r.cafes.Set(k, held);
    });
    const Json& facilities = in.At(j, "facilites", p);
    if (!facilities.is_array()) JsonIn::Fail(p + ".facilites", "is not a list of key/value pairs");
    for (size_t i = 0; i < facilities.size(); ++i) {
        const std::string ep = p + ".facilites[" + std::to_string(i) + "]";
        const Json& key = in.Object(facilities[i], "key", ep);
        const FacilityKey k(in.EnumAt<FacilityType>(key, "Left", ep + ".key"), in.Int(key, "Right", ep + ".key"));
        if (r.facilites.Contains(k)) JsonIn::Fail(ep + ".key", "is the key of an earlier facility too");
        r.facilites.Set(k, in.Shared<FacilityInfo>(in.At(facilities[i], "value", ep), ep + ".value", facility));
    }
    in.ForEachKeyed<EmployeeType>(j, "employees", p, [&](EmployeeType k, const Json& v, const std::string& vp) {
        r.employees.Set(k, in.Shared<EmployeeInfo>(v, vp, employee));
    });
    r.currectCafeType = in.EnumAt<CafeType>(j, "currectCafeType", p);
    const Json& s = in.Object(j, "star", p);
    const std::string sp = p + ".star";
    r.star = StarInfo(in.EnumAt<StarType>(s, "type", sp), in.Int(s, "limit", sp),
                      in.EnumList<FriendType>(s, "chars", sp), in.Int(s, "condition", sp), in.Int(s, "done", sp));
    r.star.version = in.Version(s, sp);
    r.version = in.Version(j, p);
    return r;
}

ParttimeData SaveFileJson::ParttimeFrom(const Json& j) {
    JsonIn in;
    const std::string p = "record";
    auto slot = [&](const char* key) -> std::optional<FriendType> {
        const Json& v = in.At(j, key, p);
        if (v.is_null()) return std::nullopt;
        return in.Enum<FriendType>(v, p + "." + key);
    };
    ParttimeData r;
    r.babysitterTime = in.Date(j, "babysitterTime", p);
    r.sandwichTime = in.Date(j, "sandwichTime", p);
    r.deliveryTime = in.Date(j, "deliveryTime", p);
    r.salonTime = in.Date(j, "salonTime", p);
    r.babysitterFrd = slot("babysitterFrd");
    r.sandwichFrd = slot("sandwichFrd");
    r.deliveryFrd = slot("deliveryFrd");
    r.salonFrd = slot("salonFrd");
    r.version = in.Version(j, p);
    return r;
}

EmployeeData SaveFileJson::EmployeeFrom(const Json& j) {
    JsonIn in;
    const std::string p = "record";
    EmployeeData r;
    const Json& b = in.At(j, "lastBarista", p);
    if (!b.is_null()) r.lastBarista = std::make_shared<const EmployeeInfo>(EmployeeInfoFrom(in, b, p + ".lastBarista"));
    r.cafeCloseTime = in.Date(j, "cafeCloseTime", p);
    r.version = in.Version(j, p);
    return r;
}

TimeInfo SaveFileJson::TimeFrom(const Json& j) {
    JsonIn in;
    const std::string p = "record";
    TimeInfo r;
    r.ticketTime = in.Date(j, "ticketTime", p);
    r.matDisStartTime = in.Date(j, "matDisStartTime", p);
    r.matDisTimeInterval = in.Span(j, "matDisTimeInterval", p);
    r.matDisPercent = in.Float(j, "matDisPercent", p);
    const Json& dis = in.At(j, "matShopDis", p);
    if (!dis.is_array()) JsonIn::Fail(p + ".matShopDis", "is not a list");
    for (size_t i = 0; i < dis.size(); ++i) {
        if (!dis[i].is_boolean()) JsonIn::Fail(p + ".matShopDis[" + std::to_string(i) + "]", "is not true or false");
        r.matShopDis.push_back(dis[i].get<bool>());
    }
    r.lastFindTime = in.Date(j, "lastFindTime", p);
    r.findCost = in.Int(j, "findCost", p);
    r.prevEventTime = in.Date(j, "prevEventTime", p);
    r.eventNum = in.Int(j, "eventNum", p);
    r.lastMatShopAdTime = in.Date(j, "lastMatShopAdTime", p);
    r.lastShopAdTime = in.Date(j, "lastShopAdTime", p);
    r.version = in.Version(j, p);
    return r;
}

SettingInfo SaveFileJson::SettingFrom(const Json& j) {
    JsonIn in;
    const std::string p = "record";
    SettingInfo r;
    r.isTutorial = in.Bool(j, "isTutorial", p);
    r.villaTuto = in.Bool(j, "villaTuto", p);
    r.cafeTuto = in.Bool(j, "cafeTuto", p);
    r.cafemainTuto = in.Bool(j, "cafemainTuto", p);
    r.matshopTuto = in.Bool(j, "matshopTuto", p);
    r.basketTuto = in.Bool(j, "basketTuto", p);
    r.shopTuto = in.Bool(j, "shopTuto", p);
    r.parttimeTuto = in.Bool(j, "parttimeTuto", p);
    r.partchooseTuto = in.Bool(j, "partchooseTuto", p);
    r.sandTuto = in.Bool(j, "sandTuto", p);
    r.babyTuto = in.Bool(j, "babyTuto", p);
    r.deliTuto = in.Bool(j, "deliTuto", p);
    r.salonTuto = in.Bool(j, "salonTuto", p);
    r.treeTuto = in.Bool(j, "treeTuto", p);
    r.employTuto = in.Bool(j, "employTuto", p);
    r.fontSizeIdx = in.Int(j, "fontSizeIdx", p);
    r.playMusic = in.Bool(j, "playMusic", p);
    r.language = in.Int(j, "language", p);
    const Json& id = in.At(j, "userId", p);
    if (!id.is_null()) r.userId = in.String(id, p + ".userId");
    r.version = in.Version(j, p);
    return r;
}

MyFrd SaveFileJson::MyFrdFrom(const Json& j) {
    JsonIn in;
    const std::string p = "record";
    MyFrd r;
    auto make = [&](const Json& v, const std::string& vp) { return FriendFrom(in, v, vp); };
    in.ForEachKeyed<FriendType>(j, "frds", p, [&](FriendType k, const Json& v, const std::string& vp) {
        auto held = in.Shared<Friend>(v, vp, make);
        if (held->type != k) JsonIn::Fail(vp + ".type", "is \"" + std::string(Name(held->type)) + "\", not the friend it is filed under");
        r.frds.Set(k, held);
    });
    r.version = in.Version(j, p);
    return r;
}

TraceInfo SaveFileJson::TraceFrom(const Json& j) {
    JsonIn in;
    const std::string p = "record";
    TraceInfo r;
    r.tuto1F = in.Bool(j, "tuto1F", p);
    r.tuto2F = in.Bool(j, "tuto2F", p);
    r.cafeF = in.Bool(j, "cafeF", p);
    r.cafeFoodF = in.Bool(j, "cafeFoodF", p);
    r.lakeF = in.Bool(j, "lakeF", p);
    r.homeF = in.Bool(j, "homeF", p);
    r.arbeitF = in.Bool(j, "arbeitF", p);
    r.storeF = in.Bool(j, "storeF", p);
    r.treeF = in.Bool(j, "treeF", p);
    r.apartF = in.Bool(j, "apartF", p);
    r.home0F = in.Bool(j, "home0F", p);
    r.cafeBerryF = in.Bool(j, "cafeBerryF", p);
    r.cafeBerry = in.Int(j, "cafeBerry", p);
    return r;
}

Json SaveFileJson::Dump(std::span<const uint8_t> bytes) {
    const nrbf::Result<std::string> root = SaveFileCodec::RootClassOf(bytes);
    if (!root) throw Error(root.Error().What());
    const SaveFileCodec codec;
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
            if (key == "$id") continue;
            auto it = written.find(key);
            if (it == written.end()) throw SaveFileJson::Error(path + "." + key + ": is not a member of the record");
            CheckMembers(value, *it, path + "." + key);
        }
    } else if (given.is_array() && written.is_array() && given.size() == written.size()) {
        for (size_t i = 0; i < given.size(); ++i) CheckMembers(given[i], written[i], path + "[" + std::to_string(i) + "]");
    }
}

std::vector<uint8_t> EncodeRecord(const SaveFileJson::Json& j) {
    if (!j.is_object()) throw SaveFileJson::Error("record: is not an object");
    auto record = j.find("record");
    if (record == j.end() || !record->is_string()) throw SaveFileJson::Error("record: has no \"record\" naming its class");
    const std::string name = record->get<std::string>();
    const SaveFileCodec codec;
    if (name == "Inventory") return codec.Encode(SaveFileJson::InventoryFrom(j));
    if (name == "Store") return codec.Encode(SaveFileJson::StoreFrom(j));
    if (name == "ParttimeData") return codec.Encode(SaveFileJson::ParttimeFrom(j));
    if (name == "EmployeeData") return codec.Encode(SaveFileJson::EmployeeFrom(j));
    if (name == "TimeInfo") return codec.Encode(SaveFileJson::TimeFrom(j));
    if (name == "SettingInfo") return codec.Encode(SaveFileJson::SettingFrom(j));
    if (name == "MyFrd") return codec.Encode(SaveFileJson::MyFrdFrom(j));
    if (name == "TraceInfo") return codec.Encode(SaveFileJson::TraceFrom(j));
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
        written = Dump(bytes);
    } catch (const Error& e) {
        throw Error(std::string("record: the game would refuse the file as damaged: ") + e.what());
    }
    CheckMembers(j, written, "record");
    return bytes;
}

SaveFileJson::Json SaveFileJson::Parse(std::string_view text) {
    // Each open object's members so far, and the member each is under, for the message.
    std::vector<std::set<std::string>> members;
    std::vector<std::string> path{"record"};
    std::string lastKey;
    const Json::parser_callback_t check = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
                if (!members.empty()) path.push_back(lastKey.empty() ? "[]" : lastKey);
                members.emplace_back();
                break;
            case Json::parse_event_t::key: {
                const std::string key = parsed.get<std::string>();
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
                if (path.size() > 1) path.pop_back();
                lastKey.clear();
                break;
            case Json::parse_event_t::array_start: lastKey.clear(); break;
            default: break;
        }
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), check);
    } catch (const Json::exception& e) {
        std::string what = e.what();
        if (auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
        throw Error("not JSON: " + what);
    }
}

}  // namespace game
