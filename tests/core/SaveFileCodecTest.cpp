/*
 * Checks that each save record survives the way to bytes and back, both in the binary graph format
 * and in its JSON form, and that damaged input is refused with a message saying where and why. The
 * round trip tests encode filled samples and compare the decoded record, including which objects
 * are shared. The fault tests take a good file, change one thing in its graph or JSON, turn it
 * back and compare the error. The graph faults are parameter tables run by one test body for each
 * record, while the JSON faults are rows of a single loop.
 */
#include "core/SaveFileCodec.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/SaveFileJson.h"
#include "core/SaveSamples.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

namespace game {
namespace {

using S = test::SaveSamples;
using nrbf::Graph;
using nrbf::Value;

// Every member of that name in objects of that class.
void ForMember(Graph& g, const std::string& cls, const std::string& member,
               const std::function<void(nrbf::Member&)>& fn) {
    // Walks the whole graph, so a change lands on each match and not just the first. The class
    // name must match exactly; if nothing matches, the function does nothing and the test then
    // fails for want of an error.
    for (uint32_t i = 0; i < g.Size(); ++i)
        if (nrbf::ClassRecord* c = g.At(nrbf::Ref{i}).AsClass(); c && c->typeName == cls)
            for (nrbf::Member& m : c->members)
                if (m.name == member) fn(m);
}

// The object graph of the record's file, to damage and write back.
template <class R>
Graph GraphOf(const R& record) {
    // Each call encodes and reads anew, so damage done in one test cannot reach another.
    return nrbf::Reader::Read(SaveFileCodec().Encode(record)).Take();
}

// Takes the match with the lowest index. It throws when there is none, so that a misspelt class
// name stops the test instead of leaving the graph undamaged.
nrbf::Ref FirstOf(const Graph& g, const std::string& cls) {
    for (uint32_t i = 0; i < g.Size(); ++i)
        if (const nrbf::ClassRecord* c = g.At(nrbf::Ref{i}).AsClass(); c && c->typeName == cls) return nrbf::Ref{i};
    throw std::logic_error("no " + cls);
}

TEST(SaveFileCodec, EveryRecordComesBackWithEveryMember) {
    const SaveFileCodec codec;
    auto same = [](const auto& a, const auto& b) {
        // Comparing text gives a readable difference on failure. The expected record is built by a
        // second call, so it is never the object that was encoded.
        EXPECT_EQ(SaveFileJson::ToJson(a).dump(), SaveFileJson::ToJson(b).dump());
    };
    same(*codec.DecodeInventory(codec.Encode(S::FilledInventory())).record, S::FilledInventory());
    same(*codec.DecodeStore(codec.Encode(S::FilledStore())).record, S::FilledStore());
    same(*codec.DecodeParttimeData(codec.Encode(S::FilledParttime())).record, S::FilledParttime());
    same(*codec.DecodeEmployeeData(codec.Encode(S::FilledEmployee())).record, S::FilledEmployee());
    same(*codec.DecodeTimeInfo(codec.Encode(S::FilledTime())).record, S::FilledTime());
    same(*codec.DecodeSetting(codec.Encode(S::FilledSetting())).record, S::FilledSetting());
    same(*codec.DecodeMyFrd(codec.Encode(S::FilledRoster())).record, S::FilledRoster());
    same(*codec.DecodeTraceInfo(codec.Encode(S::FilledTrace())).record, S::FilledTrace());
    // The JSON compares the things JSON shows; these are the members it shows as text.
    const TimeInfo time = *codec.DecodeTimeInfo(codec.Encode(S::FilledTime())).record;
    // The sample holds minus 1 h 30 min 30 s, which is -(3600 + 1800 + 30) = -5430 seconds, so the
    // sign is tested as well.
    EXPECT_EQ(time.matDisTimeInterval.ticks, -5430 * engine::TimeSpan::TicksPerSecond);
    EXPECT_EQ(time.matDisStartTime.ticks, 0);
    EXPECT_EQ(time.lastShopAdTime.kind, engine::DateTimeKind::Utc);
    EXPECT_EQ(time.ticketTime.kind, engine::DateTimeKind::Local);
    const MyFrd roster = *codec.DecodeMyFrd(codec.Encode(S::FilledRoster())).record;
    // Compares the friends by value, because decoding makes new objects and their pointers would
    // differ.
    EXPECT_EQ(*roster.Get(FriendType::Cat), *S::FilledRoster().Get(FriendType::Cat));
    // An empty quest cell has to come back empty, not as a quest with default values.
    EXPECT_FALSE(roster.Get(FriendType::Cat)->quest[0][2].has_value());
}

TEST(SaveFileCodec, AnObjectHeldTwiceIsWrittenOnceAndComesBackShared) {
    const SaveFileCodec codec;
    const Inventory inv = *codec.DecodeInventory(codec.Encode(S::FilledInventory())).record;
    // These compare pointers: two menus that shared one meta before saving must share it
    // afterwards, and the cake must keep one of its own. Equal copies would fail here.
    EXPECT_EQ(inv.Get(MenuType::CafeLatte0)->meta, inv.Get(MenuType::IcedCafeLatte0)->meta);
    EXPECT_NE(inv.Get(MenuType::CafeLatte0)->meta, inv.Get(MenuType::ChocoCake0)->meta);
    const Store store = *codec.DecodeStore(codec.Encode(S::FilledStore())).record;
    EXPECT_EQ(store.Get(FacilityKey(FacilityType::Chair01, 0)), store.Get(FacilityKey(FacilityType::Chair01, 1)));
    // Held once in the graph: one FacilityInfo object per distinct facility.
    const Graph g = GraphOf(S::FilledStore());
    int facilities = 0;
    for (uint32_t i = 0; i < g.Size(); ++i)
        if (const auto* c = g.At(nrbf::Ref{i}).AsClass(); c && c->typeName == "FacilityInfo") ++facilities;
    // The sample has at least three facility keys but two distinct facilities, so a larger count
    // would mean that a shared one was written again for each key.
    EXPECT_EQ(facilities, 2);
}

TEST(SaveFileCodec, ABasketMenuKeepsThePriceAndRecipeItWasSavedWith) {
    const SaveFileCodec codec;
    const Inventory inv = *codec.DecodeInventory(codec.Encode(S::FilledInventory())).record;
    const MenuMeta& cake = *inv.Get(MenuType::ChocoCake0)->meta;
    EXPECT_EQ(cake.price, 300);
    // Order and repeats belong to the recipe: Choco stands in it twice and must not be merged.
    EXPECT_EQ(cake.materials, (std::vector{MaterialType::Bread, MaterialType::Choco, MaterialType::Cream,
                                           MaterialType::Choco, MaterialType::Strawberry}));
}

// A damaged file of each kind, and the words its reason must contain.
struct Damage {
    // The name becomes part of the test name, so it may hold only letters, digits and underscores.
    std::string name;
    // Changes the graph in place before it is written back.
    std::function<void(Graph&)> damage;
    // Sought as a part of the error, so the path before it and the byte offset after it may vary.
    std::string reason;
};

class DamagedRoster : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedRoster, IsAFormatErrorNamingWhatIsWrong) {
    Graph g = GraphOf(S::FilledRoster());
    GetParam().damage(g);
    // The damaged graph is written as a file again and then decoded. What is refused is therefore
    // the content of the record, not a broken stream, and the error still has to give a byte
    // offset.
    const Decoded<MyFrd> d = SaveFileCodec().DecodeMyFrd(nrbf::Writer::Write(g));
    EXPECT_FALSE(d.record);
    EXPECT_NE(d.error.find(GetParam().reason), std::string::npos) << d.error;
    EXPECT_NE(d.error.find("(at byte "), std::string::npos) << d.error;
}

// Each entry breaks one rule of the roster. KeyTwice depends on ForMember reaching each
// FriendType: all keys get the number 1, so the second friend meets a key already used.
// UndefinedEnum likewise gives each QuestType the value 42.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedRoster,
    ::testing::Values(
        Damage{"MissingMember",
               [](Graph& g) {
                   auto& ms = g.At(FirstOf(g, "Friend")).AsClass()->members;
                   // Counts on 'story' being the fifth member of Friend. If the members are
                   // reordered, another one is removed and the expected reason no longer matches.
                   ms.erase(ms.begin() + 4);
               },
               "no member 'story' in Friend"},
        Damage{"WrongPrimitive",
               [](Graph& g) {
                   ForMember(g, "Friend", "story", [](nrbf::Member& m) {
                       // The declared type changes together with the value, so the file agrees
                       // with itself and only the record's expectation of an Int32 is broken.
                       m.type = nrbf::DeclaredType::Of(nrbf::PrimitiveType::Int64);
                       m.value = int64_t{1};
                   });
               },
               "story: is not a Int32"},
        Damage{"UndefinedEnum",
               [](Graph& g) { ForMember(g, "QuestType", "value__", [](nrbf::Member& m) { m.value = int32_t{42}; }); },
               "42 is not a QuestType"},
        Damage{"EnumOfAnotherType",
               [](Graph& g) {
                   ForMember(g, "Quest", "type", [&](nrbf::Member& m) {
                       // The enum object is well formed, and the member is declared to match it.
                       // Only the class name shows that it does not belong here.
                       const nrbf::Ref e = g.Enum(nrbf::DotNetType::Enum("StarType"), 1);
                       m.type = g.DeclaredOf(e);
                       m.value = e;
                   });
               },
               "is a StarType, expected a QuestType"},
        Damage{"MemberOfAnotherClass",
               [](Graph& g) {
                   const nrbf::Ref quest = FirstOf(g, "Quest");
                   ForMember(g, "Friend", "status", [&](nrbf::Member& m) {
                       // Value and declared type both follow the quest, which leaves the class
                       // check as the one thing that can object.
                       m.value = quest;
                       m.type = g.DeclaredOf(quest);
                   });
               },
               "status: is a Quest, expected a Status"},
        Damage{"CycleBackToTheRoot",
               [](Graph& g) {
                   // The status now points back at the object that contains it. The class check
                   // refuses it before the decoder follows the reference, so the loop is never
                   // walked.
                   const nrbf::Ref root = *g.Root();
                   ForMember(g, "Friend", "status", [&](nrbf::Member& m) {
                       m.value = root;
                       m.type = g.DeclaredOf(root);
                   });
               },
               "is a MyFrd, expected a Status"},
        Damage{"GridOfAnotherShape",
               [](Graph& g) {
                   for (uint32_t i = 0; i < g.Size(); ++i)
                       if (auto* a = g.At(nrbf::Ref{i}).AsArray(); a && a->Rank() == 2) a->lengths = {3, 4};
               },
               "a quest grid of 3 by 4, expected 4 by 3"},
        Damage{"NullName",
               [](Graph& g) { ForMember(g, "Friend", "name", [](nrbf::Member& m) { m.value = Value::Null(); }); },
               "name: is null"},
        Damage{"KeyTwice",
               [](Graph& g) { ForMember(g, "FriendType", "value__", [](nrbf::Member& m) { m.value = int32_t{1}; }); },
               "a key met twice"},
        Damage{"RootOfAnotherClass", [](Graph& g) { g.SetRoot(FirstOf(g, "Friend")); },
               "the root is a Friend, not a MyFrd"}),
    [](const auto& info) { return info.param.name; });

// Has its own fixture because the sample and the decode call differ from the roster's; the fault
// table works the same way.
class DamagedStore : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedStore, IsAFormatErrorNamingWhatIsWrong) {
    Graph g = GraphOf(S::FilledStore());
    GetParam().damage(g);
    const Decoded<Store> d = SaveFileCodec().DecodeStore(nrbf::Writer::Write(g));
    EXPECT_FALSE(d.record);
    // Most reasons in this table start at the root, so they also pin down the path that the
    // decoder reports.
    EXPECT_NE(d.error.find(GetParam().reason), std::string::npos) << d.error;
    EXPECT_NE(d.error.find("(at byte "), std::string::npos) << d.error;
}

// The store holds the lists, the pair keys and the shared entries the roster does not.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedStore,
    ::testing::Values(
        Damage{"ListLongerThanItsArray",
               [](Graph& g) {
                   for (uint32_t i = 0; i < g.Size(); ++i)
                       if (auto* c = g.At(nrbf::Ref{i}).AsClass();
                           c && c->typeName.rfind("System.Collections.Generic.List`1", 0) == 0)
                           for (nrbf::Member& m : c->members)
                               if (m.name == "_size") m.value = int32_t{9};
               },
               "root.star.chars: list size 9 outside its array of 4"},
        Damage{"PairKeyTwice",
               [](Graph& g) {
                   // The full generic name is needed, as ForMember compares it whole. With each
                   // Right set to 0, the keys (Chair01, 0) and (Chair01, 1) become equal, and the
                   // error names entry 2, where a key is first repeated.
                   ForMember(g, "Pair`2[[FacilityType, Assembly-CSharp, Version=0.0.0.0, Culture=neutral, "
                                "PublicKeyToken=null],[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
                                "PublicKeyToken=b77a5c561934e089]]",
                             "<Right>k__BackingField", [](nrbf::Member& m) { m.value = int32_t{0}; });
               },
               "root.facilites.KeyValuePairs[2].key: a key met twice"},
        Damage{"NullEntry",
               [](Graph& g) {
                   // The entry is found by the cafe it refers to, so the long type name of the
                   // pair is not needed.
                   const nrbf::Ref cafe = FirstOf(g, "Cafe");
                   for (uint32_t i = 0; i < g.Size(); ++i)
                       if (auto* c = g.At(nrbf::Ref{i}).AsClass())
                           for (nrbf::Member& m : c->members)
                               if (m.name == "value" && m.value == Value(cafe)) m.value = Value::Null();
               },
               "root.cafes.KeyValuePairs[0].value: is null, expected a Cafe"},
        Damage{"MissingPairMember",
               [](Graph& g) {
                   auto& ms = g.At(FirstOf(g, "System.Collections.Generic.KeyValuePair`2[[EmployeeType, "
                                              "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null],"
                                              "[EmployeeInfo, Assembly-CSharp, Version=0.0.0.0, Culture=neutral, "
                                              "PublicKeyToken=null]]"))
                                  .AsClass()
                                  ->members;
                   // The key is the first member of the pair, so removing the first one leaves a
                   // value without a key.
                   ms.erase(ms.begin());
               },
               "root.employees.KeyValuePairs[0]: no member 'key'"}),
    [](const auto& info) { return info.param.name; });

TEST(SaveFileCodec, BytesThatAreNoGraphPassTheReadersOffsetThrough) {
    const std::vector<uint8_t> bytes = SaveFileCodec().Encode(S::FilledSetting());
    // Half a file ends in the middle of the graph, so the reader fails before there is a record to
    // check. The decoder must hand on the reader's message with its offset.
    const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
    const Decoded<SettingInfo> d = SaveFileCodec().DecodeSetting(cut);
    EXPECT_FALSE(d.record);
    EXPECT_NE(d.error.find("(at byte "), std::string::npos) << d.error;
    // Run on the whole file: the class of the root can be learned without decoding the record. A
    // failure would give an empty string and not match.
    EXPECT_EQ(SaveFileCodec::RootClassOf(bytes).ValueOr(""), "SettingInfo");
}

TEST(SaveFileJson, DatesAndDurationsReadBackAsTheyArePrinted) {
    using engine::DateTime;
    using engine::TimeSpan;
    // Takes both ends of the range, a plain local time and a UTC time, so the extremes are tested
    // together with the marks for the kind.
    const DateTime dates[] = {DateTime::MinValue(), DateTime::FromParts(2026, 12, 23, 10, 0, 0),
                              DateTime::FromParts(2001, 2, 3, 4, 5, 6, engine::DateTimeKind::Utc),
                              DateTime{DateTime::MaxTicks, engine::DateTimeKind::Local}};
    for (const DateTime& d : dates) {
        const auto back = SaveFileJson::ParseDate(SaveFileJson::DateText(d));
        ASSERT_TRUE(back) << SaveFileJson::DateText(d);
        EXPECT_EQ(back->ticks, d.ticks);
        // The kind is checked apart from the ticks, because the text carries it only in its
        // ending: "local" or "Z".
        EXPECT_EQ(back->kind, d.kind);
    }
    EXPECT_EQ(SaveFileJson::DateText(dates[1]), "2026-12-23T10:00:00 local");
    EXPECT_EQ(SaveFileJson::DateText(dates[2]), "2001-02-03T04:05:06Z");
    struct Row {
        int64_t ticks;
        const char* text;
    };
    // One tick is a ten-millionth of a second, hence the seven decimals in the third row.
    // INT64_MIN has no positive counterpart in 64 bits: its size is one tick more than INT64_MAX,
    // which is why the last two rows end in 808 and 807.
    const Row spans[] = {{0, "PT0S"},
                         {-5430 * TimeSpan::TicksPerSecond, "-PT1H30M30S"},
                         {TimeSpan::TicksPerDay + 1, "P1DT0.0000001S"},
                         {INT64_MIN, "-P10675199DT2H48M5.4775808S"},
                         {INT64_MAX, "P10675199DT2H48M5.4775807S"}};
    for (const Row& r : spans) {
        EXPECT_EQ(SaveFileJson::DurationText(TimeSpan{r.ticks}), r.text);
        // None of the rows has 42 ticks, so a text that fails to parse shows up as a mismatch.
        EXPECT_EQ(SaveFileJson::ParseDuration(r.text).value_or(TimeSpan{42}).ticks, r.ticks) << r.text;
    }
    // Besides incomplete texts, these put days after the T, hours before it, a fraction on
    // minutes, and seconds ahead of minutes. The last is one tick above the largest positive
    // duration and would overflow.
    for (const char* bad : {"", "P", "PT", "1H", "PT1D", "P1H", "PT1.5M", "PT1S1M", "P10675199DT2H48M5.4775808S"})
        EXPECT_FALSE(SaveFileJson::ParseDuration(bad)) << bad;
}

TEST(SaveFileJson, AJsonRecordWrittenBackDumpsTheSame) {
    const std::vector<std::vector<uint8_t>> files = {
        SaveFileCodec().Encode(S::FilledInventory()), SaveFileCodec().Encode(S::FilledStore()),
        SaveFileCodec().Encode(S::FilledParttime()),  SaveFileCodec().Encode(S::FilledEmployee()),
        SaveFileCodec().Encode(S::FilledTime()),      SaveFileCodec().Encode(S::FilledSetting()),
        SaveFileCodec().Encode(S::FilledRoster()),    SaveFileCodec().Encode(S::FilledTrace())};
    for (const auto& bytes : files) {
        const SaveFileJson::Json json = SaveFileJson::Dump(bytes);
        // Equal bytes ask for more than equal JSON: shared objects must be joined again from their
        // references and written in the same order. Encode gets nothing but the JSON, so the kind
        // of record has to come from the JSON itself.
        EXPECT_EQ(SaveFileJson::Encode(json), bytes) << json["record"];
    }
}

// Each fault in a record's JSON is refused with the path of the value and what is wrong with it.
TEST(SaveFileJson, BadJsonNamesThePathOfTheValue) {
    using Json = SaveFileJson::Json;
    struct Row {
        const char* fault;
        std::vector<uint8_t> file;
        std::function<void(Json&)> damage;
        const char* message;
    };
    const SaveFileCodec codec;
    const auto inventory = codec.Encode(S::FilledInventory());
    const auto store = codec.Encode(S::FilledStore());
    const auto roster = codec.Encode(S::FilledRoster());
    // Some values sit just past a limit of their type: 1e39 is above the largest float, about
    // 3.4e38, and 3000000000 is above the largest signed 32-bit number, 2147483647. Others are
    // valid alone but contradict the key they are filed under.
    const Row rows[] = {
        {"an enumeration value it does not have", roster,
         [](Json& j) { j["frds"]["Cat"]["quest"][1][0]["type"] = "Fishing"; },
         "record.frds.Cat.quest[1][0].type: \"Fishing\" is not a value of its enumeration"},
        {"a quest row of one cell", roster, [](Json& j) { j["frds"]["Cat"]["quest"][1] = Json::array({nullptr}); },
         "record.frds.Cat.quest[1]: is not a row of 3 cells"},
        {"a friendship no float holds", roster, [](Json& j) { j["frds"]["Cat"]["status"]["friendship"] = 1e39; },
         "record.frds.Cat.status.friendship: is too large for a float"},
        {"a friend filed under another", roster, [](Json& j) { j["frds"]["Cat"]["type"] = "Bear"; },
         "record.frds.Cat.type: is \"Bear\", not the friend it is filed under"},
        {"berries beyond 32 bits", inventory, [](Json& j) { j["berry"] = 3000000000u; },
         "record.berry: is outside the 32-bit range"},
        {"a negative stock", inventory, [](Json& j) { j["items"]["Dog"]["cnt"] = -1; },
         "record.items.Dog.cnt: is negative; the game holds no fewer than none"},
        {"an item filed under another", inventory, [](Json& j) { j["items"]["Dog"]["meta"]["type"] = "bear02"; },
         "record.items.Dog.meta.type: is \"bear02\", not the key it is filed under"},
        {"a member left out", inventory, [](Json& j) { j.erase("ticket"); }, "record: has no member \"ticket\""},
        {"a cafe that is null", store, [](Json& j) { j["cafes"]["Cafe0"] = nullptr; },
         "record.cafes.Cafe0: is not an object"},
        {"a reference to no object", store, [](Json& j) { j["facilites"][2]["value"]["$ref"] = 9; },
         "record.facilites[2].value.$ref: names no object marked \"$id\" before it"},
        {"a reference to another class", store,
         [](Json& j) {
             // Marks a cafe and lets a facility refer to it. The cafes must be read before the
             // facilities, otherwise the mark would be unknown and the message would be the one
             // for a reference to no object.
             j["cafes"]["Cafe0"]["$id"] = 5;
             j["facilites"][0]["value"] = Json{{"$ref", 5}};
         },
         "record.facilites[0].value.$ref: names an object of another class"},
        {"a facility key twice", store, [](Json& j) { j["facilites"][2]["key"]["Right"] = 0; },
         "record.facilites[2].key: is the key of an earlier facility too"},
        {"a date that is no date", codec.Encode(S::FilledParttime()),
         [](Json& j) { j["babysitterTime"] = "yesterday"; },
         "record.babysitterTime: \"yesterday\" is not a date-time such as \"2026-12-23T10:00:00 local\""},
        {"a cell of a list of the wrong kind", codec.Encode(S::FilledTime()), [](Json& j) { j["matShopDis"][0] = 1; },
         "record.matShopDis[0]: is not true or false"},
    };
    for (const Row& row : rows) {
        // The JSON is dumped again for each row, because the damage changes it and faults would
        // otherwise pile up.
        Json json = SaveFileJson::Dump(row.file);
        row.damage(json);
        try {
            SaveFileJson::Encode(json);
            ADD_FAILURE() << row.fault << ": no error";
        } catch (const SaveFileJson::Error& e) {
            // The whole message is compared, unlike in the graph tests, so any change of wording
            // has to be made here too.
            EXPECT_STREQ(e.what(), row.message) << row.fault;
        }
    }
}

// The barista's earnings panel may hold no barista: null in the JSON, and written back as such.
TEST(SaveFileJson, AnAbsentBaristaIsWrittenAsNone) {
    EmployeeData employee = S::FilledEmployee();
    // The sample has a barista, so it is taken out of this copy before encoding.
    employee.lastBarista.reset();
    const std::vector<uint8_t> bytes = SaveFileCodec().Encode(employee);
    const SaveFileJson::Json json = SaveFileJson::Dump(bytes);
    EXPECT_TRUE(json["lastBarista"].is_null());
    EXPECT_EQ(SaveFileJson::Encode(json), bytes);
}

}  // namespace
}  // namespace game
