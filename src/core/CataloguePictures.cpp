/*
 * Walks the filled catalogues and gathers the picture path of each entry into one sorted list.
 * Most paths come from PathBuilder; the few kinds it has no method for are put together here and
 * must be kept in step with the picture folders by hand.
 */
#include "core/CataloguePictures.h"

#include <set>

#include "base/Singleton.h"
#include "content/EmployeeMng.h"
#include "content/FacilityMng.h"
#include "content/MaterialMng.h"
#include "content/MenuMng.h"
#include "content/PathBuilder.h"
#include "core/BootSequence.h"
#include "core/FriendMng.h"
#include "core/ItemMng.h"
#include "core/StarMng.h"

namespace game {

std::vector<std::string> CataloguePictures::All() {
    // Without this, catalogues not yet filled would add no paths and the list would be short
    // without any error.
    BootSequence::InitCatalogues();

    // The set does both the sorting and the removal of repeated paths.
    std::set<std::string> paths;
    for (auto& [cafe, menus] : Singleton<MenuMng>::Instance().Value())
        for (auto& m : menus) paths.insert(PathBuilder::BuildPath(m->type));
    for (auto& [cafe, shelf] : Singleton<MaterialMng>::Instance().Value())
        for (auto& m : shelf)
            for (const char* set : {"same", "diff"}) paths.insert(PathBuilder::BuildPath(m->type, set));
    // The badge is not a material type, so the loop above cannot produce it.
    paths.insert(PathBuilder::matRootPath + "diff/discount");
    for (auto& item : Singleton<ItemMng>::Instance().Value()) paths.insert(PathBuilder::BuildPath(item->option, item->type));
    for (auto& f : Singleton<FriendMng>::Instance().Value()) {
        paths.insert(PathBuilder::BuildPath(f->type));
        paths.insert(PathBuilder::BuildPath(f->type, "face/"));
        paths.insert(PathBuilder::BuildPath(f->type, "darkface/"));
        paths.insert(PathBuilder::cafeItemRootPath + "seat/" + std::string(Name(f->type)));
    }
    for (auto& f : Singleton<FacilityMng>::Instance().Value()) {
        // Turns the cafe's number into the folder name PathBuilder expects, such as Cafe1 into
        // "cafe1".
        const std::string cafe = "cafe" + std::to_string(static_cast<int>(f->cafeType));
        paths.insert(PathBuilder::BuildPath(f->type, cafe));
        paths.insert(PathBuilder::BuildRoomPath(f->type, cafe));
    }
    // Stars are named by number, unlike the other entries, which use their names.
    for (auto& s : Singleton<StarMng>::Instance().Value()) paths.insert("img/star/" + std::to_string(static_cast<int>(s->type)));
    for (auto& e : Singleton<EmployeeMng>::Instance().Value())
        for (const char* state : {"open/", "closed/"})
            paths.insert(PathBuilder::cafeItemRootPath + "employ/" + state + std::string(Name(e->type)));
    return {paths.begin(), paths.end()};
}

}  // namespace game
