#pragma once
// The analytics sessions of the run and the way any game code records an event. Its object (on the
// boot screen) is kept across scene loads: a session runs while the app is in the foreground.

#include <string>

#include "engine/Component.h"
#include "services/FirstVisit.h"

namespace services {

class AnalyticsMng : public engine::ComponentOf<AnalyticsMng> {
public:
    static constexpr int kUploadSeconds = 60;

    // Keeps the object across scene loads and starts the analytics service with the configured key.
    void Awake() override;
    // Sets the upload interval and starts the first session.
    void Start() override;
    // Pausing ends the session, resuming starts a new one.
    void OnAppPause(bool paused) override;
    // Ends the session that is open.
    void OnAppQuit() override;

    // Records an event by its name; works with or without an AnalyticsMng object.
    static void Record(const std::string& name);
    // Records the milestone's event the first time only, then sets its flag (writing the trace file).
    // True when it was recorded now. The trace record must be loaded.
    static bool RecordFirstVisit(FirstVisit visit);
    // Counts a submitted order's price toward the berry milestone while it is not reached; records
    // "cafe_berry_100" when the count reaches 100. True when it was recorded now.
    static bool CountCafeBerry(int berry);

private:
    bool sessionOpen = false;
};

}  // namespace services
