#include "parttime/SalonMng.h"

#include "cafe/GameState.h"
#include "engine/ComponentData.h"
#include "parttime/Salon2Board.h"
#include "parttime/SalonBoard.h"
#include "services/AnalyticsMng.h"
#include "ui/SceneField.h"

namespace parttime {

void SalonMng::Configure(const engine::ComponentData& data) {
    game::ReadBackOption(data, back);
    salon = ui::RefField<SalonBoard>(data, "salon", "Salon");
    salon2 = ui::RefField<Salon2Board>(data, "salon2", "Salon2");
}

void SalonMng::Awake() {
    // A salon started on its own (a test, the bot) still finds the records and catalogues ready.
    cafe::GameState::EnsureLoaded();
}

void SalonMng::Start() {
    services::AnalyticsMng::Record("arbeit_4");
    Init();
}

void SalonMng::Init() {
    if (SalonBoard* chair = salon.Get()) chair->Init();
    if (Salon2Board* station = salon2.Get()) station->Init();
}

}  // namespace parttime
