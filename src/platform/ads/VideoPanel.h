#pragma once
// The desktop's stand-in for a rewarded video: a dimmed full-screen panel titled "광고 Ad" with a bar
// that fills over the video's length and a close button. A filled bar reports the reward; the
// button reports closed and removes the panel, so closing early pays nothing.

#include <memory>

#include "engine/Component.h"
#include "platform/ads/DesktopVideoProvider.h"

namespace platform {

class VideoPanel : public engine::ComponentOf<VideoPanel> {
public:
    std::shared_ptr<DesktopVideoProvider::State> state;
    double length = DesktopVideoProvider::kVideoSeconds;
    double elapsed = 0;
    bool rewarded = false;

    // Builds the panel tree under a new survivor root named "RewardedVideo" and returns the root:
    // children "Dim" (takes every touch), "Title", "Progress" (a slider with "Fill"), "Close" (button
    // with a "Label").
    static engine::GameObject* Build(std::shared_ptr<DesktopVideoProvider::State> state, double length);

    void Update() override;
    // The close button: reports closed (after no reward when the bar has not filled) and removes the panel.
    void Close();

private:
    bool closed = false;
};

}  // namespace platform
