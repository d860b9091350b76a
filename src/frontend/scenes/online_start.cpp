#include "frontend/scenes/online_start.h"

#include <chrono>

#include "base/files.h"
#include "base/giving_up.h"
#include "base/log.h"
#include "base/platform.h"
#include "base/tasks.h"
#include "base/translate.h"
#include "engine/app/loop.h"
#include "frontend/scenes/notices.h"
#include "ports/adverts.h"
#include "ports/plug.h"
#include "services/adverts/ads_manager.h"
#include "services/release/release_version.h"
#include "services/store/quvo_sdk.h"
#include "services/web/story_service.h"
#include "services/web/www.h"
#include "setup/startup.h"
#include "state/records/story.h"
#include "state/storage/story_files.h"
#include "state/store/library.h"
#include "ui/framework/dialogs/message_boxes.h"
#include "ui/panels/registry.h"

namespace {

constexpr float kPauseForHint = 0.1f;
constexpr float kErrorSeconds = 3;

/// The advert front as the game sees it. In the editor the player says how a video ended.
class AdvertsFront final : public ports::AdvertsPort {
public:
    explicit AdvertsFront(std::unique_ptr<AdsManager> ads) : m_ads(std::move(ads)) {
        m_ads->start();
        m_updates = tasks::application().start([this] {
            for (;; tasks::nextFrame()) m_ads->update(tasks::deltaTime());
        });
    }
    ~AdvertsFront() override { m_updates.cancel(); }

    void checkAndReload() override { m_ads->checkAndReload(); }
    bool isRvReady() const override { return m_ads->isRvReady(); }
    ADSHOW_RS ShowRV() override {
        if (!Platform::inEditor()) return m_ads->ShowRV();
        const bool completed = panel<ui_confirm>().Show("test:completed rewards video?");
        m_ads->restartSimulation();
        return completed ? ADSHOW_RS::COMPLETED : ADSHOW_RS::CANCELED;
    }

private:
    std::unique_ptr<AdsManager> m_ads;
    tasks::Task m_updates;
    engine::Connection m_focus =
        engine::loop().focusChanged.connect([this](bool focus) { m_ads->OnApplicationFocus(focus); });
    ports::Plug<ports::AdvertsPort> m_plug{*this};
};

struct Persistent {
    std::unique_ptr<QuvoSDKAdapter> store;
    std::unique_ptr<AdvertsFront> adverts;
};

Persistent& persistent() {
    static Persistent parts;
    return parts;
}

using Clock = std::chrono::steady_clock;

/// The requests of start-up share one deadline, in this machine's own time, as the server's replies come in
/// it. Past it the title goes on as with no network.
class Deadline {
public:
    Deadline()
        : m_end(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<float>(webLimits().startUpSeconds))) {}

    /// Runs a step that asks the server; false when it was cut short.
    bool meet(std::function<void()> step) const {
        if (tasks::unlessGivenUp(std::move(step), [this] { return Clock::now() >= m_end; })) return true;
        Log::warning("the server is too slow: start-up goes on without it");
        return false;
    }

private:
    Clock::time_point m_end;
};

/// Also with no server listed: the test then settles on the web server's own story endpoint.
void testStoryServers(const Meridox2Param& param) {
    std::vector<std::string> servers;
    if (param.gameservice) servers = param.gameservice->storyservers;
    tasks::application().start([servers = std::move(servers)] { ClientAgent::TestServers(servers); });
}

/// A negative version takes the patch away; a higher one than that loaded is fetched.
void updateStoryPatch(ReleaseVersion& release, const Deadline& deadline) {
    const int offered = release.meridox2param.patchVersion;
    Log::warning("patchStoryVersion:{0}", offered);
    if (offered < 0) {
        try {
            GameDB::delStoryPatch();
        } catch (const FileError& error) {  // a read-only folder keeps it until the next start
            Log::warning("the scenario patch was not removed: {0}", error.what());
        }
        return Datacenter::loadStoryPatch();
    }
    const std::shared_ptr<DataStory>& loaded = Datacenter::storyPatch;
    if (offered == 0 || (loaded && loaded->info.version >= offered)) return;
    if (deadline.meet([&release] { release.getStoryPatch(); })) Datacenter::loadStoryPatch();
}

}  // namespace

namespace OnlineStart {

void run(const std::function<void(const std::string& text)>& hint) {
    ReleaseVersion& release = ReleaseVersion::Instance();
    hint(tr("SYS.FETCH_CFG"));
    tasks::delay(kPauseForHint);
    const Deadline deadline;
    deadline.meet([&release] { release.getServerCfg(); });
    release.loadLocalSysCfg();  // the last good copy, when the server did not answer in time
    deadline.meet([&release] { release.loadDevInfo(); });
    testStoryServers(release.meridox2param);
    if (!release.meridox2param_lasterr.empty()) {
        hint(release.meridox2param_lasterr);
        tasks::delay(kErrorSeconds);
    }
    updateStoryPatch(release, deadline);
    if (isStoreChannel()) {
        // The main menu shows the store's own privacy policy in place of the server's agreement.
        const Notice policy = Notices::privacyPolicy();
        release.meridox2param.agreement = {
            .version = Notices::kPrivacyVersion, .title = policy.title, .content = policy.content};
        tasks::nextFrame();
        persistent().store = std::make_unique<QuvoSDKAdapter>();
        persistent().store->InitAsync();
    }
    startAdverts(std::make_unique<AdsManager>());
}

void startAdverts(std::unique_ptr<AdsManager> ads) {
    persistent().adverts.reset();
    persistent().adverts = std::make_unique<AdvertsFront>(std::move(ads));
}

}  // namespace OnlineStart
