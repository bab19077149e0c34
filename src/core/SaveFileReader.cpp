/*
 * Turns a parsed document of objects and values into the game's typed save records, checking class
 * names, primitive types, enumeration values and array shapes on the way. ReadRecord makes a fresh
 * Reader, Root checks the root's class, and Object hands the Reader to Visit, which calls back
 * through operator() member by member. Member finds the value in the file, and Read picks the
 * conversion from the C++ type at compile time, going back into Object for nested classes. The
 * path, the owners and the next-member position follow that recursion, so each step in needs its
 * matching step out. The first mismatch throws Failure, which ReadRecord turns into the error
 * result, so a half-read record is not returned.
 */
#include "core/SaveFileReader.h"

#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "content/EnumNames.h"
#include "core/SaveTypeNames.h"

namespace game {
namespace {

using nrbf::DocObject;
using nrbf::Document;
using nrbf::FormatError;
using nrbf::DocValue;
using nrbf::PrimitiveType;

// Member names are short: compared in place rather than through a call.
bool SameName(std::string_view a, std::string_view b) {
    // Equal lengths are settled first, so the reads from b below stay within its bounds too.
    if (a.size() != b.size()) return false;
    size_t i = 0;
    // Compares eight bytes at a time, then the rest singly: "KeyValuePairs" has 13 characters, so
    // one word and five single bytes. The memcpy makes the word reads valid at any alignment.
    for (; i + 8 <= a.size(); i += 8) {
        uint64_t x, y;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x != y) return false;
    }
    for (; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// One value of the file: where it is held and the byte the errors about it name.
struct Place {
    const DocValue* value;
    size_t offset;             // its object's record, or its owner's for a primitive
    const DocObject* target;   // the object it refers to, or null
};

class Reader {
public:
    // Carries the finished error up through the nested reads. The message is built before the
    // throw, so path steps left unpopped by the unwinding do no harm.
    struct Failure {
        FormatError error;
    };

    // Only a reference is kept, and the places and path steps point into the document's data, so
    // the document must outlive the Reader.
    explicit Reader(const Document& doc) : doc(doc) {}

    template <class R>
    R Root(const char* className) {
        // The root has no member that refers to it, so a reference value is made up for it. Places
        // hold a pointer to their value, so this local has to live until Object is done.
        const DocValue rootValue{DocValue::Kind::Ref, PrimitiveType::Null, doc.RootIndex()};
        const Place root = PlaceOf(rootValue, 0);
        const std::string_view actual = TypeName(root);
        if (actual != className) Fail(root, "the root is a " + std::string(actual) + ", not a " + className);
        R record{};
        Object(root, record);
        return record;
    }

    // One member, as the archive of the records' descriptions.
    template <size_t N, class X>
    void operator()(const char (&name)[N], X& x) {
        // N - 1 drops the literal's closing zero. The place is taken before Read, and the step
        // stays on the path during it, so a fault inside names this member.
        const Place p = Member({name, N - 1});
        Read(p, x, false);
        path.pop_back();
    }
    template <size_t N, class X>
    void operator()(const char (&name)[N], X& x, MayBeNull) {
        // The MayBeNull tag only changes the flag given to Read, where it lets a shared pointer be
        // null.
        const Place p = Member({name, N - 1});
        Read(p, x, true);
        path.pop_back();
    }

private:
    // A step of the path: a member name, or a cell's index.
    struct Step {
        std::string_view name;
        int64_t index = -1;
    };

    // A reference is resolved to its object and that object's offset. A primitive or null has no
    // record of its own, so errors about it name the owner's offset.
    Place PlaceOf(const DocValue& v, size_t ownerOffset) const {
        const DocObject* o = v.IsRef() ? &doc.objects[v.Index()] : nullptr;
        return {&v, o ? o->offset : ownerOffset, o};
    }

    // A step with an index of 0 or more prints as a cell, any other as a member, giving for
    // example "root.KeyValuePairs[2].key" for the key of the third pair.
    std::string PathText() const {
        std::string s = "root";
        for (const Step& step : path) {
            if (step.index >= 0) {
                s += "[" + std::to_string(step.index) + "]";
            } else {
                s += ".";
                s += step.name;
            }
        }
        return s;
    }
    // A fault of the value at the end of the path, at its object (or the last object entered).
    [[noreturn]] void Fail(const Place& at, const std::string& what) const {
        throw Failure{{PathText() + ": " + what, at.target ? at.target->offset : lastOffset}};
    }
    // A fault of the value itself, at the byte of its place.
    [[noreturn]] void FailHere(const Place& at, const std::string& what) const {
        throw Failure{{PathText() + ": " + what, at.offset}};
    }

    // An array answers "array" rather than its element type, which is enough for a message.
    // Callers that need an array look at the kind instead.
    std::string_view TypeName(const Place& p) const {
        if (!p.target) FailHere(p, "has no type");
        switch (p.target->kind) {
        case DocObject::Kind::String: return "System.String";
        case DocObject::Kind::Class: return doc.ClassOf(*p.target).typeName;
        case DocObject::Kind::Array: return "array";
        }
        return {};
    }

    // The place, checked to be an instance of exactly that class; a null value fails.
    void Expect(const Place& p, std::string_view typeName) {
        // Null is tested first, because TypeName would only report that it has no type.
        if (p.value->IsNull()) Fail(p, "is null, expected a " + std::string(typeName));
        const std::string_view actual = TypeName(p);
        if (actual != typeName) Fail(p, "is a " + std::string(actual) + ", expected a " + std::string(typeName));
        // Set only once the class is known to be right, so that a later fault on a null member,
        // which has no object of its own, points at this one.
        lastOffset = p.target->offset;
    }

    // The class instance the path now ends at; the Place whose members are read.
    const Place& Owner() const { return owners.back(); }

    // Steps into a member of the current owner; the caller pops the step.
    Place Member(std::string_view name) {
        // Called only while Object has an owner pushed, and Expect has already shown that owner to
        // be an instance of the described class.
        const Place& owner = Owner();
        const DocObject& o = *owner.target;
        const auto members = doc.MembersOf(o);
        const auto values = doc.ValuesOf(o);
        // Members come in the order the record declares them; look there first.
        size_t i = next < members.size() && SameName(members[next].name, name) ? next : members.size();
        // When the file's order differs from the description, the whole member list is searched
        // from the start, so order affects the cost and not the result.
        if (i == members.size())
            for (size_t j = 0; j < members.size(); ++j)
                if (SameName(members[j].name, name)) {
                    i = j;
                    break;
                }
        if (i == members.size())
            FailHere(owner, "no member '" + std::string(name) + "' in " + std::string(doc.ClassOf(o).typeName));
        // The next lookup starts behind the member just found, even after a search. With A, C, B
        // in the file and A, B, C described, B is found at 2 and next becomes 3, so C takes
        // another search.
        next = i + 1;
        path.push_back({name});
        return PlaceOf(values[i], owner.offset);
    }

    // Reads a described class's members from the object at p (checked to be of that class).
    template <class C>
    void Object(const Place& p, C& c) {
        // Members the description does not ask for are passed over without an error; a described
        // member that the file lacks is one.
        Expect(p, FullNameOf<C>());
        owners.push_back(p);
        // The position belongs to one object's member list. It is saved here so that, after a
        // nested object, the outer one goes on where it stopped.
        const size_t saved = next;
        next = 0;
        Visit(*this, c);
        next = saved;
        owners.pop_back();
    }

    // The primitive type must match exactly: an Int64 where an Int32 is described fails, even if
    // its number would fit.
    uint64_t Bits(const Place& p, PrimitiveType type, const char* name) {
        if (!p.value->Is(type)) [[unlikely]]
            NotA(p, name);
        return p.value->bits;
    }
    [[noreturn, gnu::cold, gnu::noinline]] void NotA(const Place& p, const char* name) const {
        FailHere(p, std::string("is not a ") + name);
    }
    // Keeps the low 32 bits, so 0xFFFFFFFF reads as -1 whatever the upper half holds.
    int32_t Int(const Place& p) { return static_cast<int32_t>(Bits(p, PrimitiveType::Int32, "Int32")); }
    bool Bool(const Place& p) { return Bits(p, PrimitiveType::Boolean, "Boolean") != 0; }

    template <class E>
    E Enum(const Place& p) {
        const char* enumName = DotNetEnumName<E>;
        const DocValue* v = p.value;
        // An enumeration comes in two forms: an object of the enumeration's type with a single
        // "value__" member, or a bare primitive. Only the first carries a type name to check; for
        // the second the number alone decides.
        if (p.target) {
            const std::string_view actual = TypeName(p);
            if (actual != enumName) Fail(p, "is a " + std::string(actual) + ", expected a " + enumName);
            const DocObject& o = *p.target;
            const auto members = doc.MembersOf(o);
            if (!o.valueType || members.size() != 1 || !SameName(members[0].name, "value__"))
                FailHere(p, "is not an enumeration value");
            v = &doc.ValuesOf(o)[0];
        }
        if (v->kind != DocValue::Kind::Primitive) FailHere(p, "is not an enumeration value");
        int64_t number = 0;
        switch (v->type) {
        case PrimitiveType::SByte:
        case PrimitiveType::Int16:
        case PrimitiveType::Int32:
        // All 64 bits are taken here, unlike in Int, so a negative number counts as negative only
        // when bits holds it sign-extended.
        case PrimitiveType::Int64: number = static_cast<int64_t>(v->bits); break;
        case PrimitiveType::Byte:
        case PrimitiveType::UInt16:
        case PrimitiveType::UInt32: number = static_cast<int64_t>(v->bits); break;
        default: FailHere(p, "is not an enumeration value");
        }
        // The range is checked before narrowing. Without that, an Int64 of 4294967297 would narrow
        // to 1 and could pass as a defined value.
        if (number < INT32_MIN || number > INT32_MAX || !IsDefined<E>(static_cast<int32_t>(number)))
            Fail(p, std::to_string(number) + " is not a " + enumName);
        return static_cast<E>(number);
    }

    std::string String(const Place& p) {
        if (p.value->IsNull()) Fail(p, "is null, expected a string");
        if (!p.target || p.target->kind != DocObject::Kind::String) FailHere(p, "is not a string");
        // The text is copied, so the record does not depend on the document afterwards.
        return std::string(p.target->text);
    }

    // The shared object read for this object before, or a new one read now.
    template <class V>
    std::shared_ptr<V> Shared(const Place& p) {
        // The class is checked before the table is consulted. That makes the cast from the untyped
        // pointer below valid, since an entry was made as the type its class name stands for.
        Expect(p, FullNameOf<V>());
        const uint32_t index = static_cast<uint32_t>(p.target - doc.objects.data());
        // One slot per object of the document, made on first use, so a record without shared
        // objects costs no table.
        if (shared.empty()) shared.resize(doc.objects.size());
        if (shared[index]) return std::static_pointer_cast<V>(shared[index]);
        auto made = std::make_shared<V>();
        Object(p, *made);
        shared[index] = made;
        return made;
    }

    // The cells of the array at p.
    std::span<const DocValue> Cells(const Place& p) {
        // Only the kind is checked, not the element type; each caller checks the cells as it reads
        // them.
        if (!p.target) FailHere(p, p.value->IsNull() ? "is null" : "is not an object");
        if (p.target->kind != DocObject::Kind::Array) FailHere(p, "is not an array");
        return doc.ValuesOf(*p.target);
    }

    // The first member of that name of the class instance at p, or null.
    const DocValue* Find(const Place& p, std::string_view name) const {
        // The place must hold a class instance: its target is used unchecked.
        const auto members = doc.MembersOf(*p.target);
        for (size_t i = 0; i < members.size(); ++i)
            if (SameName(members[i].name, name)) return &doc.ValuesOf(*p.target)[i];
        return nullptr;
    }
    // A member of a class instance that need not be of a described class (a pair, a list).
    Place Inner(const Place& owner, const char* name) {
        // Adds no step to the path and leaves owners and next alone. A missing member is thus
        // reported at the owner's path, and callers push the name themselves before reading the
        // value.
        if (!owner.target) FailHere(owner, owner.value->IsNull() ? "is null" : "is not an object");
        if (owner.target->kind != DocObject::Kind::Class) FailHere(owner, "is not a class instance");
        const DocValue* v = Find(owner, name);
        if (!v)
            FailHere(owner, "no member '" + std::string(name) + "' in " +
                                std::string(doc.ClassOf(*owner.target).typeName));
        return PlaceOf(*v, owner.offset);
    }

    template <class X>
    void Read(const Place& p, X& x, bool mayBeNull) {
        // The order of the branches matters: an optional string must be caught before the general
        // optional, which reads an enumeration. Only the shared pointer branch looks at mayBeNull;
        // optionals accept null either way, and the remaining types refuse it.
        if constexpr (std::is_same_v<X, int32_t>) {
            x = Int(p);
        } else if constexpr (std::is_same_v<X, bool>) {
            x = Bool(p);
        } else if constexpr (std::is_same_v<X, float>) {
            x = std::bit_cast<float>(static_cast<uint32_t>(Bits(p, PrimitiveType::Single, "Single")));
        } else if constexpr (std::is_same_v<X, engine::DateTime>) {
            const uint64_t bits = Bits(p, PrimitiveType::DateTime, "DateTime");
            // The top two bits are the kind and the low 62 the ticks: 0x4000000000000064 is kind
            // 1, so UTC, with 100 ticks. Kinds 2 and 3 both become local time.
            const uint64_t kind = bits >> 62;
            x = engine::DateTime{static_cast<int64_t>(bits & 0x3FFFFFFFFFFFFFFFULL),
                                 kind == 0   ? engine::DateTimeKind::Unspecified
                                 : kind == 1 ? engine::DateTimeKind::Utc
                                             : engine::DateTimeKind::Local};
        } else if constexpr (std::is_same_v<X, engine::TimeSpan>) {
            x = engine::TimeSpan{static_cast<int64_t>(Bits(p, PrimitiveType::TimeSpan, "TimeSpan"))};
        } else if constexpr (std::is_same_v<X, std::string>) {
            x = String(p);
        } else if constexpr (std::is_same_v<X, std::optional<std::string>>) {
            if (p.value->IsNull())
                x.reset();
            else
                x = String(p);
        } else if constexpr (IsOptional<X>::value) {
            if (p.value->IsNull())
                x.reset();
            else
                x = Enum<typename X::value_type>(p);
        } else if constexpr (std::is_enum_v<X>) {
            x = Enum<X>(p);
        } else if constexpr (IsSharedPtr<X>::value) {
            using V = std::remove_const_t<typename X::element_type>;
            if (mayBeNull && p.value->IsNull())
                x.reset();
            else
                x = Shared<V>(p);
        } else if constexpr (SavedClass<X>) {
            Object(p, x);
        } else if constexpr (IsDictionary<X>::value) {
            ReadDictionary(p, x);
        } else if constexpr (std::is_same_v<X, QuestGrid>) {
            ReadGrid(p, x);
        } else {
            ReadList(p, x);
        }
    }

    // The second parameter is never read; its type selects this overload for pair keys over the
    // one for enumerations.
    FacilityKey Key(const Place& p, FacilityKey*) {
        Expect(p, FullNameOf<FacilityKey>());
        const Place leftPlace = Inner(p, SaveFileTypes::PairLeft);
        path.push_back({SaveFileTypes::PairLeft});
        const auto left = Enum<FacilityType>(leftPlace);
        path.pop_back();
        const Place rightPlace = Inner(p, SaveFileTypes::PairRight);
        path.push_back({SaveFileTypes::PairRight});
        const auto right = Int(rightPlace);
        path.pop_back();
        return FacilityKey(left, right);
    }
    template <class E>
    E Key(const Place& p, E*) {
        return Enum<E>(p);
    }

    template <class K, class V>
    void ReadDictionary(const Place& p, Dictionary<K, V>& dict) {
        const auto& names = DictionaryNames<K, V>::Get();
        Expect(p, names.dictionary);
        dict = {};
        // Pairs that are absent or null mean an empty dictionary, not an error.
        const DocValue* pairs = Find(p, "KeyValuePairs");
        if (!pairs || pairs->IsNull()) return;
        path.push_back({"KeyValuePairs"});
        const Place pairsPlace = PlaceOf(*pairs, p.offset);
        const std::span<const DocValue> cells = Cells(pairsPlace);
        // The pairs are gone through three times: their places, then all keys, then all values. A
        // bad or repeated key anywhere is therefore reported before a fault in any value.
        std::vector<Place> keys, values;
        keys.reserve(cells.size());
        values.reserve(cells.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            path.push_back({{}, static_cast<int64_t>(i)});
            const Place kv = PlaceOf(cells[i], pairsPlace.offset);
            keys.push_back(Inner(kv, "key"));
            values.push_back(Inner(kv, "value"));
            path.pop_back();
        }
        std::vector<K> read;
        read.reserve(cells.size());
        std::vector<bool> seen;
        for (size_t i = 0; i < cells.size(); ++i) {
            path.push_back({{}, static_cast<int64_t>(i)});
            path.push_back({"key"});
            const K k = Key(keys[i], static_cast<K*>(nullptr));
            bool twice = false;
            if constexpr (std::is_enum_v<K>) {
                // The flags are indexed by the key itself, which relies on the enumeration's
                // values running from 0 to EnumCount - 1.
                if (seen.empty()) seen.resize(EnumCount<K>());
                twice = seen[static_cast<size_t>(k)];
                seen[static_cast<size_t>(k)] = true;
            } else {
                // Pair keys are compared with each key before them, so the work grows with the
                // square of the count.
                for (const K& before : read) twice = twice || before == k;
            }
            if (twice) Fail(keys[i], "a key met twice in one dictionary");
            read.push_back(k);
            path.pop_back();
            path.pop_back();
        }
        for (size_t i = 0; i < cells.size(); ++i) {
            path.push_back({{}, static_cast<int64_t>(i)});
            path.push_back({"value"});
            V v{};
            Read(values[i], v, false);
            // The keys are known to be distinct by now, and pairs are added in the order of the
            // file.
            dict.AddNew(read[i], std::move(v));
            path.pop_back();
            path.pop_back();
        }
        path.pop_back();
    }

    template <class E>
    void ReadList(const Place& p, std::vector<E>& out) {
        Expect(p, ListNames<E>::Get().list);
        const Place sizePlace = Inner(p, "_size");
        path.push_back({"_size"});
        const int32_t size = Int(sizePlace);
        path.pop_back();
        const Place items = Inner(p, "_items");
        path.push_back({"_items"});
        const std::span<const DocValue> cells = Cells(items);
        path.pop_back();
        // The array may be longer than the list: with _size 3 and four cells, the first three are
        // read and the fourth is ignored. A negative size is ruled out first, as the cast would
        // make it huge.
        if (size < 0 || static_cast<size_t>(size) > cells.size())
            FailHere(p, "list size " + std::to_string(size) + " outside its array of " +
                            std::to_string(cells.size()));
        path.push_back({"_items"});
        out.clear();
        out.reserve(static_cast<size_t>(size));
        for (size_t i = 0; i < static_cast<size_t>(size); ++i) {
            path.push_back({{}, static_cast<int64_t>(i)});
            const Place cell = PlaceOf(cells[i], items.offset);
            // Bool is not an enumeration and needs its own branch; any other element type is read
            // as one.
            if constexpr (std::is_same_v<E, bool>)
                out.push_back(Bool(cell));
            else
                out.push_back(Enum<E>(cell));
            path.pop_back();
        }
        path.pop_back();
    }

    void ReadGrid(const Place& p, QuestGrid& grid) {
        if (p.value->IsNull()) Fail(p, "is null, expected a Quest[,]");
        const DocObject* o = p.target;
        const nrbf::DocArray* a = o && o->kind == DocObject::Kind::Array ? &doc.arrays[o->meta] : nullptr;
        // The declared element class is checked here because null cells carry no type of their
        // own.
        if (!a || a->element.binary != nrbf::BinaryType::Class || a->element.typeName != FullNameOf<Quest>())
            Fail(p, "is not a Quest[,]");
        lastOffset = o->offset;
        const auto lengths = doc.LengthsOf(*a);
        const auto rows = static_cast<int32_t>(grid.size());
        const auto cols = static_cast<int32_t>(grid.front().size());
        if (lengths.size() != 2 || lengths[0] != rows || lengths[1] != cols) {
            std::string shape;
            for (int32_t l : lengths) shape += (shape.empty() ? "" : " by ") + std::to_string(l);
            Fail(p, "a quest grid of " + shape + ", expected 4 by 3");
        }
        const std::span<const DocValue> cells = doc.ValuesOf(*o);
        grid = {};
        for (size_t i = 0; i < cells.size(); ++i) {
            // A null cell leaves the default Quest in its place.
            if (cells[i].IsNull()) continue;
            path.push_back({{}, static_cast<int64_t>(i)});
            Quest q;
            Object(PlaceOf(cells[i], o->offset), q);
            // Cells run row by row with three columns: cell 7 goes to row 7 / 3 = 2, column 7 % 3
            // = 1. The path shows the flat index, 7.
            grid[i / 3][i % 3] = q;
            path.pop_back();
        }
    }

    // A stack as deep as the descriptions nest, which is fixed and small.
    template <class T>
    struct Stack {
        // Held in place, so pushing a step allocates nothing. One member can use several entries:
        // the left half of a dictionary's pair key takes five, for the member, KeyValuePairs, the
        // index, key and the half's name.
        std::array<T, 24> items;
        size_t size = 0;
        void push_back(const T& t) {
            if (size == items.size()) [[unlikely]]
                throw std::length_error("save descriptions nest too deep");
            items[size++] = t;
        }
        // There is no check for an empty stack; callers pop only what they pushed.
        void pop_back() { --size; }
        T& back() { return items[size - 1]; }
        const T& back() const { return items[size - 1]; }
        const T* begin() const { return items.data(); }
        const T* end() const { return items.data() + size; }
    };

    const Document& doc;
    Stack<Step> path;
    Stack<Place> owners;
    size_t next = 0;
    size_t lastOffset = 0;
    // Indexed like the document's objects, with null for one not yet read. The untyped shared
    // pointer still destroys the object as its real type.
    std::vector<std::shared_ptr<void>> shared;
};

template <class R>
nrbf::Result<R> ReadRecord(const Document& doc) {
    // A new Reader for each record means no path, position or shared object carries over from
    // another read.
    Reader reader(doc);
    try {
        return reader.Root<R>(SavedClassName<R>);
    } catch (const Reader::Failure& f) {
        return f.error;
    }
}

}  // namespace

// The record type chosen here also sets the class name the root must have, so a document of
// another record comes back as an error.
nrbf::Result<Inventory> SaveFileReader::ReadInventory(const Document& d) { return ReadRecord<Inventory>(d); }
nrbf::Result<Store> SaveFileReader::ReadStore(const Document& d) { return ReadRecord<Store>(d); }
nrbf::Result<ParttimeData> SaveFileReader::ReadParttimeData(const Document& d) { return ReadRecord<ParttimeData>(d); }
nrbf::Result<EmployeeData> SaveFileReader::ReadEmployeeData(const Document& d) { return ReadRecord<EmployeeData>(d); }
nrbf::Result<TimeInfo> SaveFileReader::ReadTimeInfo(const Document& d) { return ReadRecord<TimeInfo>(d); }
nrbf::Result<SettingInfo> SaveFileReader::ReadSetting(const Document& d) { return ReadRecord<SettingInfo>(d); }
nrbf::Result<MyFrd> SaveFileReader::ReadMyFrd(const Document& d) { return ReadRecord<MyFrd>(d); }
nrbf::Result<TraceInfo> SaveFileReader::ReadTraceInfo(const Document& d) { return ReadRecord<TraceInfo>(d); }

}  // namespace game
