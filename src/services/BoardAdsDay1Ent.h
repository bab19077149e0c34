#pragma once
// The board of the publisher's other games on the boot screen: one large picture and eight small
// ones, each opening its game's store page when touched. The list and pictures come from the
// cross-promotion server named in the settings and are cached in "WebViewData" in the data folder
// under the server's version number ("webView_Version" in the preference store); the cached board is
// shown when the server cannot be reached, and no board when there is no cache or the set-up takes
// longer than about ten seconds. Nothing is fetched when no server is set.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "services/PromoList.h"

namespace platform {
class WebProvider;
}

namespace services {

class BoardAdsDay1Ent : public engine::ComponentOf<BoardAdsDay1Ent> {
public:
    static constexpr std::size_t kMaxPictureBytes = 512 * 1024;
    static constexpr int kMaxPictureSide = 2048;
    static constexpr int kSlots = 9;

    // The one board of the scene, or null.
    static BoardAdsDay1Ent* Find();

    // The first call starts the set-up; later ones only pick the board for the screen's shape.
    void ShowAds();
    // Hides both boards.
    void HideAds();
    // A small slot was touched: opens the store page of the game its name ("Button0k") points to.
    void BtnGameLink(engine::GameObject& slot);
    // The large slot was touched.
    void BtnGameLink();
    // Shows the portrait board on a screen taller than wide, the landscape one otherwise.
    void CheckScreenMode();

    bool IsDown() const { return isDown; }
    // The keys shown, slot 0 the large picture.
    const std::vector<int>& SelectedKeys() const { return selectedGameUiIndex; }

    static std::filesystem::path CacheFolder();
    static constexpr const char* kVersionKey = "webView_Version";
    static constexpr const char* kListName = "webViewLinkData.csv";

    void Configure(const engine::ComponentData& data) override;
    void Awake() override;

private:
    struct Fetch;
    std::shared_ptr<Fetch> Get(const std::string& url, std::size_t maxBytes);
    engine::Routine SetUp();
    engine::Routine Watchdog();
    // Reads and checks the cached list; false (logged) when there is none or it is bad.
    bool LoadCsv();
    void ChooseKeys();
    void BuildBoard();
    void Open(int key);

    engine::ObjectId portrait;
    engine::ObjectId landscape;
    std::shared_ptr<platform::WebProvider> web;
    engine::RoutineHandle setUp{};

    std::vector<PromoList::Entry> entries;   // the cached list
    std::vector<int> selectedGameUiIndex;     // the nine keys shown
    std::vector<std::string> slotPictures;    // slot index -> picture file
    std::vector<int> smallOrder;              // small slot position -> slot index 1..8 (shuffled)
    int downLoadCount = 0;
    int csvDownLoadCount = 0;
    int imageDownLoadCount = 0;
    int limitCount = 0;
    bool bIsFirst = true;
    bool isDown = false;
};

}  // namespace services
