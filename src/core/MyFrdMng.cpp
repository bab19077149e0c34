#include "core/MyFrdMng.h"

#include "core/SaveLoadMng.h"
#include "core/SaveQueue.h"

namespace game {

void MyFrdMng::Load() {
    if (auto read = SaveLoadMng::LoadMyFrd()) {
        frds = std::move(*read);
        return;
    }
    frds = MyFrd{};
    Save();
}

void MyFrdMng::Save() {
    SaveQueue::Mark(SaveLoadMng::myfrdSaveDir, [this] { SaveLoadMng::SaveMyFrd(&frds); });
}

}  // namespace game
