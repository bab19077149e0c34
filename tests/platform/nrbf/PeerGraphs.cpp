/*
 * Builds the named object graphs that the NRBF tests write, read back and compare with Mono's
 * files. Build picks a builder by name, and GraphNames lists the names that the tests loop over.
 * "sampler" puts many kinds of member under one root, while "cycle" is two objects that refer to
 * each other. Member order, values and the sharing of objects all end up in the file, so a change
 * here has to be matched by the peer and the checked-in fixtures.
 */
#include "PeerGraphs.h"

#include "platform/nrbf/GenericDictionary.h"
#include "platform/nrbf/GenericList.h"

#include <stdexcept>

using namespace nrbf;

namespace peer {
namespace {

const DotNetType Flavor = DotNetType::Enum("Flavor");
const DotNetType Shelf = DotNetType::Enum("Shelf");
const DotNetType Cup = DotNetType::Class("Cup");
const DotNetType Task = DotNetType::Class("Task");
const DotNetType Stamp = DotNetType::Class("Stamp");
const DotNetType Bool = DotNetType::Primitive(PrimitiveType::Boolean);
const DotNetType Int = DotNetType::Primitive(PrimitiveType::Int32);
// Has to stay below Flavor and Shelf: constants in one file are initialized from top to bottom,
// and this one uses both.
const DotNetType FlavorOnShelf = DotNetType::Class("Pair`2", GameAssembly, {Flavor, Shelf});

Graph Sampler() {
    Graph g;
    auto cup = [&](int flavor, int cnt, float price) {
        return g.Class(Cup).Enum("flavor", Flavor, flavor).Int32("cnt", cnt).Float("price", price).Done();
    };
    auto pair = [&](int left, int right) {
        return g.Class(FlavorOnShelf)
            .Enum("<Left>k__BackingField", Flavor, left)
            .Enum("<Right>k__BackingField", Shelf, right)
            .Done();
    };
    // Each call adds one object to the graph. Using the same Ref again, as "cups", "byShelf" and
    // "featured" do, makes a reference to that object rather than an equal copy.
    Ref berry = cup(3, 2, 1.5f), mint = cup(12, 10, 0.25f);
    std::vector<Value> tasks;
    // Fills the 2 by 3 array row by row, so cell (i, j) lands at i * 3 + j. Cell (1, 1) is index 4
    // and stays null; cell (1, 2) is index 5 and gets times = 5. ReaderTest checks both.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            tasks.push_back(i == 1 && j == 1 ? Value::Null()
                                             : Value(g.Class(Task).Enum("type", Shelf, j).Int32("times", i * 3 + j)
                                                         .Int32("done", i).Done()));
    Ref root = g.Class(DotNetType::Class("Sampler"))
        .Member("cups", GenericList::Make(g, Cup, {berry, mint}))
        .Member("flavors", GenericList::Make(g, Flavor, {g.Enum(Flavor, 12), g.Enum(Flavor, 0), g.Enum(Flavor, 3)}))
        .Member("flags", GenericList::Make(g, Bool, {true, false}))
        .Member("stock", GenericDictionary::Make(g, Flavor, Int, {{g.Enum(Flavor, 3), 7}, {g.Enum(Flavor, 12), -1}}))
        .Member("placed", GenericDictionary::Make(g, FlavorOnShelf, Bool, {{pair(3, 2), true}, {pair(0, 0), false}}))
        .Member("byShelf", GenericDictionary::Make(g, Shelf, Cup, {{g.Enum(Shelf, 1), berry}, {g.Enum(Shelf, 0), mint}}))
        .Member("unused", GenericDictionary::Make(g, Int, Int, {}))
        .Member("tasks", g.Array2(Task, 2, 3, std::move(tasks)))
        .String("name", "베리 카페")
        .String("note", std::nullopt)
        .String("blank", "")
        .DateTime("first", engine::DateTime::MinValue())
        .DateTime("local", engine::DateTime::FromParts(2026, 12, 23, 10, 0, 0, engine::DateTimeKind::Local))
        .DateTime("utc", engine::DateTime::FromParts(2001, 2, 3, 4, 5, 6, engine::DateTimeKind::Utc))
        .TimeSpan("wait", engine::TimeSpan::FromMinutes(-90.5))
        .Float("ratio", 0.1f)
        .Enum("favourite", Flavor, 12)
        .NullableEnum("maybe", Flavor, std::nullopt)
        .NullableEnum("surely", Flavor, 3)
        .Member("featured", mint)
        .Member("noCups", GenericList::Make(g, Cup, {}))
        .Member("version", g.Class(Stamp).Int32("MAJOR", 1).Int32("MINOR", 0).Int32("PATCH", 1));
    g.SetRoot(root);
    return g;
}

Graph Cycle() {
    Graph g;
    DotNetType link = DotNetType::Class("Link");
    // Both objects must exist before either gets its "next" member, since each one names the
    // other.
    ClassBuilder front = g.Class(link), back = g.Class(link);
    front.String("tag", "앞").Member("next", back);
    back.String("tag", "뒤").Member("next", front);
    g.SetRoot(front);
    return g;
}

}  // namespace

const std::vector<std::string>& GraphNames() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<std::string> names = {"sampler", "cycle"};
    return names;
}

Graph Build(const std::string& name) {
    if (name == "sampler") return Sampler();
    if (name == "cycle") return Cycle();
    // A name added to GraphNames needs its own case above, or the tests that loop over the names
    // end here.
    throw std::invalid_argument("no graph named " + name);
}

}  // namespace peer
