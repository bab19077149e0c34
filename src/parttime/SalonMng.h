#pragma once
// The hair salon scene's controller: records the visit and sets up the chair and the washing station.

#include "engine/Component.h"
#include "town/BackKeyScreen.h"
#include "ui/Ref.h"

namespace parttime {

class SalonBoard;
class Salon2Board;

class SalonMng : public engine::ComponentOf<SalonMng>, public game::BackKeyScreen {
public:
    // "back": what the key does after the town map closes over the salon.
    game::BackOption back = game::BackOption::Map;
    ui::Ref<SalonBoard> salon;    // "salon": the chair, "Salon"
    ui::Ref<Salon2Board> salon2;  // "salon2": the washing station, "Salon2"

    game::BackOption ScreenBack() const override { return back; }
    void Configure(const engine::ComponentData& data) override;
    void Awake() override;
    void Start() override;
    void Init();
};

}  // namespace parttime
