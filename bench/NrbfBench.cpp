// Writing and reading a save-sized graph: an inventory-like record with dictionaries of entries that share
// catalogue objects, a list and a rank-2 array.
#include "platform/nrbf/GenericDictionary.h"
#include "platform/nrbf/GenericList.h"
#include "platform/nrbf/Node.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

#include <benchmark/benchmark.h>

using namespace nrbf;

namespace {

// Builds the graph both benchmarks use. Dictionary and flag list grow with `entries`, while the
// quest array stays at twelve records: 100 entries give 100 items, 100 flags and still 12 quests.
Graph Representative(int entries) {
    Graph g;
    DotNetType kind = DotNetType::Enum("ItemType"), info = DotNetType::Class("ItemInfo");
    DotNetType meta = DotNetType::Class("ItemMeta"), quest = DotNetType::Class("Quest");
    GenericDictionary::Entries items;
    for (int i = 0; i < entries; ++i) {
        // The number in the name makes each string different, and the Korean text takes several
        // UTF-8 bytes a letter.
        Ref m = g.Class(meta).Enum("type", kind, i).Int32("count", i * 3).String("name", "아이템 " + std::to_string(i));
        items.emplace_back(g.Enum(kind, i), g.Class(info).Member("meta", m).Int32("cnt", 10).Done());
    }
    // Twelve records fill the 3 by 4 array below; change the count and those dimensions together.
    std::vector<Value> quests;
    for (int i = 0; i < 12; ++i) quests.push_back(g.Class(quest).Int32("times", i).Int32("done", 0).Done());
    std::vector<Value> flags(static_cast<size_t>(entries), Value(true));
    g.SetRoot(g.Class(DotNetType::Class("Inventory"))
                  .Member("items", GenericDictionary::Make(g, kind, info, std::move(items)))
                  .Member("flags", GenericList::Make(g, DotNetType::Primitive(PrimitiveType::Boolean), std::move(flags)))
                  .Member("quest", g.Array2(quest, 3, 4, std::move(quests)))
                  .Int32("berry", 200));
    return g;
}

// The graph is built before the loop, so the time is that of `Writer::Write` alone.
void WriteGraph(benchmark::State& state) {
    Graph g = Representative(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Writer::Write(g));
}

// The bytes are written once before the loop, so building and writing the graph stay out of the
// time.
void ReadGraph(benchmark::State& state) {
    std::vector<uint8_t> bytes = Writer::Write(Representative(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto g = Reader::Read(bytes);
        benchmark::DoNotOptimize(g.Ok());
    }
    // Iterations times the size of one graph lets the library print bytes per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

}  // namespace

BENCHMARK(WriteGraph)->Arg(10)->Arg(100);
BENCHMARK(ReadGraph)->Arg(10)->Arg(100);
BENCHMARK_MAIN();
