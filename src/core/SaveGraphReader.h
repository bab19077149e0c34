#pragma once
// Reads one saved record back from the object graph of its file. The graph is untrusted: every object must
// be of the class the record declares, every member must be there with its type, enumerations must hold a
// defined number and a friend's quest grid must be 4 by 3; anything else is a FormatError naming the member's
// path and the byte where its object starts. An object the file holds in two places comes back shared.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/EmployeeData.h"
#include "core/Inventory.h"
#include "core/MyFrd.h"
#include "core/ParttimeData.h"
#include "core/SettingInfo.h"
#include "core/Store.h"
#include "core/TimeInfo.h"
#include "core/TraceInfo.h"
#include "platform/nrbf/Node.h"

namespace game {

class SaveGraphReader {
public:
    static nrbf::Result<Inventory> ReadInventory(const nrbf::Graph& graph);
    static nrbf::Result<Store> ReadStore(const nrbf::Graph& graph);
    static nrbf::Result<ParttimeData> ReadParttimeData(const nrbf::Graph& graph);
    static nrbf::Result<EmployeeData> ReadEmployeeData(const nrbf::Graph& graph);
    static nrbf::Result<TimeInfo> ReadTimeInfo(const nrbf::Graph& graph);
    static nrbf::Result<SettingInfo> ReadSetting(const nrbf::Graph& graph);
    static nrbf::Result<MyFrd> ReadMyFrd(const nrbf::Graph& graph);
    static nrbf::Result<TraceInfo> ReadTraceInfo(const nrbf::Graph& graph);

private:
    struct Failure {
        nrbf::FormatError error;
    };

    SaveGraphReader() = default;

    template <class R, class Fill>
    static nrbf::Result<R> ReadRoot(const nrbf::Graph& graph, const char* className, Fill fill);

    [[noreturn]] void Fail(const nrbf::Node& at, const std::string& what) const;
    template <class V>
    V Need(nrbf::Result<V> result) const;
    // The node, checked to be an instance of exactly that class; a null value fails.
    const nrbf::Node& Expect(const nrbf::Node& node, const std::string& typeName);
    nrbf::Node Member(const nrbf::Node& owner, std::string_view name);

    bool Bool(const nrbf::Node& owner, std::string_view name);
    int32_t Int(const nrbf::Node& owner, std::string_view name);
    float Float(const nrbf::Node& owner, std::string_view name);
    engine::DateTime DateTime(const nrbf::Node& owner, std::string_view name);
    engine::TimeSpan TimeSpan(const nrbf::Node& owner, std::string_view name);
    std::optional<std::string> String(const nrbf::Node& owner, std::string_view name, bool nullable);
    template <class E>
    E Enum(const nrbf::Node& node);
    template <class E>
    std::optional<E> NullableEnum(const nrbf::Node& owner, std::string_view name);
    template <class E>
    std::vector<E> EnumList(const nrbf::Node& node);
    std::vector<bool> BoolList(const nrbf::Node& node);
    // The entries of a Dictionary`2 of exactly that type; a key met twice fails, as it does in .NET.
    template <class K, class ReadKey>
    std::vector<std::pair<K, nrbf::Node>> Entries(const nrbf::Node& node, const std::string& typeName,
                                                  ReadKey readKey);
    // The shared object read for this node before, or a new one read now.
    template <class V, class Make>
    std::shared_ptr<V> Shared(const nrbf::Node& node, Make make);

    DataVersion Version(const nrbf::Node& owner);
    Status StatusOf(const nrbf::Node& node);
    ItemMeta ItemMetaOf(const nrbf::Node& node);
    MaterialMeta MaterialMetaOf(const nrbf::Node& node);
    MenuMeta MenuMetaOf(const nrbf::Node& node);
    Cafe CafeOf(const nrbf::Node& node);
    FacilityInfo FacilityOf(const nrbf::Node& node);
    EmployeeInfo EmployeeOf(const nrbf::Node& node);
    StarInfo StarOf(const nrbf::Node& node);
    Friend FriendOf(const nrbf::Node& node);
    Quest QuestOf(const nrbf::Node& node);

    Inventory InventoryOf(const nrbf::Node& root);
    Store StoreOf(const nrbf::Node& root);
    ParttimeData ParttimeOf(const nrbf::Node& root);
    EmployeeData EmployeeDataOf(const nrbf::Node& root);
    TimeInfo TimeOf(const nrbf::Node& root);
    SettingInfo SettingOf(const nrbf::Node& root);
    MyFrd MyFrdOf(const nrbf::Node& root);
    TraceInfo TraceOf(const nrbf::Node& root);

    size_t lastOffset = 0;
    std::map<std::pair<uint32_t, std::string>, std::shared_ptr<void>> shared;
};

}  // namespace game
