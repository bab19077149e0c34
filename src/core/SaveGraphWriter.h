#pragma once
// Lays one saved record out as the object graph .NET's BinaryFormatter makes of the same C# record: members
// in declaration order with the base class's `version` last, Dictionary`2 and List`1 as .NET holds them,
// enumerations by number, and an object held twice (a catalogue entry in two places) written once.

#include <map>
#include <memory>
#include <typeindex>
#include <utility>

#include "core/EmployeeData.h"
#include "core/Inventory.h"
#include "core/MyFrd.h"
#include "core/ParttimeData.h"
#include "core/SettingInfo.h"
#include "core/Store.h"
#include "core/TimeInfo.h"
#include "core/TraceInfo.h"
#include "platform/nrbf/Graph.h"

namespace game {

class SaveGraphWriter {
public:
    static nrbf::Graph Write(const Inventory& record);
    static nrbf::Graph Write(const Store& record);
    static nrbf::Graph Write(const ParttimeData& record);
    static nrbf::Graph Write(const EmployeeData& record);
    static nrbf::Graph Write(const TimeInfo& record);
    static nrbf::Graph Write(const SettingInfo& record);
    static nrbf::Graph Write(const MyFrd& record);
    static nrbf::Graph Write(const TraceInfo& record);

private:
    template <class E>
    nrbf::Value Enum(E value);
    nrbf::Ref Version(const DataVersion& version);
    nrbf::Ref StatusOf(const Status& status);
    nrbf::Ref ItemMetaOf(const ItemMeta& meta);
    nrbf::Ref MaterialMetaOf(const MaterialMeta& meta);
    nrbf::Ref MenuMetaOf(const MenuMeta& meta);
    nrbf::Ref CafeOf(const Cafe& cafe);
    nrbf::Ref FacilityOf(const FacilityInfo& facility);
    nrbf::Ref EmployeeOf(const EmployeeInfo& employee);
    nrbf::Ref StarOf(const StarInfo& star);
    nrbf::Ref FriendOf(const Friend& frd);
    nrbf::Ref QuestOf(const Quest& quest);
    // The object already made for *p, or the one `make` makes now.
    template <class T, class Make>
    nrbf::Ref Once(const T* p, Make make);
    // A stock entry class (ItemInfo, MaterialInfo, MenuInfo) holding its meta and count.
    template <class Info, class MakeMeta>
    nrbf::Ref StockOf(const char* className, const char* metaName, const Info& info, MakeMeta makeMeta);

    nrbf::Graph g;
    std::map<std::pair<const void*, std::type_index>, nrbf::Ref> made;
};

}  // namespace game
