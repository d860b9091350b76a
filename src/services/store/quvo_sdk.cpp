/*
 * Puts the store's SDK behind an adapter that calls it only on Android. InitAsync starts the SDK
 * and waits on a flag that either answer sets, while NoStoreSdk stands in as a back end that fails
 * at once.
 */
#include "services/store/quvo_sdk.h"

#include "base/log.h"
#include "base/platform.h"
#include "base/tasks.h"

namespace {

constexpr char kGameId[] = "meridox";  // the game's account at the store, a build value

QuvoSDKAdapter* g_instance = nullptr;

bool onAndroid() { return Platform::facts().system == Platform::System::Android; }

class NoStoreSdk final : public StoreSdk {
public:
    void start(const std::string&, bool, Listener listener) override {
        listener.failed(-1, "the store's SDK is not part of this build");
    }
    void openPage(int) override {}
};

}  // namespace

std::unique_ptr<StoreSdk> noStoreSdk() { return std::make_unique<NoStoreSdk>(); }

// The adapter made last is the one Instance gives.
QuvoSDKAdapter::QuvoSDKAdapter(std::unique_ptr<StoreSdk> sdk) : m_sdk(std::move(sdk)) { g_instance = this; }

QuvoSDKAdapter::~QuvoSDKAdapter() {
    // Destroying an older adapter must not clear the pointer to a newer one.
    if (g_instance == this) g_instance = nullptr;
}

QuvoSDKAdapter* QuvoSDKAdapter::Instance() { return g_instance; }

void QuvoSDKAdapter::InitAsync() {
    if (!onAndroid()) return;
    // The callbacks hold their own share of the flag, so a late answer still has somewhere to
    // write after the adapter is gone or InitAsync has run again.
    const auto listener = m_listener = std::make_shared<InitListener>();
    m_sdk->start(kGameId, /*landscape=*/true,
                 {.succeeded =
                      [listener] {
                          Log::info("QuvoSDK init succeed");
                          listener->Finished = true;
                      },
                  .failed =
                      [listener](int code, const std::string& message) {
                          Log::info("QuvoSDK init faild:{0},msg:{1}", code, message);
                          // Failure ends the wait as well; otherwise InitAsync would never return.
                          listener->Finished = true;
                      }});
    tasks::until([&] { return listener->Finished; });
}

void QuvoSDKAdapter::OpenPage(int pageCode) {
    if (onAndroid()) m_sdk->openPage(pageCode);
}

namespace AndroidAdpt {

std::string GetStore() { return "Exception:there is no bridge to the Android runtime in this build"; }

}  // namespace AndroidAdpt
