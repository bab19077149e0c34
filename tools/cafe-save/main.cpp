// cafe-save: the save inspector. Prints any of the game's eight save files as JSON, and writes a file back
// from that JSON, so a damaged or test file can be read, repaired or prepared by hand.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "core/SaveFileJson.h"
#include "core/SaveLoadMng.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/RegularFile.h"

namespace {

namespace fs = std::filesystem;
using game::SaveFileJson;

// Printed verbatim, to standard output for --help and to standard error after a usage mistake. The
// exit statuses it promises are the return values of Dump, Write and Usage, so change them
// together.
constexpr const char* Help = R"(usage: cafe-save dump FILE
       cafe-save write FILE < JSON
       cafe-save --help

dump   prints the save file FILE as JSON. The record is found from the file's root class: Inventory,
       Store, ParttimeData, EmployeeData, TimeInfo, SettingInfo, MyFrd or TraceInfo; "record" names it.
write  reads that JSON on standard input and writes FILE as the game writes it: to a temporary file in
       the same folder, flushed, then renamed over FILE, so FILE is never left half written.

The JSON holds every member by its name, in the order the file holds them:
  enumerations      by name ("Cafe0", "CafeLatte0", "friend")
  date-times        ISO text with the kind: "2026-12-23T10:00:00 local" (device local time),
                    "2026-12-23T01:00:00Z" (UTC), "0001-01-01T00:00:00" (unspecified, the minimum)
  time spans        ISO durations, signed: "-PT1H30M30S", "P1DT0.5S", "PT0S"
  dictionaries      objects keyed by enumeration name, in the file's order; the store's "facilites"
                    (keyed by facility and floor) is a list of {"key": {"Left", "Right"}, "value"}
  quest grids       4 rows of 3 cells, null for an empty cell
  shared objects    an object held in two places has "$id": N where it first appears and is
                    {"$ref": N} after; write keeps it one shared object
  nothing           null (an unset user id, a free part-time job)

write refuses, with status 1, what the game would not read back as it was written: a member given
twice or one the record does not hold, a value the game refuses (a negative berry count, a friend
filed under another friend's name, more cells or a larger file than the game reads). A folder,
FIFO or device given as FILE is refused, as is writing while the game runs with that folder.

Exit status: 0 done; 1 the file is damaged or the JSON is not a record (the message names the member
and, for a file, the byte offset); 2 wrong usage.
)";

// Writes to standard error, which keeps standard output free for JSON, and returns the status so
// that main can pass it straight on.
int Usage(const std::string& why) {
    std::cerr << "cafe-save: " << why << "\n" << Help;
    return 2;
}

// A save file is at most the game's cap; its JSON a few times that.
constexpr std::size_t MaxJsonBytes = 4 * game::SaveLoadMng::maxFileSize;

int Dump(const std::string& file) {
    const engine::RegularFile::Result read = engine::RegularFile::Read(file, game::SaveLoadMng::maxFileSize);
    if (!read) {
        // An oversized file counts as damaged rather than unreadable, so the message changes
        // shape: "FILE is damaged: ..." instead of "cannot read FILE: ...".
        const bool tooLarge = read.status == engine::RegularFile::Status::TooLarge;
        std::cerr << "cafe-save: " << (tooLarge ? "" : "cannot read ") << file << (tooLarge ? " is damaged: " : ": ") << read.error
                  << (tooLarge ? " (the game reads none larger)" : "") << "\n";
        return 1;
    }
    // A view of the bytes and not a copy, so read must outlive the decoding below.
    const auto* data = reinterpret_cast<const uint8_t*>(read.bytes.data());
    try {
        // The whole record is decoded before the first character is printed, so a file that fails
        // to decode leaves standard output empty.
        std::cout << SaveFileJson::Dump(std::span<const uint8_t>(data, read.bytes.size())).dump(2) << "\n";
        return 0;
    } catch (const SaveFileJson::Error& e) {
        std::cerr << "cafe-save: " << file << " is damaged: " << e.what() << "\n";
        return 1;
    }
}

// Reads, parses and encodes everything before it touches the data folder, so input that is refused
// leaves FILE as it was.
int Write(const std::string& file) {
    std::string text;
    char chunk[65536];
    // The last, short read sets the fail state yet still delivers bytes, which gcount reveals. For
    // 70000 bytes the first pass takes 65536, the second fails but brings 4464, and the third
    // brings 0 and ends the loop.
    while (std::cin.read(chunk, sizeof chunk) || std::cin.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(std::cin.gcount()));
        // Checked after each chunk, so endless input is stopped at most one chunk past the limit
        // instead of filling memory.
        if (text.size() > MaxJsonBytes) {
            std::cerr << "cafe-save: standard input is larger than " << MaxJsonBytes << " bytes; no save record is\n";
            return 1;
        }
    }
    SaveFileJson::Json json;
    std::vector<uint8_t> bytes;
    // Both steps throw the same error type: Parse for text it refuses, Encode for JSON that does
    // not make a valid record.
    try {
        json = SaveFileJson::Parse(text);
        bytes = SaveFileJson::Encode(json);
    } catch (const SaveFileJson::Error& e) {
        std::cerr << "cafe-save: not a save record the game reads: " << e.what() << "\n";
        return 1;
    }
    // The game's own atomic write, with the file's folder as the data folder, held so that a running
    // game does not write over it (nor it over the game).
    const fs::path path = fs::absolute(file);
    // The path was made absolute first, so a bare file name still has a parent folder, the current
    // one.
    if (!engine::DataFolder::SetPath(path.parent_path())) return 1;
    std::string held;
    // The hold applies to the folder set just above and has to be taken before the save. On
    // failure, held carries the reason shown to the user.
    if (!engine::DataFolder::Hold(held)) {
        std::cerr << "cafe-save: " << held << "; quit it before writing its files\n";
        return 1;
    }
    // Save takes a name relative to the data folder with a leading slash: for /tmp/a/x.dat the
    // folder is /tmp/a and the name /x.dat.
    if (!game::SaveLoadMng::Save("/" + path.filename().string(), bytes)) {
        std::cerr << "cafe-save: could not write " << file << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Help is recognised only as the sole argument; "--help x" has two and ends as an unknown
    // command with status 2.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << Help;
        return 0;
    }
    // This check comes before the commands are compared, so args[0] and args[1] both exist below.
    // "dump" without a file also ends here.
    if (args.size() != 2) return Usage(args.empty() ? "no command" : "wrong number of arguments");
    if (args[0] == "dump") return Dump(args[1]);
    if (args[0] == "write") return Write(args[1]);
    return Usage("unknown command '" + args[0] + "'");
}
