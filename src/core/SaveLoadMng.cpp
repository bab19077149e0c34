#include "core/SaveLoadMng.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <variant>

#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The save files hold tens of entries; anything this large is not one of ours.
constexpr std::uintmax_t MaxFileSize = 16u * 1024 * 1024;

std::shared_ptr<const RecordCodec>& CodecSlot() {
    static std::shared_ptr<const RecordCodec> codec = MakeSaveFileCodec();
    return codec;
}

// Files that exist but could neither be read nor moved aside: they are not replaced during this run.
std::set<std::string>& KeptFiles() {
    static std::set<std::string> kept;
    return kept;
}

std::string ErrnoText() { return std::strerror(errno); }

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

struct Missing {};
struct Unreadable {
    std::string reason;
};
using ReadResult = std::variant<Missing, Unreadable, std::vector<uint8_t>>;

ReadResult ReadFile(const std::string& path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (st.type() == fs::file_type::not_found) return Missing{};
    if (ec) return Unreadable{"cannot open: " + ec.message()};
    if (!fs::is_regular_file(st)) return Unreadable{"not a regular file"};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Unreadable{"cannot open: " + ErrnoText()};
    std::vector<uint8_t> bytes;
    uint8_t chunk[8192];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const std::string reason = "cannot read: " + ErrnoText();
            ::close(fd);
            return Unreadable{reason};
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > MaxFileSize) {
            ::close(fd);
            return Unreadable{"file too large"};
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return bytes;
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
    const std::string path = SaveLoadMng::PathOf(saveDir);
    ReadResult read = ReadFile(path);
    if (std::holds_alternative<Missing>(read)) return std::nullopt;
    std::string reason;
    if (auto* bytes = std::get_if<std::vector<uint8_t>>(&read)) {
        const RecordCodec* codec = SaveLoadMng::Codec();
        if (!codec) {
            KeptFiles().insert(path);
            engine::Log::Error("no save-file codec: " + path + " not read and left untouched");
            return std::nullopt;
        }
        Decoded<T> decoded = (codec->*decode)(*bytes);
        if (decoded.record) return std::move(decoded.record);
        reason = decoded.error.empty() ? "unknown format error" : decoded.error;
    } else {
        reason = std::get<Unreadable>(read).reason;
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

void SaveLoadMng::SetCodec(std::shared_ptr<const RecordCodec> codec) { CodecSlot() = std::move(codec); }

const RecordCodec* SaveLoadMng::Codec() { return CodecSlot().get(); }

std::string SaveLoadMng::PathOf(std::string_view saveDir) {
    return engine::DataFolder::Path().string() + std::string(saveDir);
}

bool SaveLoadMng::Save(std::string_view saveDir, std::span<const uint8_t> bytes) {
    const std::string path = PathOf(saveDir);
    if (KeptFiles().count(path)) {
        engine::Log::Error("not replacing " + path + ", which could not be read or moved aside");
        return false;
    }
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::Log::Error("cannot write " + temp + ": " + ErrnoText());
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    std::string failure = ok ? "" : ErrnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = ErrnoText();
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = ErrnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        engine::Log::Error("cannot write " + path + ": " + failure);
        return false;
    }
    SyncFolder(fs::path(path).parent_path());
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

}  // namespace game
