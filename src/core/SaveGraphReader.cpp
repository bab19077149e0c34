/*
 * Builds the game's records from a decoded object graph. A public Read function calls ReadRoot,
 * which makes a fresh reader, checks the root's class and runs the matching function, and that one
 * descends member by member through Expect, Member and the typed getters. A problem at any depth
 * is thrown as a Failure and turned into an error result in ReadRoot, so the functions between
 * need no error paths. Two things are kept during a read: the objects already built, so that a
 * repeated reference gives the same pointer, and the offset of the last object accepted, used for
 * errors on values without one.
 */
#include "core/SaveGraphReader.h"

#include <typeinfo>

#include "core/SaveFileTypes.h"
#include "platform/nrbf/GenericDictionary.h"
#include "platform/nrbf/GenericList.h"

namespace game {
namespace {

using nrbf::Node;
using T = SaveFileTypes;

// The full name as the file spells it, ready to compare with a node's type name.
std::string ClassName(const char* name) { return T::Class(name).FullName(); }

template <class E>
std::string ListOf() {
    // The element type is part of the name, so a list of another enumeration fails the comparison
    // in Expect before an item is read.
    return nrbf::GenericList::TypeOf(T::Enum<E>()).FullName();
}

template <class K>
std::string DictionaryOf(const char* value) {
    // Fits dictionaries keyed by an enumeration with a game class as value; the store's facilities
    // have a pair as key and build their name in StoreOf.
    return nrbf::GenericDictionary::TypeOf(T::Enum<K>(), T::Class(value)).FullName();
}

}  // namespace

// Does not return. A value stored inline has no object of its own, so the error then carries the
// offset of the last object that Expect or the grid check accepted.
void SaveGraphReader::Fail(const Node& at, const std::string& what) const {
    const nrbf::Object* o = at.Target();
    throw Failure{{at.Path() + ": " + what, o ? o->offset : lastOffset}};
}

// Unwraps a result or throws its error unchanged, with the path and offset the graph put there.
template <class V>
V SaveGraphReader::Need(nrbf::Result<V> result) const {
    if (!result) throw Failure{result.Error()};
    return result.Take();
}

// Checks in a fixed order: a broken node, then null, then the class name, as a null has no class
// to compare. It returns its argument by reference, so a caller that passes a temporary must copy
// the result into a Node, as Version does.
const Node& SaveGraphReader::Expect(const Node& node, const std::string& typeName) {
    if (!node.Ok()) throw Failure{node.Error()};
    if (node.IsNull()) Fail(node, "is null, expected a " + typeName);
    const std::string actual = Need(node.TypeName());
    if (actual != typeName) Fail(node, "is a " + actual + ", expected a " + typeName);
    // Remembered after the checks, so a rejected object does not become the position for later
    // errors.
    if (const nrbf::Object* o = node.Target()) lastOffset = o->offset;
    return node;
}

// The node returned has been checked for presence but may still be null; callers that allow null
// test for it themselves.
Node SaveGraphReader::Member(const Node& owner, std::string_view name) {
    Node n = owner.Member(name);
    if (!n.Ok()) throw Failure{n.Error()};
    return n;
}

// The getters from here to TimeSpan leave the type check to the node: a member of another type
// makes its accessor return an error, which Need throws.
bool SaveGraphReader::Bool(const Node& owner, std::string_view name) { return Need(Member(owner, name).Bool()); }
int32_t SaveGraphReader::Int(const Node& owner, std::string_view name) { return Need(Member(owner, name).Int32()); }
float SaveGraphReader::Float(const Node& owner, std::string_view name) { return Need(Member(owner, name).Float()); }
engine::DateTime SaveGraphReader::DateTime(const Node& owner, std::string_view name) {
    return Need(Member(owner, name).DateTime());
}
engine::TimeSpan SaveGraphReader::TimeSpan(const Node& owner, std::string_view name) {
    return Need(Member(owner, name).TimeSpan());
}

// With nullable false the result always holds a string, so the caller may dereference it at once.
// An empty string is not null and is returned as it is.
std::optional<std::string> SaveGraphReader::String(const Node& owner, std::string_view name, bool nullable) {
    const Node n = Member(owner, name);
    if (n.IsNull()) {
        if (nullable) return std::nullopt;
        Fail(n, "is null, expected a string");
    }
    return Need(n.String());
}

// E must have an entry in DotNetEnumName, because the general template is a null pointer and the
// name is used in comparisons and messages.
template <class E>
E SaveGraphReader::Enum(const Node& node) {
    if (!node.Ok()) throw Failure{node.Error()};
    // When the value is an object it names its class, which must be E's. Otherwise the number is
    // all there is to check.
    if (node.Target()) {
        const std::string actual = Need(node.TypeName());
        if (actual != DotNetEnumName<E>) Fail(node, "is a " + actual + ", expected a " + DotNetEnumName<E>);
    }
    const int64_t number = Need(node.Enum());
    // The range is tested before the cast to 32 bits. Without that, 4294967297 would be cut down
    // to 1 and pass as whichever value 1 stands for.
    if (number < INT32_MIN || number > INT32_MAX || !IsDefined<E>(static_cast<int32_t>(number)))
        Fail(node, std::to_string(number) + " is not a " + DotNetEnumName<E>);
    return static_cast<E>(number);
}

template <class E>
std::optional<E> SaveGraphReader::NullableEnum(const Node& owner, std::string_view name) {
    const Node n = Member(owner, name);
    // Null is an accepted answer here and gives an empty optional; a number outside the
    // enumeration still fails.
    if (n.IsNull()) return std::nullopt;
    return Enum<E>(n);
}

template <class E>
std::vector<E> SaveGraphReader::EnumList(const Node& node) {
    Expect(node, ListOf<E>());
    std::vector<E> out;
    // Items keep the order of the file, and repeated values are kept. One undefined value fails
    // the whole read, not just its item.
    for (const Node& item : Need(node.ListItems())) out.push_back(Enum<E>(item));
    return out;
}

std::vector<bool> SaveGraphReader::BoolList(const Node& node) {
    // Same path as EnumList, with the Boolean primitive as the element type in the expected name.
    Expect(node, nrbf::GenericList::TypeOf(T::Bool()).FullName());
    std::vector<bool> out;
    for (const Node& item : Need(node.ListItems())) out.push_back(Need(item.Bool()));
    return out;
}

// Reads the keys and hands the values back as nodes still to be read, in file order. The key
// reader is passed in because a key may be a plain enumeration or a pair object.
template <class K, class ReadKey>
std::vector<std::pair<K, Node>> SaveGraphReader::Entries(const Node& node, const std::string& typeName,
                                                         ReadKey readKey) {
    Expect(node, typeName);
    std::vector<std::pair<K, Node>> out;
    for (auto& [key, value] : Need(node.DictionaryEntries())) {
        K k = readKey(key);
        // A plain scan over the keys read so far, which asks nothing of K but equality. It runs
        // before the entry is added, so the error points to the second occurrence.
        for (const auto& seen : out)
            if (seen.first == k) Fail(key, "a key met twice in one dictionary");
        out.emplace_back(k, value);
    }
    return out;
}

// Gives one C++ object for one object of the file. make runs the first time an object is met;
// later references return the same pointer without reading it again.
template <class V, class Make>
std::shared_ptr<V> SaveGraphReader::Shared(const Node& node, Make make) {
    const nrbf::Ref* r = node.Raw().template Get<nrbf::Ref>();
    // A value that is not held through a reference has no identity to share, so it gets an object
    // of its own.
    if (!r) return std::make_shared<V>(make(node));
    // The C++ type is part of the key, so an object asked for as two different types is built once
    // for each, and the cast below always goes back to the type that was stored.
    const auto key = std::make_pair(r->index, std::string(typeid(V).name()));
    if (auto it = shared.find(key); it != shared.end()) return std::static_pointer_cast<V>(it->second);
    auto made = std::make_shared<V>(make(node));
    // Stored after make has succeeded, so a failed read leaves no half-built entry behind.
    shared.emplace(key, made);
    return made;
}

DataVersion SaveGraphReader::Version(const Node& owner) {
    // Copied into a Node of its own: Expect returns a reference to the temporary that Member made,
    // which is gone at the end of the statement.
    const Node v = Expect(Member(owner, "version"), ClassName("DataVersion"));
    return DataVersion(Int(v, "MAJOR"), Int(v, "MINOR"), Int(v, "PATCH"));
}

Status SaveGraphReader::StatusOf(const Node& n) {
    // Checks the class itself, so callers can pass a member straight in. friendship is the one
    // float here; an integer in its place is not converted by this code.
    Expect(n, ClassName("Status"));
    Status s;
    s.curiosity = Int(n, "curiosity");
    s.courage = Int(n, "courage");
    s.consider = Int(n, "consider");
    s.confidence = Int(n, "confidence");
    s.happiness = Int(n, "happiness");
    s.friendship = Float(n, "friendship");
    return s;
}

ItemMeta SaveGraphReader::ItemMetaOf(const Node& n) {
    Expect(n, ClassName("ItemMeta"));
    ItemMeta m;
    m.option = Enum<ItemOption>(Member(n, "option"));
    m.type = Enum<ItemType>(Member(n, "type"));
    m.count = Int(n, "count");
    m.status = StatusOf(Member(n, "status"));
    // The file calls the member friend, which is a keyword in C++, hence the underscore on this
    // side.
    m.friend_ = Enum<FriendType>(Member(n, "friend"));
    return m;
}

MaterialMeta SaveGraphReader::MaterialMetaOf(const Node& n) {
    Expect(n, ClassName("MaterialMeta"));
    // The order in which constructor arguments are evaluated is left to the compiler, so with two
    // bad members either may be the one reported.
    return MaterialMeta(Enum<MaterialType>(Member(n, "type")), Int(n, "price"));
}

MenuMeta SaveGraphReader::MenuMetaOf(const Node& n) {
    Expect(n, ClassName("MenuMeta"));
    MenuMeta m;
    m.eat = Enum<EatType>(Member(n, "eat"));
    m.type = Enum<MenuType>(Member(n, "type"));
    m.price = Int(n, "price");
    // The list is copied into the record, so two menus never share one even if the file holds a
    // single list for both.
    m.materials = EnumList<MaterialType>(Member(n, "materials"));
    return m;
}

Cafe SaveGraphReader::CafeOf(const Node& n) {
    Expect(n, ClassName("Cafe"));
    Cafe c;
    c.type = Enum<CafeType>(Member(n, "type"));
    c.price = Int(n, "price");
    c.tableCount = Int(n, "tableCount");
    c.seatCount = Int(n, "seatCount");
    // The upgrade is an object of its own in the file, but it is rebuilt by value inside the cafe.
    // Null is refused by Expect.
    const Node u = Expect(Member(n, "upgrade"), ClassName("UpgradeInfo"));
    c.upgrade = UpgradeInfo(Int(u, "count"), Int(u, "max"));
    return c;
}

FacilityInfo SaveGraphReader::FacilityOf(const Node& n) {
    Expect(n, ClassName("FacilityInfo"));
    FacilityInfo f;
    f.type = Enum<FacilityType>(Member(n, "type"));
    // Every enumeration member is checked against its defined values, while the plain integers
    // below are taken as they stand, negative ones included.
    f.cafeType = Enum<CafeType>(Member(n, "cafeType"));
    f.floor = Int(n, "floor");
    f.options = Int(n, "options");
    f.idx = Int(n, "idx");
    f.price = Int(n, "price");
    f.use = Bool(n, "use");
    return f;
}

EmployeeInfo SaveGraphReader::EmployeeOf(const Node& n) {
    Expect(n, ClassName("EmployeeInfo"));
    // Used for the store's employees and for lastBarista, so a change here affects both records.
    return EmployeeInfo(Enum<EmployeeType>(Member(n, "type")), Int(n, "level"), Int(n, "price"));
}

StarInfo SaveGraphReader::StarOf(const Node& n) {
    Expect(n, ClassName("StarInfo"));
    StarInfo s;
    s.type = Enum<StarType>(Member(n, "type"));
    s.limit = Int(n, "limit");
    s.chars = EnumList<FriendType>(Member(n, "chars"));
    s.condition = Int(n, "condition");
    s.done = Int(n, "done");
    // The star carries a version of its own, separate from that of the store around it.
    s.version = Version(n);
    return s;
}

Quest SaveGraphReader::QuestOf(const Node& n) {
    // Called for the filled cells of a friend's grid; FriendOf skips the null ones beforehand,
    // because Expect would refuse them.
    Expect(n, ClassName("Quest"));
    Quest q;
    q.type = Enum<QuestType>(Member(n, "type"));
    q.times = Int(n, "times");
    q.done = Int(n, "done");
    return q;
}

// Apart from the quest grid, the members go through the usual getters. The grid is an array and
// not a class instance, so its type, shape and position are checked by hand.
Friend SaveGraphReader::FriendOf(const Node& n) {
    Expect(n, ClassName("Friend"));
    Friend f;
    f.type = Enum<FriendType>(Member(n, "type"));
    // The dereference relies on nullable being false: String throws on null and does not return an
    // empty optional.
    f.name = *String(n, "name", false);
    f.status = StatusOf(Member(n, "status"));
    const Node grid = Member(n, "quest");
    if (grid.IsNull()) Fail(grid, "is null, expected a Quest[,]");
    const nrbf::Object* o = grid.Target();
    const nrbf::ArrayRecord* a = o ? o->AsArray() : nullptr;
    // Two facts are needed: the node is an array, and its element class is Quest. The number of
    // dimensions is left to the comparison of lengths below.
    if (!a || a->element.binary != nrbf::BinaryType::Class || a->element.typeName != ClassName("Quest"))
        Fail(grid, "is not a Quest[,]");
    // Does by hand what Expect does for a class, so errors in the cells have the grid's offset to
    // fall back on.
    lastOffset = o->offset;
    const std::vector<int32_t> lengths = Need(grid.Lengths());
    const auto rows = static_cast<int32_t>(f.quest.size());
    const auto cols = static_cast<int32_t>(f.quest.front().size());
    // Compares the number of dimensions as well as the sizes: a flat array of 12 has the single
    // length 12 and fails although the cell count would fit. A 3 by 4 grid fails too, with its
    // lengths joined as "3 by 4" in the message.
    if (lengths != std::vector<int32_t>{rows, cols}) {
        std::string shape;
        for (int32_t l : lengths) shape += (shape.empty() ? "" : " by ") + std::to_string(l);
        Fail(grid, "a quest grid of " + shape + ", expected 4 by 3");
    }
    const std::vector<Node> cells = Need(grid.Items());
    // Cells come row by row, so cell 7 lands in row 2, column 1. The 3 must equal the column count
    // checked above, and that check also keeps the row in range. A null cell leaves its place as
    // the new Friend had it.
    for (size_t i = 0; i < cells.size(); ++i)
        if (!cells[i].IsNull()) f.quest[i / 3][i % 3] = QuestOf(cells[i]);
    f.story = Int(n, "story");
    return f;
}

Inventory SaveGraphReader::InventoryOf(const Node& root) {
    Inventory r;
    // Fills one of the three stocks. The holder and catalogue types are taken from the
    // dictionary's own entry type, so the caller supplies just the names and the reader for the
    // catalogue entry.
    auto stock = [&](auto& dict, const char* info, const char* meta, auto readMeta, auto entries) {
        for (auto& [key, value] : entries) {
            Expect(value, ClassName(info));
            const Node m = Member(value, "meta");
            using Info = typename std::decay_t<decltype(dict)>::Entry::second_type;
            Info held;
            using Meta = typename std::decay_t<decltype(*held.meta)>;
            Expect(m, ClassName(meta));
            // The catalogue entry goes through Shared while the holder around it is built anew for
            // each key, so two holders may point to one entry but keep counts of their own.
            held.meta = Shared<Meta>(m, readMeta);
            held.cnt = Int(value, "cnt");
            dict.Set(key, held);
        }
    };
    // The three dictionaries differ in key type, and with it in the type name expected. They are
    // read in this order, which decides which fault is reported when there are several.
    auto items = Entries<ItemType>(Member(root, "items"), DictionaryOf<ItemType>("ItemInfo"),
                                   [&](const Node& k) { return Enum<ItemType>(k); });
    stock(
        r.items, "ItemInfo", "ItemMeta", [&](const Node& m) { return ItemMetaOf(m); }, items);
    auto materials = Entries<MaterialType>(Member(root, "materials"), DictionaryOf<MaterialType>("MaterialInfo"),
                                           [&](const Node& k) { return Enum<MaterialType>(k); });
    stock(
        r.materials, "MaterialInfo", "MaterialMeta", [&](const Node& m) { return MaterialMetaOf(m); }, materials);
    auto basket = Entries<MenuType>(Member(root, "basket"), DictionaryOf<MenuType>("MenuInfo"),
                                    [&](const Node& k) { return Enum<MenuType>(k); });
    stock(
        r.basket, "MenuInfo", "MenuMeta", [&](const Node& m) { return MenuMetaOf(m); }, basket);
    r.ticket = Int(root, "ticket");
    r.berry = Int(root, "berry");
    r.version = Version(root);
    return r;
}

Store SaveGraphReader::StoreOf(const Node& root) {
    Store r;
    // The values go through Shared, so a cafe listed under two keys comes back as one object. The
    // dictionary key and the type stored in the cafe are not compared.
    for (auto& [key, value] : Entries<CafeType>(Member(root, "cafes"), DictionaryOf<CafeType>("Cafe"),
                                                [&](const Node& k) { return Enum<CafeType>(k); }))
        r.cafes.Set(key, Shared<Cafe>(Expect(value, ClassName("Cafe")), [&](const Node& v) { return CafeOf(v); }));
    // The name is built here because the key is the generic Pair, which DictionaryOf does not
    // cover.
    const std::string facilities =
        nrbf::GenericDictionary::TypeOf(T::FacilityKey(), T::Class("FacilityInfo")).FullName();
    // The key is an object with two members, found under the compiler-made names of its backing
    // fields. Its class is checked first, so a wrong key type is reported as such and not as a
    // missing member.
    auto readKey = [&](const Node& k) {
        Expect(k, T::FacilityKey().FullName());
        return FacilityKey(Enum<FacilityType>(Member(k, T::PairLeft)), Int(k, T::PairRight));
    };
    // The name is looked up exactly as the file spells it, as is currectCafeType below; changing
    // the spelling in these strings would make existing saves fail.
    for (auto& [key, value] : Entries<FacilityKey>(Member(root, "facilites"), facilities, readKey))
        r.facilites.Set(key, Shared<FacilityInfo>(Expect(value, ClassName("FacilityInfo")),
                                                  [&](const Node& v) { return FacilityOf(v); }));
    for (auto& [key, value] :
         Entries<EmployeeType>(Member(root, "employees"), DictionaryOf<EmployeeType>("EmployeeInfo"),
                               [&](const Node& k) { return Enum<EmployeeType>(k); }))
        r.employees.Set(key, Shared<EmployeeInfo>(Expect(value, ClassName("EmployeeInfo")),
                                                  [&](const Node& v) { return EmployeeOf(v); }));
    r.currectCafeType = Enum<CafeType>(Member(root, "currectCafeType"));
    r.star = StarOf(Member(root, "star"));
    r.version = Version(root);
    return r;
}

ParttimeData SaveGraphReader::ParttimeOf(const Node& root) {
    ParttimeData r;
    r.babysitterTime = DateTime(root, "babysitterTime");
    r.sandwichTime = DateTime(root, "sandwichTime");
    r.deliveryTime = DateTime(root, "deliveryTime");
    r.salonTime = DateTime(root, "salonTime");
    // The four friends may be null, which leaves the optional empty. The four times above have no
    // such case and must be present.
    r.babysitterFrd = NullableEnum<FriendType>(root, "babysitterFrd");
    r.sandwichFrd = NullableEnum<FriendType>(root, "sandwichFrd");
    r.deliveryFrd = NullableEnum<FriendType>(root, "deliveryFrd");
    r.salonFrd = NullableEnum<FriendType>(root, "salonFrd");
    r.version = Version(root);
    return r;
}

EmployeeData SaveGraphReader::EmployeeDataOf(const Node& root) {
    EmployeeData r;
    const Node barista = Member(root, "lastBarista");
    // Null leaves the pointer empty. The object is made directly and not through Shared, as this
    // is the one place in the record that holds an employee.
    if (!barista.IsNull()) r.lastBarista = std::make_shared<const EmployeeInfo>(EmployeeOf(barista));
    r.cafeCloseTime = DateTime(root, "cafeCloseTime");
    r.version = Version(root);
    return r;
}

TimeInfo SaveGraphReader::TimeOf(const Node& root) {
    TimeInfo r;
    r.ticketTime = DateTime(root, "ticketTime");
    r.matDisStartTime = DateTime(root, "matDisStartTime");
    r.matDisTimeInterval = TimeSpan(root, "matDisTimeInterval");
    r.matDisPercent = Float(root, "matDisPercent");
    // The list may have any length here; a reader of the record has to check it before indexing.
    r.matShopDis = BoolList(Member(root, "matShopDis"));
    r.lastFindTime = DateTime(root, "lastFindTime");
    r.findCost = Int(root, "findCost");
    r.prevEventTime = DateTime(root, "prevEventTime");
    r.eventNum = Int(root, "eventNum");
    r.lastMatShopAdTime = DateTime(root, "lastMatShopAdTime");
    r.lastShopAdTime = DateTime(root, "lastShopAdTime");
    r.version = Version(root);
    return r;
}

SettingInfo SaveGraphReader::SettingOf(const Node& root) {
    SettingInfo r;
    r.isTutorial = Bool(root, "isTutorial");
    r.villaTuto = Bool(root, "villaTuto");
    r.cafeTuto = Bool(root, "cafeTuto");
    r.cafemainTuto = Bool(root, "cafemainTuto");
    r.matshopTuto = Bool(root, "matshopTuto");
    r.basketTuto = Bool(root, "basketTuto");
    r.shopTuto = Bool(root, "shopTuto");
    r.parttimeTuto = Bool(root, "parttimeTuto");
    r.partchooseTuto = Bool(root, "partchooseTuto");
    r.sandTuto = Bool(root, "sandTuto");
    r.babyTuto = Bool(root, "babyTuto");
    r.deliTuto = Bool(root, "deliTuto");
    r.salonTuto = Bool(root, "salonTuto");
    r.treeTuto = Bool(root, "treeTuto");
    r.employTuto = Bool(root, "employTuto");
    r.fontSizeIdx = Int(root, "fontSizeIdx");
    r.playMusic = Bool(root, "playMusic");
    r.language = Int(root, "language");
    // The one member of this record that may be null, which is kept apart from an empty text.
    r.userId = String(root, "userId", true);
    r.version = Version(root);
    return r;
}

MyFrd SaveGraphReader::MyFrdOf(const Node& root) {
    MyFrd r;
    // A friend's quests and status are read inside FriendOf, so a fault in one grid fails the
    // whole record and no shorter list of friends is returned.
    for (auto& [key, value] : Entries<FriendType>(Member(root, "frds"), DictionaryOf<FriendType>("Friend"),
                                                  [&](const Node& k) { return Enum<FriendType>(k); }))
        r.frds.Set(key, Shared<Friend>(Expect(value, ClassName("Friend")), [&](const Node& v) { return FriendOf(v); }));
    r.version = Version(root);
    return r;
}

// Unlike the other seven records, this one has no version member, so none is asked for.
TraceInfo SaveGraphReader::TraceOf(const Node& root) {
    TraceInfo r;
    r.tuto1F = Bool(root, "tuto1F");
    r.tuto2F = Bool(root, "tuto2F");
    r.cafeF = Bool(root, "cafeF");
    r.cafeFoodF = Bool(root, "cafeFoodF");
    r.lakeF = Bool(root, "lakeF");
    r.homeF = Bool(root, "homeF");
    r.arbeitF = Bool(root, "arbeitF");
    r.storeF = Bool(root, "storeF");
    r.treeF = Bool(root, "treeF");
    r.apartF = Bool(root, "apartF");
    r.home0F = Bool(root, "home0F");
    r.cafeBerryF = Bool(root, "cafeBerryF");
    r.cafeBerry = Int(root, "cafeBerry");
    return r;
}

// The one place where a Failure is caught. The reader is local, so shared objects and offsets do
// not pass from one file to the next, and a record half filled at the time of the throw is
// dropped. Other exceptions, such as running out of memory, go on to the caller.
template <class R, class Fill>
nrbf::Result<R> SaveGraphReader::ReadRoot(const nrbf::Graph& graph, const char* className, Fill fill) {
    SaveGraphReader reader;
    try {
        const Node root = graph.RootNode();
        if (!root.Ok()) return root.Error();
        const std::string actual = reader.Need(root.TypeName());
        // Compared here ahead of Expect to give a message that speaks of the root, the usual sign
        // that one kind of save was opened as another.
        if (actual != className) reader.Fail(root, std::string("the root is a ") + actual + ", not a " + className);
        // The name is known to match by now; the call is still needed to refuse a null and to set
        // the offset that later errors fall back on.
        reader.Expect(root, className);
        return fill(reader, root);
    } catch (const Failure& f) {
        return f.error;
    }
}

// The string is the class name in the file, which need not match the function's name: ReadSetting
// expects "SettingInfo". The lambda ties it to the function that fills the record, so the two must
// be changed together.
nrbf::Result<Inventory> SaveGraphReader::ReadInventory(const nrbf::Graph& g) {
    return ReadRoot<Inventory>(g, "Inventory", [](SaveGraphReader& r, const Node& n) { return r.InventoryOf(n); });
}
nrbf::Result<Store> SaveGraphReader::ReadStore(const nrbf::Graph& g) {
    return ReadRoot<Store>(g, "Store", [](SaveGraphReader& r, const Node& n) { return r.StoreOf(n); });
}
nrbf::Result<ParttimeData> SaveGraphReader::ReadParttimeData(const nrbf::Graph& g) {
    return ReadRoot<ParttimeData>(g, "ParttimeData", [](SaveGraphReader& r, const Node& n) { return r.ParttimeOf(n); });
}
nrbf::Result<EmployeeData> SaveGraphReader::ReadEmployeeData(const nrbf::Graph& g) {
    return ReadRoot<EmployeeData>(g, "EmployeeData",
                                  [](SaveGraphReader& r, const Node& n) { return r.EmployeeDataOf(n); });
}
nrbf::Result<TimeInfo> SaveGraphReader::ReadTimeInfo(const nrbf::Graph& g) {
    return ReadRoot<TimeInfo>(g, "TimeInfo", [](SaveGraphReader& r, const Node& n) { return r.TimeOf(n); });
}
nrbf::Result<SettingInfo> SaveGraphReader::ReadSetting(const nrbf::Graph& g) {
    return ReadRoot<SettingInfo>(g, "SettingInfo", [](SaveGraphReader& r, const Node& n) { return r.SettingOf(n); });
}
nrbf::Result<MyFrd> SaveGraphReader::ReadMyFrd(const nrbf::Graph& g) {
    return ReadRoot<MyFrd>(g, "MyFrd", [](SaveGraphReader& r, const Node& n) { return r.MyFrdOf(n); });
}
nrbf::Result<TraceInfo> SaveGraphReader::ReadTraceInfo(const nrbf::Graph& g) {
    return ReadRoot<TraceInfo>(g, "TraceInfo", [](SaveGraphReader& r, const Node& n) { return r.TraceOf(n); });
}

}  // namespace game
