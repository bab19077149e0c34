#pragma once
// The sandwich game's bot: it holds the paper and slides it under the next ingredient of the recipe,
// out of the way of wrong ones; at a lower skill it misjudges more often. It checks that the stack is
// always the recipe's first layers, that only the top catches, and the clock.

#include "app/JobGameBot.h"

namespace parttime {
class SandwichBoard;
}

namespace app {

class SandwichBot : public JobGameBot {
public:
    static constexpr double kDefaultSkill = 0.6;
    SandwichBot(engine::World& world, ScriptDriver& frames, double step, uint64_t seed);

protected:
    void Begin() override;
    void LetGo() override;
    void Act() override;
    void Check() override;
    std::optional<parttime::JobGameResult> Result() const override;
    int Level() const override;
    parttime::JobGameResult Expected(bool won) const override;
    std::string Frozen() const override;
    bool InPlay() const override;
    double Limit() const override { return 4 * 40; }

private:
    parttime::SandwichBoard* Board() const;
    // Where the bot wants the paper: the screen x of the ingredient to catch next, if any.
    std::optional<float> Target() const;

    bool holding = false;
    float fingerX = 0;
    float fingerY = 0;
    std::optional<float> misjudged;  // a lane it wrongly heads for, for a while
    double misjudgedUntil = 0;
    int lastLevel = 0;
    double levelSince = 0;
};

}  // namespace app
