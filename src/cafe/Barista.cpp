/*
 * Draws the barista by sprite name: the employee type's name alone is the resting picture, and the
 * same name with a suffix is a working pose. ChangeMotion sets the pose, and WaitAndBack starts
 * the timed routine that restores the resting picture.
 */
#include "cafe/Barista.h"

#include <string>

#include "base/Singleton.h"
#include "core/EmployeeDataMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"

namespace cafe {

void Barista::Awake() {
    img = Object().GetComponent<engine::Image>();
    if (!img) img = Object().AddComponent<engine::Image>();
}

game::EmployeeType Barista::Current() {
    const auto& last = game::Singleton<game::EmployeeDataMng>::Instance().Value().LastBarista();
    return last ? last->type : game::EmployeeType::A;
}

void Barista::Init() { ChangeBarista(Current()); }

void Barista::ChangeBarista(game::EmployeeType t) {
    type = t;
    if (img) img->SetSprite(stuff, std::string(game::Name(type)));
}

void Barista::ChangeMotion(const std::string& dest) {
    isMove = true;
    if (img) img->SetSprite(stuff, std::string(game::Name(type)) + dest);
}

void Barista::WaitAndBack(std::function<void()> action) {
    // Stopping the earlier routine also drops its action, which then never runs.
    if (back) StopRoutine(back);
    back = {};
    // On an inactive object no routine starts, so the pose, isMove and the action are left
    // untouched.
    if (Object().ActiveInHierarchy()) back = StartRoutine(Back(std::move(action)));
}

engine::Routine Barista::Back(std::function<void()> action) {
    co_await engine::WaitSeconds(waitInterval);
    if (img) img->SetSprite(stuff, std::string(game::Name(type)));
    if (action) action();
    isMove = false;
}

}  // namespace cafe
