#include "core/MyFrdMng.h"

#include "core/SaveLoadMng.h"

namespace game {

void MyFrdMng::Load() {
    if (auto read = SaveLoadMng::LoadMyFrd()) {
        frds = std::move(*read);
        return;
    }
    frds = MyFrd{};
    Save();
}

void MyFrdMng::Save() { SaveLoadMng::SaveMyFrd(&frds); }

}  // namespace game
