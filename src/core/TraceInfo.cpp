/*
 * Sets milestone flags and sums berries, saving after each change through the TraceMng singleton.
 * Flags are raised through one helper and nothing here lowers them.
 */
#include "core/TraceInfo.h"

#include "base/Singleton.h"
#include "content/CappedSum.h"
#include "core/TraceMng.h"

namespace game {
namespace {

void Save() { Singleton<TraceMng>::Instance().Save(); }

void Raise(bool& flag) {
    flag = true;
    Save();
}

}  // namespace

void TraceInfo::ChangeTuto1F() { Raise(tuto1F); }
void TraceInfo::ChangeTuto2F() { Raise(tuto2F); }
void TraceInfo::ChangeCafeF() { Raise(cafeF); }
void TraceInfo::ChangeCafeFoodF() { Raise(cafeFoodF); }
void TraceInfo::ChangeLakeF() { Raise(lakeF); }
void TraceInfo::ChangeHomeF() { Raise(homeF); }
void TraceInfo::ChangeArbeitF() { Raise(arbeitF); }
void TraceInfo::ChangeStoreF() { Raise(storeF); }
void TraceInfo::ChangeTreeF() { Raise(treeF); }
void TraceInfo::ChangeApartF() { Raise(apartF); }
void TraceInfo::ChangeHome0F() { Raise(home0F); }
void TraceInfo::ChangeCafeBerryF() { Raise(cafeBerryF); }

bool TraceInfo::AddCafeBerry(int32_t berry) {
    cafeBerry = CappedSum(cafeBerry, berry, "cafe berries");
    Save();
    // With 70 counted, an order of 40 gives 110, sets cafeBerryF and returns true. The flag is not
    // checked here, so a further call would return true again; callers test CafeBerryF first.
    if (cafeBerry < 100) return false;
    ChangeCafeBerryF();
    return true;
}

}  // namespace game
