#pragma once
// The one description of every class a save file holds: its C# name and its members in the order the C#
// class declares them (a base class's `version` last). The binary writer, the binary reader and the save
// inspector's JSON all walk these descriptions, so a new saved member is added here and nowhere else.
//
// Each Visit calls the archive once per member: a(name, field). The archive decides from the field's type
// how it is held: int32/bool/float/DateTime/TimeSpan as primitives, enumerations as their C# enumeration,
// std::optional of an enumeration as a nullable, std::string as a string (std::optional<std::string> may be
// null), a described class held by value as an object of its own, std::shared_ptr as an object that may be
// held in two places (never null unless marked mayBeNull), Dictionary as Dictionary`2, std::vector as List`1, and the friends' grid as Quest[,].

#include <concepts>
#include <type_traits>

#include "base/DataVersion.h"
#include "content/Cafe.h"
#include "content/EmployeeInfo.h"
#include "content/FacilityInfo.h"
#include "content/ItemMeta.h"
#include "content/MaterialMeta.h"
#include "content/MenuMeta.h"
#include "content/Quest.h"
#include "content/Status.h"
#include "content/UpgradeInfo.h"
#include "core/EmployeeData.h"
#include "core/Friend.h"
#include "core/Inventory.h"
#include "core/MyFrd.h"
#include "core/ParttimeData.h"
#include "core/SettingInfo.h"
#include "core/StarInfo.h"
#include "core/Store.h"
#include "core/TimeInfo.h"
#include "core/TraceInfo.h"

namespace game {

// The C# name of each described class; null for any other type.
template <class T>
inline constexpr const char* SavedClassName = nullptr;
template <> inline constexpr const char* SavedClassName<DataVersion> = "DataVersion";
template <> inline constexpr const char* SavedClassName<Status> = "Status";
template <> inline constexpr const char* SavedClassName<ItemMeta> = "ItemMeta";
template <> inline constexpr const char* SavedClassName<MaterialMeta> = "MaterialMeta";
template <> inline constexpr const char* SavedClassName<MenuMeta> = "MenuMeta";
template <> inline constexpr const char* SavedClassName<ItemInfo> = "ItemInfo";
template <> inline constexpr const char* SavedClassName<MaterialInfo> = "MaterialInfo";
template <> inline constexpr const char* SavedClassName<MenuInfo> = "MenuInfo";
template <> inline constexpr const char* SavedClassName<UpgradeInfo> = "UpgradeInfo";
template <> inline constexpr const char* SavedClassName<Cafe> = "Cafe";
template <> inline constexpr const char* SavedClassName<FacilityInfo> = "FacilityInfo";
template <> inline constexpr const char* SavedClassName<EmployeeInfo> = "EmployeeInfo";
template <> inline constexpr const char* SavedClassName<StarInfo> = "StarInfo";
template <> inline constexpr const char* SavedClassName<Quest> = "Quest";
template <> inline constexpr const char* SavedClassName<Friend> = "Friend";
template <> inline constexpr const char* SavedClassName<Inventory> = "Inventory";
template <> inline constexpr const char* SavedClassName<Store> = "Store";
template <> inline constexpr const char* SavedClassName<ParttimeData> = "ParttimeData";
template <> inline constexpr const char* SavedClassName<EmployeeData> = "EmployeeData";
template <> inline constexpr const char* SavedClassName<TimeInfo> = "TimeInfo";
template <> inline constexpr const char* SavedClassName<SettingInfo> = "SettingInfo";
template <> inline constexpr const char* SavedClassName<MyFrd> = "MyFrd";
template <> inline constexpr const char* SavedClassName<TraceInfo> = "TraceInfo";

template <class T>
concept SavedClass = SavedClassName<std::remove_const_t<T>> != nullptr;

// T, const or not: each Visit serves the writer (const records) and the reader alike.
template <class T, class U>
concept Is = std::same_as<std::remove_const_t<T>, U>;

// Marks a shared object the reader takes as null; any other object must be there.
struct MayBeNull {};
inline constexpr MayBeNull mayBeNull;

template <class A, Is<DataVersion> T>
void Visit(A& a, T& v) {
    a("MAJOR", v.MAJOR);
    a("MINOR", v.MINOR);
    a("PATCH", v.PATCH);
}

template <class A, Is<Status> T>
void Visit(A& a, T& s) {
    a("curiosity", s.curiosity);
    a("courage", s.courage);
    a("consider", s.consider);
    a("confidence", s.confidence);
    a("happiness", s.happiness);
    a("friendship", s.friendship);
}

template <class A, Is<ItemMeta> T>
void Visit(A& a, T& m) {
    a("option", m.option);
    a("type", m.type);
    a("count", m.count);
    a("status", m.status);
    a("friend", m.friend_);
}

template <class A, Is<MaterialMeta> T>
void Visit(A& a, T& m) {
    a("type", m.type);
    a("price", m.price);
}

template <class A, Is<MenuMeta> T>
void Visit(A& a, T& m) {
    a("eat", m.eat);
    a("type", m.type);
    a("price", m.price);
    a("materials", m.materials);
}

// The stock entries: ItemInfo, MaterialInfo, MenuInfo.
template <class A, class T>
    requires Is<T, ItemInfo> || Is<T, MaterialInfo> || Is<T, MenuInfo>
void Visit(A& a, T& info) {
    a("meta", info.meta);
    a("cnt", info.cnt);
}

template <class A, Is<UpgradeInfo> T>
void Visit(A& a, T& u) {
    a("count", u.count);
    a("max", u.max);
}

template <class A, Is<Cafe> T>
void Visit(A& a, T& c) {
    a("type", c.type);
    a("price", c.price);
    a("tableCount", c.tableCount);
    a("seatCount", c.seatCount);
    a("upgrade", c.upgrade);
}

template <class A, Is<FacilityInfo> T>
void Visit(A& a, T& f) {
    a("type", f.type);
    a("cafeType", f.cafeType);
    a("floor", f.floor);
    a("options", f.options);
    a("idx", f.idx);
    a("price", f.price);
    a("use", f.use);
}

template <class A, Is<EmployeeInfo> T>
void Visit(A& a, T& e) {
    a("type", e.type);
    a("level", e.level);
    a("price", e.price);
}

template <class A, Is<StarInfo> T>
void Visit(A& a, T& s) {
    a("type", s.type);
    a("limit", s.limit);
    a("chars", s.chars);
    a("condition", s.condition);
    a("done", s.done);
    a("version", s.version);
}

template <class A, Is<Quest> T>
void Visit(A& a, T& q) {
    a("type", q.type);
    a("times", q.times);
    a("done", q.done);
}

template <class A, Is<Friend> T>
void Visit(A& a, T& f) {
    a("type", f.type);
    a("name", f.name);
    a("status", f.status);
    a("quest", f.quest);
    a("story", f.story);
}

template <class A, Is<Inventory> T>
void Visit(A& a, T& r) {
    a("items", r.items);
    a("materials", r.materials);
    a("basket", r.basket);
    a("ticket", r.ticket);
    a("berry", r.berry);
    a("version", r.version);
}

template <class A, Is<Store> T>
void Visit(A& a, T& r) {
    a("cafes", r.cafes);
    a("facilites", r.facilites);
    a("employees", r.employees);
    a("currectCafeType", r.currectCafeType);
    a("star", r.star);
    a("version", r.version);
}

template <class A, Is<ParttimeData> T>
void Visit(A& a, T& r) {
    a("babysitterTime", r.babysitterTime);
    a("sandwichTime", r.sandwichTime);
    a("deliveryTime", r.deliveryTime);
    a("salonTime", r.salonTime);
    a("babysitterFrd", r.babysitterFrd);
    a("sandwichFrd", r.sandwichFrd);
    a("deliveryFrd", r.deliveryFrd);
    a("salonFrd", r.salonFrd);
    a("version", r.version);
}

template <class A, Is<EmployeeData> T>
void Visit(A& a, T& r) {
    a("lastBarista", r.lastBarista, mayBeNull);
    a("cafeCloseTime", r.cafeCloseTime);
    a("version", r.version);
}

template <class A, Is<TimeInfo> T>
void Visit(A& a, T& r) {
    a("ticketTime", r.ticketTime);
    a("matDisStartTime", r.matDisStartTime);
    a("matDisTimeInterval", r.matDisTimeInterval);
    a("matDisPercent", r.matDisPercent);
    a("matShopDis", r.matShopDis);
    a("lastFindTime", r.lastFindTime);
    a("findCost", r.findCost);
    a("prevEventTime", r.prevEventTime);
    a("eventNum", r.eventNum);
    a("lastMatShopAdTime", r.lastMatShopAdTime);
    a("lastShopAdTime", r.lastShopAdTime);
    a("version", r.version);
}

template <class A, Is<SettingInfo> T>
void Visit(A& a, T& r) {
    a("isTutorial", r.isTutorial);
    a("villaTuto", r.villaTuto);
    a("cafeTuto", r.cafeTuto);
    a("cafemainTuto", r.cafemainTuto);
    a("matshopTuto", r.matshopTuto);
    a("basketTuto", r.basketTuto);
    a("shopTuto", r.shopTuto);
    a("parttimeTuto", r.parttimeTuto);
    a("partchooseTuto", r.partchooseTuto);
    a("sandTuto", r.sandTuto);
    a("babyTuto", r.babyTuto);
    a("deliTuto", r.deliTuto);
    a("salonTuto", r.salonTuto);
    a("treeTuto", r.treeTuto);
    a("employTuto", r.employTuto);
    a("fontSizeIdx", r.fontSizeIdx);
    a("playMusic", r.playMusic);
    a("language", r.language);
    a("userId", r.userId);
    a("version", r.version);
}

template <class A, Is<MyFrd> T>
void Visit(A& a, T& r) {
    a("frds", r.frds);
    a("version", r.version);
}

template <class A, Is<TraceInfo> T>
void Visit(A& a, T& r) {
    a("tuto1F", r.tuto1F);
    a("tuto2F", r.tuto2F);
    a("cafeF", r.cafeF);
    a("cafeFoodF", r.cafeFoodF);
    a("lakeF", r.lakeF);
    a("homeF", r.homeF);
    a("arbeitF", r.arbeitF);
    a("storeF", r.storeF);
    a("treeF", r.treeF);
    a("apartF", r.apartF);
    a("home0F", r.home0F);
    a("cafeBerryF", r.cafeBerryF);
    a("cafeBerry", r.cafeBerry);
}

}  // namespace game
