/*
 * Runs a game's scripts on a machine of its own and links them to the save. The constructor
 * prepares the machine, and `Init` then runs the built-in scripts and installs the globals, after
 * which scenario scripts can load. The game reaches scripts through the object held in `m_handler`
 * or through global functions by name. `loadStorage` and `SaveData` carry the script's storage
 * between the save and the `Story` object. Loading and calls by handler log script errors, while
 * calls by name let them pass to the caller.
 */
#include "script/host/context.h"

#include "base/log.h"
#include "base/platform.h"
#include "base/resources.h"
#include "base/unicode.h"
#include "script/host/kelo_stub.h"
#include "script/host/proxies/registry.h"
#include "script/host/script_helper.h"
#include "script/runtime/builtins/json.h"
#include "script/runtime/context.h"
#include "script/runtime/diagnostics/debugger.h"
#include "script/runtime/values/conversions.h"
#include "script/runtime/values/host_error.h"
#include "services/resources/outside_data.h"
#include "services/resources/texts.h"
#include "state/records/story.h"

namespace {

constexpr auto kWorkMode = script::MachineWorkMode::Default | script::MachineWorkMode::AllowHostEventBind |
                           script::MachineWorkMode::AllowImportTypeInScript;

const std::string kCoreScript = "kelo/scripts/core";
const std::string kConstScript = "kelo/scripts/const";
const std::string kPolyfillScript = "kelo/scripts/meridox2polyfill";
const std::string kPolyfillFile = "meridox2polyfill.js";

/// The machine's standard output, on the script log.
class OutputListener final : public script::IStandardOutputListener {
public:
    void WriteBytes(std::span<const std::uint8_t> bytes) override { script::NativeAdapter::Log(bytes); }
    void WriteLine(std::string_view line) override { ScriptHelper::JSLog(line); }
    void Write(const script::Value& value) override { script::NativeAdapter::Log(script::utf8Of(value)); }
};

std::string messageOf(const script::KeloScriptException& error) {
    return "Error: " + error.GetFullErrorInfo();
}

// Writes to both logs, so the failure shows in the script log and in the program's own.
void logScriptError(const script::KeloScriptException& error) {
    const std::string message = messageOf(error);
    ScriptHelper::JSLog(message);
    Log::warning("{0}", message);
}

/// A host failure that a script call carried out: in the editor, its author wants to see it fail.
void raiseHostFailureInEditor(const script::KeloScriptException& error) {
    // An error raised purely by script has no inner exception and is never rethrown here.
    if (error.InnerException() && Platform::inEditor()) std::rethrow_exception(error.InnerException());
}

// An empty file counts as missing. Only a required script is reported; an optional one is skipped
// in silence.
void runBuiltIn(SSContext& context, const std::string& path, bool required) {
    const std::optional<std::string> text = Resources::read(path);
    if (text && !text->empty()) context.LoadScript(*text, path);
    else if (required) Log::warning("the built-in script {0} is missing", path);
}

}  // namespace

// The story starts as a `BasicStory`, so `m_ps` can be used even before `Init` replaces it.
SSContext::SSContext(std::shared_ptr<DataSave> game)
    : m_game(std::move(game)),
      m_srm(std::make_unique<script::ScriptRunningMachine>(script::CoreFeatures::FullFeatures)),
      m_ps(script::make<KELO_STUB::BasicStory>()) {
    m_srm->SetWorkMode(kWorkMode);
    m_srm->LimitSteps(script::ScriptRunningMachine::kStepsPerCall);
    m_srm->WorkPath = Platform::dataDir();
    // The callback holds `this`, which is sound because the context owns the machine that calls
    // it.
    m_srm->ImportSource = [this](const std::string& name) { return importedScript(name); };
    script::ScriptDebugger::Attach(*m_srm);
    m_srm->AddStdOutputListener(std::make_shared<OutputListener>());
}

// Tasks from `StartHandler` hold `this`, so they are closed in the body, while the machine and the
// handler still exist. The machine is forgotten last, while its reference is still valid.
SSContext::~SSContext() {
    Release();
    m_tasks.close();
    KELO_STUB::KeloStub::Forget(*m_srm);
}

int SSContext::JsObjCount() { return script::ObjectValue::js_obj_count; }

// The order counts. The core and constant scripts run before `Story`, `MAP` and the functions
// exist, so their top-level code cannot use them; the polyfill runs after all of these and can.
void SSContext::Init() {
    ScriptHelper::JSLog("init KS");
    runBuiltIn(*this, kCoreScript, true);
    runBuiltIn(*this, kConstScript, true);
    KELO_STUB::KeloStub::RegisterMerdiox2Object(*m_srm);
    installGlobals();
    runPolyfill();
}

void SSContext::installGlobals() {
    const KELO_STUB::Registry& registry = KELO_STUB::registry();
    // The registry may offer no story, or its factory may return null; either way a `BasicStory`
    // takes the place, since the lines below use `m_ps` unchecked.
    if (registry.story) m_ps = registry.story(*this);
    if (!m_ps) m_ps = script::make<KELO_STUB::BasicStory>();
    m_ps->Init();
    // The storage is in place before `Story` becomes visible, so no script sees the story without
    // it.
    loadStorage();
    m_srm->SetGlobalVariable("Story", m_ps);

    // Without a map factory the global `MAP` is not set at all.
    if (registry.map) {
        m_pmap = registry.map(*this);
        m_srm->SetGlobalVariable("MAP", m_pmap);
    }

    installFunctions();
    for (const KELO_STUB::GlobalObject& object : registry.objects)
        m_srm->SetGlobalVariable(object.name, object.make(*this));
}

void SSContext::installFunctions() {
    // A call without arguments changes nothing, while an argument that is no object clears the
    // handler, after which hooks are quietly not found.
    const auto regGameHandler = [this](const script::NativeCall& call) {
        if (call.args.empty()) return;
        const script::Value& handler = call.args[0];
        m_handler = handler.isObject() ? handler : script::Value();
    };
    const auto loadScript = [this](const script::NativeCall& call) {
        if (!call.args.empty()) LoadScriptFromScript(script::utf8Of(call.args[0]));
    };
    m_srm->SetGlobalVariable("RegGameHandler", script::makeFunction("RegGameHandler", regGameHandler));
    m_srm->SetGlobalVariable("LoadScript", script::makeFunction("LoadScript", loadScript, true));
}

// In author mode a non-empty file in the data folder replaces the built-in polyfill. If it is
// absent or empty, the built-in one runs as usual.
void SSContext::runPolyfill() {
    if (ScriptHelper::authorMode()) {
        const auto found = ScriptHelper::findDataFile(kPolyfillFile, {});
        if (found && !found->text.empty()) return LoadScript(found->text, found->path);
    }
    runBuiltIn(*this, kPolyfillScript, false);
}

// Always leaves the story with an object as storage. `m_loadedStorage` pairs the saved text with
// the text its storage would be written as, so `SaveData` can tell an untouched storage from a
// changed one.
void SSContext::loadStorage() {
    script::Value storage;
    bool damaged = false;
    // A storage never saved and one saved as empty text both skip the parser, and become a new
    // object below.
    if (m_game->storearea && !m_game->storearea->empty()) {
        script::ScriptContext context(*m_srm, false);
        storage = script::ParseJSON(context, Unicode::toUtf16(*m_game->storearea), {}, &damaged);
    }
    if (!storage.isObject()) {
        // For a save holding "" the pair is "" and "{}": if the script adds nothing, the storage
        // is written as "{}", matches, and "" is saved again.
        storage = m_srm->CreateNewObject();
        // A storage saved as cleared comes back empty, and is saved again as it was.
        if (m_game->storearea) m_loadedStorage = {*m_game->storearea, u"{}"};
    }
    m_ps->setStorage(storage);
    // Loaded quietly as what could be read; the save keeps the text until the script changes the storage.
    if (damaged) m_loadedStorage = {*m_game->storearea, script::ConvertToJSONString(storage)};
}

// A storage that cannot be written as text, such as one that holds itself, must not cost the player his
// save: the game keeps the storage it last wrote, and one that never wrote any is written as cleared, which
// loads as the same empty storage and is saved again as it was.
void SSContext::SaveData() {
    const script::Value& storage = m_ps->storage();
    // The script has replaced its storage with something that is no object, which is saved as
    // cleared. The remembered text is dropped too, or it could return at a later save.
    if (!storage.isObject()) {
        m_game->storearea = "";
        m_loadedStorage.reset();
        return;
    }
    try {
        std::u16string text = script::ConvertToJSONString(storage);
        // An unchanged storage gets its original text back, byte for byte, even where that text
        // was damaged and only partly read.
        if (m_loadedStorage && text == m_loadedStorage->asRead) {
            m_game->storearea = m_loadedStorage->saved;
            return;
        }
        // Once the storage has differed at a save, the old text is gone for good; changing the
        // storage back later does not revive it.
        m_loadedStorage.reset();
        m_game->storearea = Unicode::toUtf8(text);
    } catch (const script::HostError& error) {
        // The conversion throws before anything is assigned, so `storearea` still holds the last
        // text written.
        Log::warning("the script's storage was not saved: {0}", error.what());
        if (!m_game->storearea) m_game->storearea = "";
    }
}

// Script errors end here in the script log, so the caller cannot tell a failed load from a good
// one. The exception is a host failure in the editor, which is rethrown as the original exception.
void SSContext::LoadScript(const std::string& content, const std::string& filename) {
    ScriptHelper::JSLog("load script:" + filename);
    script::ScriptRunningMachine& machine = *m_srm;
    try {
        machine.RunAsync(content, filename);
    } catch (const script::KeloScriptException& error) {
        ScriptHelper::JSLog(messageOf(error));
        if (error.InnerException() && Platform::inEditor()) {
            Log::warning("{0}", error.what());
            std::rethrow_exception(error.InnerException());
        }
    }
}

namespace {

/// In developer mode, the scenario's author keeps its scripts as files of the data folder.
std::optional<ScriptHelper::FoundScript> authorsFile(int storyid, const std::string& filename) {
    if (!ScriptHelper::authorMode()) return std::nullopt;
    // For scenario 7 and `a.js` this is `story_7/a.js`; the bare name is passed to the search as
    // well.
    const std::string inStory = "story_" + std::to_string(storyid) + "/" + filename;
    auto found = ScriptHelper::findDataFile(inStory, filename);
    if (!found || found->text.empty()) return std::nullopt;
    return found;
}

}  // namespace

// The author's file comes first, then the scenario's own resource. A name found in neither throws,
// so the script that asked learns of it, unlike an error inside the loaded script, which
// `LoadScript` logs.
void SSContext::LoadScriptFromScript(const std::string& filename) {
    if (const auto found = authorsFile(m_game->storyid, filename)) {
        Log::warning("{0}", found->text);
        return LoadScript(found->text, found->path);
    }
    const std::optional<std::string> text = Datacenter::getResScript(filename);
    if (!text) throw script::HostError("LoadScript: the scenario has no script " + filename);
    LoadScript(*text, filename);
}

// A scenario comes from a stranger, so its imports reach no file of the player's, and a name that is not
// the scenario's own is only "not found", whether or not a file of that name exists.
std::optional<script::ScriptRunningMachine::ImportedCode> SSContext::importedScript(
    const std::string& name) const {
    // Uses the same order as `LoadScriptFromScript`, so an import and a load of one name find the
    // same code. The code is labelled with the file's path or, for a resource, with the name asked
    // for.
    if (auto found = authorsFile(m_game->storyid, name))
        return script::ScriptRunningMachine::ImportedCode{found->path, found->text};
    if (auto text = Datacenter::getResScript(name))
        return script::ScriptRunningMachine::ImportedCode{name, std::move(*text)};
    return std::nullopt;
}

// There is no catch here: the console's handler goes to the machine along with the line.
void SSContext::RunCmd(const std::string& line, const ErrorHandler& handler) {
    script::ScriptRunningMachine& machine = *m_srm;
    machine.RunAsync(line, "console.js", handler);
}

void SSContext::Release() {
    // Makes a repeated call harmless, such as the destructor's after an explicit release.
    if (!m_plug) return;
    Log::warning("ON SC release");
    m_plug.reset();
}

// A failed call returns an empty value, which the caller cannot tell from a function that returned
// nothing. Host failures are logged as well and not rethrown, even in the editor.
script::Value SSContext::CallFunction(const script::Value& owner, const script::Value& function,
                                      script::Arguments args) {
    try {
        return m_srm->InvokeFunction(owner, function, args);
    } catch (const script::KeloScriptException& error) {
        logScriptError(error);
        // Not every error carries an error object, and without one there is no call stack to
        // print.
        if (const script::ErrorObject* placed = error.error()) Log::warning("{0}", placed->DumpCallStack());
        return {};
    }
}

// Differs from `CallFunction` on failure: no call stack is logged, and in the editor a host
// failure is thrown on to the caller.
script::Value SSContext::CallFunctionAsync(const script::Value& owner, const script::Value& function,
                                           script::Arguments args) {
    script::ScriptRunningMachine& machine = *m_srm;
    try {
        return machine.InvokeFunctionAsync(owner, function, args);
    } catch (const script::KeloScriptException& error) {
        logScriptError(error);
        raiseHostFailureInEditor(error);
        return {};
    }
}

namespace {

/// The handler's own member, when it is a script function; a member of another kind is logged.
std::optional<script::Value> hookOf(const script::Value& handler, std::string_view name) {
    auto* object = handler.as<script::ObjectValue>();
    const script::Name member{std::string(name)};
    // Having no handler, or a handler without this member, is normal and goes unlogged. Inherited
    // members do not count, so a hook must sit on the registered object itself.
    if (!object || !object->HasOwnProperty(member)) return std::nullopt;
    script::Value function = object->GetOwnProperty(member);
    if (function.as<script::FunctionObject>()) return function;
    ScriptHelper::JSLog("function " + std::string(name) + " not found");
    Log::warning("function {0} not found", name);
    return std::nullopt;
}

}  // namespace

// A missing hook gives the same empty value as a failed one, so callers need not check which hooks
// a scenario defines.
script::Value SSContext::CallHandler(std::string_view name, script::Arguments args) {
    const std::optional<script::Value> hook = hookOf(m_handler, name);
    if (!hook) return {};
    const script::Value handler = m_handler;  // the hook may register another
    return CallFunction(handler, *hook, args);
}

script::Value SSContext::CallHandlerAsync(std::string_view name, script::Arguments args) {
    if (Platform::inEditor()) Log::warning("CallHandlerAsync:{0}", name);
    const std::optional<script::Value> hook = hookOf(m_handler, name);
    if (!hook) return {};
    const script::Value handler = m_handler;
    return CallFunctionAsync(handler, *hook, args);
}

// The name and arguments are taken by value and moved into the task, so they live as long as it
// does. The hook's result is dropped, and the handler is looked up when the task runs, not when it
// is started.
void SSContext::StartHandler(std::string name, std::vector<script::Value> args) {
    m_tasks.start([this, name = std::move(name), args = std::move(args)] { CallHandlerAsync(name, args); });
}

// A scenario's event calls these; a script error is the event's own failure, and reaches it uncaught.
ports::ScriptResult SSContext::CallFunction(const std::string& name) {
    // Only booleans, numbers and text cross over to the event: `true` arrives as a boolean and 5
    // as a number, while an object or no value gives an empty result.
    const script::Value result = m_srm->InvokeFunctionIfExisted(script::Name(name));
    if (result.isBoolean()) return result.isTrue();
    if (result.isNumber()) return result.number();
    if (result.isText()) return script::utf8Of(result);
    return {};
}

// The result is not passed on, so an event that needs an answer must use `CallFunction`.
void SSContext::CallFunctionAsync(const std::string& name) {
    script::ScriptRunningMachine& machine = *m_srm;
    machine.InvokeFunctionIfExistedAsync(script::Name(name));
}
