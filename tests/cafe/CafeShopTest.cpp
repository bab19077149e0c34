// The cafe shop's three panels as a player meets them, pressed through their buttons: what each purchase
// costs and changes, what a short wallet or something already owned changes (nothing), the order the
// floors open in, and one variant of a group in place at a time.

#include "cafe/CafeShopBoard.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Singleton.h"
#include "cafe/CafeGO.h"
#include "cafe/CafeMng.h"
#include "cafe/CafeSceneTest.h"
#include "cafe/FacilityShopBoard.h"
#include "cafe/GameState.h"
#include "content/FacilityMng.h"
#include "core/InventoryMng.h"
#include "core/SaveLoadMng.h"
#include "core/StoreMng.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/FacilityUI.h"

namespace cafe::test {
namespace {

using game::Singleton;

class CafeShopTest : public CafeSceneTest {
protected:
    void SetUp() override {
        CafeSceneTest::SetUp();
        Wallet(0);
    }
    static void Wallet(int berries) {
        game::Inventory& inv = Singleton<game::InventoryMng>::Instance().Value();
        inv.Add(berries - inv.Berry());
    }
    // A price as the panels write it in the player's language.
    static std::string Price(int berries) { return std::to_string(berries) + (GameState::English() ? "berry" : "베리"); }
    static int Berry() { return Singleton<game::InventoryMng>::Instance().Value().Berry(); }
    static game::Store& Store() { return Singleton<game::StoreMng>::Instance().Value(); }
    // The store as its file reads back.
    static std::unique_ptr<game::Store> Saved() {
        auto s = game::SaveLoadMng::LoadStore();
        return std::make_unique<game::Store>(s ? std::move(*s) : game::Store{});
    }
    std::string TextOf(const std::string& path) const {
        engine::GameObject* o = world->FindPath(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->GetText() : "<no text at " + path + ">";
    }
    std::string SpriteOf(const std::string& path) const {
        engine::GameObject* o = world->FindPath(path);
        auto* i = o ? o->GetComponent<engine::Image>() : nullptr;
        return i ? i->Sprite() : "<no image at " + path + ">";
    }
    bool Shown(const std::string& path) const {
        engine::GameObject* o = world->FindPath(path);
        return o && o->ActiveInHierarchy();
    }
    // Taps the button of that facility's offer, the list scrolled to bring it into view first.
    bool TapOffer(game::FacilityType type) {
        engine::GameObject* content = world->FindPath("FacilityShop/Board/List/Content");
        engine::GameObject* offer = content ? content->Find(std::string(game::Name(type))) : nullptr;
        if (!offer) return false;
        // Bring it into the list's view, as a player's drag would: content moved until the button is inside.
        engine::GameObject* list = world->FindPath("FacilityShop/Board/List");
        for (int i = 0; i < 4; ++i) {
            const engine::GameObject* button = offer->Find("Btn");
            const float off = button->WorldRect().Center().y - list->WorldRect().Center().y;
            if (off > -400 && off < 400) break;
            content->SetAnchoredPos({0, content->AnchoredPos().y - off});  // world y runs up
            Run(kStep);
        }
        engine::GameObject* button = offer->Find("Btn");
        if (!button) return false;
        const engine::Vec2 at = button->WorldRect().Center();
        if (!world->TouchReaches(*button, at)) {
            engine::GameObject* hit = world->HitTest(at);
            ADD_FAILURE() << game::Name(type) << "'s offer is covered by " << (hit ? hit->Path() : "nothing") << " at " << at.x << "," << at.y
                          << " list " << list->WorldRect().y << "+" << list->WorldRect().h << " content " << content->AnchoredPos().y;
            return false;
        }
        world->PointerDown(at);
        world->PointerUp(at);
        Run(kStep);
        return true;
    }
};

TEST_F(CafeShopTest, ACafeCostsItsPriceOnceAndAShortWalletChangesNothing) {
    struct Row {
        int cafe;
        int wallet;
        bool bought;
    };
    const Row rows[] = {{1, 9999, false}, {1, 10000, true}, {2, 39999, false}, {2, 40000, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE("cafe " + std::to_string(row.cafe) + " with " + std::to_string(row.wallet));
        Wallet(row.wallet);
        LoadCafe();
        const std::string sign = "CafeShop/Board/Cafe" + std::to_string(row.cafe) + "Sign";
        ASSERT_TRUE(Tap("Cafe/Hud/BtnCafeShop"));
        EXPECT_EQ(SpriteOf(sign), "img/cafe/shop/needbuy");
        ASSERT_TRUE(Tap(sign));
        EXPECT_EQ(TextOf("CafeShop/Board/Bill/Cost"), Price(row.cafe == 1 ? 10000 : 40000));
        ASSERT_TRUE(Tap("CafeShop/Board/Bill/BtnBuy"));
        EXPECT_EQ(Shown("CafeShop/Board/NoBerry"), !row.bought);
        EXPECT_EQ(Berry(), row.bought ? 0 : row.wallet);
        const auto type = static_cast<game::CafeType>(row.cafe);
        EXPECT_EQ(Store().Get(type) != nullptr, row.bought);
        EXPECT_EQ(Saved()->Get(type) != nullptr, row.bought);
        // Buying keeps the cafe in use; the sign now offers the way there.
        EXPECT_EQ(Store().CurrentCafeType(), game::CafeType::Cafe0);
        EXPECT_EQ(SpriteOf(sign), row.bought ? "img/cafe/shop/closed" : "img/cafe/shop/needbuy");
        EXPECT_EQ(SpriteOf("CafeShop/Board/Cafe0Sign"), "img/cafe/shop/open");
    }
    // Owned now: a touch on its sign goes there at no cost, and the room shown is that cafe's.
    Wallet(500);
    LoadCafe();
    ASSERT_TRUE(Tap("Cafe/Hud/BtnCafeShop"));
    ASSERT_TRUE(Tap("CafeShop/Board/Cafe1Sign"));
    EXPECT_FALSE(Shown("CafeShop"));
    EXPECT_FALSE(Shown("CafeShop/Board/Bill"));
    EXPECT_EQ(Berry(), 500);
    EXPECT_EQ(Store().CurrentCafeType(), game::CafeType::Cafe1);
    EXPECT_EQ(Saved()->CurrentCafeType(), game::CafeType::Cafe1);
    EXPECT_TRUE(Shown("Cafe/Room/Cafe1"));
    EXPECT_FALSE(Shown("Cafe/Room/Cafe0"));
    ASSERT_TRUE(Tap("Cafe/Hud/BtnCafeShop"));
    EXPECT_EQ(SpriteOf("CafeShop/Board/Cafe1Sign"), "img/cafe/shop/open");
    EXPECT_EQ(SpriteOf("CafeShop/Board/Cafe0Sign"), "img/cafe/shop/closed");
    ASSERT_TRUE(Tap("CafeShop/Board/Cafe0Sign"));
    EXPECT_TRUE(Shown("Cafe/Room/Cafe0"));
    EXPECT_EQ(Berry(), 500);
}

TEST_F(CafeShopTest, FloorsOpenInOrderAndOnlyWhenTheWalletPays) {
    Wallet(2999);
    LoadCafe();
    ASSERT_TRUE(Tap("Cafe/Hud/BtnFacility"));
    // Floor 3 before floor 2: only "open the floor below first".
    ASSERT_TRUE(Tap("FacilityShop/Board/Floor/2d"));
    EXPECT_TRUE(Shown("FacilityShop/Board/Need"));
    EXPECT_FALSE(Shown("FacilityShop/Board/Upgrade"));
    // The notice goes at a touch, and the tabs still show the floor listed.
    Run(1.1);
    ASSERT_TRUE(Tap("FacilityShop/Board/Need"));
    EXPECT_TRUE(Shown("FacilityShop/Board/Floor/0a"));
    EXPECT_FALSE(Shown("FacilityShop/Board/Floor/2a"));
    ASSERT_TRUE(Tap("FacilityShop/Board/Floor/1d"));
    ASSERT_TRUE(Shown("FacilityShop/Board/Upgrade"));
    EXPECT_EQ(TextOf("FacilityShop/Board/Upgrade/Num"), GameState::English() ? "2nd floor" : "2층");
    EXPECT_EQ(TextOf("FacilityShop/Board/Upgrade/Cost"), Price(3000));
    ASSERT_TRUE(Tap("FacilityShop/Board/Upgrade/BtnUpgrade"));
    EXPECT_TRUE(Shown("FacilityShop/Board/NoBerry"));
    EXPECT_EQ(Store().Get(game::CafeType::Cafe0)->upgrade.Count(), 0);
    EXPECT_EQ(Berry(), 2999);
    EXPECT_FALSE(cafeMng->FloorOpen(1));
    // The notice goes at a touch once its first second is over.
    Run(1.1);
    ASSERT_TRUE(Tap("FacilityShop/Board/NoBerry"));
    Wallet(3000 + 4000);
    ASSERT_TRUE(Tap("FacilityShop/Board/Upgrade/BtnUpgrade"));
    EXPECT_EQ(Berry(), 4000);
    EXPECT_EQ(Saved()->Get(game::CafeType::Cafe0)->upgrade.Count(), 1);
    EXPECT_TRUE(cafeMng->FloorOpen(1));
    EXPECT_TRUE(Shown("FacilityShop/Board/Floor/1a"));
    EXPECT_FALSE(Shown("FacilityShop/Board/Upgrade"));
    EXPECT_FALSE(world->FindFirst<FacilityShopBoard>(true)->Offers().empty());
    // The stairs up are built in the room at once.
    EXPECT_TRUE(cafeMng->curCafe.Get()->stairs[0]->ActiveSelf());
    ASSERT_TRUE(Tap("FacilityShop/Board/Floor/2d"));
    EXPECT_EQ(TextOf("FacilityShop/Board/Upgrade/Cost"), Price(4000));
    ASSERT_TRUE(Tap("FacilityShop/Board/Upgrade/BtnUpgrade"));
    EXPECT_EQ(Berry(), 0);
    EXPECT_EQ(Store().Get(game::CafeType::Cafe0)->upgrade.Count(), 2);
}

TEST_F(CafeShopTest, OneVariantOfAGroupIsInPlaceAndAPieceIsBoughtOnce) {
    // DoorMat00 .. DoorMat02 are the three looks of the ground floor's door mat.
    using F = game::FacilityType;
    const F mats[] = {F::DoorMat00, F::DoorMat01, F::DoorMat02};
    Wallet(300 * 3 + 299);
    LoadCafe();
    ASSERT_TRUE(Tap("Cafe/Hud/BtnFacility"));
    const auto inPlace = [&](F type) {
        auto owned = Store().Get(game::FacilityKey(type, 0));
        return owned && owned->use;
    };
    const auto shownInRoom = [&](F type) {
        const auto& map = cafeMng->curCafe.Get()->facilityMap;
        auto it = map.find({type, 0});
        return it != map.end() && !it->second.empty() && it->second[0]->ActiveSelf();
    };
    for (F mat : mats) {
        SCOPED_TRACE(std::string(game::Name(mat)));
        const int before = Berry();
        ASSERT_TRUE(TapOffer(mat));
        ASSERT_TRUE(Shown("FacilityShop/Board/Bill"));
        EXPECT_EQ(TextOf("FacilityShop/Board/Bill/Cost"), Price(300));
        ASSERT_TRUE(Tap("FacilityShop/Board/Bill/BtnSubmit"));
        EXPECT_EQ(Berry(), before - 300);
        // The one bought is in place, in the room at once, and the others of its group are put away.
        for (F other : mats) {
            EXPECT_EQ(inPlace(other), other == mat) << game::Name(other);
            EXPECT_EQ(shownInRoom(other), other == mat) << game::Name(other);
            auto saved = Saved();
            auto owned = saved->Get(game::FacilityKey(other, 0));
            EXPECT_EQ(owned && owned->use, other == mat) << game::Name(other);
        }
    }
    // Owned: the offer is the put-out or put-away look, never a second purchase.
    const int before = Berry();
    ASSERT_TRUE(TapOffer(F::DoorMat02));
    EXPECT_FALSE(Shown("FacilityShop/Board/Bill"));
    EXPECT_FALSE(inPlace(F::DoorMat02));
    EXPECT_FALSE(shownInRoom(F::DoorMat02));
    ASSERT_TRUE(TapOffer(F::DoorMat00));
    EXPECT_TRUE(inPlace(F::DoorMat00));
    EXPECT_EQ(Berry(), before);
    // Saying no on the purchase panel, and a short wallet, change nothing.
    ASSERT_TRUE(TapOffer(F::Chair00));
    ASSERT_TRUE(Tap("FacilityShop/Board/Bill/BtnNo"));
    ASSERT_TRUE(Tap("FacilityShop/Board/Bill/BtnSubmit"));
    EXPECT_FALSE(Store().Has(game::FacilityKey(F::Chair00, 0)));
    ASSERT_TRUE(TapOffer(F::Chair00));
    EXPECT_TRUE(Shown("FacilityShop/Board/Bill/BtnYesChk"));
    ASSERT_TRUE(Tap("FacilityShop/Board/Bill/BtnSubmit"));
    EXPECT_TRUE(Shown("FacilityShop/Board/NoBerry"));
    EXPECT_FALSE(Store().Has(game::FacilityKey(F::Chair00, 0)));
    EXPECT_EQ(Berry(), 299);
}

TEST_F(CafeShopTest, HiringTakesThePriceOnceAndAShortWalletSaysSo) {
    Wallet(1999);
    LoadCafe();
    ASSERT_TRUE(Tap("Cafe/Hud/BtnEmploy"));
    ASSERT_TRUE(Tap("EmployShop/Board/Closed/Next"));  // employee B
    ASSERT_TRUE(Tap("EmployShop/Board/Closed/Image"));
    EXPECT_EQ(SpriteOf("EmployShop/Board/Open/Image"), "img/cafe/employ/open/B");
    EXPECT_EQ(TextOf("EmployShop/Board/Open/BtnEmploy/Label"), GameState::English() ? "Hire" : "고용하기");
    ASSERT_TRUE(Tap("EmployShop/Board/Open/BtnEmploy"));
    EXPECT_EQ(TextOf("EmployShop/Board/Open/Info/Text"), GameState::English() ? "Not enough Berry" : "베리가\n부족해요.");
    EXPECT_FALSE(Store().Has(game::EmployeeType::B));
    EXPECT_EQ(Berry(), 1999);
    Wallet(2000);
    ASSERT_TRUE(Tap("EmployShop/Board/Open/Info"));  // back to the picture
    ASSERT_TRUE(Tap("EmployShop/Board/Open/BtnEmploy"));
    EXPECT_EQ(Berry(), 0);
    EXPECT_TRUE(Saved()->Has(game::EmployeeType::B));
    EXPECT_EQ(TextOf("EmployShop/Board/Open/BtnEmploy/Label"), GameState::English() ? "Hired" : "고용완료");
    EXPECT_FALSE(world->FindPath("EmployShop/Board/Open/BtnEmploy")->GetComponent<engine::Button>()->Interactable());
    // The carousel wraps: back past A comes D, and A (owned from the start) reads "hired".
    ASSERT_TRUE(Tap("EmployShop/Board/Open/Prev"));
    ASSERT_TRUE(Tap("EmployShop/Board/Open/Prev"));
    EXPECT_EQ(SpriteOf("EmployShop/Board/Open/Image"), "img/cafe/employ/open/D");
    ASSERT_TRUE(Tap("EmployShop/Board/Open/Next"));
    EXPECT_EQ(TextOf("EmployShop/Board/Open/BtnEmploy/Label"), GameState::English() ? "Hired" : "고용완료");
    ASSERT_TRUE(Tap("EmployShop/BtnClose"));  // the doors again
    EXPECT_TRUE(Shown("EmployShop/Board/Closed"));
    ASSERT_TRUE(Tap("EmployShop/BtnClose"));
    EXPECT_FALSE(Shown("EmployShop"));
}

}  // namespace
}  // namespace cafe::test
