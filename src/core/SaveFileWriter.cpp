/*
 * Turns a record into bytes by running its description through two visitors: Describer collects
 * names and declared types for the class metadata, then Writer emits the values in the same order.
 * An object member is not written in place: Value takes an id, writes a reference and queues the
 * object's address, and Root drains the queue until nothing is left. The id counter, the queue,
 * the metadata ids and the shared objects live in one Writer per record. The output depends on
 * call order, so moving the point where an id is taken changes the file.
 */
#include "core/SaveFileWriter.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <string_view>

#include "core/SaveTypeNames.h"
#include "platform/nrbf/DeclaredType.h"
#include "platform/nrbf/RecordType.h"

namespace game {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// A small number per C++ type the writer keeps per-file state for (metadata ids, shared objects).
std::atomic<int> slotCount{0};
// Slots are handed out on first use across the whole process, so a type's number depends on what
// was written earlier. It is used as an array index and is not part of the output. The
// function-local static gives each Key one number even when threads race here.
template <class Key>
int SlotOf() {
    static const int slot = slotCount++;
    return slot;
}
struct MetaKey {};
struct SharedKey {};
// Joins a purpose with one or more types, so that the metadata slot and the shared-object slot of
// the same type stay apart.
template <class... T>
struct Tag {};
// Sizes the arrays indexed by SlotOf. The index is not checked, so the distinct Tag types used by
// the program must not exceed this number; keep it in mind when adding saved types.
constexpr int MaxSlots = 128;

// How a member is declared in class metadata; the strings live as long as the program.
struct Declared {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;
    const std::string* typeName = nullptr;
};

Declared Prim(PrimitiveType p) { return {BinaryType::Primitive, p, nullptr}; }
// Keeps the address of the name, not a copy. Pass a string with static life, as the name tables
// and function-local statics here provide, because the static member tables hold on to it.
Declared SystemClass(const std::string& name) { return {BinaryType::SystemClass, PrimitiveType::Null, &name}; }
Declared GameClass(const std::string& name) { return {BinaryType::Class, PrimitiveType::Null, &name}; }

// Held in a static because GameClass stores a pointer to it.
const std::string& GridName() {
    static const std::string name = SaveFileTypes::Class("Quest").FullName() + "[,]";
    return name;
}

// How a member of C++ type X is declared; `x` matters only for a nullable, declared by what it holds.
template <class X>
Declared DeclaredOf(const X& x) {
    // The order of the tests matters: optional<string> is caught with string before the general
    // optional case, so a null string is still declared as a String and not as a nullable.
    if constexpr (std::is_same_v<X, int32_t>)
        return Prim(PrimitiveType::Int32);
    else if constexpr (std::is_same_v<X, bool>)
        return Prim(PrimitiveType::Boolean);
    else if constexpr (std::is_same_v<X, float>)
        return Prim(PrimitiveType::Single);
    else if constexpr (std::is_same_v<X, engine::DateTime>)
        return Prim(PrimitiveType::DateTime);
    else if constexpr (std::is_same_v<X, engine::TimeSpan>)
        return Prim(PrimitiveType::TimeSpan);
    else if constexpr (std::is_same_v<X, std::string> || std::is_same_v<X, std::optional<std::string>>)
        return {BinaryType::String, PrimitiveType::Null, nullptr};
    else if constexpr (IsOptional<X>::value) {
        using E = typename X::value_type;
        // An optional that holds a value is declared as the enumeration's own class, an empty one
        // as the system's nullable type. Object describes a class from the first instance it
        // meets, so that instance decides the declaration for the whole file.
        return x ? GameClass(FullNameOf<E>()) : SystemClass(NullableNameOf<E>());
    } else if constexpr (std::is_enum_v<X> || SavedClass<X> || IsSharedPtr<X>::value ||
                         std::is_same_v<X, FacilityKey>)
        return GameClass(FullNameOf<X>());
    else if constexpr (IsDictionary<X>::value)
        return SystemClass(DictionaryNames<typename X::Entry::first_type, typename X::Entry::second_type>::Get()
                               .dictionary);
    else if constexpr (std::is_same_v<X, QuestGrid>)
        return GameClass(GridName());
    else if constexpr (std::is_same_v<X, std::vector<bool>>)
        return SystemClass(ListNames<bool>::Get().list);
    else {
        static_assert(IsVector<X>::value, "a member type the save files do not hold");
        return SystemClass(ListNames<typename X::value_type>::Get().list);
    }
}

// Collects the members of one class instance, for its metadata.
struct Describer {
    struct Entry {
        std::string_view name;
        Declared type;
    };
    // Fixed room for the members of one class. The call operator does not check the bound, so a
    // described class may have at most 32 members.
    std::array<Entry, 32> members;
    size_t count = 0;

    template <size_t N, class X>
    void operator()(const char (&name)[N], const X& x, MayBeNull = {}) {
        // N counts the literal's closing zero, hence N - 1. The view points into the literal,
        // which outlives the Describer.
        members[count++] = {{name, N - 1}, DeclaredOf(x)};
    }
};

class Writer {
public:
    template <class R>
    std::vector<uint8_t> Root(const R& record) {
        out.reserve(1024);
        // The root takes id 1. Its class record then asks for the library, which takes id 2 and is
        // written ahead of the root's own record.
        const int32_t rootId = nextId++;
        Byte(static_cast<uint8_t>(RecordType::SerializationHeader));
        // The header holds the root's id, the header id -1 and the format version 1.0.
        Int32(rootId);
        Int32(-1);
        Int32(1);
        Int32(0);
        Object(record, rootId);
        // Writing an object can queue more objects, so the loop goes by index and reads the size
        // afresh each time. First in, first out keeps the order in which the ids were given.
        for (size_t i = 0; i < pending.size(); ++i) {
            // A copy, because the write call may grow the vector and move its elements.
            const Pending p = pending[i];
            p.write(*this, p.object, p.id);
        }
        Byte(static_cast<uint8_t>(RecordType::MessageEnd));
        // The buffer is moved out, so a Writer serves one Root call.
        return std::move(out);
    }

    // One member's value, as the archive of the records' descriptions.
    template <class X>
    void operator()(const char*, const X& x, MayBeNull = {}) {
        // The name has gone out with the metadata; position alone ties a value to its member. The
        // description must therefore visit the members in the same order for Describer and for
        // Writer.
        Value(x);
    }

private:
    // An object waiting to be written, with its type hidden behind a function pointer. The address
    // is borrowed: the object must stay where it is until Root has drained the queue.
    struct Pending {
        const void* object;
        void (*write)(Writer&, const void*, int32_t);
        int32_t id;
    };
    // The first metadata written for a class: its id and member count (reused only with the same members).
    struct Meta {
        int32_t id = 0;
        size_t members = 0;
    };

    void Byte(uint8_t b) { out.push_back(b); }
    void Int32(int32_t v) { Fixed(static_cast<uint32_t>(v), 4); }
    // Lowest byte first whatever the machine's own order; size may be at most 8. A negative Int32
    // passes through its unsigned form, so -1 becomes four bytes of 0xFF.
    void Fixed(uint64_t v, size_t size) {
        uint8_t b[8];
        for (size_t i = 0; i < size; ++i) b[i] = static_cast<uint8_t>(v >> (8 * i));
        out.insert(out.end(), b, b + size);
    }
    // The length in bytes goes first, seven bits at a time with the high bit meaning that more
    // follow. A length of 200 gives 0xC8 0x01, and an empty string is a single zero byte.
    void String(std::string_view s) {
        uint32_t n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            Byte(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        Byte(static_cast<uint8_t>(n));
        out.insert(out.end(), s.begin(), s.end());
    }
    void Record(RecordType t) { Byte(static_cast<uint8_t>(t)); }
    void Reference(int32_t id) {
        Record(RecordType::MemberReference);
        Int32(id);
    }

    // The first call writes a whole record into the output, so it must not happen in the middle of
    // another record. Zero means not written yet, which works because ids start at 1.
    int32_t LibraryId() {
        if (library == 0) {
            library = nextId++;
            Record(RecordType::BinaryLibrary);
            Int32(library);
            String(nrbf::GameAssembly);
        }
        return library;
    }

    // The extra data of one member's type. LibraryId must already have been called for a Class
    // member, so that here it merely returns the number; ClassHeader sees to that.
    void TypeInfo(const Declared& t) {
        switch (t.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: Byte(static_cast<uint8_t>(t.primitive)); break;
        case BinaryType::SystemClass: String(*t.typeName); break;
        case BinaryType::Class:
            String(*t.typeName);
            Int32(LibraryId());
            break;
        default: break;
        }
    }

    // The class record of one instance: ClassWithId when its class's metadata is out already.
    void ClassHeader(int slot, const std::string& typeName, bool system, int32_t id, const Describer::Entry* members,
                     size_t count) {
        Meta& meta = metas[static_cast<size_t>(slot)];
        // The count is compared because an empty dictionary leaves out its last member. If a
        // 3-member one comes first, a later 4-member one gets full metadata, and so does each
        // 4-member one after it, since the stored entry stays with the first.
        if (meta.id != 0 && meta.members == count) {
            Record(RecordType::ClassWithId);
            Int32(id);
            Int32(meta.id);
            return;
        }
        if (meta.id == 0) meta = {id, count};
        // Writes the library record now if it is still due, before the first byte of the class
        // record.
        if (!system) LibraryId();
        for (size_t i = 0; i < count; ++i)
            if (members[i].type.binary == BinaryType::Class) LibraryId();
        Record(system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
        Int32(id);
        String(typeName);
        Int32(static_cast<int32_t>(count));
        // Names, then type bytes, then the extra type data, each in a pass of its own: the format
        // stores them as three runs, not member by member.
        for (size_t i = 0; i < count; ++i) String(members[i].name);
        for (size_t i = 0; i < count; ++i) Byte(static_cast<uint8_t>(members[i].type.binary));
        for (size_t i = 0; i < count; ++i) TypeInfo(members[i].type);
        if (!system) Int32(LibraryId());
    }

    template <class C>
    void Object(const C& c, int32_t id) {
        // A class seen for the first time is visited twice, once to describe it and once for its
        // values. Later instances skip the description and point to the first one's id.
        const int slot = SlotOf<Tag<MetaKey, C>>();
        if (metas[static_cast<size_t>(slot)].id == 0) {
            Describer d;
            Visit(d, c);
            ClassHeader(slot, FullNameOf<C>(), false, id, d.members.data(), d.count);
        } else {
            // Every instance of a described class has the members of the first.
            Record(RecordType::ClassWithId);
            Int32(id);
            Int32(metas[static_cast<size_t>(slot)].id);
        }
        Visit(*this, c);
    }

    template <class C>
    static void WriteObject(Writer& w, const void* p, int32_t id) {
        w.Object(*static_cast<const C*>(p), id);
    }

    template <class C>
    void Later(const C& c, void (*write)(Writer&, const void*, int32_t)) {
        // The id is taken at the moment of the reference, not when the object is written, so
        // references and queued objects agree. c must be part of the record and not a temporary,
        // as its address is kept.
        const int32_t id = nextId++;
        pending.push_back({&c, write, id});
        Reference(id);
    }

    // A value type written where it is used, with the next id negated.
    template <class E>
    void Enum(E e) {
        ++inlineDepth;
        static const Describer::Entry member{"value__", Prim(PrimitiveType::Int32)};
        // The negated id also becomes the metadata id. If the first value of an enumeration takes
        // id 5, its record carries -5; a later one with id 8 is written as ClassWithId with -8 and
        // -5.
        ClassHeader(SlotOf<Tag<MetaKey, E>>(), FullNameOf<E>(), false, -(nextId++), &member, 1);
        Int32(static_cast<int32_t>(e));
        --inlineDepth;
    }

    template <class X>
    void Value(const X& x) {
        // Scalars, strings and enumerations are written on the spot; the classes, pairs,
        // collections and grids further down become a reference and a queue entry. The final else
        // takes what is left as a vector, which DeclaredOf checks for members with its
        // static_assert.
        if constexpr (std::is_same_v<X, int32_t>) {
            Int32(x);
        } else if constexpr (std::is_same_v<X, bool>) {
            Byte(x ? 1 : 0);
        } else if constexpr (std::is_same_v<X, float>) {
            Fixed(std::bit_cast<uint32_t>(x), 4);
        } else if constexpr (std::is_same_v<X, engine::DateTime>) {
            // The ticks fill the low 62 bits and the kind the top two, so the ticks must not reach
            // bit 62.
            Fixed(static_cast<uint64_t>(x.ticks) | (static_cast<uint64_t>(x.kind) << 62), 8);
        } else if constexpr (std::is_same_v<X, engine::TimeSpan>) {
            Fixed(static_cast<uint64_t>(x.ticks), 8);
        } else if constexpr (std::is_same_v<X, std::string>) {
            Record(RecordType::BinaryObjectString);
            // Each string takes an id of its own, and equal texts are written again in full.
            Int32(nextId++);
            String(x);
        } else if constexpr (IsOptional<X>::value) {
            if (!x)
                Record(RecordType::ObjectNull);
            else
                Value(*x);
        } else if constexpr (std::is_enum_v<X>) {
            Enum(x);
        } else if constexpr (IsSharedPtr<X>::value) {
            Shared(x.get());
        } else if constexpr (SavedClass<X>) {
            Later(x, &WriteObject<X>);
        } else if constexpr (std::is_same_v<X, FacilityKey>) {
            Later(x, &WritePair);
        } else if constexpr (IsDictionary<X>::value) {
            Later(x, &WriteDictionary<typename X::Entry::first_type, typename X::Entry::second_type>);
        } else if constexpr (std::is_same_v<X, QuestGrid>) {
            Later(x, &WriteGrid);
        } else {
            Later(x, &WriteList<typename X::value_type>);
        }
    }

    // An object that may be held in two places: its id the second time. Mono spends an id on such a
    // reference made from inside a value type written inline.
    template <class C>
    void Shared(const C* c) {
        if (!c) {
            Record(RecordType::ObjectNull);
            return;
        }
        // Identity is the address, not the content: two equal objects at different addresses are
        // written as two.
        if (const int32_t* seen = FindShared(c)) {
            if (inlineDepth > 0) ++nextId;
            Reference(*seen);
            return;
        }
        const int32_t id = nextId++;
        // Registered before it is written, so a second holder met while the object still waits in
        // the queue finds the id.
        AddShared(c, id);
        pending.push_back({c, &WriteObject<std::remove_const_t<C>>, id});
        Reference(id);
    }

    const int32_t* FindShared(const void* p) const {
        if (sharedObjects.empty()) return nullptr;
        const size_t mask = sharedObjects.size() - 1;
        // Linear probing. The size is a power of two, so the mask wraps the index, and AddShared
        // keeps at least half the cells empty, so the search ends at a null cell.
        for (size_t i = Hash(p) & mask;; i = (i + 1) & mask) {
            if (sharedObjects[i].first == p) return &sharedObjects[i].second;
            if (!sharedObjects[i].first) return nullptr;
        }
    }
    void AddShared(const void* p, int32_t id) {
        // Grows before the table would be more than half full: with 64 cells the 33rd object makes
        // it 128. The old entries are added again because their cells depend on the mask; the
        // first call starts from an empty table and makes 64 cells.
        if ((sharedCount + 1) * 2 > sharedObjects.size()) {
            std::vector<std::pair<const void*, int32_t>> old = std::move(sharedObjects);
            sharedObjects.assign(std::max<size_t>(64, old.size() * 2), {nullptr, 0});
            sharedCount = 0;
            for (const auto& [q, qid] : old)
                if (q) AddShared(q, qid);
        }
        const size_t mask = sharedObjects.size() - 1;
        size_t i = Hash(p) & mask;
        while (sharedObjects[i].first) i = (i + 1) & mask;
        sharedObjects[i] = {p, id};
        ++sharedCount;
    }
    static size_t Hash(const void* p) {
        // The low four bits say little about an aligned address and are dropped. The product
        // carries the rest upwards, and the shift brings those higher bits down to where the mask
        // looks.
        const auto v = reinterpret_cast<uintptr_t>(p);
        return static_cast<size_t>((v >> 4) * 0x9E3779B97F4A7C15ull >> 20);
    }

    // An object .NET keeps once per file (a comparer, an empty array): its id, or 0 the first time.
    int32_t& SharedSlot(int slot) { return sharedIds[static_cast<size_t>(slot)]; }

    static void WritePair(Writer& w, const void* p, int32_t id) {
        const auto& k = *static_cast<const FacilityKey*>(p);
        static const Describer::Entry members[] = {{SaveFileTypes::PairLeft, GameClass(FullNameOf<FacilityType>())},
                                                   {SaveFileTypes::PairRight, Prim(PrimitiveType::Int32)}};
        // The pair is a queued object with an ordinary positive id, while the enumeration inside
        // it is inline and takes a negated one.
        w.ClassHeader(SlotOf<Tag<MetaKey, FacilityKey>>(), FullNameOf<FacilityKey>(), false, id, members, 2);
        w.Enum(k.Left);
        w.Int32(k.Right);
    }

    template <class K, class V>
    static void WriteDictionary(Writer& w, const void* p, int32_t id) {
        const auto& dict = *static_cast<const Dictionary<K, V>*>(p);
        const auto& names = DictionaryNames<K, V>::Get();
        static const Describer::Entry members[] = {{"Version", Prim(PrimitiveType::Int32)},
                                                   {"Comparer", SystemClass(names.comparer)},
                                                   {"HashSize", Prim(PrimitiveType::Int32)},
                                                   {"KeyValuePairs", SystemClass(names.pairArray)}};
        // Zero buckets means that no pair array exists, so the header lists three members and
        // nothing is queued for the fourth.
        const int32_t buckets = nrbf::GenericDictionary::HashSizeAfterAdds(dict.Count());
        w.ClassHeader(SlotOf<Tag<MetaKey, Dictionary<K, V>>>(), names.dictionary, true, id, members,
                      buckets == 0 ? 3 : 4);
        w.Int32(static_cast<int32_t>(dict.Count()));
        // Keyed by the key type alone, so dictionaries with the same key share one comparer
        // whatever their values are. The reference stays valid during the push because sharedIds
        // is a fixed array.
        int32_t& comparer = w.SharedSlot(SlotOf<Tag<SharedKey, K>>());
        if (comparer != 0) {
            w.Reference(comparer);
        } else {
            comparer = w.nextId++;
            w.pending.push_back({&names.comparer, &WriteComparer, comparer});
            w.Reference(comparer);
        }
        w.Int32(buckets);
        if (buckets != 0) w.Later(dict, &WritePairs<K, V>);
    }

    // The comparer has no members, so its record ends after a count of zero. The object pointer
    // here is the type name itself.
    static void WriteComparer(Writer& w, const void* p, int32_t id) {
        w.Record(RecordType::SystemClassWithMembersAndTypes);
        w.Int32(id);
        w.String(*static_cast<const std::string*>(p));
        w.Int32(0);
    }

    template <class K, class V>
    static void WritePairs(Writer& w, const void* p, int32_t id) {
        const auto& dict = *static_cast<const Dictionary<K, V>*>(p);
        const auto& names = DictionaryNames<K, V>::Get();
        w.Record(RecordType::BinaryArray);
        w.Int32(id);
        w.Byte(static_cast<uint8_t>(nrbf::BinaryArrayType::Single));
        w.Int32(1);
        w.Int32(static_cast<int32_t>(dict.Count()));
        w.Byte(static_cast<uint8_t>(BinaryType::SystemClass));
        w.String(names.pair);
        static const Describer::Entry members[] = {{"key", DeclaredOf(K{})}, {"value", GameClass(FullNameOf<V>())}};
        const int slot = SlotOf<Tag<MetaKey, K, V>>();
        dict.ForEach([&](const K& k, const V& v) {
            // The depth covers key and value, so Shared can tell that it is inside a pair. If a
            // pair takes id 20, its enumeration key takes 21 and a new value object 22; a value
            // seen earlier also uses up 22 but refers to its old id.
            ++w.inlineDepth;
            w.ClassHeader(slot, names.pair, true, -(w.nextId++), members, 2);
            w.Value(k);
            w.Value(v);
            --w.inlineDepth;
        });
    }

    template <class E>
    static void WriteList(Writer& w, const void* p, int32_t id) {
        const auto& items = *static_cast<const std::vector<E>*>(p);
        const auto& names = ListNames<E>::Get();
        constexpr bool flags = std::is_same_v<E, bool>;
        static const Describer::Entry members[] = {
            {"_items", flags ? Declared{BinaryType::PrimitiveArray, PrimitiveType::Boolean, nullptr}
                             : GameClass(names.array)},
            {"_size", Prim(PrimitiveType::Int32)},
            {"_version", Prim(PrimitiveType::Int32)}};
        w.ClassHeader(SlotOf<Tag<MetaKey, std::vector<E>>>(), names.list, true, id, members, 3);
        if (items.empty()) {
            // Empty lists of one element type share a single array object; the first of them
            // queues it and the rest refer to it.
            int32_t& empty = w.SharedSlot(SlotOf<Tag<SharedKey, std::vector<E>>>());
            if (empty != 0) {
                w.Reference(empty);
            } else {
                empty = w.nextId++;
                w.pending.push_back({&items, &WriteListArray<E>, empty});
                w.Reference(empty);
            }
        } else {
            w.Later(items, &WriteListArray<E>);
        }
        // Size and version are both the item count, as in a list filled by that many single adds.
        w.Int32(static_cast<int32_t>(items.size()));
        w.Int32(static_cast<int32_t>(items.size()));
    }

    // The list's array at its capacity; unused cells hold the element's zero.
    template <class E>
    static void WriteListArray(Writer& w, const void* p, int32_t id) {
        const auto& items = *static_cast<const std::vector<E>*>(p);
        const int32_t capacity = nrbf::GenericList::CapacityAfterAdds(items.size());
        if constexpr (std::is_same_v<E, bool>) {
            w.Record(RecordType::ArraySinglePrimitive);
            w.Int32(id);
            w.Int32(capacity);
            w.Byte(static_cast<uint8_t>(PrimitiveType::Boolean));
            for (int32_t i = 0; i < capacity; ++i) w.Byte(static_cast<size_t>(i) < items.size() && items[i] ? 1 : 0);
        } else {
            // Called ahead of the array record so that the call inside it cannot insert a library
            // record.
            w.LibraryId();
            w.Record(RecordType::BinaryArray);
            w.Int32(id);
            w.Byte(static_cast<uint8_t>(nrbf::BinaryArrayType::Single));
            w.Int32(1);
            w.Int32(capacity);
            w.Byte(static_cast<uint8_t>(BinaryType::Class));
            w.String(FullNameOf<E>());
            w.Int32(w.LibraryId());
            // Cells past the last item are written as E{} and use up an id like the filled ones,
            // so the capacity affects every id given afterwards. This branch takes lists of
            // enumerations alone, since it calls Enum.
            for (int32_t i = 0; i < capacity; ++i)
                w.Enum(static_cast<size_t>(i) < items.size() ? items[static_cast<size_t>(i)] : E{});
        }
    }

    static void WriteGrid(Writer& w, const void* p, int32_t id) {
        const auto& grid = *static_cast<const QuestGrid*>(p);
        w.LibraryId();
        w.Record(RecordType::BinaryArray);
        w.Int32(id);
        w.Byte(static_cast<uint8_t>(nrbf::BinaryArrayType::Rectangular));
        w.Int32(2);
        // Both lengths come from the grid's own type; the cells then follow row by row with the
        // column running fastest.
        w.Int32(static_cast<int32_t>(grid.size()));
        w.Int32(static_cast<int32_t>(grid.front().size()));
        w.Byte(static_cast<uint8_t>(BinaryType::Class));
        w.String(FullNameOf<Quest>());
        w.Int32(w.LibraryId());
        // Mono gathers runs of nulls only in arrays of one dimension; here each null stands alone.
        for (const auto& row : grid)
            for (const std::optional<Quest>& cell : row) {
                // The loop must hold the cell by reference, as Later keeps the address of the
                // Quest inside it.
                if (cell)
                    w.Later(*cell, &WriteObject<Quest>);
                else
                    w.Record(RecordType::ObjectNull);
            }
    }

    std::vector<uint8_t> out;
    int32_t nextId = 1;
    int32_t library = 0;
    // Above zero while a value type is being written inline; Shared reads it to decide whether a
    // repeated reference costs an id.
    int inlineDepth = 0;
    std::array<Meta, MaxSlots> metas{};
    std::array<int32_t, MaxSlots> sharedIds{};
    std::vector<Pending> pending;
    // Hash table from address to id, where a null address marks a free cell. Shared turns null
    // pointers away before they get here.
    std::vector<std::pair<const void*, int32_t>> sharedObjects;
    size_t sharedCount = 0;
};

template <class R>
std::vector<uint8_t> WriteRecord(const R& record) {
    // A fresh Writer for each record: ids start at 1 again, and no metadata or shared address
    // carries over from an earlier file.
    Writer w;
    return w.Root(record);
}

}  // namespace

// The overloads differ in the record type alone, which selects the description that Visit walks.
// The record must not change during the call, because queued addresses point into it.
std::vector<uint8_t> SaveFileWriter::Write(const Inventory& r) { return WriteRecord(r); }
std::vector<uint8_t> SaveFileWriter::Write(const Store& r) { return WriteRecord(r); }
std::vector<uint8_t> SaveFileWriter::Write(const ParttimeData& r) { return WriteRecord(r); }
std::vector<uint8_t> SaveFileWriter::Write(const EmployeeData& r) { return WriteRecord(r); }
std::vector<uint8_t> SaveFileWriter::Write(const TimeInfo& r) { return WriteRecord(r); }
std::vector<uint8_t> SaveFileWriter::Write(const SettingInfo& r) { return WriteRecord(r); }
std::vector<uint8_t> SaveFileWriter::Write(const MyFrd& r) { return WriteRecord(r); }
std::vector<uint8_t> SaveFileWriter::Write(const TraceInfo& r) { return WriteRecord(r); }

}  // namespace game
