// Where a script's standard input comes from and where its output goes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/runtime/values/value.h"

namespace script {

class IStandardInputProvider {
public:
    virtual ~IStandardInputProvider() = default;
    /// 0, and nothing, at the end of the input.
    virtual std::uint8_t Read() = 0;
    virtual std::optional<std::string> ReadLine() = 0;
};

/// Reads the process's standard input, and blocks while it does.
class BuiltinConsoleInputProvider final : public IStandardInputProvider {
public:
    std::uint8_t Read() override;
    std::optional<std::string> ReadLine() override;
};

class IStandardOutputListener {
public:
    virtual ~IStandardOutputListener() = default;
    virtual void WriteBytes(std::span<const std::uint8_t> bytes) = 0;
    virtual void WriteLine(std::string_view line) = 0;
    virtual void Write(const Value& value) = 0;
};

class StandardIO {
public:
    using Listener = std::shared_ptr<IStandardOutputListener>;
    using Listeners = std::vector<Listener>;

    /// A listener that is added twice hears everything twice. Without a list, this begins a new one.
    void AddStdOutputListener(Listener listener);
    bool HasStdOutputListener(const Listener& listener) const;
    void RemoveStdOutputListener(const Listener& listener);

    void StandardIOWriteBytes(std::span<const std::uint8_t> bytes) const;
    void StandardIOWrite(const Value& value) const;
    void StandardIOWriteLine(std::string_view line) const;

    /// The host may put another list in their place, or none, and then nothing is written.
    std::optional<Listeners> OutputListeners = Listeners{};
    /// Without one the input is empty, so that no script can hang the game by reading it.
    std::unique_ptr<IStandardInputProvider> StandardInputProvider;

private:
    /// Those who hear the write: the list as it stands when the write begins.
    Listeners hearers() const { return OutputListeners.value_or(Listeners{}); }
};

/// The way from scripts into the game's log.
namespace NativeAdapter {

void Log(std::string_view text);
/// As ASCII: any other byte becomes a question mark.
void Log(std::span<const std::uint8_t> bytes);
void MessageBox(std::string_view text);

}  // namespace NativeAdapter
}  // namespace script
