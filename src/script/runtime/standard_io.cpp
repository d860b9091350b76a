/*
 * Reads the console for scripts, passes their output to the registered listeners and writes texts
 * to the log. Each write goes to a copy of the listener list, so the list may change while a write
 * is under way.
 */
#include "script/runtime/standard_io.h"

#include <algorithm>
#include <iostream>

#include "base/dbg.h"

namespace script {

// A zero byte in the input looks the same as its end.
std::uint8_t BuiltinConsoleInputProvider::Read() {
    char byte = 0;
    std::cin.get(byte);
    return static_cast<std::uint8_t>(byte);
}

// The line break is dropped, and a last line without one is still returned.
std::optional<std::string> BuiltinConsoleInputProvider::ReadLine() {
    std::string line;
    return std::getline(std::cin, line) ? std::optional(line) : std::nullopt;
}

void StandardIO::AddStdOutputListener(Listener listener) {
    if (!OutputListeners) OutputListeners.emplace();
    OutputListeners->push_back(std::move(listener));
}

// Compares pointers, so only the very same listener object is found.
bool StandardIO::HasStdOutputListener(const Listener& listener) const {
    return OutputListeners && std::ranges::find(*OutputListeners, listener) != OutputListeners->end();
}

// Takes out one entry: a listener that was added twice still hears everything once.
void StandardIO::RemoveStdOutputListener(const Listener& listener) {
    if (!OutputListeners) return;
    if (const auto found = std::ranges::find(*OutputListeners, listener); found != OutputListeners->end())
        OutputListeners->erase(found);
}

// The copied pointers keep each listener alive until the loop ends, so one removed by another
// during the write still hears it.
void StandardIO::StandardIOWriteBytes(std::span<const std::uint8_t> bytes) const {
    for (const Listener& listener : hearers()) listener->WriteBytes(bytes);
}

void StandardIO::StandardIOWrite(const Value& value) const {
    for (const Listener& listener : hearers()) listener->Write(value);
}

void StandardIO::StandardIOWriteLine(std::string_view line) const {
    for (const Listener& listener : hearers()) listener->WriteLine(line);
}

namespace NativeAdapter {

void Log(std::string_view text) { Dbg::KsLog(text); }

void Log(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t kLastAscii = 127;
    std::string text;
    // Works byte by byte, so a character of two bytes in UTF-8 becomes two question marks.
    for (const std::uint8_t byte : bytes) text += byte > kLastAscii ? '?' : static_cast<char>(byte);
    Log(text);
}

// Opens no window. The leading "::" is needed because a plain Log here means the functions above.
void MessageBox(std::string_view text) { ::Log::warning("KELO:MESSAGEBOX:{0}", text); }

}  // namespace NativeAdapter
}  // namespace script
