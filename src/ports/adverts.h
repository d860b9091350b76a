// Rewarded adverts. As this class stands, there are none.
#pragma once

namespace ports {

class AdvertsPort {
public:
    virtual ~AdvertsPort() = default;

    /// Starts loading an advert unless one is ready.
    virtual void checkAndReload() {}
};

AdvertsPort& adverts();

}  // namespace ports
