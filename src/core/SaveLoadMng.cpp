#include "core/SaveLoadMng.h"

#include "core/SaveQueue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "engine/DataFolder.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/RegularFile.h"

namespace game {
namespace {

namespace fs = std::filesystem;


std::shared_ptr<const RecordCodec>& CodecSlot() {
    static std::shared_ptr<const RecordCodec> codec = MakeSaveFileCodec();
    return codec;
}

// Files that exist but could neither be read nor moved aside: they are not replaced during this run.
std::set<std::string>& KeptFiles() {
    static std::set<std::string> kept;
    return kept;
}

// The last write of each file that failed, and why; a file leaves when it is written again.
std::map<std::string, std::string>& FailedWrites() {
    static std::map<std::string, std::string> failed;
    return failed;
}

// Each failure distinct from the file's previous one, in order, for the player's notice.
std::vector<SaveLoadMng::UnreadableFile>& NewWriteFailures() {
    static std::vector<SaveLoadMng::UnreadableFile> failures;
    return failures;
}

// Logs a failed write once until its reason changes: records are saved at every change, and a
// disk that stays full would otherwise log each of them.
void WriteFailed(const std::string& path, const std::string& reason, bool tellPlayer = true) {
    auto [it, inserted] = FailedWrites().try_emplace(path, reason);
    if (!inserted && it->second == reason) return;
    it->second = reason;
    engine::Log::Error(reason);
    if (tellPlayer) NewWriteFailures().push_back({path, reason});
}

// What each file was last written with in this run, so that a save of the same bytes is not written
// again; forgotten when the file is read (a file put back or damaged since is written afresh).
std::map<std::string, std::vector<uint8_t>>& LastWritten() {
    static std::map<std::string, std::vector<uint8_t>> written;
    return written;
}

SaveLoadMng::WriteCount& Written() {
    static SaveLoadMng::WriteCount count;
    return count;
}

std::vector<SaveLoadMng::UnreadableFile>& Unreadables() {
    static std::vector<SaveLoadMng::UnreadableFile> files;
    return files;
}

// Moves a file that could not be read to NAME.bad (or NAME.bad.1, .2 ... when that is taken), so the next
// save does not destroy it. When it cannot be moved, it is kept where it is and not replaced this run.
void KeepAside(const std::string& path) {
    for (int i = 0; i < 100; ++i) {
        const std::string target = path + ".bad" + (i == 0 ? "" : "." + std::to_string(i));
        std::error_code ec;
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        fs::rename(path, target, ec);
        if (!ec) {
            engine::Log::Warning("kept the unreadable save file as " + target);
            return;
        }
        break;
    }
    KeptFiles().insert(path);
    engine::Log::Error("could not move the unreadable save file " + path + " aside; it is left untouched");
}

template <class T>
std::optional<T> LoadRecord(std::string_view saveDir,
                            Decoded<T> (RecordCodec::*decode)(RecordCodec::ByteView) const) {
    // A change still waiting to be written is what the file holds from this frame's end on.
    SaveQueue::Flush();
    const std::string path = SaveLoadMng::PathOf(saveDir);
    LastWritten().erase(path);
    engine::RegularFile::Result read = engine::RegularFile::Read(path, SaveLoadMng::maxFileSize);
    using Status = engine::RegularFile::Status;
    if (read.status == Status::Missing) return std::nullopt;
    if (read.status == Status::Unreadable || read.status == Status::NotRegular) {
        // Not damaged, only out of reach: it stays where it is, and this run never writes over it.
        KeptFiles().insert(path);
        Unreadables().push_back({path, read.error});
        engine::Log::Error("cannot read the save file " + path + ": " + read.error +
                           "; it is left as it is and not written over (the game starts that record afresh for this run only)");
        return std::nullopt;
    }
    std::string reason;
    if (read) {
        const RecordCodec* codec = SaveLoadMng::Codec();
        if (!codec) {
            KeptFiles().insert(path);
            engine::Log::Error("no save-file codec: " + path + " not read and left untouched");
            return std::nullopt;
        }
        const auto* data = reinterpret_cast<const uint8_t*>(read.bytes.data());
        Decoded<T> decoded = (codec->*decode)(RecordCodec::ByteView(data, read.bytes.size()));
        if (decoded.record) return std::move(decoded.record);
        reason = decoded.error.empty() ? "unknown format error" : decoded.error;
    } else {
        reason = "file too large";
    }
    engine::Log::Error("failed to deserialize. Reason : " + reason + " (" + path + ")");
    KeepAside(path);
    return std::nullopt;
}

template <class T>
bool SaveRecord(const T* record, std::string_view saveDir) {
    if (!record) return false;
    const RecordCodec* codec = SaveLoadMng::Codec();
    if (!codec) {
        engine::Log::Error("no save-file codec: " + SaveLoadMng::PathOf(saveDir) + " not written");
        return false;
    }
    return SaveLoadMng::Save(saveDir, codec->Encode(*record));
}

}  // namespace

const std::vector<SaveLoadMng::UnreadableFile>& SaveLoadMng::UnreadableFiles() { return Unreadables(); }

const std::vector<SaveLoadMng::UnreadableFile>& SaveLoadMng::WriteFailures() { return NewWriteFailures(); }

void SaveLoadMng::ForgetUnreadable() {
    for (const UnreadableFile& f : Unreadables()) KeptFiles().erase(f.path);
    Unreadables().clear();
    FailedWrites().clear();
    NewWriteFailures().clear();
    LastWritten().clear();
}

void SaveLoadMng::SetCodec(std::shared_ptr<const RecordCodec> codec) { CodecSlot() = std::move(codec); }

const RecordCodec* SaveLoadMng::Codec() { return CodecSlot().get(); }

std::string SaveLoadMng::PathOf(std::string_view saveDir) {
    return engine::DataFolder::Path().string() + std::string(saveDir);
}

bool SaveLoadMng::Save(std::string_view saveDir, std::span<const uint8_t> bytes) {
    const std::string path = PathOf(saveDir);
    if (KeptFiles().count(path)) {
        WriteFailed(path, "not replacing " + path + ", which could not be read or moved aside", false);  // told at the load
        return false;
    }
    auto last = LastWritten().find(path);
    if (last != LastWritten().end() && std::equal(last->second.begin(), last->second.end(), bytes.begin(), bytes.end()))
        return true;  // the file already holds these bytes
    std::string error;
    if (!engine::AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error)) {
        LastWritten().erase(path);
        WriteFailed(path, "cannot write " + path + ": " + error);
        return false;
    }
    LastWritten()[path].assign(bytes.begin(), bytes.end());
    ++Written().files;
    Written().bytes += bytes.size();
    if (FailedWrites().erase(path)) engine::Log::Info("wrote " + path + " again");
    return true;
}

bool SaveLoadMng::SaveInventory(const Inventory* inventory) { return SaveRecord(inventory, inventorySaveDir); }
bool SaveLoadMng::SaveStore(const Store* store) { return SaveRecord(store, storeSaveDir); }
bool SaveLoadMng::SaveParttimeData(const ParttimeData* parttime) { return SaveRecord(parttime, parttimeSaveDir); }
bool SaveLoadMng::SaveEmployeeData(const EmployeeData* employee) { return SaveRecord(employee, employeeSaveDir); }
bool SaveLoadMng::SaveTimeInfo(const TimeInfo* timeInfo) { return SaveRecord(timeInfo, timeSaveDir); }
bool SaveLoadMng::SaveSetting(const SettingInfo* setting) { return SaveRecord(setting, settingSaveDir); }
bool SaveLoadMng::SaveMyFrd(const MyFrd* myfrd) { return SaveRecord(myfrd, myfrdSaveDir); }
bool SaveLoadMng::SaveTraceInfo(const TraceInfo* traceInfo) { return SaveRecord(traceInfo, traceSaveDir); }

std::optional<Inventory> SaveLoadMng::LoadInventory() {
    return LoadRecord<Inventory>(inventorySaveDir, &RecordCodec::DecodeInventory);
}
std::optional<Store> SaveLoadMng::LoadStore() { return LoadRecord<Store>(storeSaveDir, &RecordCodec::DecodeStore); }
std::optional<ParttimeData> SaveLoadMng::LoadParttimeData() {
    return LoadRecord<ParttimeData>(parttimeSaveDir, &RecordCodec::DecodeParttimeData);
}
std::optional<EmployeeData> SaveLoadMng::LoadEmployeeData() {
    return LoadRecord<EmployeeData>(employeeSaveDir, &RecordCodec::DecodeEmployeeData);
}
std::optional<TimeInfo> SaveLoadMng::LoadTimeInfo() {
    return LoadRecord<TimeInfo>(timeSaveDir, &RecordCodec::DecodeTimeInfo);
}
std::optional<SettingInfo> SaveLoadMng::LoadSetting() {
    return LoadRecord<SettingInfo>(settingSaveDir, &RecordCodec::DecodeSetting);
}
std::optional<MyFrd> SaveLoadMng::LoadMyFrd() { return LoadRecord<MyFrd>(myfrdSaveDir, &RecordCodec::DecodeMyFrd); }
std::optional<TraceInfo> SaveLoadMng::LoadTraceInfo() {
    return LoadRecord<TraceInfo>(traceSaveDir, &RecordCodec::DecodeTraceInfo);
}

SaveLoadMng::WriteCount SaveLoadMng::Writes() { return Written(); }

}  // namespace game
