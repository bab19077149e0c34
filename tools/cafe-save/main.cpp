// cafe-save: the save inspector. Prints any of the game's eight save files as JSON, and writes a file back
// from that JSON, so a damaged or test file can be read, repaired or prepared by hand.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "core/SaveFileJson.h"
#include "core/SaveLoadMng.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;
using game::SaveFileJson;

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

Exit status: 0 done; 1 the file is damaged or the JSON is not a record (the message names the member
and, for a file, the byte offset); 2 wrong usage.
)";

int Usage(const std::string& why) {
    std::cerr << "cafe-save: " << why << "\n" << Help;
    return 2;
}

int Dump(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "cafe-save: cannot open " << file << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        std::cout << SaveFileJson::Dump(bytes).dump(2) << "\n";
        return 0;
    } catch (const SaveFileJson::Error& e) {
        std::cerr << "cafe-save: " << file << " is damaged: " << e.what() << "\n";
        return 1;
    }
}

int Write(const std::string& file) {
    SaveFileJson::Json json;
    try {
        json = SaveFileJson::Json::parse(std::cin);
    } catch (const SaveFileJson::Json::parse_error& e) {
        std::cerr << "cafe-save: standard input is not JSON: " << e.what() << "\n";
        return 1;
    }
    std::vector<uint8_t> bytes;
    try {
        bytes = SaveFileJson::Encode(json);
    } catch (const SaveFileJson::Error& e) {
        std::cerr << "cafe-save: not a save record: " << e.what() << "\n";
        return 1;
    }
    // The game's own atomic write, with the file's folder as the data folder.
    const fs::path path = fs::absolute(file);
    engine::DataFolder::SetPath(path.parent_path());
    if (!game::SaveLoadMng::Save("/" + path.filename().string(), bytes)) {
        std::cerr << "cafe-save: could not write " << file << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << Help;
        return 0;
    }
    if (args.size() != 2) return Usage(args.empty() ? "no command" : "wrong number of arguments");
    if (args[0] == "dump") return Dump(args[1]);
    if (args[0] == "write") return Write(args[1]);
    return Usage("unknown command '" + args[0] + "'");
}
