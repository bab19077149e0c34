// Work posted from other threads runs on the main thread at the start of a frame, in order, and a
// worker that posts after its world is gone has its work dropped instead of touching freed memory.

#include "engine/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/World.h"

namespace engine {
namespace {

TEST(MainThreadQueue, PostsFromAWorkerRunAtTheNextFrameInOrder) {
    World world;
    std::vector<std::string> ran;
    std::thread worker([queue = world.MainThread(), &ran] {
        queue->Post([&ran] { ran.push_back("first"); });
        queue->Post([&ran] { ran.push_back("second"); });
    });
    worker.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs off the main thread or before a frame";
    world.Step(1.0 / 60);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST(MainThreadQueue, WorkForAGoneOwnerOrAGoneWorldIsDropped) {
    auto world = std::make_unique<World>();
    int ran = 0;
    GameObject* owner = world->CreateObject("Owner");
    const ObjectId id = owner->Id();
    world->Destroy(owner);
    world->Step(1.0 / 60);  // the owner goes at the end of this frame
    world->PostToMain([&ran] { ++ran; }, id);
    world->Step(1.0 / 60);
    EXPECT_EQ(ran, 0);

    std::shared_ptr<MainThreadQueue> kept = world->MainThread();
    kept->Post([&ran] { ++ran; });  // due, but the world goes first
    world.reset();
    std::thread late([kept, &ran] { kept->Post([&ran] { ++ran; }); });
    late.join();
    EXPECT_TRUE(kept->TakeAll().empty());
    EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace engine
