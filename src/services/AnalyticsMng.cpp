/*
 * Ties the analytics provider's sessions to the app being in the foreground. Awake initializes the
 * service before Start opens the first session, and sessionOpen lets a pause or quit end only a
 * session that is open. The static recorders use no object state; the two milestone ones consult
 * the trace record so that each event is sent once.
 */
#include "services/AnalyticsMng.h"

#include "base/Singleton.h"
#include "core/TraceMng.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/analytics/AnalyticsProvider.h"
#include "services/Config.h"
#include "services/ServiceProviders.h"

namespace services {

void AnalyticsMng::Awake() {
    engine::World::Get().KeepAcrossLoads(&Object());
    ServiceProviders::Analytics().Initialize(Config::Current().analyticsKey);
}

void AnalyticsMng::Start() {
    ServiceProviders::Analytics().SetUploadInterval(kUploadSeconds);
    ServiceProviders::Analytics().StartSession();
    sessionOpen = true;
}

void AnalyticsMng::OnAppPause(bool paused) {
    // True when the state already matches, so a second pause in a row ends nothing.
    if (paused == !sessionOpen) return;
    if (paused) ServiceProviders::Analytics().EndSession();
    else ServiceProviders::Analytics().StartSession();
    sessionOpen = !paused;
}

void AnalyticsMng::OnAppQuit() {
    if (!sessionOpen) return;
    ServiceProviders::Analytics().EndSession();
    sessionOpen = false;
}

void AnalyticsMng::Record(const std::string& name) { ServiceProviders::Analytics().RecordEvent(name); }

bool AnalyticsMng::RecordFirstVisit(FirstVisit visit) {
    const FirstVisitFacts facts = FactsOf(visit);
    // Without the trace record (before the boot loaded it) there is no flag to guard the event.
    if (!game::Singleton<game::TraceMng>::Instance().IsLoaded()) return false;
    game::TraceInfo& trace = game::Singleton<game::TraceMng>::Instance().Value();
    // The facts carry member pointers into TraceInfo, one reading the flag and one setting it, so
    // this body serves any visit.
    if ((trace.*facts.visited)()) return false;
    Record(std::string(facts.event));
    (trace.*facts.markVisited)();
    return true;
}

bool AnalyticsMng::CountCafeBerry(int berry) {
    game::TraceInfo& trace = game::Singleton<game::TraceMng>::Instance().Value();
    // Once the flag is set, the short circuit also stops the counting.
    if (trace.CafeBerryF() || !trace.AddCafeBerry(berry)) return false;
    Record("cafe_berry_100");
    return true;
}

}  // namespace services
