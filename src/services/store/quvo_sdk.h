// The store's auxiliary SDK, through which the store's release opens the store's own pages. It works only
// on Android; the back end shipped here answers that it is not available.
#pragma once

#include <functional>
#include <memory>
#include <string>

/// What the adapter needs of the SDK.
class StoreSdk {
public:
    struct Listener {
        std::function<void()> succeeded;
        std::function<void(int code, const std::string& message)> failed;
    };

    virtual ~StoreSdk() = default;
    virtual void start(const std::string& gameId, bool landscape, Listener listener) = 0;
    virtual void openPage(int pageCode) = 0;
};

std::unique_ptr<StoreSdk> noStoreSdk();

class QuvoSDKAdapter {
public:
    explicit QuvoSDKAdapter(std::unique_ptr<StoreSdk> sdk = noStoreSdk());
    ~QuvoSDKAdapter();

    /// Null until one is made.
    static QuvoSDKAdapter* Instance();

    /// Waits until the SDK has answered. Off Android it is done at once.
    void InitAsync();
    /// 1: the comments of a scenario; 2: the community. Only on Android.
    void OpenPage(int pageCode);

private:
    struct InitListener {
        bool Finished = false;
    };

    std::unique_ptr<StoreSdk> m_sdk;
    std::shared_ptr<InitListener> m_listener;
};

namespace AndroidAdpt {

/// The store named in the package's meta-data, or "Exception:" and why it cannot be read.
std::string GetStore();

}  // namespace AndroidAdpt
