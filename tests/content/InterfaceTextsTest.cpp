/*
 * Guards the table of interface texts in Korean and English. One test compares the keys and their
 * order with a list kept here, and another checks that each entry has two non-empty, well-formed
 * texts and can be found by its key. Further tests cover names that must find nothing and compare
 * selected texts exactly. A key added, removed or moved in the table therefore needs the same
 * change in the list and in its asserted count.
 */
#include "content/InterfaceTexts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

namespace game {
namespace {

// Every key, in the order the texts are written into the preference store.
constexpr std::string_view kKeys[] = {
    "Loading", "TouchIt", "BackToTown", "BerryBuyIt", "BuildIt", "BuyIng", "BuyQuestion", "Cafe",
    "CafeManageHere", "CafeMangement", "CanBack", "CanEat", "ChaneDiscount", "ChangeIng", "ChangeParttimer",
    "Check", "CheckIngs", "CheckOrder", "Close", "CloseSpace", "Continue", "DiscountTimeSet", "Done",
    "DragInfo", "DragIng", "Employ", "EmployeeGood", "FirstFloor", "Font", "GetList", "GoOut", "GoToMap",
    "Lake", "Language", "Korean", "English", "Later", "MakeButtonClick", "MakeHere", "ManageCafe",
    "ManageThings", "Me", "MoveToCafe", "MoveToKitchen", "MyShopName", "Need3To2", "NeedBerry", "NeedIngre",
    "NeedIngs", "NeedMoreIngre", "NewStart", "No", "NotYetBuilt", "Off", "On", "OpenDoorAsk", "Parttime",
    "Parttimer1", "PutBasket", "SayGoal", "SayHope", "SecondFloor", "SelectFood", "SelectIng", "Setting",
    "Shop", "Sound", "StopIt", "SubmitSpace", "ThirdFloor", "ThirdFloorNotYet", "Touch", "TouchAgain",
    "TouchBasket", "TouchDone", "TouchGone", "TouchLake", "Tree", "Villa", "VillaInfoCheck", "VillInfoTop",
    "Yes", "Yes20Berry", "YesAd", "Furniture", "Job", "Photo", "Info", "Ready", "Ok", "Cancel",
    "BreakkkTime", "CheckBaby", "ContinueGame", "DragItemToBaby", "MyChildren", "Succceesss", "TimeOut",
    "WatchChildren", "Icecream", "CheckPostImg", "DeliveryPost", "TouchPostDone", "BackToMap", "BuyIt",
    "ClickLeftRight", "DoAgain", "FewLeft", "GetTraceLake", "GoToFriends", "GoToPlay", "ImInCafe",
    "Introduce", "JustDo", "LuckyDay", "MyHouse", "NeedMoreBerry", "NeedRope", "NextTime", "NiceToMeet",
    "Nobody", "None", "NotBuy", "OtherHelp", "SelectTrace", "SomeoneLake", "SomeoneLakeHelp", "Sure",
    "Thankyou", "ThankyouHelp", "TraceInfo", "TraceUse", "UseIt", "UseTrace", "YouKind", "AdGetText",
    "AdHappy", "FriendLimit", "GetHappy", "GoAlone", "GoAloneOrWith", "GoWith", "HappyLimit", "NeedTicket",
    "LeftTime", "SelectFriend", "SelectFriendEnter", "SelectParttime", "TicketForParttime", "TicketInfo",
    "UseTicket1", "UseTicket2", "WorkBack", "ButtonMove", "CustomerHope", "CustomerWait", "DownCheck",
    "FailReason", "MoveToShamp", "Salon", "SalonInfo", "CheckSand", "GiveSandwich", "IngreCheck",
    "IngrRandom", "MovePaper", "MovePaperInfo", "SandToMake", "AdBerry", "AdBerryInfo", "BerryGetItem",
    "ClickSlowly", "Count10", "RandomBox200", "RandomBoxInfo", "StarOpen", "ToMap", "BeatInfo", "Contact",
    "ContactFriend", "FoodWithMind", "GiveFoodToF", "NeedProduct", "NeedThree", "NotFinish", "NothingIn",
    "PutTable", "Select", "SelectTalkF", "ToCafe", "CafeStar", "DoneIt", "FCanGive", "FHappy", "Four",
    "FStatus", "FStoryLimit", "GiveSpace", "NewLife", "NotingInBag", "NowToMap", "One", "StarInfo",
    "ThisIsVilla", "Three", "Two", "StarUp", "Happiness", "Courage", "Curiosity", "Consideration",
    "Confidence",
};

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsUtf8(std::string_view text) {
    // The loop has no step of its own: each branch that accepts a character moves i past all of
    // its bytes.
    for (std::size_t i = 0; i < text.size();) {
        // Plain char may be signed. Without the cast, bytes from 0x80 up would be negative and
        // pass the ASCII test below.
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            // The mask keeps the lead byte's payload bits. For é, bytes C3 A9, the lead gives 3
            // and the next byte makes it 3 * 64 + 0x29 = 0xE9.
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            // Hangul takes this path. For 층, bytes EC B8 B5, cp goes from 0xC to 0x338 and then to
            // 0xCE35.
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            // Reached by a continuation byte, 0x80 to 0xBF, standing where a character should
            // begin, and by 0xF8 and above.
            return false;
        }
        // i + extra is the index of the character's last byte and must lie inside the text, or the
        // loop below would read past the end. A three-byte lead at 0 in a two-byte text gives 2 >=
        // 2 and is refused.
        if (i + extra >= text.size()) return false;
        for (std::size_t j = 1; j <= extra; ++j) {
            const auto next = static_cast<unsigned char>(text[i + j]);
            // A continuation byte has 10 as its top two bits; the lower six are shifted into cp.
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // The smallest code point that needs this many extra bytes. Entry 0 only keeps the index
        // aligned, as ASCII has already been skipped.
        constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        // The byte pattern alone is not enough: C0 AF decodes to 0x2F, below 0x80, so it is
        // overlong. ED A0 80 gives the surrogate 0xD800, and F4 90 80 80 gives 0x110000, just over
        // the limit.
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    // An empty text also ends up here, so callers that need content must test for emptiness
    // themselves.
    return true;
}

TEST(InterfaceTexts, HoldsEveryKeyOnceInOrder) {
    const auto& all = InterfaceTexts::All();
    // Checks the list in this file at compile time, so an entry lost from it is noticed before the
    // table is compared.
    static_assert(std::size(kKeys) == 212);
    // Must be fatal, because the loop indexes kKeys by positions of the table.
    ASSERT_EQ(all.size(), std::size(kKeys));
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Building a string_view from a null pointer is undefined, so this has to stop the test
        // before the next line.
        ASSERT_NE(all[i].key, nullptr) << i;
        EXPECT_EQ(std::string_view(all[i].key), kKeys[i]) << "position " << i;
        // insert reports false in second when the key is already present. This finds a duplicate
        // even if the same one were in kKeys.
        EXPECT_TRUE(seen.insert(all[i].key).second) << "duplicate key " << all[i].key;
    }
}

TEST(InterfaceTexts, EveryKeyHasBothTextsAndIsFoundByName) {
    for (const InterfaceText& text : InterfaceTexts::All()) {
        // Adds the key to any failure message below, since the checks themselves do not say which
        // entry they belong to.
        SCOPED_TRACE(text.key);
        ASSERT_NE(text.korean, nullptr);
        ASSERT_NE(text.english, nullptr);
        EXPECT_FALSE(std::string_view(text.korean).empty());
        EXPECT_FALSE(std::string_view(text.english).empty());
        EXPECT_TRUE(IsUtf8(text.korean));
        EXPECT_TRUE(IsUtf8(text.english));
        // Compares addresses, not contents: Find must return the entry inside the table itself.
        // The loop variable has to stay a reference, since a copy would have another address.
        EXPECT_EQ(InterfaceTexts::Find(text.key), &text);
    }
}

TEST(InterfaceTexts, NamesThatAreNoKeyFindNothing) {
    // Near misses of real keys: changed case, added spaces, a longer word, a trailing newline.
    // Success, BreakTime and ChangeDiscount are tidied spellings of Succceesss, BreakkkTime and
    // ChaneDiscount; the table's own spelling is the key.
    constexpr std::string_view kNotKeys[] = {"", "setting", "SETTING", "Setting ", " Setting", "Settings",
                                             "Success", "BreakTime", "ChangeDiscount", "Tuto", "Loading\n"};
    for (std::string_view name : kNotKeys) {
        EXPECT_EQ(InterfaceTexts::Find(name), nullptr) << '"' << name << '"';
    }
    // A key looked up through a view into a longer buffer still matches on its own characters only.
    const std::string buffer = "SettingX";
    // After these seven characters comes X, not a terminator. A lookup that treated the view's
    // data as a C string would see SettingX and find nothing.
    const InterfaceText* setting = InterfaceTexts::Find(std::string_view(buffer).substr(0, 7));
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(std::string_view(setting->key), "Setting");
}

// The views point at string literals, which live for the whole program, so the rows own nothing.
struct FixedText {
    std::string_view key;
    std::string_view korean;
    std::string_view english;
};

// Texts that carry numbers, rules or names of the game, byte for byte: leading and inner runs of spaces
// leave room for a number drawn over them, and a few end in a space.
constexpr FixedText kFixedTexts[] = {
    {"BerryBuyIt", "      베리 입니다.\n구매하시겠어요?", "            berry, please.\nWant to buy it?"},
    {"DiscountTimeSet", "재료는 할인되는 시간이\n정해져 있어요!", "Ingredients have limited time of discounts!"},
    {"EmployeeGood", "알바생도 고용해서\n카페에 있지 않을 때에는 수입을 올릴 수 있어.\n지금은 성실한 알바생 친구를 고용해놓았어!", "Let's hire some workers so that\nyou'll have steady income.\nI hired Sincere Worker for now! "},
    {"FirstFloor", "1층", "1F"},
    {"Font", "본 게임에서는 네이버에서 제공한 나눔글꼴을 사용하고 있습니다.", "This game uses the font provided by Naver."},
    {"Korean", "한국어", "한국어"},
    {"English", "English", "English"},
    {"ManageCafe", "아름다운 풍경에 이끌려\n이 마을에 머물게 된 나는\n이 곳에서 나만의 카페를 운영하기로 결심한다.", "Attracted by amazing view of this town,\nI've decided to open my own café."},
    {"Me", "제작자 타브린", "Developer Tavrine"},
    {"MyShopName", "냥냥 재료 상점", "Meow Market"},
    {"Need3To2", "3층을 짓기 위해서는\n2층이 필요해요!", "Need to build 2nd floor before building 3rd floor!"},
    {"NotYetBuilt", "층은 아직 지어지지 않았어요", "       floor hasn't been built."},
    {"Parttimer1", "성실한 알바생", "Sincere Worker"},
    {"SayGoal", "진한 커피와 달달한 케이크로\n마을 친구들의 마음을 치유해주겠다는 목표로\n마을 끝 파란 지붕 카페를 운영하게 되었다.", "Decided to run the Café with blue rooftop\nto soothe hurt friends\nwith soothing coffee and sweet cakes."},
    {"SayHope", "이 카페에서 모두가 하루의 짐을 내려놓고\n편히 쉬어갈 수 있었으면...", "Hope everyone can just\nforget about everything\nand just relax in the café.."},
    {"SecondFloor", "2층", "2F"},
    {"Setting", "설정", "Setting"},
    {"ThirdFloor", "3층", "3F"},
    {"ThirdFloorNotYet", "3층은 아직 지어지지 않았어요", "3rd floor hasn't been built yet."},
    {"Yes20Berry", "네(20베리)", "Yes(20Berry)"},
    {"YesAd", "네(광고 시청)", "Yes(Watch Ad)"},
    {"Icecream", "이제부터 아이스크림은 각각\n처음 한 번만 줘야 해요!", "From now on,\nonly give ice cream once!"},
    {"LuckyDay", "오늘은 운이 좋은데!\n밧줄을 무료로 살 수 있어!", "It's your lucky day! Rope is free!"},
    {"Nobody", "호수에 아무도 없다\n기다리다보면          분 후에 올지도?", "There's nobody at the lake.\nMaybe in          minutes?"},
    {"TraceInfo", "'흔적'이란, 마을을 돌아다니면서\n얻을 수 있는 아이템이야!", "You can get 'Trace'\nby roaming around the town!"},
    {"TraceUse", "흔적 10개를 사용하면\n원하는 친구를 만날 수 있어!\n흔적을 사용해보자!", "If you use 10 traces,\nyou can meet a friend you want to meet!\nLet's use traces! "},
    {"AdGetText", "광고보고 바로 데려오기", "Watch ad to bring a friend right away"},
    {"GetHappy", "회복(20베리)", "Recover\n(20Berry)"},
    {"HappyLimit", "행복:    \n\n행복이 80이상인 친구만\n아르바이트를 할 수 있어요", "Happiness:               \n\nOnly friends with over 80 happiness can get part-time job"},
    {"TicketInfo", "아르바이트에 필요한 티켓이에요!", "It's a ticket for a part-time job!"},
    {"UseTicket1", "(소모 티켓: 1개)", "(Used Ticket:1)"},
    {"UseTicket2", "(소모 티켓: 2개)", "(Used Ticket:2)"},
    {"CustomerWait", "5명의 손님이 기다리고 있어요!", "5 Customers are waiting!"},
    {"SalonInfo", "손님의 인내심! 전부 사라지면 아르바이트가 끝나요!", "Part-time job will end when customers' patientce runout!"},
    {"AdBerryInfo", "광고를 시청하고\n랜덤 베리를 얻을 수 있어요!\n(20~100베리)", "You can get random\nberry after watching ad!\n(20~100Berry)"},
    {"Count10", "10장", "x 10"},
    {"RandomBox200", "랜덤 상자\n200베리", "Random Box 200Berry"},
    {"RandomBoxInfo", "10%의 확률로\n흔적을 얻을 수 있어요.\n랜덤 상자를 구매하시겠어요?", "You can get a trace\nwith 10% chance.\nPurchase random box?"},
    {"StarOpen", "카페 인기도가\n        가 되면 오픈됩니다.", "Opens up when the cafe popularity\n<- reaches it"},
    {"BeatInfo", "박자에 맞춰 음료나 디저트를 눌러주세요!", "Please press a drink or dessert on the beat!"},
    {"NeedThree", "셋이 모이면 더 재밌을 것 같아", "It would be more fun with three friends."},
    {"NotFinish", "아직 대화가 끝나지 않았어요.\n\n정말 나가시겠어요?", "The conversation is not over yet. Are you sure you want exit?"},
    {"NothingIn", "바구니에 아무것도\n들어있지 않아요.\n\n카페에서 먹을 것을 가져오면\n친구들과 나눠먹을 수 있을텐데...", "There's nothing in the basket. If you bring something to eat at the café, you can share it with your friends."},
    {"StarInfo", "왼쪽 상단에 보이는 별은 카페의 인기도를 의미해.\n카페가 유명해질수록\n만날 수 있는 친구들이 많아지니 힘내자!", "The star on the left upper corner show popularity of the café. There are more friends you can meet as the café gets more popular!"},
    {"StarUp", "인기도가 올랐어요! 새로운 친구들을 만나보아요!", "The popularity has risen! Let's meet new friends!"},
    {"Happiness", "행복", "Happiness"},
    {"Courage", "용기", "Courage"},
    {"Curiosity", "호기심", "Curiosity"},
    {"Consideration", "배려심", "Consideration"},
    {"Confidence", "자신감", "Confidence"},
};

TEST(InterfaceTexts, FixedTextsAreExact) {
    // Covers only the listed keys. A text outside this list can be reworded and still pass, as
    // long as it stays non-empty and valid UTF-8.
    for (const FixedText& fixed : kFixedTexts) {
        SCOPED_TRACE(std::string(fixed.key));
        const InterfaceText* text = InterfaceTexts::Find(fixed.key);
        ASSERT_NE(text, nullptr);
        // Wrapping the pointer in a string_view compares characters instead of addresses.
        EXPECT_EQ(std::string_view(text->korean), fixed.korean);
        // Trimming would fail here, for example on the space that ends EmployeeGood. Equal texts
        // in both languages are allowed: Korean and English each name themselves the same way in
        // both.
        EXPECT_EQ(std::string_view(text->english), fixed.english);
    }
}

}  // namespace
}  // namespace game
