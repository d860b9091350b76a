// Rewarded video adverts: whether one is ready, and how the one played ended. The release channel chooses
// the advertising service; the store's second release has none.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/rewards.h"
#include "services/adverts/advert_sdks.h"

enum class ADPLAY_STATE { START, PLAYING, END };

/// An advertising service, as the front sees it.
class Ads {
public:
    virtual ~Ads() = default;
    virtual std::string GetName() const = 0;
    virtual void Start() = 0;
    virtual void Update(float dt) = 0;
    virtual bool IsRvReady() const = 0;
    /// Waits until the video has ended.
    virtual ADSHOW_RS ShowRv() = 0;
    virtual void CancelPlaying() = 0;
    virtual void CheckAndReload() = 0;
    virtual void OnApplicationFocus(bool focus) = 0;
};

class QuvoAdsAdapter final : public Ads {
public:
    static constexpr float kWaitAfterLoad = 15;
    static constexpr float kWaitAfterFailure = 5;

    explicit QuvoAdsAdapter(std::unique_ptr<StoreAdSdk> sdk);

    std::string GetName() const override { return "QuvoAds"; }
    void Start() override;
    void Update(float dt) override;
    bool IsRvReady() const override;
    ADSHOW_RS ShowRv() override;
    void CancelPlaying() override { adplay_state = ADPLAY_STATE::END; }
    void CheckAndReload() override {}
    void OnApplicationFocus(bool focus) override;

private:
    void CreateRvRequest();
    void Release() { m_rv1.reset(); }
    void ResetTimer(bool success) { m_timer = success ? kWaitAfterLoad : kWaitAfterFailure; }

    std::unique_ptr<StoreAdSdk> m_sdk;
    std::unique_ptr<StoreRvRequest> m_rv1;
    ADSHOW_RS adshow_rs;
    ADPLAY_STATE adplay_state = ADPLAY_STATE::END;
    float m_timer = 0;
};

class EngineAdsAdapter final : public Ads, private EngineAdService::Listener {
public:
    enum class EngineAdsLoadState { IDLE, LOADING, READY };

    explicit EngineAdsAdapter(std::unique_ptr<EngineAdService> service);

    std::string GetName() const override { return "EngineAds"; }
    void Start() override;
    void Update(float dt) override;
    bool IsRvReady() const override { return rvAdsState == EngineAdsLoadState::READY; }
    ADSHOW_RS ShowRv() override;
    void CancelPlaying() override { adplay_state = ADPLAY_STATE::END; }
    void CheckAndReload() override {}
    void OnApplicationFocus(bool) override {}

private:
    void initialized() override;
    void initFailed(const std::string& error, const std::string& message) override;
    void loaded(const std::string& placement) override;
    void loadFailed(const std::string& placement, const std::string& error,
                    const std::string& message) override;
    void showStarted(const std::string& placement) override;
    void showClicked(const std::string& placement) override;
    void showFailed(const std::string& placement, const std::string& error,
                    const std::string& message) override;
    void showCompleted(const std::string& placement, bool completed) override;

    std::unique_ptr<EngineAdService> m_service;
    ADSHOW_RS adshow_rs;
    ADPLAY_STATE adplay_state = ADPLAY_STATE::END;
    bool isInitCompleted = false;
    EngineAdsLoadState rvAdsState = EngineAdsLoadState::IDLE;
};

/// The one front of the adverts. In the editor it only pretends; its owner asks the player instead.
class AdsManager {
public:
    static constexpr float kSimulatedWait = 30;

    /// Chooses the adapter by the release channel, over the services given.
    explicit AdsManager(std::unique_ptr<StoreAdSdk> storeSdk = noStoreAdSdk(),
                        std::unique_ptr<EngineAdService> engineService = noEngineAdService());

    static AdsManager* Instance();

    void start();
    bool isRvReady() const;
    /// Waits. In the editor the owner asks the player for the outcome instead.
    ADSHOW_RS ShowRV();
    void checkAndReload();
    void update(float dt);
    void OnApplicationFocus(bool focus);
    ~AdsManager();

    /// In the editor: restarts the timer after which a video seems ready.
    void restartSimulation() { m_sim_rv_ready_timer = kSimulatedWait; }
    const Ads* adapter() const { return ads.get(); }

private:
    std::unique_ptr<Ads> ads;
    float m_sim_rv_ready_timer = 0;
};
