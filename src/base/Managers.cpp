#include "base/Singleton.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

std::vector<Managers::Drop>& Enlisted() {
    static std::vector<Managers::Drop> drops;
    return drops;
}

void (*beforeDrop)() = nullptr;

}  // namespace

void Managers::Enlist(Drop drop) {
    auto& drops = Enlisted();
    if (std::find(drops.begin(), drops.end(), drop) == drops.end()) drops.push_back(drop);
}

void Managers::BeforeDrop(void (*hook)()) { beforeDrop = hook; }

void Managers::Settle() {
    if (beforeDrop) beforeDrop();
}

void Managers::ResetAll() {
    Settle();
    // Taken out first: a manager's destructor may reach another manager, which enlists it again.
    std::vector<Drop> drops;
    drops.swap(Enlisted());
    for (auto it = drops.rbegin(); it != drops.rend(); ++it) (*it)();
}

}  // namespace game
