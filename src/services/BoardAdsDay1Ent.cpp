/*
 * Builds a board of up to nine pictures that link to store pages, from a list and images fetched
 * over the web and kept in a cache folder. ShowAds starts two routines: SetUp refreshes the cache
 * when the server's version differs, reads the list from disk, picks the games and calls
 * BuildBoard, while Watchdog stops it if isDown is not set in time. Answers arrive in Fetch
 * records filled through the world's queue, and SetUp waits on their done flag. The board is drawn
 * from the cache folder, never straight from a download.
 */
#include "services/BoardAdsDay1Ent.h"

#include "engine/AtomicFile.h"
#include "engine/Button.h"
#include "engine/ComponentData.h"
#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/RegularFile.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "platform/web/WebProvider.h"
#include "services/Config.h"
#include "services/ServiceProviders.h"

#include <system_error>
#include <utility>

namespace services {
namespace {

namespace fs = std::filesystem;
using Response = platform::WebProvider::Response;

constexpr const char* kFolder = "WebViewData";
constexpr int kRetries = 3;
constexpr int kWatchdogTicks = 10;

// Bad data from the server or the cache is an error; a server that cannot be reached is not.
void Log(const std::string& line) { engine::Log::Error("Cross-promotion board: " + line); }
void Warn(const std::string& line) { engine::Log::Warning("Cross-promotion board: " + line); }

engine::ObjectId IdOf(engine::GameObject* o) { return o ? o->Id() : engine::ObjectId{}; }

// Both names sit beside the cache folder, "WebViewData.new" and "WebViewData.old", so a swap is a
// pair of renames inside the data folder and copies no files.
fs::path StagingFolder() { return engine::DataFolder::Path() / (std::string(kFolder) + ".new"); }
fs::path RetiredFolder() { return engine::DataFolder::Path() / (std::string(kFolder) + ".old"); }

// A picture the board may show: a JPEG whose size is known and at most the cap on each side.
bool IsShowablePicture(const std::string& bytes, std::string& why) {
    // The length test comes first because bytes 0 and 1 are indexed next; FF D8 is the marker that
    // opens a JPEG.
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xD8) {
        why = "not a JPEG";
        return false;
    }
    const std::optional<engine::Vec2> size = engine::Resources::NativeSizeOfData(bytes, ".jpg");
    if (!size || size->x < 1 || size->y < 1) {
        why = "a JPEG that cannot be read";
        return false;
    }
    if (size->x > BoardAdsDay1Ent::kMaxPictureSide || size->y > BoardAdsDay1Ent::kMaxPictureSide) {
        why = "a picture larger than " + std::to_string(BoardAdsDay1Ent::kMaxPictureSide) + " pixels on a side";
        return false;
    }
    // Only now, its size known to be small, is the whole picture decoded.
    if (!engine::Resources::DecodesWhole(bytes)) {
        why = "a JPEG whose picture cannot be decoded";
        return false;
    }
    return true;
}

// A cached picture that is there and still a picture; `why` says what is wrong with one that is there.
bool CachedPictureUsable(const fs::path& file, std::string& why) {
    const engine::RegularFile::Result read = engine::RegularFile::Read(file, BoardAdsDay1Ent::kMaxPictureBytes);
    if (!read) {
        // A missing file leaves why empty, which SetUp reads as a plain cache miss and does not
        // log.
        if (read.status != engine::RegularFile::Status::Missing) why = read.error;
        return false;
    }
    return IsShowablePicture(read.bytes, why);
}

// The error_code overload reports a failure instead of throwing, and a folder that does not exist
// counts as removed.
bool RemoveAll(const fs::path& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    return !ec;
}

}  // namespace

// One request's answer, owned jointly by the waiting routine and the callback, so it outlives
// whichever lets go first. It is filled in on the main thread, with done set after response.
struct BoardAdsDay1Ent::Fetch {
    bool done = false;
    Response response;
};

BoardAdsDay1Ent* BoardAdsDay1Ent::Find() {
    engine::World* world = engine::World::Current();
    return world ? world->FindFirst<BoardAdsDay1Ent>(true) : nullptr;
}

fs::path BoardAdsDay1Ent::CacheFolder() { return engine::DataFolder::Path() / kFolder; }

void BoardAdsDay1Ent::Configure(const engine::ComponentData& data) {
    portrait = IdOf(data.Object("portrait"));
    landscape = IdOf(data.Object("landscape"));
}

void BoardAdsDay1Ent::Awake() {
    for (engine::ObjectId id : {portrait, landscape}) {
        engine::GameObject* board = id.Get();
        if (!board) continue;
        for (int i = 0; i < board->ChildCount() && i < kSlots; ++i) {
            engine::GameObject* slot = board->Child(i);
            engine::Button* button = slot->GetComponent<engine::Button>();
            if (!button) button = slot->AddComponent<engine::Button>();
            // Child 0 is the large picture and stands for slot 0. The others pass their object
            // along, because BuildBoard decides only later which game each one shows and writes
            // that into its name.
            if (i == 0) button->AddListener([this] { BtnGameLink(); });
            else button->AddListener([this, slot] { BtnGameLink(*slot); });
        }
    }
    HideAds();
}

void BoardAdsDay1Ent::ShowAds() {
    if (!bIsFirst) {
        if (isDown) CheckScreenMode();
        return;
    }
    // Cleared before the server test, so a run without a server, or one whose set-up fails, does
    // not start again on a later call.
    bIsFirst = false;
    downLoadCount = 0;
    if (Config::Current().promoServer.empty()) {
        engine::Log::Info("Cross-promotion board: no server is set, the board stays hidden");
        return;
    }
    // Set before SetUp starts, which uses it at once. Without a server it stays null, and Open
    // tests for that.
    web = ServiceProviders::Web();
    setUp = StartRoutine(SetUp());
    StartRoutine(Watchdog());
}

void BoardAdsDay1Ent::HideAds() {
    for (engine::ObjectId id : {portrait, landscape})
        if (engine::GameObject* board = id.Get()) board->SetActive(false);
}

std::shared_ptr<BoardAdsDay1Ent::Fetch> BoardAdsDay1Ent::Get(const std::string& url, std::size_t maxBytes) {
    auto fetch = std::make_shared<Fetch>();
    // A refused address returns a Fetch that is already done, so callers wait on it and handle its
    // error just like a failed request.
    if (!platform::WebProvider::IsFetchable(url)) {
        fetch->done = true;
        fetch->response = {Response::Status::NetworkError, "", "not an http or https address"};
        return fetch;
    }
    // The answer may come on another thread after this board is gone: it goes through the world's queue.
    auto main = engine::World::Get().MainThread();
    // The provider's thread only posts; the Fetch is written in the posted call, so SetUp can read
    // done without a lock.
    web->Get(url, maxBytes, [main, fetch, owner = Object().Id()](Response response) {
        main->Post([fetch, response = std::move(response)]() mutable {
            fetch->response = std::move(response);
            fetch->done = true;
        }, owner);
    });
    return fetch;
}

engine::Routine BoardAdsDay1Ent::Watchdog() {
    while (true) {
        co_await engine::WaitSeconds(1);
        if (isDown) co_return;
        // The count must pass kWatchdogTicks: ticks 1 to 10 go by and the eleventh stops SetUp. An
        // answer that arrives after that only fills its Fetch.
        if (++limitCount > kWatchdogTicks) {
            StopRoutine(setUp);
            Warn("not ready after " + std::to_string(kWatchdogTicks) + " s, hidden");
            HideAds();
            co_return;
        }
    }
}

engine::Routine BoardAdsDay1Ent::SetUp() {
    // A copy, since a reference into the settings could dangle if they were replaced during a
    // wait.
    const std::string base = Config::Current().promoServer;
    // The stored version is what says a cache exists: it is written only after a finished swap.
    const bool haveCache = engine::Prefs::HasKey(kVersionKey);
    const int cached = engine::Prefs::GetInt(kVersionKey, -1);
    // Everything that lives across a wait is declared here, outside the loops, and the waits' conditions
    // hold plain pointers: g++ 12 destroys a shared pointer captured in a co_await's operand twice.
    std::string why;
    std::string error;
    std::shared_ptr<Fetch> fetch;
    int offline = 0;
    int key = 0;
    fs::path file;
    const fs::path staging = StagingFolder();
    std::error_code ec;
    bool complete = false;
    std::string listText;
    std::string listUrl;
    std::optional<std::vector<PromoList::Entry>> list;

    // A run stopped between the two renames of a swap left the old cache under its retired name.
    if (!fs::exists(CacheFolder(), ec) && fs::is_directory(RetiredFolder(), ec)) {
        fs::rename(RetiredFolder(), CacheFolder(), ec);
        if (ec) Log("cannot restore the cache: " + ec.message());
    }
    ec.clear();

    // The server's version.
    std::optional<int> version;
    // At most four tries with three one-second waits between them: downLoadCount goes 1, 2, 3 and
    // the loop breaks when it reaches 4. Ending without a version is no failure by itself, as an
    // existing cache is still shown.
    while (!version) {
        why = "the network cannot be reached";
        // Drops the previous try's answer; otherwise an old Ok would make an unreachable network
        // be logged below as bad data.
        fetch.reset();
        if (web->Reachable()) {
            fetch = Get(base + "/moregames/ver.html", PromoList::kMaxVersionBytes);
            co_await engine::WaitUntil([f = fetch.get()] { return f->done; });
            if (fetch->response.status == Response::Status::Ok) version = PromoList::ParseVersion(fetch->response.body, why);
            else why = fetch->response.error;
        }
        if (version) break;
        if (fetch && fetch->done && fetch->response.status == Response::Status::Ok) Log("version check failed: " + why);
        else Warn("version check failed: " + why);
        if (++downLoadCount > kRetries) break;
        co_await engine::WaitSeconds(1);
    }

    // Only equality counts, not order: with 7 stored, a server answering 7 needs no download,
    // while 8 or 6 both replace the cache.
    bool current = version && haveCache && cached == *version;
    if (version && !current) {
        // A new version: its list and every picture go into a fresh folder, which replaces the cache
        // only once all of it is there; only then is the new version stored.
        RemoveAll(staging);
        fs::create_directories(staging, ec);
        complete = !ec;
        if (ec) Log("cannot make " + staging.string() + ": " + ec.message());

        listUrl = base + "/moregames/adsinfo_" + std::to_string(*version) + ".csv";
        // A failed request or unreachable network is tried again, up to four times as for the
        // version. A list that arrives but does not parse ends the update at once.
        while (complete && !list) {
            why = "the network cannot be reached";
            if (web->Reachable()) {
                fetch = Get(listUrl, PromoList::kMaxListBytes);
                co_await engine::WaitUntil([f = fetch.get()] { return f->done; });
                if (fetch->response.status == Response::Status::Ok) {
                    list = PromoList::Parse(fetch->response.body, why);
                    if (list) listText = std::move(fetch->response.body);
                    else {
                        Log("list of version " + std::to_string(*version) + " refused: " + why);
                        complete = false;
                        break;
                    }
                } else why = fetch->response.error;
            }
            if (list) break;
            Warn("list download failed: " + why);
            if (++csvDownLoadCount > kRetries) complete = false;
            else co_await engine::WaitSeconds(1);
        }
        // The text is saved as received. LoadCsv parses it again from the cache folder, so a fresh
        // download and an old cache take the same path to the screen.
        if (complete && !engine::AtomicFile::Write(staging / kListName, listText, error)) {
            Log("cannot save the list: " + error);
            complete = false;
        }
        for (std::size_t i = 0; complete && list && i < list->size(); ++i) {
            key = (*list)[i].key;
            offline = 0;
            // Only being offline is waited out: the count starts anew for each picture and the
            // fourth offline check gives up. A request that was sent is not repeated, and its
            // failure abandons the whole new version.
            while (true) {
                if (!web->Reachable()) {
                    if (++offline > kRetries) {
                        Warn("picture " + std::to_string(key) + ": the network cannot be reached");
                        complete = false;
                        break;
                    }
                    co_await engine::WaitSeconds(1);
                    continue;
                }
                ++imageDownLoadCount;
                fetch = Get((*list)[i].picture, kMaxPictureBytes);
                co_await engine::WaitUntil([f = fetch.get()] { return f->done; });
                // Takes the request's own error first; for an Ok answer IsShowablePicture replaces
                // it when it refuses the picture.
                why = fetch->response.error;
                if (fetch->response.status != Response::Status::Ok || !IsShowablePicture(fetch->response.body, why)) {
                    Log("picture " + std::to_string(key) + " failed: " + why);
                    complete = false;
                } else if (!engine::AtomicFile::Write(staging / PromoList::PictureName(key), fetch->response.body, error)) {
                    Log("cannot save picture " + std::to_string(key) + ": " + error);
                    complete = false;
                }
                break;
            }
        }
        if (complete) {
            const fs::path folder = CacheFolder();
            const fs::path retired = RetiredFolder();
            // Frees the retired name, since renaming the current cache onto a folder that still
            // holds files would fail.
            RemoveAll(retired);
            if (fs::exists(folder)) fs::rename(folder, retired, ec);
            if (!ec) fs::rename(staging, folder, ec);
            if (ec) {
                Log("cannot put the new cache in place: " + ec.message());
                // Put the old cache back where it was.
                std::error_code back;
                if (!fs::exists(folder) && fs::exists(retired)) fs::rename(retired, folder, back);
                complete = false;
            } else {
                RemoveAll(retired);
                // Stored after both renames on purpose. If the run stops just before this, the old
                // number stands beside the new files and the next run downloads again; stored
                // earlier, an old cache could pass for the new version.
                engine::Prefs::SetInt(kVersionKey, *version);
                engine::Prefs::Flush();
                current = true;
            }
        }
        // After a successful swap the staging name no longer exists and this does nothing; after a
        // failure it drops the partial download.
        RemoveAll(staging);
    }
    // A failed check or update falls through to the old cache when there is one. Only a run with
    // neither ends here.
    if (!current && !haveCache) {
        Warn("no cached board to show, hidden");
        HideAds();
        co_return;
    }

    // Show the cache: the list, nine keys, and their pictures, fetching those that are missing.
    if (!LoadCsv()) {
        HideAds();
        co_return;
    }
    ChooseKeys();
    // An empty string marks a slot whose picture is not ready yet; the loop either fills each one
    // or hides the board.
    slotPictures.assign(selectedGameUiIndex.size(), "");
    for (std::size_t slot = 0; slot < selectedGameUiIndex.size(); ++slot) {
        file = CacheFolder() / PromoList::PictureName(selectedGameUiIndex[slot]);
        // Text left over from an earlier picture or download would otherwise be logged as a fault
        // of a file that is merely missing.
        why.clear();
        if (CachedPictureUsable(file, why)) {
            slotPictures[slot] = file.string();
            continue;
        }
        if (!why.empty()) Log("cached picture " + file.filename().string() + " unusable: " + why);
        offline = 0;
        // The same retry rule as for a new version: offline checks are waited out, a sent request
        // is made once. Each way out without a saved picture leaves the slot's string empty.
        while (true) {
            if (!web->Reachable()) {
                if (++offline > kRetries) break;
                co_await engine::WaitSeconds(1);
                continue;
            }
            ++imageDownLoadCount;
            // A key doubles as the position of its game in entries, as it does in Open.
            fetch = Get(entries[static_cast<std::size_t>(selectedGameUiIndex[slot])].picture, kMaxPictureBytes);
            co_await engine::WaitUntil([f = fetch.get()] { return f->done; });
            why = fetch->response.error;
            if (fetch->response.status == Response::Status::Ok && IsShowablePicture(fetch->response.body, why)) {
                // The picture goes into the cache folder, so a later run finds it there, and the
                // slot counts as filled only when the write succeeded.
                if (engine::AtomicFile::Write(file, fetch->response.body, error)) slotPictures[slot] = file.string();
                else why = error;
            }
            break;
        }
        // One picture that cannot be had hides the whole board. BuildBoard is not reached, so
        // isDown stays false and later ShowAds calls change nothing.
        if (slotPictures[slot].empty()) {
            Log("picture " + file.filename().string() + " cannot be fetched" + (why.empty() ? "" : ": " + why) + ", hidden");
            HideAds();
            co_return;
        }
    }
    BuildBoard();
}

bool BoardAdsDay1Ent::LoadCsv() {
    const fs::path file = CacheFolder() / kListName;
    // The cached file is held to the same size cap and parser as the download, because it may have
    // changed on disk since it was saved.
    engine::RegularFile::Result read = engine::RegularFile::Read(file, PromoList::kMaxListBytes);
    if (!read) {
        Log(file.string() + ": " + (read.error.empty() ? "missing" : read.error));
        return false;
    }
    std::string why;
    std::optional<std::vector<PromoList::Entry>> list = PromoList::Parse(read.bytes, why);
    if (!list) {
        Log(file.string() + ": " + why);
        return false;
    }
    // Reached only with a parsed list, so a failure above leaves entries as they were.
    entries = std::move(*list);
    return true;
}

// Thins the list to kSlots by random removals and keeps list order. With 12 entries it removes
// three, drawn from positions 1 to 11, then 1 to 10, then 1 to 9; a list of nine or fewer stays
// whole.
void BoardAdsDay1Ent::ChooseKeys() {
    selectedGameUiIndex.clear();
    for (const PromoList::Entry& e : entries) selectedGameUiIndex.push_back(e.key);
    // The first game always stays, as the large picture.
    while (selectedGameUiIndex.size() > static_cast<std::size_t>(kSlots))
        selectedGameUiIndex.erase(selectedGameUiIndex.begin() + engine::Random::Range(1, static_cast<int>(selectedGameUiIndex.size())));
}

void BoardAdsDay1Ent::BuildBoard() {
    // Small positions 0..7 take slots 1..8 in shuffled order; a slot past a short list stays empty.
    smallOrder = {1, 2, 3, 4, 5, 6, 7, 8};
    // Range(0, 8) yields 0 to 7, the valid positions of smallOrder. Swapping only moves values, so
    // each slot from 1 to 8 still appears exactly once.
    for (int i = 0; i < 8; ++i) std::swap(smallOrder[static_cast<std::size_t>(i)], smallOrder[static_cast<std::size_t>(engine::Random::Range(0, 8))]);
    for (engine::ObjectId id : {portrait, landscape}) {
        engine::GameObject* board = id.Get();
        if (!board) continue;
        for (int i = 0; i < board->ChildCount() && i < kSlots; ++i) {
            engine::GameObject* object = board->Child(i);
            // Both boards use the same order, so turning the screen keeps each game at its
            // position. If smallOrder[0] is 5, child 1 shows slotPictures[5] and is named
            // "Button05"; with only five pictures, slots 0 to 4, that child is hidden.
            const int slot = i == 0 ? 0 : smallOrder[static_cast<std::size_t>(i - 1)];
            const bool filled = static_cast<std::size_t>(slot) < slotPictures.size();
            // This name is how a touch finds its game: BtnGameLink reads the slot back from the
            // last digit.
            if (i > 0) object->SetName("Button0" + std::to_string(slot));
            if (auto* image = object->GetComponent<engine::Image>()) image->SetSprite(filled ? slotPictures[static_cast<std::size_t>(slot)] : "");
            object->SetActive(filled);
        }
    }
    // Ends the watchdog at its next tick and lets later ShowAds calls switch between the boards.
    isDown = true;
    CheckScreenMode();
    engine::Log::Info("Cross-promotion board: ready with " + std::to_string(slotPictures.size()) + " games");
}

void BoardAdsDay1Ent::CheckScreenMode() {
    const engine::Vec2 size = engine::World::Get().ScreenSize();
    // A square screen is not tall and gets the landscape board.
    const bool tall = size.x < size.y;
    if (engine::GameObject* p = portrait.Get()) p->SetActive(tall);
    if (engine::GameObject* l = landscape.Get()) l->SetActive(!tall);
}

void BoardAdsDay1Ent::BtnGameLink(engine::GameObject& slot) {
    const std::string& name = slot.Name();
    const char last = name.empty() ? '\0' : name.back();
    // Only the last character counts: "Button05" gives index 5. An empty name yields '\0', which
    // falls outside the range like any other character that is not 1 to 8.
    if (last < '1' || last > '8') {
        Log("slot '" + name + "' names no game");
        return;
    }
    const std::size_t index = static_cast<std::size_t>(last - '0');
    if (index < selectedGameUiIndex.size()) Open(selectedGameUiIndex[index]);
}

void BoardAdsDay1Ent::BtnGameLink() {
    if (!selectedGameUiIndex.empty()) Open(selectedGameUiIndex[0]);
}

void BoardAdsDay1Ent::Open(int key) {
    if (key < 0 || static_cast<std::size_t>(key) >= entries.size() || !web) return;
    const std::string& store = entries[static_cast<std::size_t>(key)].store;
    // The address comes from the downloaded list, so its scheme is tested here, before it is
    // handed to the system.
    if (!platform::WebProvider::IsOpenable(store)) {
        Log("store address of game " + std::to_string(key) + " is not http, https or market, ignored");
        return;
    }
    web->Open(store);
}

}  // namespace services
