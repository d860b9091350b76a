// Sends a bug report in two steps: a request that registers the bug, and the upload of the save.
#include "services/server/bug_report.h"

#include "base/codec.h"
#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/scoped.h"
#include "services/release/release_version.h"
#include "services/web/www.h"

// The save and the scenario appear only as sizes; udid, notes and stack are left out altogether.
std::string BugParam::ToString() const {
    return strFormat("sid={0},year={1},month={2},xun={3},savelen={4},storylen={5}", storyid, year, month, xun,
                     savedata.size(), storydata.size());
}

namespace {

constexpr long kStatusOk = 200;

/// The numbers by which the server knows the platforms.
int platformNumber() {
    switch (Platform::facts().system) {
        case Platform::System::Android: return 11;
        case Platform::System::IOS: return 8;
        case Platform::System::Windows: return 2;
        case Platform::System::Linux: return 0;
    }
    // A system not listed above is sent as 0, the same number as Linux.
    return 0;
}

struct RequestAnswer {
    // Starts as a failure, since reportErr goes on only when rc is 0.
    int rc = -1;
    std::optional<Json> payload;  // an object, when there is one
};

// An integer "rc" is required, while the payload is optional: {"rc":0,"payload":[]} gives rc 0
// without a payload, because only an object is taken. A body that is not JSON, is not an object or
// lacks "rc" gives nothing.
std::optional<RequestAnswer> readRequestAnswer(const std::string& body) {
    const std::optional<Json> json = Json::tryParse(body);
    const Json* rc = json && json->isObject() ? json->find("rc") : nullptr;
    if (!rc || !rc->isInteger()) {
        Log::warning("report err rsq is not understood");
        return std::nullopt;
    }
    RequestAnswer answer{.rc = rc->asInt()};
    if (const Json* payload = json->find("payload"); payload && payload->isObject())
        answer.payload = *payload;
    return answer;
}

// Builds the form of the second step. The stack is put into Base64 here, while the save, the
// scenario and the notes go in as they are. The scenario's hash is sent even when the scenario
// itself is not.
WebForm uploadForm(const ReleaseVersion& release, const BugParam& param, const std::string& bugid,
                   const std::string& storymd5, bool withStory) {
    WebForm form{{"did", installationId()},
                 {"exver", release.ex_version_code},
                 {"exver_test", release.ex_verion_code_test},
                 {"bugid", bugid},
                 {"savedata", param.savedata},
                 {"storymd5", storymd5}};
    if (withStory) form.emplace_back("storydata", param.storydata);
    form.emplace_back("stack", Misc::Base64Encode(param.stack));
    form.emplace_back("notes", param.notes);
    form.emplace_back("os", std::to_string(platformNumber()));
    // Spelling out std::pair in the first entry fixes the element type for the braces that follow.
    for (const auto& [name, value] : {std::pair{"storyid", param.storyid},
                                      {"year", param.year},
                                      {"month", param.month},
                                      {"xun", param.xun}})
        form.emplace_back(name, std::to_string(value));
    return form;
}

}  // namespace

// Runs both steps in a row and tells the outcome only in the log. A failure in the first step ends
// the report before the save is uploaded.
void ReleaseVersion::reportErr(const BugParam& param) {
    // A report made while another is being sent is dropped, not queued. The scoped value holds the
    // flag for the rest of this call, so the many early returns below need not clear it.
    if (isSending) return;
    const ScopedValue sending(isSending, true);
    // The id is the hash of the save, so reporting the same save again gives the same id. It ties
    // the upload to the request that registered it.
    const std::string bugid = Misc::MD5Encrypt(param.savedata, 32);
    const std::string storymd5 = Misc::MD5Encrypt(param.storydata, 32);
    const std::string path =
        strFormat("/meridox2/feedback.php?cmd=request&exver={0}&bugid={1}&storyid={2}&storymd5={3}",
                  ex_version_code, bugid, param.storyid, storymd5);
    Log::info("report err request:{0}", path);
    const std::optional<WebExchange> asked = RUVAWWWHelper::Exchange(path);
    if (!asked) return;
    if (asked->error) return Log::info("request err:{0}", *asked->error);
    if (asked->status != kStatusOk) return Log::info("request rsp err:{0}", asked->status);
    const std::optional<RequestAnswer> answer = readRequestAnswer(asked->body);
    if (!answer) return;
    Log::info("report err rsq:{0}", asked->body);
    if (answer->rc != 0) return;

    // The server asks for the scenario by the mere presence of "uploadstory"; its value is not
    // looked at. Without a payload only the save goes.
    const bool withStory = answer->payload && answer->payload->find("uploadstory");
    const WebForm form = uploadForm(*this, param, bugid, storymd5, withStory);
    const std::optional<WebExchange> sent =
        RUVAWWWHelper::Exchange("/meridox2/feedback.php?cmd=senddata", form);
    if (!sent) return;
    if (sent->error) Log::info("report issue err:{0}", *sent->error);
    else if (sent->status == kStatusOk) Log::info("report issue with:{0}", sent->body);
    else Log::info("report issue rsp err:{0}", sent->status);
}
