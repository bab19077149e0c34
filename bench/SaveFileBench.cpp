// Writing and reading each of the eight save files with the game's codec, on records filled as a
// well-played game fills them, against .NET's BinaryFormatter (Mono) writing and reading the same files.
// The Mono peer times itself once at start; the table after the run gives ours / .NET's per record.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <fcntl.h>
#include <unistd.h>

#include "base/Singleton.h"
#include "content/CafeDataMng.h"
#include "content/EmployeeMng.h"
#include "content/FacilityMng.h"
#include "content/MaterialMng.h"
#include "content/MenuMng.h"
#include "content/UpgradeMng.h"
#include "core/EmployeeData.h"
#include "core/FriendMng.h"
#include "core/Inventory.h"
#include "core/ItemMng.h"
#include "core/MyFrd.h"
#include "core/ParttimeData.h"
#include "core/SaveFileCodec.h"
#include "core/SaveLoadMng.h"
#include "core/SettingInfo.h"
#include "core/StarMng.h"
#include "core/Store.h"
#include "core/TimeInfo.h"
#include "core/TraceInfo.h"
#include "engine/DataFolder.h"

namespace {

using namespace game;
using engine::DateTime;

// Runs `Init` on each call before handing out the singleton, so a builder need not care which
// other builder ran first. `EmployeeMng` comes through here twice, for `FullStore` and for
// `Barista`.
template <class M>
M& Catalogue() {
    auto& m = Singleton<M>::Instance();
    m.Init();
    return m;
}

// Holds every catalogue entry at a fixed count: 3 of each item, 25 of each material, 2 of each
// menu. Materials and menus come grouped by cafe; the nested loops flatten the groups and key by
// the entry's type alone.
Inventory FullInventory() {
    Inventory inv;
    for (const auto& meta : Catalogue<ItemMng>().Value()) inv.items.Set(meta->type, ItemInfo{meta, 3});
    for (const auto& [cafe, shelf] : Catalogue<MaterialMng>().Value())
        for (const auto& meta : shelf) inv.materials.Set(meta->type, MaterialInfo{meta, 25});
    for (const auto& [cafe, card] : Catalogue<MenuMng>().Value())
        for (const auto& meta : card) inv.basket.Set(meta->type, MenuInfo{meta, 2});
    inv.ticket = 12;
    inv.berry = 48210;
    return inv;
}

Store FullStore() {
    Store s;
    for (const auto& cafe : Catalogue<CafeDataMng>().Value()) s.cafes.Set(cafe->type, cafe);
    // The key joins type and floor, so that one type of facility on two floors gives two entries.
    for (const auto& f : Catalogue<FacilityMng>().Value()) s.facilites.Set(FacilityKey(f->type, f->floor), f);
    for (const auto& e : Catalogue<EmployeeMng>().Value()) s.employees.Set(e->type, e);
    s.currectCafeType = CafeType::Cafe1;
    s.star.StarSet(StarMng::Template(StarType::Star3));
    return s;
}

MyFrd FullRoster() {
    MyFrd r;
    for (const auto& f : Catalogue<FriendMng>().Value()) r.frds.Set(f->type, f);
    return r;
}

// Fills two of the jobs and leaves the other fields at their defaults. The dates here and in the
// builders below are constants, so the records do not depend on the day of the run.
ParttimeData BusyParttime() {
    ParttimeData p;
    p.babysitterTime = DateTime::FromParts(2026, 12, 23, 10, 0, 0);
    p.salonTime = DateTime::FromParts(2026, 12, 23, 9, 30, 0);
    p.babysitterFrd = FriendType::Cat2;
    p.salonFrd = FriendType::Rabbit;
    return p;
}

EmployeeData Barista() {
    EmployeeData e;
    e.lastBarista = Catalogue<EmployeeMng>().GetEmployeeInfo(EmployeeType::C);
    e.cafeCloseTime = DateTime::FromParts(2026, 12, 22, 21, 30, 0);
    return e;
}

TimeInfo Clock() {
    TimeInfo t;
    t.ticketTime = DateTime::FromParts(2026, 12, 23, 9, 50, 0);
    t.matDisStartTime = DateTime::FromParts(2026, 12, 23, 14, 0, 0);
    t.matDisTimeInterval = engine::TimeSpan::FromHours(2);
    t.matDisPercent = 0.3f;
    // Every third flag is true: of the eighteen, those at 0, 3, 6, 9, 12 and 15, six in all.
    for (int i = 0; i < 18; ++i) t.matShopDis.push_back(i % 3 == 0);
    t.findCost = 150;
    return t;
}

SettingInfo Settings() {
    SettingInfo s;
    s.isTutorial = false;
    s.villaTuto = s.cafeTuto = s.shopTuto = true;
    s.language = 1;
    s.userId = "a1B2c3D4e5F6g7H8i9J0";
    return s;
}

TraceInfo Trace() {
    TraceInfo t;
    t.tuto1F = t.cafeF = t.treeF = true;
    t.cafeBerry = 85;
    return t;
}

// Hides the record's type behind two functions, so that one pair of benchmarks serves all eight
// files. `decode` tells whether a record came out of the bytes, not whether it equals the one
// encoded.
struct Record {
    std::string name;
    std::function<std::vector<uint8_t>()> encode;
    std::function<bool(const std::vector<uint8_t>&)> decode;
};

// Pairs a filled record with the codec's matching decoder, passed as a pointer to member function.
// The record sits behind a shared pointer because `std::function` copies its closure: copying a
// `Record`, as the initializer list in `Records` does, then shares the data instead of duplicating
// it.
template <class R, class Decode>
Record Make(std::string name, R record, Decode decode) {
    auto held = std::make_shared<R>(std::move(record));
    return {std::move(name), [held] { return SaveFileCodec().Encode(*held); },
            [decode](const std::vector<uint8_t>& b) { return (SaveFileCodec().*decode)(b).record.has_value(); }};
}

// Built at the first call and unchanged afterwards. `main` hands out pointers to the elements, so
// they must stay in place until the benchmarks have run. The names also serve as benchmark names,
// as file names for the Mono peer and as keys of `Net`, so they must differ from one another.
const std::vector<Record>& Records() {
    static const std::vector<Record> records = [] {
        // Called for `Init` alone, ahead of the builders: `FullStore` takes its star from
        // `StarMng::Template` without going through `Catalogue`.
        Catalogue<UpgradeMng>();
        Catalogue<StarMng>();
        return std::vector<Record>{
            Make("inventory", FullInventory(), &SaveFileCodec::DecodeInventory),
            Make("store", FullStore(), &SaveFileCodec::DecodeStore),
            Make("parttime", BusyParttime(), &SaveFileCodec::DecodeParttimeData),
            Make("employee", Barista(), &SaveFileCodec::DecodeEmployeeData),
            Make("time", Clock(), &SaveFileCodec::DecodeTimeInfo),
            Make("setting", Settings(), &SaveFileCodec::DecodeSetting),
            Make("myfrd", FullRoster(), &SaveFileCodec::DecodeMyFrd),
            Make("trace", Trace(), &SaveFileCodec::DecodeTraceInfo)};
    }();
    return records;
}

// Times in nanoseconds, as the `net_ns` counter and the final table show them.
struct NetTimes {
    double write = 0, read = 0;
};
// Filled by `TimeDotNet` and keyed by record name. A record without an entry gets no `net_ns`
// counter and no row in the table.
std::map<std::string, NetTimes>& Net() {
    static std::map<std::string, NetTimes> net;
    return net;
}

// Has the Mono peer time BinaryFormatter on the same files; empty when Mono is not there.
void TimeDotNet() {
#if defined(BERRY_MONO) && defined(BERRY_NRBF_PEER)
    // The process id keeps two runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("berry-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (const Record& r : Records()) {
        const auto path = dir / (r.name + ".save");
        const std::vector<uint8_t> bytes = r.encode();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the peer opens the file.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<std::streamsize>(bytes.size()));
        // `popen` hands this line to a shell; the single quotes keep a path with spaces in one
        // piece.
        const std::string cmd = std::string("'") + BERRY_MONO + "' '" + BERRY_NRBF_PEER + "' bench '" + path.string() +
                                "' 3000";
        if (FILE* p = popen(cmd.c_str(), "r")) {
            NetTimes t;
            // The peer must print two numbers, the write time first. With anything less the record
            // is left out rather than kept half filled.
            if (std::fscanf(p, "%lf %lf", &t.write, &t.read) == 2) Net()[r.name] = t;
            pclose(p);
        }
    }
    std::filesystem::remove_all(dir);
#endif
}

// Times encoding alone; the size is taken from the last result and is shown beside the time.
void Encode(benchmark::State& state, const Record* r) {
    size_t bytes = 0;
    for (auto _ : state) {
        auto b = r->encode();
        bytes = b.size();
        benchmark::DoNotOptimize(b);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    if (auto it = Net().find(r->name); it != Net().end()) state.counters["net_ns"] = it->second.write;
}

// The bytes are encoded once before the loop, so only decoding is timed.
void Decode(benchmark::State& state, const Record* r) {
    const std::vector<uint8_t> bytes = r->encode();
    for (auto _ : state) benchmark::DoNotOptimize(r->decode(bytes));
    if (auto it = Net().find(r->name); it != Net().end()) state.counters["net_ns"] = it->second.read;
}

// A whole save of the inventory as the game makes it (encode, atomic write with its two fsyncs), each time
// with one berry more so that no save is skipped as unchanged; against the least a save can do with the
// same bytes: write a temporary file, fsync it, rename it over the file and fsync the folder. The two take
// turns in one loop, so that the disk's load, shared with the rest of the machine, weighs on both alike.
struct SaveTimes {
    // Mean nanoseconds per save. Both stay zero until the benchmark has run, which `main` takes as
    // nothing to print.
    double full = 0, bare = 0;
};
SaveTimes& Saves() {
    static SaveTimes times;
    return times;
}

// The library's own time for this benchmark covers both saves and the encoding between them, so
// the two costs are clocked by hand and given as counters.
void FullSaveAgainstBareWrite(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Inventory inv = FullInventory();
    const std::string file = SaveLoadMng::PathOf("/bare_inventory.save");
    // The temporary file lies beside its target, since `rename` replaces a file in one step only
    // within one file system.
    const std::string temp = file + ".tmp";
    const std::string folder = engine::DataFolder::Path().string();
    double full = 0, bare = 0;
    for (auto _ : state) {
        ++inv.berry;
        const auto t0 = Clock::now();
        if (!SaveLoadMng::SaveInventory(&inv)) state.SkipWithError("the save failed");
        const auto t1 = Clock::now();
        const std::vector<uint8_t> bytes = SaveFileCodec().Encode(inv);  // the same bytes, made outside the time
        const auto t2 = Clock::now();
        // The rename at the end of the last turn took the temporary name away, so each turn
        // creates a new file, as a real save would.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // The order matters: the data is synced before the rename, so the final name does not come
        // to point at contents still unwritten. The chain stops at the first failure, and a short
        // write counts as one.
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), file.c_str()) != 0)
            state.SkipWithError("the bare write failed");
        // Syncing the folder makes the rename itself last; syncing the file covers its contents,
        // not its name.
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(dir);
        ::close(dir);
        const auto t3 = Clock::now();
        full += std::chrono::duration<double, std::nano>(t1 - t0).count();
        bare += std::chrono::duration<double, std::nano>(t3 - t2).count();
    }
    const auto n = static_cast<double>(state.iterations());
    // The library may call this function several times with growing iteration counts; each call
    // overwrites the means, so the last and longest one stands.
    Saves() = {full / n, bare / n};
    state.counters["full_ns"] = full / n;
    state.counters["bare_ns"] = bare / n;
}

// Keeps each run's time per iteration for the table of ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Prints as usual, then keeps the plain runs, leaving out aggregates such as mean or median.
    // Times arrive in the run's own unit and are stored in nanoseconds: 1.5 microseconds become
    // 1500.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                ours[run.benchmark_name()] = run.GetAdjustedRealTime() * NsPer(run.time_unit);
    }
    // Keyed by full benchmark name, such as "Write/store"; `main` builds the same names to look
    // the times up.
    std::map<std::string, double> ours;

private:
    static double NsPer(benchmark::TimeUnit u) {
        switch (u) {
        case benchmark::kNanosecond: return 1;
        case benchmark::kMicrosecond: return 1e3;
        case benchmark::kMillisecond: return 1e6;
        case benchmark::kSecond: return 1e9;
        }
        return 1;
    }
};

}  // namespace

// The peer is timed before the benchmarks run, because `Encode` and `Decode` read its figures from
// `Net` for their counters.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TimeDotNet();
    for (const Record& r : Records()) {
        benchmark::RegisterBenchmark(("Write/" + r.name).c_str(), Encode, &r);
        benchmark::RegisterBenchmark(("Read/" + r.name).c_str(), Decode, &r);
    }
    // The two saves run in a folder of their own, side by side.
    const auto saves = std::filesystem::temp_directory_path() / ("berry-bench-saves-" + std::to_string(getpid()));
    std::filesystem::create_directories(saves);
    // Must come before the run, since the save benchmark takes its paths from the data folder.
    engine::DataFolder::SetPath(saves);
    benchmark::RegisterBenchmark("Save/inventory/full-and-bare", FullSaveAgainstBareWrite)->MinTime(1.0);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::filesystem::remove_all(saves);
    // Both means are zero when a filter on the command line left the save benchmark out; the test
    // then also avoids dividing by zero.
    if (const double full = Saves().full, bare = Saves().bare; full > 0 && bare > 0)
        std::printf("\nfull save of the inventory %.0f ns, bare write and rename of its bytes %.0f ns: %.2f times\n",
                    full, bare, full / bare);
    if (Net().empty()) {
        std::printf("\nMono's BinaryFormatter was not timed (mono or the peer missing).\n");
    } else {
        std::printf("\n%-10s %12s %12s %7s %12s %12s %7s\n", "record", "write ns", ".NET ns", "ratio", "read ns",
                    ".NET ns", "ratio");
        for (const Record& r : Records()) {
            const auto net = Net().find(r.name);
            // Indexing the map gives zero for a benchmark that did not run, and the next line
            // skips such a record.
            const double w = reporter.ours["Write/" + r.name], rd = reporter.ours["Read/" + r.name];
            if (net == Net().end() || w == 0 || rd == 0) continue;
            // Each ratio is ours divided by .NET's: 500 ns against 2000 ns prints 0.250.
            std::printf("%-10s %12.0f %12.0f %7.3f %12.0f %12.0f %7.3f\n", r.name.c_str(), w, net->second.write,
                        w / net->second.write, rd, net->second.read, rd / net->second.read);
        }
        std::printf("(ratio = ours / .NET's; below 1 is faster than Mono's BinaryFormatter)\n");
    }
    benchmark::Shutdown();
    return 0;
}
