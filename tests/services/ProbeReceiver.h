#pragma once
// A screen part for the tests that asks for videos and notes every reward handed to it and the
// thread it came on.

#include <thread>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "services/AdMng.h"

namespace services::test {

class ProbeReceiver : public engine::ComponentOf<ProbeReceiver> {
public:
    struct Call {
        int where;
        int berries;
        std::thread::id thread;
    };
    std::vector<Call> calls;

    // Asks `ad` for a video under `code`, with this probe's handler.
    void Ask(AdMng& ad, int code) {
        ad.ShowRewardAd(code, Object().Id(), [this](int where, int berries) { calls.push_back({where, berries, std::this_thread::get_id()}); });
    }
};

}  // namespace services::test
