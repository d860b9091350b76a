// Developer mode: a scenario author's code, checked with the game's web server at every start.
#include "base/codec.h"
#include "base/json_fields.h"
#include "base/log.h"
#include "base/platform.h"
#include "services/release/release_version.h"
#include "services/web/envelope.h"
#include "services/web/www.h"
#include "state/storage/data_folder.h"

namespace {

/// The code file, once decoded.
struct DevCodeFile {
    int uid = 0;
    std::string devkey;

    void fields(JsonFields& field) {
        field("uid", uid);
        field("devkey", devkey);
    }
};

// In the editor each server has a code file of its own, so switching servers does not mix up their
// codes; elsewhere there is one name whatever the switch says.
const char* codeFileName(SERVER_SWITCH serverSwitch) {
    if (!Platform::inEditor()) return "ruva_dev.dat";
    return serverSwitch == SERVER_SWITCH::FROM_LOCAL ? "ruva_dev_local.dat" : "ruva_dev_pub.dat";
}

/// Only an explicit success counts; no reply, or one that does not read, is a refusal.
std::optional<RspCommonJson> askServer(const std::string& path) {
    const std::optional<std::string> body = RUVAWWWHelper::Get(path);
    if (!body) {
        Log::warning("the developer check got no reply");
        return std::nullopt;
    }
    std::optional<RspCommonJson> reply = readEnvelope(*body);
    if (!reply) Log::warning("the developer check's reply is no envelope");
    return reply;
}

std::optional<RspCommonJson> checkCode(std::string_view code) {
    // The code is Base64 text, whose '+', '/' and '=' have to be escaped in a query; a bare '+'
    // could be read as a space.
    return askServer("/services/user.php?cmd=checkdevcode&devcode=" + urlEncode(code));
}

// Base64 decoding and JSON parsing both throw on damaged input; here that becomes a warning and an
// empty result, so start-up goes on without a code.
std::optional<DevCodeFile> decodeCodeFile(const std::string& text) {
    try {
        DevCodeFile file;
        readJson(Json::parse(Misc::Base64Decode(text)), file);
        return file;
    } catch (const std::exception& error) {
        Log::warning("{0}", error.what());
        return std::nullopt;
    }
}

}  // namespace

// Resets the mode first, so each early return leaves it on in the editor and off elsewhere, with
// an empty code. The file must exist, hold text and decode locally before the server is asked,
// which spares a request for a damaged file. DevUID changes only on success.
void ReleaseVersion::loadDevInfo() {
    DevEnable = Platform::inEditor();
    DevCode.clear();
    const char* name = codeFileName(m_server_switch);
    const std::optional<std::string> text = GameDB::readTextFile(name);
    Log::info("{0}{1}", GameDB::pathOf(name).string(), text ? " exist" : " not exist");
    if (!text || text->empty()) return;
    const std::optional<DevCodeFile> file = decodeCodeFile(*text);
    if (!file) return;
    const std::optional<RspCommonJson> reply = checkCode(*text);
    if (!reply || !reply->ok()) return;
    DevEnable = true;
    // Keeps the text of the file rather than its decoded fields, because the later checks send
    // this same text to the server.
    DevCode = *text;
    DevUID = file->uid;
}

// Asks the server again about the stored code; the answer goes to the caller and leaves DevEnable
// as it was.
bool ReleaseVersion::CheckDevCode() {
    const std::optional<RspCommonJson> reply = checkCode(DevCode);
    return reply && reply->ok();
}

// The editor is allowed and a disabled developer mode is refused without a request. Otherwise the
// server decides for this one scenario, and each call asks anew.
bool ReleaseVersion::checkDevPermission(int sid) {
    if (Platform::inEditor()) return true;
    if (!DevEnable) return false;
    const std::optional<RspCommonJson> reply = askServer(
        strFormat("/services/user.php?cmd=checkdevpermission&devcode={0}&sid={1}", urlEncode(DevCode), sid));
    if (reply) Log::info("check dev permissoon:{0}", reply->rc);
    return reply && reply->ok();
}
