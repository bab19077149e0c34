// The save files against .NET: Mono's BinaryFormatter reads every file we write as the twin record it builds
// itself, and we read every file it writes as our twin.
#include <gtest/gtest.h>

#include <functional>

#include "PeerProcess.h"
#include "core/SaveFileCodec.h"
#include "core/SaveFileJson.h"
#include "core/SaveSamples.h"

namespace game {
namespace {

using Json = SaveFileJson::Json;

// The name also tells the Mono program which record to build, so it must be one that program
// knows. The two functions build their data only when a test calls them.
struct Sample {
    std::string name;
    std::function<std::vector<uint8_t>()> ours;
    std::function<Json()> json;
};

template <class R>
Sample Row(std::string name, std::function<R()> build) {
    // Both functions hold their own copy of build, so they stay usable after this call ends. Each
    // use makes a new record.
    return {std::move(name), [build] { return SaveFileCodec().Encode(build()); },
            [build] { return SaveFileJson::ToJson(build()); }};
}

std::vector<Sample> Samples() {
    using S = test::SaveSamples;
    // The last two are default records, so empty and unset members are compared as well as filled
    // ones.
    return {Row<Inventory>("inventory", S::FilledInventory),
            Row<Store>("store", S::FilledStore),
            Row<ParttimeData>("parttime", S::FilledParttime),
            Row<EmployeeData>("employee", S::FilledEmployee),
            Row<TimeInfo>("time", S::FilledTime),
            Row<SettingInfo>("setting", S::FilledSetting),
            Row<MyFrd>("myfrd", S::FilledRoster),
            Row<TraceInfo>("trace", S::FilledTrace),
            Row<SettingInfo>("setting-new", [] { return SettingInfo{}; }),
            Row<MyFrd>("myfrd-empty", [] { return MyFrd{}; })};
}

std::string FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    // If one file is the beginning of the other, the count stops at the shorter size: 10 and 12
    // bytes give byte 10.
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i == a.size() && i == b.size()) return "identical";
    return "first difference at byte " + std::to_string(i) + " (sizes " + std::to_string(a.size()) + " and " +
           std::to_string(b.size()) + ")";
}

class SaveFileInterop : public ::testing::TestWithParam<Sample> {
protected:
    void SetUp() override {
        // A failure here keeps the test body from running, and a missing peer counts as an error,
        // not as a skipped test.
        if (!peer::Missing().empty()) FAIL() << peer::Missing();
    }
    std::vector<uint8_t> MonoBytes() {
        const std::string path = peer::TempPath(GetParam().name + ".mono.save");
        const peer::Output out = peer::Run({"write", GetParam().name, path});
        // Not an ASSERT, because those cannot be used in a function that returns a value.
        EXPECT_EQ(out.status, 0) << out.text;
        return peer::ReadFile(path);
    }
};

TEST_P(SaveFileInterop, MonoReadsOurFileAsTheRecordItBuilds) {
    const std::string path = peer::TempPath(GetParam().name + ".ours.save");
    peer::WriteFile(path, GetParam().ours());
    const peer::Output read = peer::Run({"dump", path});
    const peer::Output built = peer::Run({"show", GetParam().name});
    ASSERT_EQ(read.status, 0) << read.text;
    ASSERT_EQ(built.status, 0) << built.text;
    // Both texts are printed by the Mono program, so our own JSON code cannot hide a difference.
    EXPECT_EQ(read.text, built.text);
}

TEST_P(SaveFileInterop, WeReadMonosFileAsOurTwin) {
    Json read = SaveFileJson::Dump(MonoBytes());
    // Dump adds this member to name the kind of record; ToJson does not, so it has to go before
    // the comparison.
    read.erase("record");
    EXPECT_EQ(read.dump(2), GetParam().json().dump(2));
}

TEST_P(SaveFileInterop, OurFileIsWhatMonoWritesByteForByte) {
    EXPECT_EQ(FirstDifference(GetParam().ours(), MonoBytes()), "identical");
}

INSTANTIATE_TEST_SUITE_P(EverySaveFile, SaveFileInterop, ::testing::ValuesIn(Samples()),
                         [](const auto& info) {
                             // Test names allow no dash, so "setting-new" is shown as
                             // "setting_new". Only this copy changes; the peer still gets the name
                             // with the dash.
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

}  // namespace
}  // namespace game
