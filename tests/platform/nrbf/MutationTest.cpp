/*
 * Damages valid NRBF files at random and checks that the reader either reports a usable error or
 * returns a graph that can be walked. Each peer graph supplies two seeds, the checked-in fixture
 * and the writer's own output. A graph that survives the damage goes through Visit, then through
 * the writer and the reader once more. The generator starts from a fixed number, so a failing
 * round comes back on the next run.
 */
#include "PeerGraphs.h"
#include "PeerProcess.h"

#include "platform/nrbf/Node.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

#include <gtest/gtest.h>

#include <random>

using namespace nrbf;

namespace {

// Walks every member and cell reachable from the root once, calling each accessor.
size_t Visit(const Graph& g) {
    size_t seen = 0;
    std::vector<bool> done(g.Size());
    // An explicit stack instead of recursion, so a long chain of objects does not deepen the call
    // stack.
    std::vector<Node> todo = {g.RootNode()};
    while (!todo.empty()) {
        Node n = todo.back();
        todo.pop_back();
        (void)n.Int32(), (void)n.String(), (void)n.Enum(), (void)n.ListItems(), (void)n.DictionaryEntries();
        const Object* o = n.Target();
        if (!o) continue;
        // Target() points into the graph's own storage, so the distance from object 0 is the index
        // into `done`. Skipping marked objects is what ends the walk on a cycle.
        auto index = static_cast<size_t>(o - &g.At(Ref{0}));
        if (index >= done.size() || done[index]) continue;
        done[index] = true;
        ++seen;
        if (auto names = n.MemberNames(); names.Ok())
            for (const std::string& m : *names) todo.push_back(n[m]);
        if (auto items = n.Items(); items.Ok())
            for (const Node& c : *items) todo.push_back(c);
    }
    return seen;
}

TEST(NrbfMutation, DamagedValidFilesNeverCrashTheReader) {
    std::vector<std::vector<uint8_t>> seeds;
    for (const std::string& name : peer::GraphNames()) {
        seeds.push_back(peer::ReadFile(std::string(BERRY_TEST_DATA) + "/nrbf/" + name + ".bin"));
        seeds.push_back(Writer::Write(peer::Build(name)));
    }
    std::mt19937 rng(20261223);
    int failures = 0, successes = 0;
    for (int round = 0; round < 6000; ++round) {
        std::vector<uint8_t> b = seeds[rng() % seeds.size()];
        // The edits take `rng() % b.size()`, which needs at least one byte, and ReadFile returns
        // none for a missing fixture.
        ASSERT_FALSE(b.empty());
        int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            size_t at = rng() % b.size();
            switch (rng() % 5) {
            case 0: b[at] = static_cast<uint8_t>(rng()); break;
            case 1: b[at] ^= static_cast<uint8_t>(1u << (rng() % 8)); break;
            // Keeps bytes 0 to `at`, so at least one byte stays and the next edit can still pick a
            // position.
            case 2: b.resize(at + 1); break;
            case 3: b.insert(b.begin() + static_cast<long>(at), static_cast<uint8_t>(rng())); break;
            case 4: b[at] = std::array<uint8_t, 6>{0, 0x7F, 0x80, 0xFF, 0xFE, 0x01}[rng() % 6]; break;
            }
        }
        auto g = Reader::Read(b);
        if (!g.Ok()) {
            ++failures;
            // Equality is allowed because a truncated file can fail right at its end.
            EXPECT_LE(g.Error().offset, b.size()) << g.Error().What();
            EXPECT_FALSE(g.Error().message.empty());
            continue;
        }
        ++successes;
        Visit(*g);
        try {
            auto again = Reader::Read(Writer::Write(*g));
            EXPECT_TRUE(again.Ok()) << "round " << round << ": " << again.Error().What();
        } catch (const std::invalid_argument&) {
            // A read graph .NET could not have written (a primitive member holding an object, say).
        }
    }
    // Both outcomes happen, so the damage reaches past the header.
    EXPECT_GT(failures, 1000);
    EXPECT_GT(successes, 10);
}

}  // namespace
