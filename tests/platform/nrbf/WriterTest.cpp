/*
 * Tests the bytes that the NRBF writer produces and the .NET type names and collection sizes that
 * go into them. Most tests build a small graph, write it, compare the end of the output with
 * expected bytes, and read it back to see that the value survived. Body cuts off the header, the
 * library record and the end marker, so that the value under test is the last thing left. The last
 * two tests call the list, dictionary and type helpers directly.
 */
#include "platform/nrbf/GenericDictionary.h"
#include "platform/nrbf/GenericList.h"
#include "platform/nrbf/Node.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

#include <gtest/gtest.h>

using namespace nrbf;

namespace {

// The bytes after the header and the library record, up to (not including) MessageEnd.
std::vector<uint8_t> Body(const Graph& g) {
    std::vector<uint8_t> all = Writer::Write(g);
    // Header of 17 bytes, then the library record: type byte, 4-byte id, one length byte and the
    // name. ReaderTest computes the same position for its patches.
    size_t start = 17 + 1 + 4 + 1 + std::string(GameAssembly).size();
    return {all.begin() + static_cast<long>(start), all.end() - 1};
}

TEST(NrbfWriter, EncodesPrimitivesAsDotNetDoes) {
    struct Row {
        const char* what;
        Value value;
        std::vector<uint8_t> bytes;
    };
    // Numbers are little-endian: 1.5f is 0x3FC00000 and gives 00 00 C0 3F. The char U+AC00 is
    // written as its three UTF-8 bytes. A date-time keeps its ticks in the low bits, so one tick
    // of local time ends in 0x80 and two ticks of UTC in 0x40.
    const Row rows[] = {
        {"bool", true, {1}},
        {"int32", int32_t{-2}, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"float", 1.5f, {0, 0, 0xC0, 0x3F}},
        {"char", char16_t{0xAC00}, {0xEA, 0xB0, 0x80}},
        {"local date-time keeps its kind in the top bits",
         engine::DateTime{1, engine::DateTimeKind::Local}, {1, 0, 0, 0, 0, 0, 0, 0x80}},
        {"utc date-time", engine::DateTime{2, engine::DateTimeKind::Utc}, {2, 0, 0, 0, 0, 0, 0, 0x40}},
        {"negative time span", engine::TimeSpan{-1}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"decimal as text", Decimal{"1.25"}, {4, '1', '.', '2', '5'}},
    };
    for (const Row& r : rows) {
        Graph g;
        g.SetRoot(g.Class(DotNetType::Class("C")).Member("v", DeclaredType::Of(r.value.Primitive()), r.value));
        // "v" is the only member of the only object, so its bytes close the body and can be
        // compared from the end.
        std::vector<uint8_t> body = Body(g);
        std::vector<uint8_t> tail(body.end() - static_cast<long>(r.bytes.size()), body.end());
        EXPECT_EQ(tail, r.bytes) << r.what;
        auto back = Reader::Read(Writer::Write(g));
        ASSERT_TRUE(back.Ok()) << r.what << ": " << back.Error().What();
        // Raw() compares the whole stored value, including its type, not just the bytes.
        EXPECT_EQ(back->RootNode()["v"].Raw(), r.value) << r.what;
    }
}

TEST(NrbfWriter, CompressesRunsOfNullsInArrays) {
    struct Row {
        int nulls;
        std::vector<uint8_t> tail;
    };
    // One null is record 10. From 2 to 255 nulls take record 13 with a one-byte count. 256 no
    // longer fits a byte, so record 14 follows with a 4-byte count, 0x100 as 00 01 00 00.
    const Row rows[] = {{1, {10}}, {2, {13, 2}}, {255, {13, 255}}, {256, {14, 0, 1, 0, 0}}};
    for (const Row& r : rows) {
        Graph g;
        std::vector<Value> cells(static_cast<size_t>(r.nulls), Value::Null());
        g.SetRoot(g.Class(DotNetType::Class("C")).Member("a", g.Array(DotNetType::Object(), std::move(cells))));
        std::vector<uint8_t> body = Body(g);
        EXPECT_EQ(std::vector<uint8_t>(body.end() - static_cast<long>(r.tail.size()), body.end()), r.tail) << r.nulls;
        auto back = Reader::Read(Writer::Write(g));
        ASSERT_TRUE(back.Ok()) << back.Error().What();
        // The run has to expand again to one cell per null.
        EXPECT_EQ(back->RootNode()["a"].Items()->size(), static_cast<size_t>(r.nulls));
    }
}

TEST(NrbfWriter, LongStringsTakeMultiByteLengths) {
    // Each length byte carries 7 bits: 127 is the largest one-byte length, 128 needs two bytes,
    // and 20000 is past 16383 and needs three.
    for (size_t n : {size_t{127}, size_t{128}, size_t{20000}}) {
        Graph g;
        g.SetRoot(g.Class(DotNetType::Class("C")).String("s", std::string(n, 'b')));
        auto back = Reader::Read(Writer::Write(g));
        ASSERT_TRUE(back.Ok()) << back.Error().What();
        EXPECT_EQ(back->RootNode()["s"].String()->size(), n);
    }
}

TEST(NrbfWriter, ReusesClassMetadataAndWritesSharedObjectsOnce) {
    Graph g;
    DotNetType item = DotNetType::Class("Item");
    Ref a = g.Class(item).Int32("n", 1), b = g.Class(item).Int32("n", 2);
    g.SetRoot(g.Class(DotNetType::Class("C")).Member("a", a).Member("b", b).Member("again", a));
    std::vector<uint8_t> bytes = Writer::Write(g);
    auto back = Reader::Read(bytes);
    ASSERT_TRUE(back.Ok()) << back.Error().What();
    EXPECT_EQ(back->Size(), 3u);  // the root and two items; "again" is a reference
    // Sharing has to survive the round trip: both members lead to the same object, not to two
    // equal ones.
    EXPECT_EQ(back->RootNode()["again"].Target(), back->RootNode()["a"].Target());
    // The second Item is a ClassWithId naming the first item's id as its metadata.
    std::vector<uint8_t> classWithId = {1, 4, 0, 0, 0, 3, 0, 0, 0};
    // The root has id 1, the library 2 and the two items 3 and 4, so the record reads type 1,
    // object id 4, metadata id 3.
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), classWithId.begin(), classWithId.end()), bytes.end());
}

TEST(NrbfWriter, CollectionShapesFollowDotNetGrowth) {
    struct Row {
        size_t count;
        int32_t capacity, hashSize;
    };
    // Rows sit on both sides of the growth steps. Capacity starts at 4 and doubles when full, so 4
    // items keep 4 and a fifth gives 8. Hash sizes are primes, each at least twice the one before:
    // 3 is full at the fourth item and becomes 7, and 7 is full at the eighth and becomes 17.
    const Row rows[] = {{0, 0, 0}, {1, 4, 3}, {4, 4, 7}, {5, 8, 7}, {8, 8, 17}, {18, 32, 37}, {38, 64, 89}, {90, 128, 197}};
    for (const Row& r : rows) {
        EXPECT_EQ(GenericList::CapacityAfterAdds(r.count), r.capacity) << r.count;
        EXPECT_EQ(GenericDictionary::HashSizeAfterAdds(r.count), r.hashSize) << r.count;
    }
}

TEST(NrbfWriter, SpellsGenericTypeNamesAsDotNet) {
    DotNetType e = DotNetType::Enum("ItemType");
    // A generic type as a type argument, which makes the names below nest: each argument stands in
    // its own brackets together with its assembly.
    DotNetType pair = DotNetType::Class("Pair`2", GameAssembly, {DotNetType::Enum("FacilityType"),
                                                                 DotNetType::Primitive(PrimitiveType::Int32)});
    const std::string game = std::string(", ") + GameAssembly;
    const std::string core = std::string(", ") + CoreLibrary;
    EXPECT_EQ(GenericList::TypeOf(e).FullName(), "System.Collections.Generic.List`1[[ItemType" + game + "]]");
    // The comparer class depends on the key: enums, classes and primitives such as Int32 each get
    // a different one.
    EXPECT_EQ(GenericDictionary::ComparerOf(e).FullName(),
              "System.Collections.Generic.EnumEqualityComparer`1[[ItemType" + game + "]]");
    EXPECT_EQ(GenericDictionary::ComparerOf(pair).FullName(),
              "System.Collections.Generic.ObjectEqualityComparer`1[[Pair`2[[FacilityType" + game +
                  "],[System.Int32" + core + "]]" + game + "]]");
    EXPECT_EQ(GenericDictionary::ComparerOf(DotNetType::Primitive(PrimitiveType::Int32)).FullName(),
              "System.Collections.Generic.GenericEqualityComparer`1[[System.Int32" + core + "]]");
    // The rank shows as a comma in the name. An array of a game class keeps the game assembly,
    // while an array of a primitive counts as a system class with no library.
    EXPECT_EQ(DotNetType::ArrayOf(DotNetType::Class("Quest"), 2).Declared(),
              (DeclaredType{BinaryType::Class, PrimitiveType::Null, "Quest[,]", GameAssembly}));
    EXPECT_EQ(DotNetType::ArrayOf(DotNetType::Primitive(PrimitiveType::Int32), 2).Declared(),
              (DeclaredType{BinaryType::SystemClass, PrimitiveType::Null, "System.Int32[,]", ""}));
    // A graph without a root cannot be written.
    EXPECT_THROW(Writer::Write(Graph{}), std::invalid_argument);
}

}  // namespace
