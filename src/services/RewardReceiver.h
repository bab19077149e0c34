#pragma once
// A screen part that takes the reward of a rewarded video it asked for: the component on the object
// that the asking screen gives the ad controller as `obj`. The material shop (code 2) re-draws its
// offers, the friend choice (code 3) cheers its friend up, and the berry counter of the item shop
// (code 1) shows the berries the controller has already paid.

namespace services {

class RewardReceiver {
public:
    virtual ~RewardReceiver() = default;

    // On the main thread, once per watched video. `berries` is what the controller paid for code 1
    // (already in the wallet), 0 for the other codes.
    virtual void OnVideoRewarded(int where, int berries) = 0;
};

}  // namespace services
