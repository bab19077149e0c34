#include "core/SaveQueue.h"

#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "core/GameTest.h"
#include "core/InventoryMng.h"
#include "core/SaveFileCodec.h"
#include "core/SaveLoadMng.h"
#include "core/StoreMng.h"
#include "engine/World.h"

namespace game {
namespace {

class SaveQueueTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The game's own format: the test format numbers every write, so no two are alike.
        SaveLoadMng::SetCodec(MakeSaveFileCodec());
        Boot();
        world.Step(0.02);  // the boot's first-start files are written
    }
    static size_t FilesWritten() { return SaveLoadMng::Writes().files; }
    static Inventory& Inv() { return Singleton<InventoryMng>::Instance().Value(); }
    engine::World world;
};

// However often records change in a frame, each file is written once, at the frame's end; a frame
// without a change writes nothing, and a change back to what the file holds is not written again.
TEST_F(SaveQueueTest, EachChangedFileIsWrittenOnceAtTheEndOfItsFrame) {
    const auto held = Bytes(SaveLoadMng::inventorySaveDir);
    size_t before = FilesWritten();
    for (int i = 0; i < 5; ++i) Inv().Add(10);
    Singleton<StoreMng>::Instance().Value().SetCurrentCafe(CafeType::Cafe0);
    EXPECT_EQ(FilesWritten(), before) << "written before the frame ended";
    world.Step(0.02);
    EXPECT_EQ(FilesWritten(), before + 1) << "the store held its cafe already; only the inventory changed";
    EXPECT_NE(Bytes(SaveLoadMng::inventorySaveDir), held);

    before = FilesWritten();
    world.Step(0.02);
    EXPECT_EQ(FilesWritten(), before);
    Inv().Add(10);
    ASSERT_TRUE(Inv().Sub(10));
    world.Step(0.02);
    EXPECT_EQ(FilesWritten(), before) << "the file already held these bytes";
}

// A pause and a quit write at once what is waiting, with no frame after them.
TEST_F(SaveQueueTest, APauseAndAQuitWriteWhatWaits) {
    const int berry = Inv().Berry();
    Inv().Add(7);
    world.NotifyPause(true);
    EXPECT_FALSE(SaveQueue::Pending());
    EXPECT_EQ(SaveLoadMng::LoadInventory()->Berry(), berry + 7);
    Inv().Add(3);
    world.NotifyQuit();
    EXPECT_FALSE(SaveQueue::Pending());
    EXPECT_EQ(SaveLoadMng::LoadInventory()->Berry(), berry + 10);
}

}  // namespace
}  // namespace game
