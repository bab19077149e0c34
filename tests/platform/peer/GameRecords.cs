// The game's saved C# classes, as the .NET build declares them: the eight records, what they hold, and the
// enumerations with their numbers. Members are public fields in declaration order; every versioned record
// derives from VersionSave. GameSamples.cs builds one filled record of each.
using System;
using System.Collections.Generic;

public enum CafeType {
    Cafe0 = 0, Cafe1 = 1, Cafe2 = 2,
}

public enum EatType {
    Drink = 0, Eat = 1,
}

public enum MaterialType {
    Bean = 0, Water = 1, Ice = 2, Milk = 3, Choco = 4, IceCream = 5, Vanilla = 6, SweetPotato = 7, Cream = 8,
    Bread = 9, Cheese = 10, Strawberry = 11, GreenTea = 12, Orange = 13, Muffine = 14, Grape = 15, Ade = 16,
    Lemon = 17,
}

public enum MenuType {
    IcedAmericano0 = 0, Americano0 = 1, Espresso0 = 2, Affogato0 = 3, IcedCafeMocha0 = 4, CafeMocha0 = 5,
    IcedVanilla0 = 6, Vanilla0 = 7, CafeLatte0 = 8, IcedCafeLatte0 = 9, SweetPotatoLatte0 = 10, ChocoCake0 = 11,
    StrawberryCake0 = 12, CheeseCake0 = 13, NormalCake0 = 14, Americano1 = 15, CafeLatte1 = 16, ChocoCake1 = 17,
    ChocoFrappe1 = 18, CoffeeFloat1 = 19, GreenTea1 = 20, GreenTeaFrappe1 = 21, MochaFrappe1 = 22, OrangeCake1 = 23,
    OrangeJuice1 = 24, OrangeTea1 = 25, StrawberryCake1 = 26, StrawberryLatte1 = 27, Tiramisu1 = 28,
    Americano2 = 29, CafeLatte2 = 30, CheeseMuffine2 = 31, ChocoMuffin2 = 32, ChocoShake2 = 33, CoffeeShake2 = 34,
    GrapeChocoCake2 = 35, GrapeTea2 = 36, LemonAde2 = 37, LemonTea2 = 38, OrangeGrapeAde2 = 39, OrangeLatte2 = 40,
    OrangeCheeseCake2 = 41, OrangeMuffin2 = 42,
}

public enum ItemType {
    Bear = 0, Cat = 1, Cat2 = 2, Cat3 = 3, Cat4 = 4, Deer = 5, Desertfox = 6, Dog = 7, Dog2 = 8, Dog3 = 9,
    Dog4 = 10, Dog5 = 11, Dog6 = 12, Fox = 13, Giraffe = 14, Goat = 15, Guinea = 16, Kangaroo = 17, Lesser = 18,
    Lion = 19, Meerkats = 20, Mouse = 21, Panda = 22, Quark = 23, Rabbit = 24, Rabbit2 = 25, Raccoon = 26,
    Sheep = 27, Sheep2 = 28, Squirrel = 29, quest = 30, bear00 = 31, bear01 = 32, bear02 = 33, bear03 = 34,
    bear04 = 35, cat00 = 36, cat01 = 37, cat02 = 38, cat03 = 39, cat04 = 40, cat20 = 41, cat21 = 42, cat22 = 43,
    cat23 = 44, cat24 = 45, cat30 = 46, cat31 = 47, cat32 = 48, cat33 = 49, cat34 = 50, cat40 = 51, cat41 = 52,
    cat42 = 53, cat43 = 54, cat44 = 55, deer00 = 56, deer01 = 57, deer02 = 58, deer03 = 59, deer04 = 60,
    desertfox00 = 61, desertfox01 = 62, desertfox02 = 63, desertfox03 = 64, desertfox04 = 65, dog00 = 66,
    dog01 = 67, dog02 = 68, dog03 = 69, dog04 = 70, dog20 = 71, dog21 = 72, dog22 = 73, dog23 = 74, dog24 = 75,
    dog30 = 76, dog31 = 77, dog32 = 78, dog33 = 79, dog34 = 80, dog40 = 81, dog41 = 82, dog42 = 83, dog43 = 84,
    dog44 = 85, dog50 = 86, dog51 = 87, dog52 = 88, dog53 = 89, dog54 = 90, dog60 = 91, dog61 = 92, dog62 = 93,
    dog63 = 94, dog64 = 95, fox00 = 96, fox01 = 97, fox02 = 98, fox03 = 99, fox04 = 100, giraffe00 = 101,
    giraffe01 = 102, giraffe02 = 103, giraffe03 = 104, giraffe04 = 105, goat00 = 106, goat01 = 107, goat02 = 108,
    goat03 = 109, goat04 = 110, guinea00 = 111, guinea01 = 112, guinea02 = 113, guinea03 = 114, guinea04 = 115,
    kangaroo00 = 116, kangaroo01 = 117, kangaroo02 = 118, kangaroo03 = 119, kangaroo04 = 120, lesser00 = 121,
    lesser01 = 122, lesser02 = 123, lesser03 = 124, lesser04 = 125, lion00 = 126, lion01 = 127, lion02 = 128,
    lion03 = 129, lion04 = 130, meerkats00 = 131, meerkats01 = 132, meerkats02 = 133, meerkats03 = 134,
    meerkats04 = 135, mouse00 = 136, mouse01 = 137, mouse02 = 138, mouse03 = 139, mouse04 = 140, panda00 = 141,
    panda01 = 142, panda02 = 143, panda03 = 144, panda04 = 145, quark00 = 146, quark01 = 147, quark02 = 148,
    quark03 = 149, quark04 = 150, rabbit00 = 151, rabbit01 = 152, rabbit02 = 153, rabbit03 = 154, rabbit04 = 155,
    rabbit20 = 156, rabbit21 = 157, rabbit22 = 158, rabbit23 = 159, rabbit24 = 160, raccoon00 = 161,
    raccoon01 = 162, raccoon02 = 163, raccoon03 = 164, raccoon04 = 165, sheep00 = 166, sheep01 = 167, sheep02 = 168,
    sheep03 = 169, sheep04 = 170, sheep20 = 171, sheep21 = 172, sheep22 = 173, sheep23 = 174, sheep24 = 175,
    squirrel00 = 176, squirrel01 = 177, squirrel02 = 178, squirrel03 = 179, squirrel04 = 180,
}

public enum EmployeeType {
    A = 0, B = 1, C = 2, D = 3,
}

public enum FacilityType {
    AboveCounter00 = 0, AboveTable00 = 1, Chair00 = 2, Chair01 = 3, Chair02 = 4, CounterMat00 = 5, CounterMat01 = 6,
    CounterMat02 = 7, DoorDeco00 = 8, DoorDeco01 = 9, DoorMat00 = 10, DoorMat01 = 11, DoorMat02 = 12,
    TableDeco00 = 13, TableDeco01 = 14, TableMat00 = 15, TableMat01 = 16, WindowDeco00 = 17, WindowDeco01 = 18,
    WindowDeco02 = 19, WindowDeco03 = 20, WindowDeco04 = 21, WindowDeco05 = 22, AboveCounter10 = 23,
    AboveCounter11 = 24, Chair10 = 25, Chair11 = 26, Chair12 = 27, CounterMat10 = 28, CounterMat11 = 29,
    CounterMat12 = 30, DoorDeco10 = 31, DoorDeco11 = 32, DoorMat10 = 33, DoorMat11 = 34, DoorMat12 = 35,
    TableColor10 = 36, TableDeco10 = 37, TableDeco11 = 38, TableDeco12 = 39, WindowDeco10 = 40, WindowDeco11 = 41,
    WindowDeco12 = 42, WindowDeco13 = 43, Chair20 = 44, Chair21 = 45, CounterMat20 = 46, CounterMat21 = 47,
    CounterMat22 = 48, CounterMat23 = 49, DoorDeco20 = 50, DoorMat20 = 51, DoorUpper20 = 52, DoorUpper21 = 53,
    DoorUpper22 = 54, TableDeco20 = 55, TableDeco21 = 56, TableDeco22 = 57, TableDeco23 = 58, WindowDeco20 = 59,
    WindowDeco21 = 60, WindowDeco22 = 61, Bg00 = 62, Bg01 = 63,
}

public enum FriendType {
    Bear = 0, Cat = 1, Cat2 = 2, Cat3 = 3, Cat4 = 4, Deer = 5, Desertfox = 6, Dog = 7, Dog2 = 8, Dog3 = 9,
    Dog4 = 10, Dog5 = 11, Dog6 = 12, Fox = 13, Giraffe = 14, Goat = 15, Guinea = 16, Kangaroo = 17, Lesser = 18,
    Lion = 19, Meerkats = 20, Mouse = 21, Panda = 22, Quark = 23, Rabbit = 24, Rabbit2 = 25, Raccoon = 26,
    Sheep = 27, Sheep2 = 28, Squirrel = 29,
}

public enum QuestType {
    Salon = 0, Babysitter = 1, Delivery = 2, Sandwich = 3, Tree = 4, Meet = 5,
}

public enum StarType {
    Star0 = 0, Star1 = 1, Star2 = 2, Star3 = 3, Star4 = 4, Star5 = 5, Star6 = 6,
}

public enum ItemOption { friend = 0, stat = 1, pay = 2 }

[Serializable] public class DataVersion {
    public int MAJOR, MINOR, PATCH;
    public DataVersion(int major, int minor, int patch) { MAJOR = major; MINOR = minor; PATCH = patch; }
}

public static class CurrentVersion {
    public const int MAJOR = 1, MINOR = 0, PATCH = 1;
    public static DataVersion Build() { return new DataVersion(MAJOR, MINOR, PATCH); }
}

[Serializable] public class VersionSave {
    public DataVersion version = CurrentVersion.Build();
}

[Serializable] public class Status {
    public int curiosity, courage, consider, confidence, happiness;
    public float friendship;
    public Status(int curiosity, int courage, int consider, int confidence, int happiness, float friendship) {
        this.curiosity = curiosity; this.courage = courage; this.consider = consider; this.confidence = confidence;
        this.happiness = happiness; this.friendship = friendship;
    }
}

[Serializable] public class ItemMeta {
    public ItemOption option; public ItemType type; public int count; public Status status; public FriendType friend;
    public ItemMeta(ItemOption option, ItemType type, int count, Status status, FriendType friend) {
        this.option = option; this.type = type; this.count = count; this.status = status; this.friend = friend;
    }
}

[Serializable] public class MaterialMeta {
    public MaterialType type; public int price;
    public MaterialMeta(MaterialType type, int price) { this.type = type; this.price = price; }
}

[Serializable] public class MenuMeta {
    public EatType eat; public MenuType type; public int price; public List<MaterialType> materials;
    public MenuMeta(EatType eat, MenuType type, int price, List<MaterialType> materials) {
        this.eat = eat; this.type = type; this.price = price; this.materials = materials;
    }
}

[Serializable] public class ItemInfo {
    public ItemMeta meta; public int cnt;
    public ItemInfo(ItemMeta meta, int cnt) { this.meta = meta; this.cnt = cnt; }
}

[Serializable] public class MaterialInfo {
    public MaterialMeta meta; public int cnt;
    public MaterialInfo(MaterialMeta meta, int cnt) { this.meta = meta; this.cnt = cnt; }
}

[Serializable] public class MenuInfo {
    public MenuMeta meta; public int cnt;
    public MenuInfo(MenuMeta meta, int cnt) { this.meta = meta; this.cnt = cnt; }
}

[Serializable] public class Inventory : VersionSave {
    public Dictionary<ItemType, ItemInfo> items = new Dictionary<ItemType, ItemInfo>();
    public Dictionary<MaterialType, MaterialInfo> materials = new Dictionary<MaterialType, MaterialInfo>();
    public Dictionary<MenuType, MenuInfo> basket = new Dictionary<MenuType, MenuInfo>();
    public int ticket;
    public int berry;
}

[Serializable] public class UpgradeInfo {
    public int count, max;
    public UpgradeInfo(int count, int max) { this.count = count; this.max = max; }
}

[Serializable] public class Cafe {
    public CafeType type; public int price, tableCount, seatCount; public UpgradeInfo upgrade;
    public Cafe(CafeType type, int price, int tableCount, int seatCount, UpgradeInfo upgrade) {
        this.type = type; this.price = price; this.tableCount = tableCount; this.seatCount = seatCount;
        this.upgrade = upgrade;
    }
}

[Serializable] public class FacilityInfo {
    public FacilityType type; public CafeType cafeType; public int floor, options, idx, price; public bool use;
    public FacilityInfo(FacilityType type, CafeType cafeType, int floor, int options, int idx, int price, bool use) {
        this.type = type; this.cafeType = cafeType; this.floor = floor; this.options = options; this.idx = idx;
        this.price = price; this.use = use;
    }
}

[Serializable] public class EmployeeInfo {
    public EmployeeType type; public int level, price;
    public EmployeeInfo(EmployeeType type, int level, int price) { this.type = type; this.level = level; this.price = price; }
}

[Serializable] public class StarInfo : VersionSave {
    public StarType type; public int limit; public List<FriendType> chars = new List<FriendType>();
    public int condition, done;
}

[Serializable] public class Store : VersionSave {
    public Dictionary<CafeType, Cafe> cafes = new Dictionary<CafeType, Cafe>();
    public Dictionary<Pair<FacilityType, int>, FacilityInfo> facilites = new Dictionary<Pair<FacilityType, int>, FacilityInfo>();
    public Dictionary<EmployeeType, EmployeeInfo> employees = new Dictionary<EmployeeType, EmployeeInfo>();
    public CafeType currectCafeType;
    public StarInfo star = new StarInfo();
}

[Serializable] public class EmployeeData : VersionSave {
    public EmployeeInfo lastBarista;
    public DateTime cafeCloseTime;
}

[Serializable] public class TimeInfo : VersionSave {
    public DateTime ticketTime, matDisStartTime;
    public TimeSpan matDisTimeInterval;
    public float matDisPercent;
    public List<bool> matShopDis = new List<bool>();
    public DateTime lastFindTime;
    public int findCost = -1;
    public DateTime prevEventTime;
    public int eventNum;
    public DateTime lastMatShopAdTime, lastShopAdTime;
}

[Serializable] public class SettingInfo : VersionSave {
    public bool isTutorial = true, villaTuto, cafeTuto, cafemainTuto, matshopTuto, basketTuto, shopTuto, parttimeTuto,
        partchooseTuto, sandTuto, babyTuto, deliTuto, salonTuto, treeTuto, employTuto;
    public int fontSizeIdx;
    public bool playMusic = true;
    public int language;
    public string userId;
}

[Serializable] public class Quest {
    public QuestType type; public int times, done;
    public Quest(QuestType type, int times, int done) { this.type = type; this.times = times; this.done = done; }
}

[Serializable] public class Friend {
    public FriendType type; public string name; public Status status; public Quest[,] quest = new Quest[4, 3];
    public int story;
    public Friend(FriendType type, string name, Status status) { this.type = type; this.name = name; this.status = status; }
}

[Serializable] public class MyFrd : VersionSave {
    public Dictionary<FriendType, Friend> frds = new Dictionary<FriendType, Friend>();
}

[Serializable] public class TraceInfo {
    public bool tuto1F, tuto2F, cafeF, cafeFoodF, lakeF, homeF, arbeitF, storeF, treeF, apartF, home0F, cafeBerryF;
    public int cafeBerry;
}

[Serializable] public class ParttimeData : VersionSave {
    public DateTime babysitterTime, sandwichTime, deliveryTime, salonTime;
    public FriendType? babysitterFrd, sandwichFrd, deliveryFrd, salonFrd;
}
