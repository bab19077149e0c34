// Scene and template files as a hostile or unlucky author writes them, loaded through the real loader:
// each is a clear logged error naming the file (and the line, where there is one), never a crash or a
// hang, and what can be built still is.

#include "engine/SceneLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives an empty string when n is zero or less.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// A scene with one good root, "Good", beside whatever the row adds.
std::string SceneWith(const std::string& object) {
    return "{\"objects\": [\n{\"name\": \"Good\"},\n" + object + "\n]}";
}

struct HostileCase {
    std::string name;
    // Each case needs "scene/hostile.json", the scene the test loads. Only the scene and prefab
    // folders are created, so a file under another folder would not be written.
    std::map<std::string, std::string> files;  // path under the assets folder -> contents
    std::vector<std::string> expected;         // each is in some logged line
    // False where the scene file itself cannot be used, so that none of its objects are built.
    bool goodRootBuilt = true;                 // the scene's "Good" root is there
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes. It must stay in the namespace of HostileCase.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileAssetTest : public ::testing::TestWithParam<HostileCase> {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's real name over the six X characters, so it needs a string it
        // can change. Each test gets a new folder.
        std::string pattern = (fs::temp_directory_path() / "berry-assets-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "scene");
        fs::create_directories(root / "prefab");
        Resources::SetRoot(root);
        // The cases write different text to the same scene path, so nothing cached from the case
        // before may be left.
        SceneLoader::ClearCache();
    }
    void TearDown() override {
        SceneLoader::ClearCache();
        // With an error code, a folder that cannot be removed does not throw out of the clean-up.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
};

TEST_P(HostileAssetTest, IsALoggedErrorAndTheRestLoads) {
    const HostileCase& c = GetParam();
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // load. Binary mode keeps the bytes exactly as the case gives them.
    for (const auto& [path, text] : c.files) std::ofstream(root / path, std::ios::binary) << text;
    World world;
    // The capture has to exist before the load, or the lines under test would be missed.
    LogCapture log;
    const bool loaded = world.LoadSceneNow("hostile");
    for (const std::string& e : c.expected) EXPECT_TRUE(log.Contains(e)) << "expected a line with \"" << e << "\"";
    EXPECT_FALSE(log.Lines().empty());
    // One fault is a few lines, not one per object it touches.
    EXPECT_LE(log.Lines().size(), 10u);
    // When the load fails, the world is not searched and the result is false, which is what cases
    // without the good root expect.
    EXPECT_EQ(loaded && world.FindPath("Good") != nullptr, c.goodRootBuilt);
    // The captured lines are added only to a test that has already failed, and at most 20 of them.
    if (HasFailure())
        for (size_t i = 0; i < log.Lines().size() && i < 20; ++i) ADD_FAILURE() << "logged: " << log.Lines()[i];
}

// The last use stands apart because JSON allows no comma after the final element. Each copy holds
// eight more, so the tree has 37449 objects down to the fifth level of copies and 262144 more on
// the sixth. A limit on depth alone would not keep that small, hence the limit of 50000 objects.
const std::string kSelfEightTimes = "{\"name\": \"Loop\", \"children\": [" +
                                    Repeat("{\"prefab\": \"prefab/loop8\"},", 7) + "{\"prefab\": \"prefab/loop8\"}]}";

// A case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores. A fault in the syntax of the scene costs the whole scene, but the same
// fault in a template costs only the object that uses it: compare 1e400 in the two places. 1e300
// parses as a double but does not fit a float, so it is a field error. 100 nested objects make
// about 200 JSON levels, under the limit of 512 but over that of 64 objects; 50000 break the
// first.
INSTANTIATE_TEST_SUITE_P(
    EveryCase, HostileAssetTest,
    ::testing::Values(
        HostileCase{"WrongTypedField",
                    {{"scene/hostile.json", SceneWith("{\"name\": \"T\", \"components\": [{\"type\": \"Text\",\n \"fontSize\": \"0\"}]}")}},
                    {"scene/hostile.json:4: 'T' Text.fontSize: expected a number"}},
        HostileCase{"WrongTypedPath",
                    {{"scene/hostile.json", SceneWith("{\"name\": \"B\", \"components\": [{\"type\": \"ScrollArea\",\n \"content\": 7}]}")}},
                    {"scene/hostile.json:4: 'B' ScrollArea.content: expected an object path"}},
        HostileCase{"NumberBeyondADouble",
                    {{"scene/hostile.json", SceneWith("{\"name\": \"N\",\n \"pos\": [1e400, 0]}")}},
                    {"scene/hostile.json:4: number overflow parsing '1e400'"},
                    false},
        HostileCase{"NumberBeyondADoubleInATemplate",
                    {{"scene/hostile.json", SceneWith("{\"prefab\": \"prefab/big\"}")},
                     {"prefab/big.json", "{\"name\": \"Big\",\n\"rot\": -1e400}"}},
                    {"prefab/big.json:2: ", "number overflow parsing '-1e400'"}},
        HostileCase{"NumberBeyondAFloat",
                    {{"scene/hostile.json",
                      SceneWith("{\"name\": \"F\",\n \"size\": [1e300, 1],\n \"components\": [{\"type\": \"Text\", \"fontSize\": 1e39}]}")}},
                    {"scene/hostile.json:4: 'F' field 'size': expected [x, y]", "'F' Text.fontSize: the number is out of range"}},
        HostileCase{"NestedFiftyThousandDeep",
                    {{"scene/hostile.json", "{\"objects\": [" + Repeat("{\"children\": [", 50000) + Repeat("]}", 50000) + "]}"}},
                    {"scene/hostile.json:1: lists and objects nest deeper than 512 levels"},
                    false},
        HostileCase{"ObjectsNestedDeeperThanTheTree",
                    {{"scene/hostile.json", SceneWith(Repeat("{\"children\": [", 100) + Repeat("]}", 100))}},
                    {"objects nest deeper than 64"}},
        HostileCase{"ATemplateThatUsesItselfEightTimes",
                    {{"scene/hostile.json", SceneWith("{\"prefab\": \"prefab/loop8\"}")}, {"prefab/loop8.json", kSelfEightTimes}},
                    {"prefab/loop8.json:1: more than 50000 objects with the templates expanded"}},
        HostileCase{"Truncated", {{"scene/hostile.json", SceneWith("{\"name\": \"Cut\", \"pos\": [1, ")}},
                    {"scene/hostile.json:4:", "syntax error"}, false},
        HostileCase{"Empty", {{"scene/hostile.json", ""}}, {"scene/hostile.json:1:1: syntax error"}, false},
        HostileCase{"RootIsANumber", {{"scene/hostile.json", "42"}}, {"scene/hostile.json:0: \"objects\" must be a list"}, false},
        HostileCase{"ObjectsIsNotAList", {{"scene/hostile.json", "{\"objects\": {\"name\": \"Good\"}}"}},
                    {"scene/hostile.json:1: \"objects\" must be a list"}, false},
        HostileCase{"TemplateIsAList",
                    {{"scene/hostile.json", SceneWith("{\"prefab\": \"prefab/list\"}")}, {"prefab/list.json", "[{\"name\": \"A\"}]"}},
                    {"scene/hostile.json:3: template 'prefab/list' is not one object"}},
        HostileCase{"UnknownComponent",
                    {{"scene/hostile.json", SceneWith("{\"name\": \"U\",\n \"components\": [{\"type\": \"Teleporter\"}]}")}},
                    {"scene/hostile.json:4: 'U': unknown component type 'Teleporter'"}},
        HostileCase{"MissingTemplate", {{"scene/hostile.json", SceneWith("{\"prefab\": \"prefab/nowhere\"}")}},
                    {"missing template 'prefab/nowhere'"}},
        HostileCase{"NotUtf8Text",
                    {{"scene/hostile.json", SceneWith("{\"name\": \"\xff\xfe\"}")}},
                    {"scene/hostile.json:3:", "syntax error"}, false}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

// Special files and sizes at a scene's path: refused at once, never read without end or waited on.
class HostileAssetFileTest : public HostileAssetTest {};

// TEST_F supplies no parameter, so GetParam must not be called here or in the shared SetUp and
// TearDown. Opening a fifo to read waits for a writer, and /dev/zero has no end, so a loader that
// simply opened and read the path would hang the test. Those two and the folder are reported as
// missing scenes, while the huge file gets a message about its size.
TEST_F(HostileAssetFileTest, ASpecialOrHugeFileIsRefusedAtOnce) {
    struct Row {
        const char* scene;
        // A plain function pointer is enough because the lambdas capture nothing and get the path
        // as an argument.
        void (*make)(const fs::path&);
        const char* expected;
    };
    // A missing picture or scene is reported once per path, so each row has its own.
    const Row rows[] = {
        {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "missing scene 'scene/fifo'"},
        {"zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "missing scene 'scene/zero'"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "missing scene 'scene/folder'"},
        {"huge",
         [](const fs::path& p) {
             // The stream is closed before the file is resized, so the brace is already written
             // and the rest reads as zero bytes.
             std::ofstream(p) << "{";
             // 17 MiB is 17825792 bytes, just over the limit of 16777216.
             fs::resize_file(p, 17u * 1024 * 1024);  // sparse: no time spent writing it
         },
         "huge.json: larger than 16777216 bytes"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scene);
        // The file must exist before the load, at the path the loader derives from the scene's
        // name.
        r.make(root / "scene" / (std::string(r.scene) + ".json"));
        World world;
        LogCapture log;
        EXPECT_FALSE(world.LoadSceneNow(r.scene));
        EXPECT_TRUE(log.Contains(r.expected)) << (log.Lines().empty() ? "nothing logged" : log.Lines().front());
    }
}

}  // namespace
