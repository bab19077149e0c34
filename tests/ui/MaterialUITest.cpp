#include "ui/MaterialUI.h"

#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "content/MaterialMng.h"
#include "core/GameTest.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace game::test {

class MaterialUITest : public GameTest {};

// A counted cell follows its stock both ways: faded with a red count at none, plain
// with a cocoa count while there is some; a cell without a count (the shop's shelf) is never faded.
TEST_F(MaterialUITest, AnEmptyStockLooksEmptyAndARefilledOneLooksStocked) {
    Boot();
    const auto bean = Singleton<MaterialMng>::Instance().Get(MaterialType::Bean);
    ASSERT_TRUE(bean);
    engine::World world;
    engine::GameObject* shelf = world.CreateObject("Shelf");
    ui::MaterialUI* counted = ui::MaterialUI::BuildDiffCnt(MaterialInfo{bean, 0});
    counted->Object().SetParent(shelf, false);
    ui::MaterialUI* offer = ui::MaterialUI::BuildDiff(bean, {0, 0}, shelf, false);
    offer->info.cnt = 0;
    const engine::Color ink{90, 61, 43, 255};
    struct Row {
        int cnt;
        bool faded;
    };
    for (const Row& r : {Row{0, true}, Row{3, false}, Row{0, true}, Row{1, false}}) {
        counted->SetCount(r.cnt);
        const engine::Color picture = counted->Object().GetComponent<engine::Image>()->GetColor();
        const engine::Color count = counted->CountText()->Style().color;
        EXPECT_EQ(picture.a < 255, r.faded) << r.cnt;
        EXPECT_EQ(count == ink, !r.faded) << r.cnt;
        EXPECT_EQ(offer->Object().GetComponent<engine::Image>()->GetColor(), engine::Color::White()) << r.cnt;
    }
}

}  // namespace game::test
