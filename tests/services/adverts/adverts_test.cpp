#include <gtest/gtest.h>

#include "base/log.h"
#include "base/platform.h"
#include "base/tasks.h"
#include "services/adverts/ads_manager.h"
#include "services/store/quvo_sdk.h"

namespace {

/// The store's advertising service, which a test plays by hand.
struct StoreStandIn : StoreAdSdk {
    struct Request : StoreRvRequest {
        explicit Request(StoreStandIn& sdk, Callbacks on) : sdk(sdk), on(std::move(on)) {
            sdk.request = this;
        }
        ~Request() override { sdk.request = nullptr; }
        void load() override { loadedAsked = true; }
        bool ready() const override { return isReady; }
        // Reports only that the video has begun; the test itself plays the completion and the
        // return of the focus.
        void show() override { on.shown(); }

        StoreStandIn& sdk;
        Callbacks on;
        bool loadedAsked = false;
        bool isReady = false;
    };

    void start(Started done) override {
        // Set before the callback, which may already ask started().
        isStarted = true;
        done(0, "");
    }
    bool started() const override { return isStarted; }
    std::unique_ptr<StoreRvRequest> createRvRequest(const std::string&,
                                                    StoreRvRequest::Callbacks on) override {
        return std::make_unique<Request>(*this, std::move(on));
    }

    bool isStarted = false;
    Request* request = nullptr;
};

class StoreAdvertTest : public testing::Test {
protected:
    StoreAdvertTest() {
        Platform::setFacts({.system = Platform::System::Android, .channel = APPChannel::QUVO});
        auto standIn = std::make_unique<StoreStandIn>();
        sdk = standIn.get();
        ads.emplace(std::move(standIn));
        ads->start();
    }

    /// The first request is made fifteen seconds after the start.
    void loadVideo() {
        // 14 and 1 make the fifteen seconds; the short update after them gives the manager one
        // more turn to make the request.
        ads->update(14);
        EXPECT_EQ(sdk->request, nullptr);
        ads->update(1);
        ads->update(0.1f);
        ASSERT_NE(sdk->request, nullptr);
        // Set before loaded() is reported, so that a manager asking ready() from inside the
        // callback gets true.
        sdk->request->isReady = true;
        sdk->request->on.loaded();
    }

    // Runs ShowRV as a task beside the events in whilePlaying. The frame between them lets the
    // show begin first, and the wait at the end keeps outcome alive until the task has written to
    // it.
    ADSHOW_RS play(const std::function<void()>& whilePlaying) {
        ADSHOW_RS outcome = ADSHOW_RS::FAILD;
        tasks::run([&] {
            const tasks::Task show = tasks::start([&] { outcome = ads->ShowRV(); });
            tasks::nextFrame();
            whilePlaying();
            tasks::until([&] { return show.done(); });
        });
        return outcome;
    }

    StoreStandIn* sdk;
    // Optional, so that the manager is built in the constructor's body, after the platform facts
    // are set.
    std::optional<AdsManager> ads;
};

TEST_F(StoreAdvertTest, AVideoCompletedBeforeTheFocusReturnsEarnsTheReward) {
    EXPECT_FALSE(ads->isRvReady());
    loadVideo();
    EXPECT_TRUE(ads->isRvReady());
    // The returning focus ends the show, and what was reported before it decides the result: with
    // completed() the reward is earned, without it the next test gets CANCELED.
    EXPECT_EQ(play([&] {
                  sdk->request->on.completed();
                  ads->OnApplicationFocus(true);
              }),
              ADSHOW_RS::COMPLETED);
    EXPECT_EQ(sdk->request, nullptr);  // used up
    EXPECT_FALSE(ads->isRvReady());
}

TEST_F(StoreAdvertTest, AVideoLeftEarlyIsCancelledAndAFailedLoadIsRetriedSooner) {
    loadVideo();
    EXPECT_EQ(play([&] { ads->OnApplicationFocus(true); }), ADSHOW_RS::CANCELED);

    ads->update(15);
    ads->update(0.1f);
    // The failure drops the request at once, and the next one comes after five seconds instead of
    // fifteen.
    sdk->request->on.failed("no fill");
    EXPECT_EQ(sdk->request, nullptr);
    ads->update(5);
    ads->update(0.1f);
    EXPECT_NE(sdk->request, nullptr);
}

/// The engine's advertising service, answering at once.
struct EngineStandIn : EngineAdService {
    void initialize(const std::string&, bool, Listener& to) override {
        // Kept before initialized() is reported, because that call may lead straight to load(),
        // which uses it.
        listener = &to;
        to.initialized();
    }
    void load(const std::string& placement) override {
        ++loads;
        listener->loaded(placement);
    }
    void show(const std::string& placement) override {
        // Both reports arrive before show() returns, so ShowRV must accept a result that comes
        // before it has begun to wait.
        listener->showStarted(placement);
        listener->showCompleted(placement, completes);
    }

    Listener* listener = nullptr;
    int loads = 0;
    bool completes = true;
};

TEST(EngineAdverts, LoadPlayAndLoadAgain) {
    Platform::setFacts({.system = Platform::System::IOS, .channel = APPChannel::STORE_C});
    auto standIn = std::make_unique<EngineStandIn>();
    EngineStandIn& service = *standIn;
    AdsManager ads(noStoreAdSdk(), std::move(standIn));
    ads.start();
    EXPECT_FALSE(ads.isRvReady());
    ads.update(0.1f);
    EXPECT_TRUE(ads.isRvReady());
    ADSHOW_RS first{}, second{};
    tasks::run([&] { first = ads.ShowRV(); });
    ads.update(0.1f);
    service.completes = false;
    tasks::run([&] { second = ads.ShowRV(); });
    EXPECT_EQ(first, ADSHOW_RS::COMPLETED);
    EXPECT_EQ(second, ADSHOW_RS::CANCELED);
    // Two loads for two plays: the second play uses up its video, and no update follows to fetch
    // another.
    EXPECT_EQ(service.loads, 2);
}

TEST(Adverts, TheShippedServicesAndTheSecondStoreNeverHaveOne) {
    for (const char* channel : {APPChannel::STORE_B, APPChannel::QUVO, APPChannel::PC_TEST}) {
        Platform::setFacts({.system = Platform::System::Android, .channel = channel});
        const Log::Capture log;
        AdsManager ads;
        ads.start();
        // Compares addresses, not text, which works because the loop takes its values from these
        // same constants.
        if (channel == APPChannel::QUVO) {
            EXPECT_TRUE(log.contains("QUVOADS init faild,code:$-1.$no advertising service on this platform"));
        }
        // A hundred seconds, well past the first request and several retries.
        for (int frame = 0; frame < 100; ++frame) ads.update(1);
        EXPECT_FALSE(ads.isRvReady()) << channel;
        ADSHOW_RS outcome{};
        tasks::run([&] { outcome = ads.ShowRV(); });
        EXPECT_EQ(outcome, channel == APPChannel::QUVO ? ADSHOW_RS::CANCELED : ADSHOW_RS::FAILD) << channel;
    }
}

TEST(StoreSdk, OffAndroidItIsDoneAtOnceAndOpensNothing) {
    struct Counting : StoreSdk {
        void start(const std::string&, bool, Listener listener) override { listener.succeeded(); }
        void openPage(int) override { ++pages; }
        int pages = 0;
    };
    auto counting = std::make_unique<Counting>();
    Counting& sdk = *counting;
    QuvoSDKAdapter adapter(std::move(counting));
    // No facts are set before this, so the first half counts on not starting as Android. The
    // second InitAsync is the one that reaches the service, and only the page opened after it is
    // counted.
    tasks::run([&] { adapter.InitAsync(); });
    adapter.OpenPage(2);
    EXPECT_EQ(sdk.pages, 0);
    Platform::setFacts({.system = Platform::System::Android, .channel = APPChannel::QUVO});
    tasks::run([&] { adapter.InitAsync(); });
    adapter.OpenPage(2);
    EXPECT_EQ(sdk.pages, 1);
}

}  // namespace
