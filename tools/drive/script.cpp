/*
 * Runs a script line by line: each line is trimmed, its first word is looked up in a table of
 * commands, and the rest is handed to that command's function as its argument text. Most commands
 * pass straight on to the player functions, while a few print measurements to the output. An
 * exception from the lookup or from a command travels up to the line loop, which adds the line's
 * number and text and ends the script. The help text is made from the same table, so a new row
 * there both adds a command and documents it.
 */
#include "drive/script.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "base/format.h"
#include "base/strings.h"
#include "drive/clicker.h"
#include "drive/player.h"
#include "engine/gfx/texture.h"

namespace drive {
namespace {

/// What follows a command's name, and where it may write.
struct Call {
    std::string text;
    std::ostream& output;
    // Initialised from `text`, so it must stay declared after it. Numbers are taken from this
    // stream in order, while commands that want the whole argument read `text`.
    std::istringstream words{text};

    template <class Number>
    Number next() {
        Number number{};
        if (!(words >> number)) throw std::runtime_error("a number is missing");
        return number;
    }

    // Braces evaluate from left to right, so X is read before Y; as arguments in parentheses the
    // order would not be fixed.
    GridXY nextTile() { return {next<int>(), next<int>()}; }
};

// A megabyte is a million bytes here: 2,500,000 gives "2.5".
std::string megabytes(std::size_t bytes) { return strFormat("{0:F1}", static_cast<double>(bytes) / 1e6); }

// Every texture alive: what the driver holds of it and what is kept in main memory, in MB.
void census(std::ostream& output) {
    // Summed in bytes and rounded only when printed, so the totals can differ from the sum of the
    // rows: two textures of 40,000 bytes each show 0.0, but together 0.1.
    std::size_t driver = 0;
    std::size_t kept = 0;
    const std::vector<engine::TextureEntry> entries = engine::Texture::census();
    for (const engine::TextureEntry& entry : entries) {
        driver += entry.driverBytes;
        kept += entry.keptBytes;
        const std::string layers = entry.layers > 1 ? strFormat("x{0}", entry.layers) : "";
        output << strFormat("{0} {1} {2}x{3}{4} {5}{6} held {7} {8}\n", megabytes(entry.driverBytes),
                            megabytes(entry.keptBytes), entry.size.x, entry.size.y, layers,
                            engine::nameOf(entry.format), entry.mipmapped ? " levels" : "", entry.holders,
                            entry.name.empty() ? "-" : entry.name);
    }
    output << strFormat("{0} textures: {1} MB in the driver, {2} MB kept\n", entries.size(),
                        megabytes(driver), megabytes(kept))
           << std::flush;
}

// The process's peak and present memory, as the kernel counts them.
void memory(std::ostream& output) {
    // Where this file does not exist, the loop below never runs and both values are printed empty.
    std::ifstream status("/proc/self/status");
    std::string peak, now;
    for (std::string line; std::getline(status, line);) {
        // VmHWM is the highest resident size so far and VmRSS the present one. Both labels are six
        // characters long, hence substr(6); the kernel's unit stays in the value.
        if (line.starts_with("VmHWM:")) peak = Strings::trim(line.substr(6));
        if (line.starts_with("VmRSS:")) now = Strings::trim(line.substr(6));
    }
    std::string heap;
#if defined(__GLIBC__)
    // Large blocks that malloc maps on their own are counted in hblkhd and not in arena or
    // uordblks, so it is added to both figures.
    const struct mallinfo2 allocator = mallinfo2();
    heap = strFormat(", the heap {0} MB in use of {1} MB", megabytes(allocator.uordblks + allocator.hblkhd),
                     megabytes(allocator.arena + allocator.hblkhd));
#endif
    output << strFormat("memory: peak {0}, now {1}{2}\n", peak, now, heap) << std::flush;
}

// `run` is a plain function pointer, so the lambdas in the table may capture nothing. A usage that
// starts with ':' marks a command without an argument.
struct Command {
    std::string_view name;
    std::string_view usage;
    void (*run)(Call&);
};

constexpr Command kCommands[] = {
    {"click", "WIDGET: fails when it is hidden, disabled or covered", [](Call& call) { click(call.text); }},
    {"clicktext", "TEXT: the topmost label with exactly this text", [](Call& call) { clickText(call.text); }},
    {"tap", "X Y: a tile of the map", [](Call& call) { tap(call.nextTile()); }},
    {"look", "X Y ZOOM: moves the camera; 0 is closest, 1 farthest",
     [](Call& call) {
         // Read in a statement of its own, because the order in which function arguments are
         // evaluated is not fixed: "12 7 0.5" must give the tile first and then the zoom.
         const GridXY tile = call.nextTile();
         look(tile, call.next<float>());
     }},
    {"type", "TEXT: into the field that has the focus", [](Call& call) { type(call.text); }},
    {"escape", ": the key", [](Call&) { escape(); }},
    {"wait", "WIDGET: until it is shown, enabled and uncovered", [](Call& call) { wait(call.text); }},
    {"idle", ": until the game waits for the player", [](Call&) { idle(); }},
    {"pass", "SECONDS", [](Call& call) { pass(call.next<float>()); }},
    {"proceed",
     ": clicks messages away, says OK and debates, until orders may be given or the game has ended",
     [](Call&) { proceed(); }},
    {"expect", "TEXT: fails unless a label shows it", [](Call& call) { expect(call.text); }},
    {"dump", ": prints the visible widgets", [](Call& call) { call.output << dump() << std::flush; }},
    {"state", ": prints scene, tasks, date and a digest",
     [](Call& call) { call.output << state() << '\n'
                                  << std::flush; }},
    {"textures", ": prints every texture alive, what the driver and main memory hold of it",
     [](Call& call) { census(call.output); }},
    {"memory", ": prints the process's peak and present memory", [](Call& call) { memory(call.output); }},
    {"shot", "FILE.png or FILE.jpg", [](Call& call) { shot(call.text); }},
    {"explore", "SEED COUNT: random inputs, until an error is logged or nothing can be done",
     [](Call& call) {
         const auto seed = call.next<std::uint64_t>();
         const Exploration done = explore(seed, call.next<int>());
         call.output << strFormat("explored {0} inputs on {1} screens{2}", done.inputs, done.screens,
                                  done.quit ? ", until the game quit after:" + done.last : "")
                     << '\n'
                     << std::flush;
     }},
};

void runLine(std::string_view line, std::ostream& output) {
    // Without a blank, find gives npos and the whole line is the name, which leaves the argument
    // empty. "tap 12 30" gives the name "tap" and the text "12 30".
    const std::string_view name = line.substr(0, line.find(' '));
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw std::runtime_error("there is no such command");
    Call call{std::string(Strings::trim(line.substr(name.size()))), output};
    command->run(call);
}

}  // namespace

void runScript(std::istream& script, std::ostream& output) {
    int number = 1;
    for (std::string text; std::getline(script, text); ++number) {
        const std::string_view line = Strings::trim(text);
        // '#' starts a comment only at the head of a line; further on it belongs to the argument.
        if (line.empty() || line.starts_with('#')) continue;
        try {
            runLine(line, output);
        } catch (const std::exception& error) {
            throw std::runtime_error(strFormat("line {0}, \"{1}\": {2}", number, line, error.what()));
        }
    }
}

std::string describeCommands() {
    std::string lines;
    // Gives "idle: until ..." but "click WIDGET: ...", since a usage that begins with a colon
    // follows the name directly.
    for (const Command& command : kCommands)
        lines += strFormat("\n  {0}{1}{2}", command.name, command.usage.starts_with(':') ? "" : " ",
                           command.usage);
    return lines;
}

}  // namespace drive
