#pragma once
// The eight save files in the app's data folder: which file holds which record, and writing and reading
// them whole. Writing is atomic (a crash mid-write leaves the previous file whole). A file that cannot be
// read is never deleted: a damaged one is kept beside the new one as NAME.bad, and its manager starts over;
// one that exists but cannot be opened or read (permission, I/O error, not a regular file) is not damaged:
// it stays where it is, is never written over during the run, and is listed for the player.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EmployeeData.h"
#include "core/Inventory.h"
#include "core/MyFrd.h"
#include "core/ParttimeData.h"
#include "core/RecordCodec.h"
#include "core/SettingInfo.h"
#include "core/Store.h"
#include "core/TimeInfo.h"
#include "core/TraceInfo.h"

namespace game {

class SaveLoadMng {
public:
    static constexpr std::string_view inventorySaveDir = "/cafe_inventory.save";
    static constexpr std::string_view storeSaveDir = "/cafe_store.save";
    static constexpr std::string_view parttimeSaveDir = "/cafe_parttime.save";
    static constexpr std::string_view employeeSaveDir = "/cafe_employee.save";
    static constexpr std::string_view timeSaveDir = "/cafe_time.save";
    static constexpr std::string_view settingSaveDir = "/cafe_setting.save";
    static constexpr std::string_view myfrdSaveDir = "/cafe_myfrd.save";
    static constexpr std::string_view traceSaveDir = "/cafe_trace.save";
    // The save files hold tens of entries; a larger file is not one of ours and is read as damaged.
    static constexpr std::size_t maxFileSize = 16u * 1024 * 1024;

    // The format the files are written in: the game's save-file format (MakeSaveFileCodec) from the start.
    // Tests may put another in its place. With none (null), nothing is written and an existing file is left
    // alone (its manager starts from its first-start record for this run).
    static void SetCodec(std::shared_ptr<const RecordCodec> codec);
    static const RecordCodec* Codec();

    // A save file that exists but could not be opened or read, and why ("cannot open: Permission denied").
    struct UnreadableFile {
        std::string path;
        std::string reason;
    };
    // Those met by the loads so far; their records run from first-start values without being written.
    static const std::vector<UnreadableFile>& UnreadableFiles();
    // Saves that failed, each time a file's failure differs from its last one (a file written again and
    // failing later is listed again); the record stays as it is in memory and is written at its next
    // change. Logged once per such failure, not at every save.
    static const std::vector<UnreadableFile>& WriteFailures();
    // Forgets both lists, so those files may be written again (a new data folder, tests).
    static void ForgetUnreadable();

    // The data folder followed directly by the file name.
    static std::string PathOf(std::string_view saveDir);

    // Each does nothing for a null record and returns whether the file was written.
    static bool SaveInventory(const Inventory* inventory);
    static bool SaveStore(const Store* store);
    static bool SaveParttimeData(const ParttimeData* parttime);
    static bool SaveEmployeeData(const EmployeeData* employee);
    static bool SaveTimeInfo(const TimeInfo* timeInfo);
    static bool SaveSetting(const SettingInfo* setting);
    static bool SaveMyFrd(const MyFrd* myfrd);
    static bool SaveTraceInfo(const TraceInfo* traceInfo);

    // The record in the file, or nothing when the file is missing or cannot be read (logged, and the file
    // kept as NAME.bad).
    static std::optional<Inventory> LoadInventory();
    static std::optional<Store> LoadStore();
    static std::optional<ParttimeData> LoadParttimeData();
    static std::optional<EmployeeData> LoadEmployeeData();
    static std::optional<TimeInfo> LoadTimeInfo();
    static std::optional<SettingInfo> LoadSetting();
    static std::optional<MyFrd> LoadMyFrd();
    static std::optional<TraceInfo> LoadTraceInfo();

    // The files written in this run and their bytes (a save of the bytes a file already holds is not
    // written, nor counted).
    struct WriteCount {
        size_t files = 0;
        size_t bytes = 0;
    };
    static WriteCount Writes();

    // Writes bytes to folder + saveDir through a temporary file in the same folder, flushed to the disk and
    // renamed over the old file. On failure the old file stays as it was.
    static bool Save(std::string_view saveDir, std::span<const uint8_t> bytes);
};

}  // namespace game
