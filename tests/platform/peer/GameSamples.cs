// One filled record of each saved class, built the way the game fills them. Each has a twin built in C++ in
// tests/core/SaveSamples.cpp; change both together.
using System;
using System.Collections.Generic;

public static class GameSamples {
    public static readonly string[] Names = {
        "inventory", "store", "parttime", "employee", "time", "setting", "myfrd", "trace", "setting-new", "myfrd-empty",
    };

    public static object Build(string name) {
        switch (name) {
        case "inventory": return Inventory();
        case "store": return Store();
        case "parttime": return Parttime();
        case "employee": return Employee();
        case "time": return Time();
        case "setting": return Setting();
        case "myfrd": return Roster();
        case "trace": return Trace();
        case "setting-new": return new SettingInfo();
        case "myfrd-empty": return new MyFrd();
        default: return null;
        }
    }

    static DateTime Local(int y, int mo, int d, int h, int mi, int s) { return new DateTime(y, mo, d, h, mi, s, DateTimeKind.Local); }

    static Inventory Inventory() {
        var inv = new Inventory();
        inv.items.Add(ItemType.Dog, new ItemInfo(new ItemMeta(ItemOption.friend, ItemType.Dog, 1, new Status(0, 0, 0, 0, 0, 0f), FriendType.Dog), 10));
        inv.items.Add(ItemType.bear02, new ItemInfo(new ItemMeta(ItemOption.stat, ItemType.bear02, 1, new Status(3, 0, 2, 0, -5, 2.5f), FriendType.Bear), 2));
        inv.items.Add(ItemType.quest, new ItemInfo(new ItemMeta(ItemOption.pay, ItemType.quest, 3, new Status(0, 0, 0, 0, 0, 0.1f), FriendType.Squirrel), 1));
        inv.materials.Add(MaterialType.Bean, new MaterialInfo(new MaterialMeta(MaterialType.Bean, 20), 10));
        inv.materials.Add(MaterialType.Milk, new MaterialInfo(new MaterialMeta(MaterialType.Milk, 35), 4));
        inv.materials.Add(MaterialType.Strawberry, new MaterialInfo(new MaterialMeta(MaterialType.Strawberry, 50), 0));
        var latte = new MenuMeta(EatType.Drink, MenuType.CafeLatte0, 150,
                                 new List<MaterialType> { MaterialType.Bean, MaterialType.Water, MaterialType.Milk });
        var cake = new MenuMeta(EatType.Eat, MenuType.ChocoCake0, 300,
                                new List<MaterialType> { MaterialType.Bread, MaterialType.Choco, MaterialType.Cream,
                                                         MaterialType.Choco, MaterialType.Strawberry });
        inv.basket.Add(MenuType.CafeLatte0, new MenuInfo(latte, 2));
        inv.basket.Add(MenuType.IcedCafeLatte0, new MenuInfo(latte, 1));
        inv.basket.Add(MenuType.ChocoCake0, new MenuInfo(cake, 1));
        inv.ticket = 7;
        inv.berry = 12345;
        return inv;
    }

    static Store Store() {
        var s = new Store();
        s.cafes.Add(CafeType.Cafe0, new Cafe(CafeType.Cafe0, 0, 4, 8, new UpgradeInfo(1, 2)));
        s.cafes.Add(CafeType.Cafe2, new Cafe(CafeType.Cafe2, 5000, 6, 12, new UpgradeInfo(0, 2)));
        s.facilites.Add(new Pair<FacilityType, int>(FacilityType.Bg00, 0), new FacilityInfo(FacilityType.Bg00, CafeType.Cafe0, 0, 2, 0, 0, true));
        var chair = new FacilityInfo(FacilityType.Chair01, CafeType.Cafe0, 0, 3, 1, 300, false);
        s.facilites.Add(new Pair<FacilityType, int>(FacilityType.Chair01, 0), chair);
        s.facilites.Add(new Pair<FacilityType, int>(FacilityType.Chair01, 1), chair);
        s.employees.Add(EmployeeType.A, new EmployeeInfo(EmployeeType.A, 1, 0));
        s.employees.Add(EmployeeType.C, new EmployeeInfo(EmployeeType.C, 3, 2000));
        s.currectCafeType = CafeType.Cafe2;
        s.star.type = StarType.Star2;
        s.star.limit = 12;
        foreach (var f in new[] { FriendType.Bear, FriendType.Cat, FriendType.Rabbit, FriendType.Squirrel }) s.star.chars.Add(f);
        s.star.condition = 14;
        s.star.done = 11;
        s.star.version = new DataVersion(1, 0, 0);
        return s;
    }

    static ParttimeData Parttime() {
        var p = new ParttimeData();
        p.babysitterTime = Local(2026, 12, 23, 10, 0, 0);
        p.sandwichTime = DateTime.MinValue;
        p.deliveryTime = new DateTime(2001, 2, 3, 4, 5, 6, DateTimeKind.Utc);
        p.salonTime = Local(2026, 1, 1, 23, 59, 59).AddTicks(1234567);
        p.babysitterFrd = FriendType.Cat2;
        p.deliveryFrd = FriendType.Bear;
        return p;
    }

    static EmployeeData Employee() {
        var e = new EmployeeData();
        e.lastBarista = new EmployeeInfo(EmployeeType.B, 2, 1000);
        e.cafeCloseTime = Local(2026, 12, 22, 21, 30, 0);
        return e;
    }

    static TimeInfo Time() {
        var t = new TimeInfo();
        t.ticketTime = Local(2026, 12, 23, 9, 50, 0);
        t.matDisStartTime = DateTime.MinValue;
        t.matDisTimeInterval = TimeSpan.FromMinutes(-90.5);
        t.matDisPercent = 0.3f;
        for (int i = 0; i < 18; i++) t.matShopDis.Add(i % 3 == 0);
        t.lastFindTime = Local(2026, 12, 23, 8, 0, 0);
        t.findCost = 150;
        t.prevEventTime = DateTime.MinValue;
        t.eventNum = 3;
        t.lastMatShopAdTime = DateTime.MinValue;
        t.lastShopAdTime = new DateTime(2026, 12, 23, 9, 0, 0, DateTimeKind.Utc);
        return t;
    }

    static SettingInfo Setting() {
        var s = new SettingInfo();
        s.isTutorial = false;
        s.villaTuto = s.cafeTuto = s.cafemainTuto = s.basketTuto = s.sandTuto = s.employTuto = true;
        s.fontSizeIdx = 2;
        s.playMusic = false;
        s.language = 2;
        s.userId = "a1B2c3D4e5F6g7H8i9J0";
        return s;
    }

    static MyFrd Roster() {
        var r = new MyFrd();
        var cat = new Friend(FriendType.Cat, "고양이", new Status(30, 20, 25, 40, 90, 55.5f));
        cat.quest[0, 0] = new Quest(QuestType.Salon, 2, 1);
        cat.quest[0, 1] = new Quest(QuestType.Tree, 1, 0);
        cat.quest[1, 0] = new Quest(QuestType.Babysitter, 3, 3);
        cat.quest[1, 1] = new Quest(QuestType.Delivery, 2, 0);
        cat.quest[1, 2] = new Quest(QuestType.Meet, 1, 0);
        cat.quest[3, 2] = new Quest(QuestType.Sandwich, 5, 4);
        cat.story = 1;
        var bear = new Friend(FriendType.Bear, "곰돌이 \"푸\"", new Status(1, 1, 1, 1, 85, 0f));
        var squirrel = new Friend(FriendType.Squirrel, "다람쥐", new Status(100, 100, 100, 100, 100, 100f));
        squirrel.story = 4;
        r.frds.Add(FriendType.Cat, cat);
        r.frds.Add(FriendType.Bear, bear);
        r.frds.Add(FriendType.Squirrel, squirrel);
        return r;
    }

    static TraceInfo Trace() {
        var t = new TraceInfo();
        t.tuto1F = t.cafeF = t.lakeF = t.treeF = t.cafeBerryF = true;
        t.cafeBerry = 85;
        return t;
    }
}
