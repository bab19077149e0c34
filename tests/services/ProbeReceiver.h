#pragma once
// A screen part for the tests that notes every reward handed to it and the thread it came on.

#include <thread>
#include <vector>

#include "engine/Component.h"
#include "services/RewardReceiver.h"

namespace services::test {

class ProbeReceiver : public engine::ComponentOf<ProbeReceiver>, public RewardReceiver {
public:
    struct Call {
        int where;
        int berries;
        std::thread::id thread;
    };
    std::vector<Call> calls;

    void OnVideoRewarded(int where, int berries) override { calls.push_back({where, berries, std::this_thread::get_id()}); }
};

}  // namespace services::test
