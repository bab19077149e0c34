#pragma once
// The desktop's ad network: every load succeeds at once, and a shown "video" is a full-screen panel
// over everything else (see VideoPanel) that pays when its bar has filled and closes on its button.

#include <memory>
#include <string>

#include "engine/ObjectId.h"
#include "platform/ads/RewardedVideoProvider.h"

namespace platform {

class DesktopVideoProvider : public RewardedVideoProvider {
public:
    // How long the bar takes to fill, in seconds of real (unscaled) time.
    static constexpr double kVideoSeconds = 5.0;

    DesktopVideoProvider();
    // Removes a panel that is still showing, when its world is still there.
    ~DesktopVideoProvider() override;

    void Initialize(const std::string& appId) override;
    void SetOnRewarded(Event onRewarded) override;
    void SetOnClosed(Event onClosed) override;
    void Load(const std::string& adUnitId) override;
    bool IsLoaded() const override;
    // Builds the panel as a survivor of scene loads, drawn and touched in front of the scene.
    void Show() override;

    // The panel now showing, or null.
    engine::ObjectId Panel() const;

    // What the provider and its panel share; the panel may outlive the provider.
    struct State {
        Event onRewarded;
        Event onClosed;
        bool loaded = false;
        engine::ObjectId panel;
    };

private:
    std::shared_ptr<State> state;
};

}  // namespace platform
