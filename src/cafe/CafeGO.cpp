#include "cafe/CafeGO.h"

#include <string>

#include "base/Singleton.h"
#include "cafe/Barista.h"
#include "cafe/OrderMng.h"
#include "core/StoreMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"

namespace cafe {

void CafeGO::Init() {
    facilityMap.clear();
    game::Singleton<OrderMng>::Instance().Init();
    for (const FacilityGO& f : facilities) facilityMap[{f.type, f.floor}] = f.go;
    if (!floors.empty() && floors[0]) floors[0]->SetSiblingIndex(2);
    UpdateRooms();
    ChangeBarista();
    Object().SetActive(true);
    UpdateFacilities();
}

void CafeGO::UpdateRooms() {
    auto cafe = game::Singleton<game::StoreMng>::Instance().Value().Get(type);
    const int count = cafe ? cafe->upgrade.Count() : 0;
    if (count >= 1 && stairs.size() > 0 && stairs[0]) stairs[0]->SetActive(true);
    if (count >= 2 && stairs.size() > 1 && stairs[1]) stairs[1]->SetActive(true);
}

void CafeGO::UpdateFacilities() {
    game::Singleton<game::StoreMng>::Instance().Value().ForEach(
        [this](const game::FacilityKey& key, const std::shared_ptr<game::FacilityInfo>& info) {
            if (!info || info->cafeType != type) return;
            auto it = facilityMap.find({key.Left, key.Right});
            if (it == facilityMap.end()) return;
            for (engine::GameObject* o : it->second)
                if (o) o->SetActive(info->use);
        });
}

void CafeGO::ChangeBarista() {
    if (!barista) return;
    if (auto* img = barista->GetComponent<engine::Image>()) img->SetSprite(stuffs, std::string(game::Name(Barista::Current())));
}

void CafeGO::ChangeRoomTo(int i) {
    if (i < 0 || i >= static_cast<int>(floors.size()) || !floors[i]) return;
    floors[i]->SetSiblingIndex(2);
}

void CafeGO::Configure(const engine::ComponentData& data) {
    stuffs = engine::Atlas(data.String("stuffs", stuffs.Folder()));
    if (auto t = game::Parse<game::CafeType>(data.String("cafe", "Cafe0"))) type = *t;
    else data.Error("cafe", "not a cafe type");
    floors = data.Objects("floors");
    stairs = data.Objects("stairs");
    if (data.Has("barista")) barista = data.Object("barista");
    if (const auto* list = data.Raw("facilities")) {
        for (const auto& entry : *list) {
            FacilityGO f;
            const auto parsed = game::Parse<game::FacilityType>(entry.value("type", std::string()));
            if (!parsed) {
                data.Error("facilities", "unknown facility type '" + entry.value("type", std::string()) + "'");
                continue;
            }
            f.type = *parsed;
            f.floor = entry.value("floor", 0);
            if (entry.contains("go"))
                for (const auto& p : entry["go"])
                    if (engine::GameObject* o = data.ResolvePath(p.get<std::string>(), "facilities")) f.go.push_back(o);
            for (const FacilityGO& other : facilities)
                if (other.type == f.type && other.floor == f.floor) data.Error("facilities", "the same facility twice on one floor");
            facilities.push_back(std::move(f));
        }
    }
}

}  // namespace cafe
