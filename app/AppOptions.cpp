/*
 * Turns the argument list into an AppOptions value, or into an error text with no options.
 * Switches are handled first, then options that take a value, and what remains is refused as
 * unknown. Parsing stops at the first error, and the check between options runs once the whole
 * list has been read.
 */
#include "app/AppOptions.h"

#include <charconv>

namespace {

// The whole text must be a number above zero. "12" passes; "12x", "+12", " 12" and the empty text
// fail, as does a number too large for long. "0" and "-5" are refused after out has been
// overwritten, so out counts only when the result is true.
bool ParseCount(const std::string& text, long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0;
}

}  // namespace

// This text is kept by hand beside the parser, so a new option has to be added in both places.
const char* AppUsage() {
    return "usage: quobbly-client [options]\n"
           "  --server URL      game server to talk to\n"
           "  --data-dir DIR    folder of the player's saved data\n"
           "  --replies DIR     the built-in fixture server answers from the reply files in DIR\n"
           "  --frames N        step N frames, then exit\n"
           "  --tap PATH        tap the object at PATH once it is shown (repeatable, in order;\n"
           "                    without one an interrupted battle is resumed; '@back'\n"
           "                    presses the back key instead, '@shot NAME' writes a picture\n"
           "                    named NAME, '@go:SCREEN' navigates to SCREEN, '@wait N'\n"
           "                    lets N frames pass, '@type TEXT' types TEXT into the\n"
           "                    focused text field)\n"
           "  --battle ID       after the first screen, fight mission ID with the autopilot on\n"
           "                    until the battle screen is left (with --frames, the run\n"
           "                    goes on to the frame budget)\n"
           "  --buy ID          once the home screen is ready, buy store item ID and wait\n"
           "                    for its reward popup\n"
           "  --request-timeout S  a game request that has no answer after S seconds fails\n"
           "                    (0: never; default 30)\n"
           "  --no-video-ads    the local ad service has no rewarded video to show\n"
           "  --desktop         run as the desktop player, which shows no ads\n"
           "  --screenshots DIR write DIR/NNN-<scene or popup>.png once each scene is ready\n"
           "                    and each popup is shown\n"
           "  --help            show this text\n";
}

// A repeated option replaces its earlier value, except --tap, which appends and keeps the order
// given.
AppOptionsResult ParseAppOptions(const std::vector<std::string>& args) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            // Parsing goes on after --help, so a bad argument later in the list still gives an
            // error instead of the help flag.
            continue;
        }
        if (arg == "--no-video-ads") {
            options.noVideoAds = true;
            continue;
        }
        if (arg == "--desktop") {
            options.desktop = true;
            continue;
        }
        if (arg == "--server" || arg == "--data-dir" || arg == "--frames" || arg == "--tap" ||
            arg == "--battle" || arg == "--screenshots" || arg == "--replies" || arg == "--buy" ||
            arg == "--request-timeout") {
            // Only the presence of a next argument is checked, not its look: "--tap --desktop"
            // taps an object named "--desktop" and does not set the desktop switch.
            if (i + 1 >= args.size()) return {std::nullopt, "option '" + arg + "' needs a value"};
            const std::string& value = args[++i];
            if (arg == "--server") {
                options.server = value;
            } else if (arg == "--data-dir") {
                options.dataDir = value;
            } else if (arg == "--replies") {
                options.repliesDir = value;
            } else if (arg == "--screenshots") {
                options.screenshotsDir = value;
            } else if (arg == "--tap") {
                options.taps.push_back(value);
            } else if (arg == "--battle") {
                // The upper bound keeps the value within a 32-bit int before the cast below.
                long mission = 0;
                if (!ParseCount(value, mission) || mission > 1'000'000'000)
                    return {std::nullopt, "option '--battle' needs a mission id, not '" + value + "'"};
                options.battleMission = static_cast<int>(mission);
            } else if (arg == "--request-timeout") {
                // Written as !(seconds >= 0) so that NaN, which from_chars can parse, is refused
                // along with negative values; the upper bound also refuses infinity. "0" is
                // accepted and still fills the optional, so App::Run passes it on rather than
                // keeping the transport's default.
                double seconds = -1;
                auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
                if (ec != std::errc() || end != value.data() + value.size() || !(seconds >= 0) ||
                    seconds > 86400)
                    return {std::nullopt, "option '--request-timeout' needs seconds, not '" + value + "'"};
                options.requestTimeout = seconds;
            } else if (arg == "--buy") {
                long item = 0;
                if (!ParseCount(value, item) || item > 1'000'000'000)
                    return {std::nullopt, "option '--buy' needs a store item id, not '" + value + "'"};
                options.buyItem = static_cast<int>(item);
            } else if (!ParseCount(value, options.frames)) {
                // This last branch stands for --frames because every other name in the list above
                // has its own. A name added to that list without a branch would be read as a frame
                // count.
                return {std::nullopt, "option '--frames' needs a positive whole number, not '" + value + "'"};
            }
            continue;
        }
        return {std::nullopt, "unknown option '" + arg + "' (see --help)"};
    }
    // Checked after the loop so that the order of the two options makes no difference.
    if (!options.repliesDir.empty() && !options.server.empty())
        return {std::nullopt, "option '--replies' is for the built-in fixture server, not with '--server'"};
    return {options, {}};
}
