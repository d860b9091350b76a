// Rewarded adverts. The port's own answers, which hold while no front end plugs in, have no advert to show.
#pragma once

#include "base/rewards.h"

namespace ports {

class AdvertsPort {
public:
    virtual ~AdvertsPort() = default;

    /// Starts loading an advert unless one is ready.
    virtual void checkAndReload() {}
    virtual bool isRvReady() const { return false; }
    /// Plays a rewarded video, and waits for its end.
    virtual ADSHOW_RS ShowRV() { return ADSHOW_RS::FAILD; }
};

AdvertsPort& adverts();

}  // namespace ports
