#include "base/Singleton.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

std::vector<Managers::Drop>& Enlisted() {
    static std::vector<Managers::Drop> drops;
    return drops;
}

}  // namespace

void Managers::Enlist(Drop drop) {
    auto& drops = Enlisted();
    if (std::find(drops.begin(), drops.end(), drop) == drops.end()) drops.push_back(drop);
}

void Managers::ResetAll() {
    // Taken out first: a manager's destructor may reach another manager, which enlists it again.
    std::vector<Drop> drops;
    drops.swap(Enlisted());
    for (auto it = drops.rbegin(); it != drops.rend(); ++it) (*it)();
}

}  // namespace game
