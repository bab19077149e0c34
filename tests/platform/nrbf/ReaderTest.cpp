/*
 * Tests the NRBF reader on fixtures written by Mono, on small files put together byte by byte, and
 * on graphs that the writer encodes first. The fixture tests walk from the root by member name and
 * compare values with those set in PeerGraphs.cpp. The damage tests start from Minimal or Header,
 * change or append a few bytes with Patch or Cat, and check both the message and the byte offset
 * of the error. The remaining tests cover the depth limit and a graph that can be read but not
 * written.
 */
#include "PeerProcess.h"

#include "platform/nrbf/GenericDictionary.h"
#include "platform/nrbf/Node.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

#include <gtest/gtest.h>

using namespace nrbf;

namespace {

Graph Fixture(const std::string& name) {
    auto g = Reader::Read(peer::ReadFile(std::string(BERRY_TEST_DATA) + "/nrbf/" + name + ".bin"));
    // An exception that leaves a test body is reported by GoogleTest as a failure of that test, so
    // callers need no check of their own.
    if (!g.Ok()) throw std::runtime_error(g.Error().What());
    return g.Take();
}

TEST(NrbfReader, NavigatesMonoSamplerByMemberName) {
    Graph g = Fixture("sampler");
    Node root = g.RootNode();
    EXPECT_EQ(root.TypeName().ValueOr(""), "Sampler");
    // The fallbacks given to ValueOr differ from the expected value where it matters, so a failed
    // read cannot pass as a correct one: here -1 against 1.
    EXPECT_EQ(root["version"]["PATCH"].Int32().ValueOr(-1), 1);
    EXPECT_EQ(root["name"].String().ValueOr(""), "베리 카페");
    EXPECT_TRUE(root["note"].IsNull());
    // The expected text is empty, so the fallback must not be.
    EXPECT_EQ(root["blank"].String().ValueOr("x"), "");
    EXPECT_EQ(root["favourite"].Enum().ValueOr(-1), 12);
    EXPECT_TRUE(root["maybe"].IsNull());
    EXPECT_EQ(root["surely"].Enum().ValueOr(-1), 3);
    EXPECT_FLOAT_EQ(root["ratio"].Float().ValueOr(0), 0.1f);
    EXPECT_EQ(root["wait"].TimeSpan().ValueOr({}).ticks, engine::TimeSpan::FromMinutes(-90.5).ticks);
    auto local = root["local"].DateTime().ValueOr({});
    EXPECT_EQ(local.ToIso(), "2026-12-23T10:00:00");
    EXPECT_EQ(local.kind, engine::DateTimeKind::Local);
    EXPECT_EQ(root["utc"].DateTime().ValueOr({}).kind, engine::DateTimeKind::Utc);
    // MinValue has 0 ticks, hence a fallback of one tick.
    EXPECT_EQ(root["first"].DateTime().ValueOr(engine::DateTime{1}).ticks, 0);
}

TEST(NrbfReader, ReadsListsDictionariesAndRankTwoArrays) {
    Graph g = Fixture("sampler");
    Node root = g.RootNode();

    auto cups = root["cups"].ListItems();
    ASSERT_TRUE(cups.Ok()) << cups.Error().What();
    ASSERT_EQ(cups->size(), 2u);
    EXPECT_EQ((*cups)[1]["cnt"].Int32().ValueOr(0), 10);
    // The featured cup is the list's second cup, not a copy.
    EXPECT_EQ(root["featured"].Target(), (*cups)[1].Target());

    std::vector<int64_t> flavors;
    auto flavorNodes = root["flavors"].ListItems();
    ASSERT_TRUE(flavorNodes.Ok()) << flavorNodes.Error().What();
    for (const Node& f : *flavorNodes) flavors.push_back(f.Enum().ValueOr(-1));
    EXPECT_EQ(flavors, (std::vector<int64_t>{12, 0, 3}));

    auto stock = root["stock"].DictionaryEntries();
    ASSERT_TRUE(stock.Ok()) << stock.Error().What();
    ASSERT_EQ(stock->size(), 2u);
    // Entries come back in the order in which Sampler lists them: key 3 first, then key 12 with
    // the value -1.
    EXPECT_EQ((*stock)[1].first.Enum().ValueOr(0), 12);
    EXPECT_EQ((*stock)[1].second.Int32().ValueOr(0), -1);

    auto placed = root["placed"].DictionaryEntries().Get();
    // The first key is pair(3, 2), and its right half is 2.
    EXPECT_EQ(placed[0].first["<Right>k__BackingField"].Enum().ValueOr(-1), 2);
    EXPECT_TRUE(placed[0].second.Bool().ValueOr(false));
    EXPECT_EQ(root["unused"].DictionaryEntries()->size(), 0u);

    EXPECT_EQ(root["tasks"].Lengths().ValueOr({}), (std::vector<int32_t>{2, 3}));
    auto cells = root["tasks"].Items().Get();
    // Cells are stored row by row in a 2 by 3 array, so index 4 is row 1, column 1, the one left
    // null.
    EXPECT_TRUE(cells[4].IsNull());
    // Row 1, column 2, where times is 1 * 3 + 2 = 5.
    EXPECT_EQ(cells[5]["times"].Int32().ValueOr(0), 5);
}

TEST(NrbfReader, ReadsCyclesWithoutLoopingAndNavigatesThem) {
    Graph g = Fixture("cycle");
    Node back = g.RootNode()["next"];
    EXPECT_EQ(back["tag"].String().ValueOr(""), "뒤");
    // From `back`, one "next" leads to the front object and the second returns to `back`, so the
    // tag is the same as above.
    EXPECT_EQ(back["next"]["next"]["tag"].String().ValueOr(""), "뒤");
}

// A wrong step yields a node that carries the error along, so a chain can be written without a
// check at each link. The first wrong step is the one reported: root["nope"]["deeper"] complains
// about 'nope', not 'deeper'.
TEST(NrbfReader, WrongStepsReportThePathInsteadOfFailing) {
    Graph g = Fixture("sampler");
    Node root = g.RootNode();
    struct Row {
        Result<int32_t> got;
        const char* message;
    };
    Row rows[] = {
        {root["nope"]["deeper"].Int32(), "root: no member 'nope' in Sampler"},
        {root["name"].Int32(), "root.name: is not a Int32"},
        {root["note"]["x"].Int32(), "root.note: is null"},
        {root["ratio"].Int32(), "root.ratio: is not a Int32"},
    };
    for (const Row& r : rows) {
        ASSERT_FALSE(r.got.Ok()) << r.message;
        EXPECT_NE(r.got.Error().message.find(r.message), std::string::npos) << r.got.Error().message;
    }
    // Asking for the wrong collection kind, or for an enum where a string is stored, has to give
    // an error too.
    EXPECT_FALSE(root["cups"].DictionaryEntries().Ok());
    EXPECT_FALSE(root["stock"].ListItems().Ok());
    EXPECT_FALSE(root["name"].Enum().Ok());
}

// A minimal valid file: header, a class "C" of library 2 with one Int32 member, message end.
std::vector<uint8_t> Minimal() {
    Graph g;
    g.SetRoot(g.Class(DotNetType::Class("C")).Int32("n", 5));
    return Writer::Write(g);
}

std::vector<uint8_t> Patch(std::vector<uint8_t> b, size_t at, std::vector<uint8_t> bytes) {
    // Overwrites in place and keeps the size, so later offsets stay valid; at() throws if a patch
    // would run past the end.
    for (size_t i = 0; i < bytes.size(); ++i) b.at(at + i) = bytes[i];
    return b;
}

std::vector<uint8_t> Header(int32_t root = 1) {
    // One record byte and four little-endian 32-bit numbers make 17 bytes, which is why appended
    // records start at offset 17. The root id is at offset 1 and the major version at offset 9.
    std::vector<uint8_t> b = {0};
    for (int32_t v : {root, -1, 1, 0})
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return b;
}

std::vector<uint8_t> Cat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(NrbfReader, RejectsDamagedFilesWithTheOffset) {
    const std::vector<uint8_t> ok = Minimal();
    // Each patched row relies on this file being valid, so that its error comes from the patch
    // alone.
    ASSERT_TRUE(Reader::Read(ok).Ok());
    // Layout of Minimal(): header 0-16, library 17.., class record at `cls`.
    size_t cls = 17 + 1 + 4 + 1 + std::string(GameAssembly).size();
    struct Row {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
        // Where the error must point, counted from the first byte of the file.
        size_t offset;
    };
    // The offset names the field or record at fault. In "duplicate id" the first string record
    // fills bytes 17 to 22, so the second one is reported at 23. In "null run past the array" the
    // array header takes 9 bytes, so the run of 3 nulls for 2 cells is at 26. In "forged rank-2
    // lengths" 65535 * 65535 cells exceed the 32-bit range, reported at the second length, offset
    // 31.
    std::vector<Row> rows = {
        {"empty", {}, "empty file", 0},
        {"no header", {5, 0, 0}, "no serialization header", 0},
        {"cut in the header", {0, 1, 0}, "needs 4 bytes", 1},
        {"other version", Patch(ok, 9, {2}), "format version 2.0", 17},
        {"no message end", std::vector<uint8_t>(ok.begin(), ok.end() - 1), "ends before its MessageEnd", ok.size() - 1},
        {"unknown record", Cat(Header(), {0x63}), "unknown record type 99", 17},
        {"reference at top level", Cat(Header(), {9, 1, 0, 0, 0}), "unexpected MemberReference", 17},
        {"string longer than the file", Cat(Header(), {6, 1, 0, 0, 0, 0x7F, 'a'}), "string of 127 bytes", 22},
        {"7-bit length past 31 bits", Cat(Header(), {6, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),
         "does not fit 31 bits", 22},
        {"object id 0", Cat(Header(0), {6, 0, 0, 0, 0, 0, 11}), "object id 0", 17},
        {"duplicate id", Cat(Header(), {6, 1, 0, 0, 0, 0, 6, 1, 0, 0, 0, 0, 11}), "object id 1 used twice", 23},
        {"missing root", Cat(Header(7), {6, 1, 0, 0, 0, 0, 11}), "root object 7 is missing", 1},
        {"unknown metadata", Cat(Header(), {1, 1, 0, 0, 0, 9, 0, 0, 0, 11}), "unknown metadata 9", 22},
        {"unknown library", Patch(ok, cls + 1 + 4 + 2 + 4 + 2 + 1 + 1, {9}), "unknown library id 9", cls + 15},
        {"huge member count", Patch(ok, cls + 1 + 4 + 2, {0xFF, 0xFF, 0xFF, 0x7F}), "member count", cls + 7},
        {"unknown binary type", Patch(ok, cls + 1 + 4 + 2 + 4 + 2, {9}), "unknown binary type 9", cls + 13},
        {"unresolved reference", Cat(Header(), {16, 1, 0, 0, 0, 1, 0, 0, 0, 9, 5, 0, 0, 0, 11}),
         "reference to missing object 5", 26},
        {"forged primitive array length", Cat(Header(), {15, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 8, 11}),
         "array cells", 17},
        {"forged rank-2 lengths", Cat(Header(), {7, 1, 0, 0, 0, 2, 2, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0, 8}),
         "array too large", 31},
        {"negative array length", Cat(Header(), {16, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 11}), "array length -1", 22},
        {"null run past the array", Cat(Header(), {16, 1, 0, 0, 0, 2, 0, 0, 0, 13, 3, 11}), "3 nulls overrun", 26},
        {"zero null run", Cat(Header(), {16, 1, 0, 0, 0, 2, 0, 0, 0, 13, 0, 11}), "a run of 0 nulls", 26},
        {"null run outside an array", Patch(ok, ok.size() - 1, {13}), "unexpected ObjectNullMultiple256", ok.size() - 1},
        {"bad rank", Cat(Header(), {7, 1, 0, 0, 0, 0, 0, 0, 0, 0, 11}), "array rank 0", 23},
        {"bad primitive code", Cat(Header(), {15, 1, 0, 0, 0, 1, 0, 0, 0, 4, 11}), "unknown primitive type 4", 26},
    };
    for (const Row& r : rows) {
        auto g = Reader::Read(r.bytes);
        // Stops at the first row that reads without error, because there is no Error() to inspect
        // then.
        ASSERT_FALSE(g.Ok()) << r.what;
        EXPECT_NE(g.Error().message.find(r.message), std::string::npos) << r.what << ": " << g.Error().What();
        EXPECT_EQ(g.Error().offset, r.offset) << r.what << ": " << g.Error().What();
    }
}

TEST(NrbfReader, LimitsNestingDepth) {
    // A chain of inline value types, each holding the next, deeper than the limit.
    Graph g;
    DotNetType box = DotNetType::Class("Box", GameAssembly, {}, true);
    Ref inner = g.Class(box).Int32("n", 1);
    // Wraps the first box ten times, which makes 11 nested boxes under "Top". The default limits
    // accept that; a maxDepth of 5 does not.
    for (int i = 0; i < 10; ++i) inner = g.Class(box).Member("inner", DotNetType::Object().Declared(), inner);
    g.SetRoot(g.Class(DotNetType::Class("Top")).Member("box", DotNetType::Object().Declared(), inner));
    std::vector<uint8_t> bytes = Writer::Write(g);
    EXPECT_TRUE(Reader::Read(bytes).Ok());
    ReadLimits shallow;
    shallow.maxDepth = 5;
    auto r = Reader::Read(bytes, shallow);
    ASSERT_FALSE(r.Ok());
    EXPECT_NE(r.Error().message.find("nested deeper than 5"), std::string::npos) << r.Error().What();
}

TEST(NrbfReader, SelfContainingValueTypeIsRejectedWhenWrittenBack) {
    // Inline object -3 whose member refers to itself: readable, but .NET could never have written it.
    std::vector<uint8_t> b = Header();
    std::vector<uint8_t> body = {16, 1, 0, 0, 0, 1, 0, 0, 0,       // object[1]
                                 4,  0xFD, 0xFF, 0xFF, 0xFF, 1, 'V', 1, 0, 0, 0, 1, 'x', 2,  // system class V { object x }
                                 9,  0xFD, 0xFF, 0xFF, 0xFF, 11};  // x = reference to -3
    // Reading succeeds because the reference does lead to an object that exists in the file.
    auto g = Reader::Read(Cat(b, body));
    ASSERT_TRUE(g.Ok()) << g.Error().What();
    // The same exception type that the mutation test accepts when it writes a damaged graph back.
    EXPECT_THROW(Writer::Write(*g), std::invalid_argument);
}

}  // namespace
