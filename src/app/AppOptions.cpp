/*
 * Turns the argument list into a filled AppOptions or an error text, and builds the help text.
 * Parse walks the arguments once from left to right; an option that needs a value takes the next
 * argument through one shared lambda, which also moves the loop past it. The first bad argument
 * ends the parse with an empty result and a message. The one rule that spans several options is
 * checked after the loop, so the order of the options does not matter. Bot names and descriptions
 * are read from the Bots table, which keeps the help and error texts in step with it.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "app/Bot.h"
#include "engine/DateTime.h"
#include "platform/web/WebProvider.h"

namespace app {
namespace {

// "'cafe'" or "'cafe', 'tree'": the names --bot takes.
std::string BotNames() {
    std::string names;
    for (const BotEntry& b : Bots::All()) names += (names.empty() ? "'" : ", '") + std::string(b.name) + "'";
    return names;
}

// One line per bot for the usage text.
std::string BotList() {
    std::string lines;
    for (const BotEntry& b : Bots::All()) {
        std::string name(b.name);
        // Names are padded to 16 columns: "cafe" gets 12 spaces. A name of 16 characters or more
        // still gets one, and testing the length first keeps the unsigned subtraction from
        // wrapping round.
        lines += "      " + name + std::string(name.size() < 16 ? 16 - name.size() : 1, ' ') + std::string(b.about) + "\n";
    }
    return lines;
}

// The whole text is one decimal number of T's range: no sign for a count, no hex, no spaces, nothing after it.
template <class T>
bool StrictNumber(const std::string& text, T& out) {
    if (text.empty() || text[0] == '+') return false;
    T value{};
    // from_chars ignores the locale and skips no leading space, so the same text reads alike on
    // every machine.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `ec` catches text without digits and values too large for T; `end` catches leftovers: "12x"
    // stops at the x, and "0x10" stops after its first 0, so both are refused.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    // from_chars also reads "inf" and "nan" into a floating type, and those would slip past or
    // confuse later range checks.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return false;
    // `out` is written only on success, so a refused text leaves the caller's default in place.
    out = value;
    return true;
}

}  // namespace

std::string AppOptions::Usage() {
    return "usage: berrycafe [options]\n"
           "  --headless            run without a window (needs --script)\n"
           "  --script FILE         play a driver script (see README)\n"
           "  --data DIR            the data folder for saves and preferences\n"
           "                        (default: $XDG_DATA_HOME/berrycafe or ~/.local/share/berrycafe)\n"
           "  --assets DIR          the game's assets folder (default: found beside the binary)\n"
           "  --scene NAME          start at this scene instead of the first one\n"
           "  --clock DATE-TIME     fix the clock at this local time, e.g. 2026-12-23T10:00:00;\n"
           "                        it then moves with the game's frames\n"
           "  --seed N              seed the random draws\n"
           "  --ads MODE            rewarded videos: desktop (a panel, the default), or for scripts\n"
           "                        reward (paid at once), close (closed unpaid), none (never loaded)\n"
           "  --promo-server URL    the cross-promotion server (http or https), over assets/config.json\n"
           "  --lang ko|en          the device language (default: from LC_ALL, LC_MESSAGES or LANG)\n"
           "  --step SECONDS        frame length when headless (default 1/60)\n"
           "  --gallery FILE.png    draw every catalogue picture with its path into contact sheets\n"
           "                        (FILE.png, FILE-2.png, ...) and stop\n"
           "  --bot NAME            a screen's bot plays it on a prepared save (with --script,\n"
           "                        the script runs on that save instead); NAME is one of:\n"
           + BotList() +
           "  --minutes M           how many game minutes the bot plays (default 10)\n"
           "  --games N             how many games a job game's bot plays (default 10)\n"
           "  --skill S             how well a job game's or the tree's bot plays, 0 to 1 (default: the bot's own)\n"
           "  --help                show this text\n";
}

// Index 0 is already read as an option, so `args` must come without the program's name. When an
// option is repeated, its last value wins. `error` is left untouched on success.
std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after `a` as its value. One that starts with "--" counts as the next
        // option, so the value is reported missing, while "-5" is passed on for the option's own
        // check to judge. Advancing `i` here is what stops the loop from reading the value as an
        // option: for "--seed 7" the next turn starts after the 7. `a` still refers to the option
        // itself, so the messages can name it.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        // This only sets a flag and the loop goes on, so a bad option after --help still fails the
        // parse.
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--data") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return std::nullopt;
        } else if (a == "--gallery") {
            if (!value(o.gallery)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--clock") {
            if (!value(v)) return std::nullopt;
            // The parse serves only as a check; the text itself is what gets stored.
            if (!engine::DateTime::Parse(v)) {
                error = "--clock takes a date-time like 2026-12-23T10:00:00, not '" + v + "'";
                return std::nullopt;
            }
            o.clock = v;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            uint64_t n = 0;
            if (!StrictNumber(v, n)) {
                error = "--seed takes a whole number below 2^64, not '" + v + "'";
                return std::nullopt;
            }
            // The field is optional, so an explicit seed of 0 stays distinct from no seed given.
            o.seed = n;
        } else if (a == "--ads") {
            // Storing before the check is harmless, because a refusal drops the whole of `o`.
            if (!value(o.ads)) return std::nullopt;
            if (o.ads != "desktop" && o.ads != "reward" && o.ads != "close" && o.ads != "none") {
                error = "--ads takes desktop, reward, close or none, not '" + o.ads + "'";
                return std::nullopt;
            }
        } else if (a == "--promo-server") {
            if (!value(v)) return std::nullopt;
            if (!platform::WebProvider::IsFetchable(v)) {
                error = "--promo-server takes an http or https address, not '" + v + "'";
                return std::nullopt;
            }
            o.promoServer = v;
        } else if (a == "--lang") {
            if (!value(v)) return std::nullopt;
            if (v != "ko" && v != "en") {
                error = "--lang takes ko or en, not '" + v + "'";
                return std::nullopt;
            }
            o.language = v;
        } else if (a == "--step") {
            if (!value(v)) return std::nullopt;
            // Zero is refused and one is allowed: "1" passes, "0" and "1.5" do not.
            if (!StrictNumber(v, o.step) || !(o.step > 0 && o.step <= 1)) {
                error = "--step takes seconds between 0 and 1, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--bot") {
            if (!value(o.bot)) return std::nullopt;
            if (!Bots::Find(o.bot)) {
                error = "--bot knows " + BotNames() + ", not '" + o.bot + "'";
                return std::nullopt;
            }
        } else if (a == "--minutes") {
            if (!value(v)) return std::nullopt;
            // Zero minutes is accepted; "-1" reads as a number and is refused by the range test.
            if (!StrictNumber(v, o.minutes) || !(o.minutes >= 0)) {
                error = "--minutes takes a number of minutes, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--games") {
            if (!value(v)) return std::nullopt;
            if (!StrictNumber(v, o.games) || o.games < 1) {
                error = "--games takes a whole number of games, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--skill") {
            if (!value(v)) return std::nullopt;
            // Read into a local first, so that `o.skill` stays empty unless a valid value was
            // given, and empty means the bot's own default.
            double skill = 0;
            if (!StrictNumber(v, skill) || !(skill >= 0 && skill <= 1)) {
                error = "--skill takes a number from 0 to 1, not '" + v + "'";
                return std::nullopt;
            }
            o.skill = skill;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // A bot drives a headless run as well as a script does, and --help needs neither.
    if (o.headless && o.script.empty() && o.bot.empty() && !o.help) {
        error = "--headless needs --script FILE";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
