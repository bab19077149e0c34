#pragma once
// The delivery game's bot: it looks at the lowest parcel and taps its truck's button, at a pace and
// with a share of wrong taps set by its skill. It checks the column (one parcel per queued truck,
// evenly spaced, each sliding at its level's speed), the wrong-tap block and the bottom rule.

#include "app/JobGameBot.h"
#include "engine/ObjectId.h"

namespace parttime {
class DeliveryBoard;
}

namespace app {

class DeliveryBot : public JobGameBot {
public:
    static constexpr double kDefaultSkill = 0.75;
    DeliveryBot(engine::World& world, ScriptDriver& frames, double step, uint64_t seed);

protected:
    void Begin() override;
    void Act() override;
    void Check() override;
    std::optional<parttime::JobGameResult> Result() const override;
    int Level() const override;
    parttime::JobGameResult Expected(bool won) const override;
    std::string Frozen() const override;
    bool InPlay() const override;
    double Limit() const override { return 8 * 40; }
    // Taps per second: 1.6 at skill 0 to 4.6 at skill 1.
    double Think() const override { return 1.0 / (1.6 + 3 * skill); }

private:
    parttime::DeliveryBoard* Board() const;

    int wrongTaps = 0;
    float lastLowestY = 0;
    engine::ObjectId lastLowest;  // the parcel lowest at the last frame
};

}  // namespace app
