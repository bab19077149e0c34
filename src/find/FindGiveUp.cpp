/*
 * Tells TimeMng first, then draws the cost and raises the notice if a FindConChk stands above; its
 * own object is hidden either way.
 */
#include "find/FindGiveUp.h"

#include "base/Singleton.h"
#include "core/TimeMng.h"
#include "engine/GameObject.h"
#include "find/FindConChk.h"

namespace find {

void FindGiveUp::GiveUp() {
    game::Singleton<game::TimeMng>::Instance().Value().GiveUpFindGame();
    FindConChk* find = Object().GetComponentInParent<FindConChk>();
    if (find) {
        find->PickCost();
        if (engine::GameObject* notice = find->giveUp.Get()) notice->SetActive(true);
    }
    Object().SetActive(false);
}

}  // namespace find
