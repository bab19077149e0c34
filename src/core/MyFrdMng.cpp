#include "core/MyFrdMng.h"

#include <string>

#include "core/Friend.h"
#include "core/SaveLoadMng.h"
#include "core/SaveQueue.h"
#include "engine/Log.h"

namespace game {
namespace {

// Happiness and friendship are kept within 0 and 100 by every change the game makes; a file holding
// one outside (an edited or a foreign file) is read with it brought to the nearer end, and says so.
void KeepValuesInRange(const MyFrd& frds) {
    frds.ForEach([](FriendType type, const std::shared_ptr<Friend>& f) {
        if (!f) return;
        const std::string where = std::string(SaveLoadMng::myfrdSaveDir.substr(1)) + ": " + std::string(Name(type));
        Status& s = f->status;
        if (s.happiness < 0 || s.happiness > 100) {
            const int32_t kept = s.happiness < 0 ? 0 : 100;
            engine::Log::Warning(where + "'s happiness " + std::to_string(s.happiness) + " is outside 0 to 100; read as " +
                                 std::to_string(kept));
            s.happiness = kept;
        }
        if (!(s.friendship >= 0.0f && s.friendship <= 100.0f)) {
            const float kept = s.friendship > 100.0f ? 100.0f : 0.0f;
            engine::Log::Warning(where + "'s friendship " + std::to_string(s.friendship) + " is outside 0 to 100; read as " +
                                 std::to_string(static_cast<int>(kept)));
            s.friendship = kept;
        }
    });
}

}  // namespace

void MyFrdMng::Load() {
    if (auto read = SaveLoadMng::LoadMyFrd()) {
        frds = std::move(*read);
        KeepValuesInRange(frds);
        return;
    }
    frds = MyFrd{};
    Save();
}

void MyFrdMng::Save() {
    SaveQueue::Mark(SaveLoadMng::myfrdSaveDir, [this] { SaveLoadMng::SaveMyFrd(&frds); });
}

}  // namespace game
