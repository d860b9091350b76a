// What the advert adapters need of the two advertising services. Neither can be had on a desktop: the
// back ends shipped here are never ready, and tests put stand-ins in their place.
#pragma once

#include <functional>
#include <memory>
#include <string>

/// One rewarded video of the store's service, loaded and shown once.
class StoreRvRequest {
public:
    struct Callbacks {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failed;
        std::function<void()> shown;
        std::function<void()> clicked;
        std::function<void()> closed;
        std::function<void()> completed;
    };

    virtual ~StoreRvRequest() = default;
    virtual void load() = 0;
    virtual bool ready() const = 0;
    virtual void show() = 0;
};

/// The advertising service of the store's release.
class StoreAdSdk {
public:
    using Started = std::function<void(int code, const std::string& message)>;  // code 0: started

    virtual ~StoreAdSdk() = default;
    virtual void start(Started done) = 0;
    virtual bool started() const = 0;
    virtual std::unique_ptr<StoreRvRequest> createRvRequest(const std::string& placement,
                                                            StoreRvRequest::Callbacks callbacks) = 0;
};

/// The advertising service of every other release. It answers through the listener it was started with.
class EngineAdService {
public:
    struct Listener {
        virtual ~Listener() = default;
        virtual void initialized() = 0;
        virtual void initFailed(const std::string& error, const std::string& message) = 0;
        virtual void loaded(const std::string& placement) = 0;
        virtual void loadFailed(const std::string& placement, const std::string& error,
                                const std::string& message) = 0;
        virtual void showStarted(const std::string& placement) = 0;
        virtual void showClicked(const std::string& placement) = 0;
        virtual void showFailed(const std::string& placement, const std::string& error,
                                const std::string& message) = 0;
        /// `completed` is false for a skipped video.
        virtual void showCompleted(const std::string& placement, bool completed) = 0;
    };

    virtual ~EngineAdService() = default;
    virtual void initialize(const std::string& appid, bool testMode, Listener& listener) = 0;
    virtual void load(const std::string& placement) = 0;
    virtual void show(const std::string& placement) = 0;
};

/// The shipped back ends: they fail to start.
std::unique_ptr<StoreAdSdk> noStoreAdSdk();
std::unique_ptr<EngineAdService> noEngineAdService();
