/*
 * Turns one save record into a .NET binary-format object graph that carries the same class names,
 * member names and types the reader checks for. Each Write overload makes its own SaveGraphWriter,
 * adds the record's objects to that writer's graph g, names the root with SetRoot and moves the
 * graph out. The helpers each add one object and return a Ref, which the caller puts into a
 * member, list or dictionary entry. Data behind a shared pointer passes through Once, so two
 * pointers to one object become two references to one graph object; data held by value is added
 * anew each time.
 */
#include "core/SaveGraphWriter.h"

#include <vector>

#include "core/SaveFileTypes.h"
#include "platform/nrbf/GenericDictionary.h"
#include "platform/nrbf/GenericList.h"

namespace game {
namespace {

using nrbf::DotNetType;
using nrbf::Ref;
using nrbf::Value;
using T = SaveFileTypes;

// Goes through the enumeration's own underlying type before widening, so a signed value keeps its
// sign: -1 stays -1 as a 64-bit number.
template <class E>
int64_t Number(E value) {
    return static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value));
}

}  // namespace

// Makes a standalone enumeration value, as list elements and dictionary keys need. Enumeration
// members of a class use the builder's own Enum call instead, which takes the member name as well.
// Both rely on T::Enum<E>() for the type, so a new enumeration needs an entry there first.
template <class E>
Value SaveGraphWriter::Enum(E value) {
    return g.Enum(T::Enum<E>(), Number(value));
}

// Returns the Ref already made for this object, or builds it with make and remembers it. Identity
// is the address, not the content: two items pointing to one ItemMeta get the same Ref, while two
// equal but separate ItemMeta objects are written twice. p must not be null, because make receives
// *p; callers test for null first.
template <class P, class Make>
Ref SaveGraphWriter::Once(const P* p, Make make) {
    // The type is part of the key because an object and its first member can have the same
    // address; with the address alone, one could be returned in place of the other. Constness
    // makes no difference, since typeid ignores it.
    const auto key = std::make_pair(static_cast<const void*>(p), std::type_index(typeid(P)));
    if (auto it = made.find(key); it != made.end()) return it->second;
    // The entry is added only after make returns, so an object that reached itself again through
    // Once would recurse without end. None of the makers used here calls Once, and a new one must
    // not lead back to its own object.
    const Ref r = make(*p);
    made.emplace(key, r);
    return r;
}

// Adds a new object on every call, even for equal versions, because the version is held by value
// in its owner and has no shared identity to keep.
Ref SaveGraphWriter::Version(const DataVersion& v) {
    return g.Class(T::Class("DataVersion")).Int32("MAJOR", v.MAJOR).Int32("MINOR", v.MINOR).Int32("PATCH", v.PATCH);
}

Ref SaveGraphWriter::StatusOf(const Status& s) {
    return g.Class(T::Class("Status"))
        .Int32("curiosity", s.curiosity)
        .Int32("courage", s.courage)
        .Int32("consider", s.consider)
        .Int32("confidence", s.confidence)
        .Int32("happiness", s.happiness)
        .Float("friendship", s.friendship);
}

// The stored member name is "friend"; the C++ field has a trailing underscore because friend is a
// keyword.
Ref SaveGraphWriter::ItemMetaOf(const ItemMeta& m) {
    return g.Class(T::Class("ItemMeta"))
        .Enum("option", T::Enum<ItemOption>(), Number(m.option))
        .Enum("type", T::Enum<ItemType>(), Number(m.type))
        .Int32("count", m.count)
        .Member("status", StatusOf(m.status))
        .Enum("friend", T::Enum<FriendType>(), Number(m.friend_));
}

Ref SaveGraphWriter::MaterialMetaOf(const MaterialMeta& m) {
    return g.Class(T::Class("MaterialMeta"))
        .Enum("type", T::Enum<MaterialType>(), Number(m.type))
        .Int32("price", m.price);
}

// The materials keep their order and any duplicates. A menu without materials gets an empty list
// object, not a null member.
Ref SaveGraphWriter::MenuMetaOf(const MenuMeta& m) {
    std::vector<Value> materials;
    for (MaterialType t : m.materials) materials.push_back(Enum(t));
    return g.Class(T::Class("MenuMeta"))
        .Enum("eat", T::Enum<EatType>(), Number(m.eat))
        .Enum("type", T::Enum<MenuType>(), Number(m.type))
        .Int32("price", m.price)
        .Member("materials", nrbf::GenericList::Make(g, T::Enum<MaterialType>(), std::move(materials)));
}

// The upgrade counters are a separate object in the graph, although Cafe holds them by value here.
Ref SaveGraphWriter::CafeOf(const Cafe& c) {
    const Ref upgrade = g.Class(T::Class("UpgradeInfo")).Int32("count", c.upgrade.count).Int32("max", c.upgrade.max);
    return g.Class(T::Class("Cafe"))
        .Enum("type", T::Enum<CafeType>(), Number(c.type))
        .Int32("price", c.price)
        .Int32("tableCount", c.tableCount)
        .Int32("seatCount", c.seatCount)
        .Member("upgrade", upgrade);
}

Ref SaveGraphWriter::FacilityOf(const FacilityInfo& f) {
    return g.Class(T::Class("FacilityInfo"))
        .Enum("type", T::Enum<FacilityType>(), Number(f.type))
        .Enum("cafeType", T::Enum<CafeType>(), Number(f.cafeType))
        .Int32("floor", f.floor)
        .Int32("options", f.options)
        .Int32("idx", f.idx)
        .Int32("price", f.price)
        .Bool("use", f.use);
}

Ref SaveGraphWriter::EmployeeOf(const EmployeeInfo& e) {
    return g.Class(T::Class("EmployeeInfo"))
        .Enum("type", T::Enum<EmployeeType>(), Number(e.type))
        .Int32("level", e.level)
        .Int32("price", e.price);
}

// The chars become a list of FriendType values in their given order, and an empty set of chars
// still gives a list object. StarInfo has its own version object, apart from the one on the store
// that contains it.
Ref SaveGraphWriter::StarOf(const StarInfo& s) {
    std::vector<Value> chars;
    for (FriendType f : s.chars) chars.push_back(Enum(f));
    return g.Class(T::Class("StarInfo"))
        .Enum("type", T::Enum<StarType>(), Number(s.type))
        .Int32("limit", s.limit)
        .Member("chars", nrbf::GenericList::Make(g, T::Enum<FriendType>(), std::move(chars)))
        .Int32("condition", s.condition)
        .Int32("done", s.done)
        .Member("version", Version(s.version));
}

Ref SaveGraphWriter::QuestOf(const Quest& q) {
    return g.Class(T::Class("Quest"))
        .Enum("type", T::Enum<QuestType>(), Number(q.type))
        .Int32("times", q.times)
        .Int32("done", q.done);
}

// Writes the quest grid as one two-dimensional array object, not as an array of rows. The grid
// must have at least one row, since the column count comes from the first, and the rows must be
// equally long for rows times cols to match the number of cells.
Ref SaveGraphWriter::FriendOf(const Friend& f) {
    const Ref status = StatusOf(f.status);
    std::vector<Value> cells;
    // Cells are flattened row by row. In the 4 by 3 grid the reader accepts, row 2, column 1
    // becomes entry 2 * 3 + 1 = 7 of 12. An empty cell still adds a null entry; skipping it would
    // shift every later quest to a wrong place.
    for (const auto& row : f.quest)
        for (const std::optional<Quest>& cell : row) cells.push_back(cell ? Value(QuestOf(*cell)) : Value::Null());
    const auto rows = static_cast<int32_t>(f.quest.size());
    const auto cols = static_cast<int32_t>(f.quest.front().size());
    const Ref grid = g.Array2(T::Class("Quest"), rows, cols, std::move(cells));
    return g.Class(T::Class("Friend"))
        .Enum("type", T::Enum<FriendType>(), Number(f.type))
        .String("name", f.name)
        .Member("status", status)
        .Member("quest", grid)
        .Int32("story", f.story);
}

// Builds the common shape of the three inventory entries: a meta reference and a count. The entry
// object is new each time, and only its meta goes through Once, so entries can share one meta
// while keeping their own cnt.
template <class Info, class MakeMeta>
Ref SaveGraphWriter::StockOf(const char* className, const char* metaName, const Info& info, MakeMeta makeMeta) {
    nrbf::ClassBuilder b = g.Class(T::Class(className));
    // The meta member is written in both cases, since the reader requires every member to be
    // present. A null has no object to take a class from, so its declared class is passed in as
    // metaName.
    if (info.meta)
        b.Member("meta", Once(info.meta.get(), makeMeta));
    else
        b.Null("meta", T::Class(metaName));
    return b.Int32("cnt", info.cnt);
}

// Entries are collected in the order ForEach visits them, and the three dictionaries are made
// before the root that refers to them. The lambdas share w, so a meta used by several entries of a
// container is added to the graph once.
nrbf::Graph SaveGraphWriter::Write(const Inventory& r) {
    SaveGraphWriter w;
    nrbf::Graph& g = w.g;
    nrbf::GenericDictionary::Entries items, materials, basket;
    r.items.ForEach([&](ItemType k, const ItemInfo& v) {
        items.emplace_back(w.Enum(k),
                           w.StockOf("ItemInfo", "ItemMeta", v, [&](const ItemMeta& m) { return w.ItemMetaOf(m); }));
    });
    r.materials.ForEach([&](MaterialType k, const MaterialInfo& v) {
        materials.emplace_back(w.Enum(k), w.StockOf("MaterialInfo", "MaterialMeta", v,
                                                    [&](const MaterialMeta& m) { return w.MaterialMetaOf(m); }));
    });
    r.basket.ForEach([&](MenuType k, const MenuInfo& v) {
        basket.emplace_back(w.Enum(k),
                            w.StockOf("MenuInfo", "MenuMeta", v, [&](const MenuMeta& m) { return w.MenuMetaOf(m); }));
    });
    const Ref itemsDict = nrbf::GenericDictionary::Make(g, T::Enum<ItemType>(), T::Class("ItemInfo"), std::move(items));
    const Ref materialsDict =
        nrbf::GenericDictionary::Make(g, T::Enum<MaterialType>(), T::Class("MaterialInfo"), std::move(materials));
    const Ref basketDict =
        nrbf::GenericDictionary::Make(g, T::Enum<MenuType>(), T::Class("MenuInfo"), std::move(basket));
    const Ref root = g.Class(T::Class("Inventory"))
                         .Member("items", itemsDict)
                         .Member("materials", materialsDict)
                         .Member("basket", basketDict)
                         .Int32("ticket", r.ticket)
                         .Int32("berry", r.berry)
                         .Member("version", w.Version(r.version));
    g.SetRoot(root);
    // g is a reference to a member of w, not a local of its own, so the return would not move it
    // implicitly; std::move hands the graph over before w is destroyed.
    return std::move(w.g);
}

// The three containers hold shared pointers, so a cafe, facility or employee found under two keys
// is one object in the graph. An entry whose pointer is null keeps its key and gets a
// default-constructed Value.
nrbf::Graph SaveGraphWriter::Write(const Store& r) {
    SaveGraphWriter w;
    nrbf::Graph& g = w.g;
    nrbf::GenericDictionary::Entries cafes, facilities, employees;
    r.cafes.ForEach([&](CafeType k, const std::shared_ptr<Cafe>& v) {
        cafes.emplace_back(w.Enum(k), v ? Value(w.Once(v.get(), [&](const Cafe& c) { return w.CafeOf(c); })) : Value());
    });
    r.facilites.ForEach([&](const FacilityKey& k, const std::shared_ptr<FacilityInfo>& v) {
        // The facility key is a pair, so it is an object with two members rather than a plain
        // value. It is built directly, giving each entry a key object of its own.
        const Ref key = g.Class(T::FacilityKey())
                            .Enum(T::PairLeft, T::Enum<FacilityType>(), Number(k.Left))
                            .Int32(T::PairRight, k.Right);
        facilities.emplace_back(
            key, v ? Value(w.Once(v.get(), [&](const FacilityInfo& f) { return w.FacilityOf(f); })) : Value());
    });
    r.employees.ForEach([&](EmployeeType k, const std::shared_ptr<const EmployeeInfo>& v) {
        employees.emplace_back(
            w.Enum(k), v ? Value(w.Once(v.get(), [&](const EmployeeInfo& e) { return w.EmployeeOf(e); })) : Value());
    });
    const Ref cafesDict = nrbf::GenericDictionary::Make(g, T::Enum<CafeType>(), T::Class("Cafe"), std::move(cafes));
    const Ref facilitiesDict =
        nrbf::GenericDictionary::Make(g, T::FacilityKey(), T::Class("FacilityInfo"), std::move(facilities));
    const Ref employeesDict =
        nrbf::GenericDictionary::Make(g, T::Enum<EmployeeType>(), T::Class("EmployeeInfo"), std::move(employees));
    const Ref star = w.StarOf(r.star);
    // These strings are the member names stored in the file, so spellings such as "facilites" and
    // "currectCafeType" belong to the format. Changing one here alone would make the record
    // unreadable.
    const Ref root = g.Class(T::Class("Store"))
                         .Member("cafes", cafesDict)
                         .Member("facilites", facilitiesDict)
                         .Member("employees", employeesDict)
                         .Enum("currectCafeType", T::Enum<CafeType>(), Number(r.currectCafeType))
                         .Member("star", star)
                         .Member("version", w.Version(r.version));
    g.SetRoot(root);
    return std::move(w.g);
}

nrbf::Graph SaveGraphWriter::Write(const ParttimeData& r) {
    SaveGraphWriter w;
    // Keeps an empty slot distinct from a friend whose number is 0: the first gives nullopt, the
    // second an optional holding 0. The return type is spelled out because the two returns have
    // different types and could not be deduced.
    auto slot = [](const std::optional<FriendType>& f) -> std::optional<int64_t> {
        if (!f) return std::nullopt;
        return Number(*f);
    };
    const DotNetType frd = T::Enum<FriendType>();
    const Ref root = w.g.Class(T::Class("ParttimeData"))
                         .DateTime("babysitterTime", r.babysitterTime)
                         .DateTime("sandwichTime", r.sandwichTime)
                         .DateTime("deliveryTime", r.deliveryTime)
                         .DateTime("salonTime", r.salonTime)
                         .NullableEnum("babysitterFrd", frd, slot(r.babysitterFrd))
                         .NullableEnum("sandwichFrd", frd, slot(r.sandwichFrd))
                         .NullableEnum("deliveryFrd", frd, slot(r.deliveryFrd))
                         .NullableEnum("salonFrd", frd, slot(r.salonFrd))
                         .Member("version", w.Version(r.version));
    w.g.SetRoot(root);
    return std::move(w.g);
}

// The builder is kept in a variable because lastBarista is written in one of two ways. Both
// branches run before the remaining members are added, so the member order is the same with or
// without a barista.
nrbf::Graph SaveGraphWriter::Write(const EmployeeData& r) {
    SaveGraphWriter w;
    nrbf::ClassBuilder b = w.g.Class(T::Class("EmployeeData"));
    if (r.lastBarista)
        b.Member("lastBarista", w.EmployeeOf(*r.lastBarista));
    else
        b.Null("lastBarista", T::Class("EmployeeInfo"));
    b.DateTime("cafeCloseTime", r.cafeCloseTime).Member("version", w.Version(r.version));
    w.g.SetRoot(b);
    return std::move(w.g);
}

nrbf::Graph SaveGraphWriter::Write(const TimeInfo& r) {
    SaveGraphWriter w;
    // Each flag becomes one Value, in order, so a flag's index is the same in the stored list. No
    // flags give an empty list.
    std::vector<Value> flags(r.matShopDis.begin(), r.matShopDis.end());
    const Ref dis = nrbf::GenericList::Make(w.g, T::Bool(), std::move(flags));
    const Ref root = w.g.Class(T::Class("TimeInfo"))
                         .DateTime("ticketTime", r.ticketTime)
                         .DateTime("matDisStartTime", r.matDisStartTime)
                         .TimeSpan("matDisTimeInterval", r.matDisTimeInterval)
                         .Float("matDisPercent", r.matDisPercent)
                         .Member("matShopDis", dis)
                         .DateTime("lastFindTime", r.lastFindTime)
                         .Int32("findCost", r.findCost)
                         .DateTime("prevEventTime", r.prevEventTime)
                         .Int32("eventNum", r.eventNum)
                         .DateTime("lastMatShopAdTime", r.lastMatShopAdTime)
                         .DateTime("lastShopAdTime", r.lastShopAdTime)
                         .Member("version", w.Version(r.version));
    w.g.SetRoot(root);
    return std::move(w.g);
}

// A flat record whose only nested object is the version. fontSizeIdx and language are stored as
// plain 32-bit integers, without an enumeration type.
nrbf::Graph SaveGraphWriter::Write(const SettingInfo& r) {
    SaveGraphWriter w;
    const Ref root = w.g.Class(T::Class("SettingInfo"))
                         .Bool("isTutorial", r.isTutorial)
                         .Bool("villaTuto", r.villaTuto)
                         .Bool("cafeTuto", r.cafeTuto)
                         .Bool("cafemainTuto", r.cafemainTuto)
                         .Bool("matshopTuto", r.matshopTuto)
                         .Bool("basketTuto", r.basketTuto)
                         .Bool("shopTuto", r.shopTuto)
                         .Bool("parttimeTuto", r.parttimeTuto)
                         .Bool("partchooseTuto", r.partchooseTuto)
                         .Bool("sandTuto", r.sandTuto)
                         .Bool("babyTuto", r.babyTuto)
                         .Bool("deliTuto", r.deliTuto)
                         .Bool("salonTuto", r.salonTuto)
                         .Bool("treeTuto", r.treeTuto)
                         .Bool("employTuto", r.employTuto)
                         .Int32("fontSizeIdx", r.fontSizeIdx)
                         .Bool("playMusic", r.playMusic)
                         .Int32("language", r.language)
                         .String("userId", r.userId)
                         .Member("version", w.Version(r.version));
    w.g.SetRoot(root);
    return std::move(w.g);
}

// Each friend goes through Once as a whole, so a friend listed under two keys brings its status
// and quest grid into the graph only once.
nrbf::Graph SaveGraphWriter::Write(const MyFrd& r) {
    SaveGraphWriter w;
    nrbf::GenericDictionary::Entries frds;
    r.frds.ForEach([&](FriendType k, const std::shared_ptr<Friend>& v) {
        frds.emplace_back(w.Enum(k),
                          v ? Value(w.Once(v.get(), [&](const Friend& f) { return w.FriendOf(f); })) : Value());
    });
    const Ref dict = nrbf::GenericDictionary::Make(w.g, T::Enum<FriendType>(), T::Class("Friend"), std::move(frds));
    const Ref root = w.g.Class(T::Class("MyFrd")).Member("frds", dict).Member("version", w.Version(r.version));
    w.g.SetRoot(root);
    return std::move(w.g);
}

// The one record here without a version member: its graph is a single object holding flags and a
// count.
nrbf::Graph SaveGraphWriter::Write(const TraceInfo& r) {
    SaveGraphWriter w;
    const Ref root = w.g.Class(T::Class("TraceInfo"))
                         .Bool("tuto1F", r.tuto1F)
                         .Bool("tuto2F", r.tuto2F)
                         .Bool("cafeF", r.cafeF)
                         .Bool("cafeFoodF", r.cafeFoodF)
                         .Bool("lakeF", r.lakeF)
                         .Bool("homeF", r.homeF)
                         .Bool("arbeitF", r.arbeitF)
                         .Bool("storeF", r.storeF)
                         .Bool("treeF", r.treeF)
                         .Bool("apartF", r.apartF)
                         .Bool("home0F", r.home0F)
                         .Bool("cafeBerryF", r.cafeBerryF)
                         .Int32("cafeBerry", r.cafeBerry);
    w.g.SetRoot(root);
    return std::move(w.g);
}

}  // namespace game
