/*
 * Plays rewarded videos through an adapter picked by release channel, and makes one waiting call
 * out of the services' callbacks. Start brings the service up, Update fetches a video when none is
 * held, and ShowRv begins playback and waits until adplay_state is END. The outcome travels
 * separately in adshow_rs, which has to be written before the END that lets the waiting call
 * return and read it.
 */
#include "services/adverts/ads_manager.h"

#include "base/log.h"
#include "base/platform.h"
#include "base/tasks.h"

namespace {

// Build values of the two services' accounts.
constexpr char kStorePlacement[] = "meridox_rv1";
constexpr char kEngineAppId[] = "meridox";
constexpr char kEnginePlacement[] = "rewardedVideo";

AdsManager* m_inst = nullptr;

class NoStoreAdSdk final : public StoreAdSdk {
public:
    void start(Started done) override { done(-1, "no advertising service on this platform"); }
    bool started() const override { return false; }
    std::unique_ptr<StoreRvRequest> createRvRequest(const std::string&, StoreRvRequest::Callbacks) override {
        return nullptr;
    }
};

// Answers initFailed before initialize returns. That leaves isInitCompleted false in
// EngineAdsAdapter, which then stays IDLE and calls neither load nor show.
class NoEngineAdService final : public EngineAdService {
public:
    void initialize(const std::string&, bool, Listener& listener) override {
        listener.initFailed("unavailable", "no advertising service on this platform");
    }
    void load(const std::string&) override {}
    void show(const std::string&) override {}
};

// Only the service of the chosen adapter is kept; the other is destroyed with the parameters. A
// null result means no adverts, and AdsManager checks for it before each use.
std::unique_ptr<Ads> adapterFor(std::string_view channel, std::unique_ptr<StoreAdSdk> storeSdk,
                                std::unique_ptr<EngineAdService> engineService) {
    if (channel == APPChannel::QUVO) return std::make_unique<QuvoAdsAdapter>(std::move(storeSdk));
    if (channel == APPChannel::STORE_B) return nullptr;
    return std::make_unique<EngineAdsAdapter>(std::move(engineService));
}

// Takes a reference because callbacks change the state during the wait. The caller must leave END
// first, or the wait is over at once.
void waitUntilEnded(const ADPLAY_STATE& state) {
    tasks::until([&] { return state == ADPLAY_STATE::END; });
}

}  // namespace

std::unique_ptr<StoreAdSdk> noStoreAdSdk() { return std::make_unique<NoStoreAdSdk>(); }
std::unique_ptr<EngineAdService> noEngineAdService() { return std::make_unique<NoEngineAdService>(); }

QuvoAdsAdapter::QuvoAdsAdapter(std::unique_ptr<StoreAdSdk> sdk)
    : m_sdk(std::move(sdk)), adshow_rs(ADSHOW_RS::CANCELED) {}

void QuvoAdsAdapter::Start() {
    m_sdk->start([this](int code, const std::string& message) {
        if (code != 0) return Log::info("QUVOADS init faild,code:${0}.${1}", code, message);
        // Delays the first request too: Update counts this down before it calls CreateRvRequest.
        m_timer = kWaitAfterLoad;
        Log::info("QUVOADS init success");
    });
}

// Holds one request at a time. The timer stands still while a request is held, so the 15 set on
// loading run from its release. After a failure, with a dt of 0.5, ten updates use up the 5 and
// the eleventh makes the new request.
void QuvoAdsAdapter::Update(float dt) {
    if (!m_sdk->started() || m_rv1) return;
    if (m_timer > 0) m_timer -= dt;
    else CreateRvRequest();
}

void QuvoAdsAdapter::CreateRvRequest() {
    if (!m_sdk->started()) return Log::info("QUVOADS create a rv request faild :initOK = false");
    Log::info("QUVOADS create a rv request");
    StoreRvRequest::Callbacks callbacks{
        .loaded =
            [this] {
                Log::info("QUVOADS:loaded");
                ResetTimer(true);
            },
        .failed =
            [this](const std::string& message) {
                // Also frees a ShowRv that is waiting, in case the failure comes during playback.
                adplay_state = ADPLAY_STATE::END;
                Log::info("QUVOADS:failed:{0}", message);
                ResetTimer(false);
                Release();  // last: it destroys this callback
            },
        .shown =
            [this] {
                adplay_state = ADPLAY_STATE::PLAYING;
                Log::info("QUVOADS:show");
            },
        .clicked = [] { Log::info("QUVOADS:clicked"); },
        .closed =
            [this] {
                // The outcome is left alone: a video closed early stays CANCELED, as ShowRv set
                // it, and a completed one stays COMPLETED.
                adplay_state = ADPLAY_STATE::END;
                Log::info("QUVOADS:closed");
                Release();  // last: it destroys this callback
            },
        .completed =
            [this] {
                // Written before END, since ShowRv returns this value once its wait is over. The
                // request itself is kept until it is closed or focus returns.
                adshow_rs = ADSHOW_RS::COMPLETED;
                adplay_state = ADPLAY_STATE::END;
                Log::info("QUVOADS:completed");
            },
    };
    m_rv1 = m_sdk->createRvRequest(kStorePlacement, std::move(callbacks));
    // If the service gives no request, m_rv1 stays empty and the next Update asks again without a
    // pause.
    if (m_rv1) m_rv1->load();
}

bool QuvoAdsAdapter::IsRvReady() const { return m_rv1 && m_rv1->ready(); }

ADSHOW_RS QuvoAdsAdapter::ShowRv() {
    // Clears the outcome of the previous video, so that one ending without a completed callback
    // counts as canceled.
    adshow_rs = ADSHOW_RS::CANCELED;
    // Having no request gives CANCELED, while one that is not ready gives FAILD. EngineAdsAdapter
    // answers FAILD in both situations.
    if (!m_rv1) return ADSHOW_RS::CANCELED;
    if (Platform::inEditor()) {
        Log::warning("EDIT:SIMS ADS COMPLETED");
        return ADSHOW_RS::COMPLETED;
    }
    if (!m_rv1->ready()) return ADSHOW_RS::FAILD;
    // Must come before show: a callback that ran inside show could set END, and START written
    // afterwards would hide it and prolong the wait.
    adplay_state = ADPLAY_STATE::START;
    m_rv1->show();
    waitUntilEnded(adplay_state);
    return adshow_rs;
}

// Losing focus changes nothing. Regaining it ends a wait with the outcome recorded so far and
// drops the request, even one loaded but not yet shown; Update makes another once the timer has
// run out.
void QuvoAdsAdapter::OnApplicationFocus(bool focus) {
    if (!focus) return;
    adplay_state = ADPLAY_STATE::END;
    Release();
}

EngineAdsAdapter::EngineAdsAdapter(std::unique_ptr<EngineAdService> service)
    : m_service(std::move(service)), adshow_rs(ADSHOW_RS::CANCELED) {}

void EngineAdsAdapter::Start() {
    // Reset before initialize, because the service may answer the listener within that call and
    // its answer must not be overwritten.
    isInitCompleted = false;
    rvAdsState = EngineAdsLoadState::IDLE;
    m_service->initialize(kEngineAppId, /*testMode=*/false, *this);
}

void EngineAdsAdapter::Update(float) {
    if (!isInitCompleted || rvAdsState != EngineAdsLoadState::IDLE) return;
    // Set before load, so that an answer arriving inside the call is not overwritten, and so that
    // later updates do not load again.
    rvAdsState = EngineAdsLoadState::LOADING;
    m_service->load(kEnginePlacement);
}

ADSHOW_RS EngineAdsAdapter::ShowRv() {
    adshow_rs = ADSHOW_RS::CANCELED;
    if (Platform::inEditor()) {
        Log::warning("EDIT:SIMS ADS COMPLETED");
        return ADSHOW_RS::COMPLETED;
    }
    if (rvAdsState != EngineAdsLoadState::READY) return ADSHOW_RS::FAILD;
    adplay_state = ADPLAY_STATE::START;
    m_service->show(kEnginePlacement);
    waitUntilEnded(adplay_state);
    return adshow_rs;
}

void EngineAdsAdapter::initialized() {
    Log::info("advert service initialised");
    isInitCompleted = true;
    // IDLE together with the completed start is what makes the next Update load a video.
    rvAdsState = EngineAdsLoadState::IDLE;
}

void EngineAdsAdapter::initFailed(const std::string& error, const std::string& message) {
    Log::info("advert service failed to start: {0} {1}", error, message);
    isInitCompleted = false;
}

void EngineAdsAdapter::loaded(const std::string& placement) {
    Log::info("advert loaded: {0}", placement);
    rvAdsState = EngineAdsLoadState::READY;
}

void EngineAdsAdapter::loadFailed(const std::string& placement, const std::string& error,
                                  const std::string& message) {
    Log::info("advert failed to load: {0} {1} {2}", placement, error, message);
    rvAdsState = EngineAdsLoadState::IDLE;  // the next frame loads again
}

void EngineAdsAdapter::showStarted(const std::string& placement) {
    Log::info("advert started: {0}", placement);
    adplay_state = ADPLAY_STATE::PLAYING;
}

void EngineAdsAdapter::showClicked(const std::string&) { Log::warning("clicked!"); }

// The outcome stays CANCELED from the start of ShowRv, so a failure during playback is not
// reported as FAILD. IDLE lets the next Update load another video.
void EngineAdsAdapter::showFailed(const std::string&, const std::string&, const std::string& message) {
    Log::info("advert failed: {0}", message);
    adplay_state = ADPLAY_STATE::END;
    rvAdsState = EngineAdsLoadState::IDLE;
}

void EngineAdsAdapter::showCompleted(const std::string& placement, bool completed) {
    Log::info("advert ended: {0} {1}", placement, completed ? "completed" : "skipped");
    // A skipped video counts as canceled. As in the other adapter, the outcome is stored before
    // END.
    adshow_rs = completed ? ADSHOW_RS::COMPLETED : ADSHOW_RS::CANCELED;
    adplay_state = ADPLAY_STATE::END;
    rvAdsState = EngineAdsLoadState::IDLE;
}

AdsManager::AdsManager(std::unique_ptr<StoreAdSdk> storeSdk, std::unique_ptr<EngineAdService> engineService)
    : ads(adapterFor(Platform::facts().channel, std::move(storeSdk), std::move(engineService))) {
    m_inst = this;
}

AdsManager::~AdsManager() {
    // If a newer manager has already taken over m_inst, destroying the older one must not clear
    // it.
    if (m_inst == this) m_inst = nullptr;
}

AdsManager* AdsManager::Instance() { return m_inst; }

void AdsManager::start() {
    if (ads) ads->Start();
}

bool AdsManager::isRvReady() const {
    // The timer starts at 0, so a video seems ready at once until restartSimulation sets it to 30.
    // The adapter is not asked.
    if (Platform::inEditor()) return m_sim_rv_ready_timer <= 0;
    return ads && ads->IsRvReady();
}

// Without an adapter this fails immediately instead of waiting.
ADSHOW_RS AdsManager::ShowRV() { return ads ? ads->ShowRv() : ADSHOW_RS::FAILD; }

void AdsManager::checkAndReload() {
    if (Platform::inEditor()) restartSimulation();
    if (ads) ads->CheckAndReload();
}

void AdsManager::update(float dt) {
    if (ads) ads->Update(dt);
    // Stops at or just below zero, which is why readiness is tested with <= 0. With a dt of 0.5,
    // the 30 last sixty updates.
    if (Platform::inEditor() && m_sim_rv_ready_timer > 0) m_sim_rv_ready_timer -= dt;
}

void AdsManager::OnApplicationFocus(bool focus) {
    if (ads) ads->OnApplicationFocus(focus);
}
