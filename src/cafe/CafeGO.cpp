/*
 * Builds and refreshes what one cafe shows. Configure reads the cafe type and the object lists,
 * then the spots, and from these makes a hidden picture for each place of a facility, noted in
 * facilities. Init indexes them by type and floor in facilityMap, through which UpdateFacilities
 * shows or hides them by what the store holds. Stairs follow the cafe's upgrade count, and the
 * floor on view is chosen by sibling order. The pictures belong to the floor and table objects;
 * the lists here hold plain pointers to them.
 */
#include "cafe/CafeGO.h"

#include <cctype>
#include <memory>
#include <set>
#include <string>

#include "base/Singleton.h"
#include "cafe/Barista.h"
#include "content/FacilityMng.h"
#include "content/PathBuilder.h"
#include "core/StoreMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"

namespace cafe {

// The map is filled before UpdateFacilities, which finds its pictures only through it. If two
// entries share a type and floor, the later one's pictures replace the earlier one's in the map.
void CafeGO::Init() {
    facilityMap.clear();
    for (const FacilityGO& f : facilities) facilityMap[{f.type, f.floor}] = f.go;
    // The same index as in ChangeRoomTo, so a cafe opened again starts on floor 0 whichever floor
    // was shown last.
    if (!floors.empty() && floors[0]) floors[0]->SetSiblingIndex(2);
    UpdateRooms();
    ChangeBarista();
    Object().SetActive(true);
    UpdateFacilities();
}

// Only switches stairs on: one upgrade shows stairs[0], two show stairs[1] as well. A cafe the
// store does not have counts as zero upgrades.
void CafeGO::UpdateRooms() {
    auto cafe = game::Singleton<game::StoreMng>::Instance().Value().Get(type);
    const int count = cafe ? cafe->upgrade.Count() : 0;
    if (count >= 1 && stairs.size() > 0 && stairs[0]) stairs[0]->SetActive(true);
    if (count >= 2 && stairs.size() > 1 && stairs[1]) stairs[1]->SetActive(true);
}

void CafeGO::UpdateFacilities() {
    game::Singleton<game::StoreMng>::Instance().Value().ForEach(
        [this](const game::FacilityKey& key, const std::shared_ptr<game::FacilityInfo>& info) {
            // Entries of other cafes are passed over, and so are those without pictures here. A
            // picture the store has no entry for keeps the hidden state Picture gave it.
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
    // Without a "cafe" field the present type's own name is parsed, so the type stays; an unknown
    // name is reported and changes nothing.
    if (auto t = game::Parse<game::CafeType>(data.String("cafe", std::string(game::Name(type))))) type = *t;
    else data.Error("cafe", "not a cafe type");
    if (data.Has("floors")) floors = data.Objects("floors");
    if (data.Has("stairs")) stairs = data.Objects("stairs");
    if (data.Has("barista")) barista = data.Object("barista");
    // These two come last and in this order, because building needs the type, the floors and the
    // spots.
    ReadSpots(data);
    BuildFacilities(data);
}

void CafeGO::DressRoom() {
    const std::string room = "img/cafe/cafe" + std::to_string(static_cast<int>(type)) + "/";
    const auto dress = [](engine::GameObject* o, const std::string& sprite) {
        // Find may give null for a layer without "TablePic", so a null object is passed over like
        // one without an Image.
        if (auto* image = o ? o->GetComponent<engine::Image>() : nullptr) image->SetSprite(sprite);
    };
    for (size_t i = 0; i < floors.size(); ++i) {
        engine::GameObject* floor = floors[i];
        if (!floor) continue;
        dress(floor, room + "floor" + std::to_string(i));
        if (engine::GameObject* tables = floor->Find("Table"))
            for (int l = 0; l < tables->ChildCount(); ++l) dress(tables->Child(l)->Find("TablePic"), room + "table");
    }
    for (size_t i = 0; i < stairs.size(); ++i) dress(stairs[i], room + "stairs" + std::to_string(i));
}

void CafeGO::ReadSpots(const engine::ComponentData& data) {
    const auto* list = data.Raw("spots");
    if (!list) return;
    if (!list->is_object()) {
        data.Error("spots", "expected {\"Kind\": {\"at\": [[x, y], ...]} or {\"Kind\": {\"onTable\": true, \"above\": dy}}");
        return;
    }
    // Writes out only when both numbers are good; a bad pair leaves it unchanged.
    const auto vec = [](const nlohmann::ordered_json& v, engine::Vec2& out) {
        if (!v.is_array() || v.size() != 2) return false;
        const auto x = engine::ComponentData::AsFloat(v[0]), y = engine::ComponentData::AsFloat(v[1]);
        if (!x || !y) return false;
        out = {*x, *y};
        return true;
    };
    // Cleared only once the data is known to be an object, so a missing or malformed "spots"
    // leaves the earlier ones in place.
    spots.clear();
    for (const auto& [kind, entry] : list->items()) {
        if (!entry.is_object()) {
            data.Error("spots", "'" + kind + "': expected an object");
            continue;
        }
        // A kind with a bad field is left out whole, so its pictures are not put in a wrong place.
        bool good = true;
        const std::string& name = kind;  // clang 14 captures no structured binding
        // Reporting does not end the loop over the fields, so one reading names each bad field of
        // the kind.
        const auto problem = [&](const std::string& what) {
            data.Error("spots", "'" + name + "' " + what);
            good = false;
        };
        Spot spot;
        for (const auto& [key, value] : entry.items()) {
            if (key == "onTable" || key == "back") {
                if (!value.is_boolean()) problem(key + ": expected true or false");
                else (key == "back" ? spot.back : spot.onTable) = value.get<bool>();
            } else if (key == "above") {
                if (auto above = engine::ComponentData::AsFloat(value)) spot.above = *above;
                else problem("above: expected a number of pixels");
            } else if (key == "pivot") {
                if (!vec(value, spot.pivot)) problem("pivot: expected [x, y]");
            } else if (key == "at") {
                engine::Vec2 at;
                if (!value.is_array()) problem("at: expected a list of [x, y]");
                else
                    for (const auto& p : value) {
                        if (vec(p, at)) spot.at.push_back(at);
                        else problem("at: expected a list of [x, y]");
                    }
            } else {
                problem("has an unknown field '" + key + "'");
            }
        }
        // Exactly one of the two is required. With onTable and some places both sides are true,
        // with neither both are false; either way they are equal and the kind is refused. Testing
        // good first avoids a second message after a bad field.
        if (good && spot.onTable == !spot.at.empty()) problem("needs either \"at\" places or \"onTable\": true");
        if (good) spots[kind] = std::move(spot);
    }
}

namespace {

// The caller owns the picture until AppendChild takes it. It starts inactive, to be shown by
// UpdateFacilities, and takes no hits, so it does not catch touches on what lies behind it.
std::unique_ptr<engine::GameObject> Picture(const std::string& name, const std::string& sprite, engine::Vec2 size) {
    auto o = std::make_unique<engine::GameObject>(name);
    o->SetActive(false);
    o->SetSize(size);
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetTakesHits(false);
    return o;
}

// The kind of a facility type: its name without the digits.
std::string KindOf(game::FacilityType type) {
    // Only digits at the end go: "Chair12" gives "Chair", while a digit inside the name stays. The
    // cast is needed because isdigit is undefined for negative char values.
    std::string name(game::Name(type));
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
    return name;
}

}  // namespace

// Goes through the catalogue in order, which also decides which picture stands in front. An entry
// without a floor, spot or sprite is skipped and the rest are still built.
void CafeGO::BuildFacilities(const engine::ComponentData& data) {
    auto& catalogue = game::Singleton<game::FacilityMng>::Instance();
    catalogue.Init();
    const std::string cafe = "cafe" + std::to_string(static_cast<int>(type));
    // Per floor: how many wall pictures and other pictures went in front of its own children so far.
    std::vector<int> backs(floors.size(), 0), fronts(floors.size(), 0);
    // Many entries can lack the same floor or kind, so each of these is reported once.
    std::set<std::string> reported;
    for (const auto& info : catalogue.Value()) {
        if (!info || info->cafeType != type) continue;
        const std::string name(game::Name(info->type));
        const auto floorIndex = static_cast<size_t>(info->floor);
        if (info->floor < 0 || floorIndex >= floors.size() || !floors[floorIndex]) {
            if (reported.insert("floor" + std::to_string(info->floor)).second)
                data.Error("floors", "no floor " + std::to_string(info->floor) + " for the facilities sold for it");
            continue;
        }
        const std::string kind = KindOf(info->type);
        auto spot = spots.find(kind);
        if (spot == spots.end()) {
            if (reported.insert(kind).second) data.Error("spots", "no spots for the facilities '" + kind + "'");
            continue;
        }
        const std::string sprite = game::PathBuilder::BuildRoomPath(info->type, cafe);
        // The picture takes the sprite's own size, so without the sprite there is nothing to
        // build.
        const auto size = engine::Resources::NativeSize(sprite);
        if (!size) {
            engine::Resources::ReportMissing("sprite", sprite);
            continue;
        }
        engine::GameObject* floor = floors[floorIndex];
        FacilityGO f{info->type, info->floor, {}};
        if (spot->second.onTable) {
            // Right in front of each table picture; so the catalogue's earlier kinds stand in front of its later ones.
            engine::GameObject* table = floor->FindChecked("Table");
            const int layers = table ? table->ChildCount() : 0;
            int i = 0;
            for (int l = 0; l < layers; ++l) {
                engine::GameObject* layer = table->Child(l);
                engine::GameObject* pic = layer->Find("TablePic");
                if (!pic) continue;
                // i counts only layers that have a table picture, so the numbers in the names run
                // without gaps.
                auto o = Picture("F_" + name + "_" + std::to_string(i++), sprite, *size);
                o->SetAnchoredPos(pic->AnchoredPos() + engine::Vec2{0, spot->second.above});
                // Taken before the move, since o is empty afterwards.
                engine::GameObject* raw = o.get();
                layer->AppendChild(std::move(o));
                // With TablePic at index 1, the first kind lands at 2; the next kind also lands at
                // 2 and pushes the first to 3.
                raw->SetSiblingIndex(pic->SiblingIndex() + 1);
                f.go.push_back(raw);
            }
        } else {
            int i = 0;
            for (engine::Vec2 at : spot->second.at) {
                auto o = Picture("F_" + name + "_" + std::to_string(i++), sprite, *size);
                o->SetAnchors({0, 1}, {0, 1});
                o->SetPivot(spot->second.pivot);
                // The anchor is the floor's top left with y going up, while spots count y
                // downwards, so [120, 80] becomes (120, -80).
                o->SetAnchoredPos({at.x, -at.y});
                engine::GameObject* raw = o.get();
                floor->AppendChild(std::move(o));
                // Walls fill the first indexes, other pictures follow, and the floor's own
                // children come after both. After two walls (0, 1) and three chairs (2 to 4), a
                // third wall goes in at 2 and moves the chairs to 3 to 5; the next front picture
                // then gets 3 + 3 = 6.
                int& count = spot->second.back ? backs[floorIndex] : fronts[floorIndex];
                raw->SetSiblingIndex(spot->second.back ? count : backs[floorIndex] + count);
                ++count;
                f.go.push_back(raw);
            }
        }
        facilities.push_back(std::move(f));
    }
}

}  // namespace cafe
