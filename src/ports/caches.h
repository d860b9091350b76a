// The caches that the layers above keep of a scenario's content. The ports' own answers, which hold while
// nothing above plugs in, have nothing cached.
#pragma once

namespace ports {

/// Pictures and sounds decoded from scenarios and resource packs.
class ResourceCachePort {
public:
    struct Sizes {
        int sprites = 0;
        int textures = 0;
        int sounds = 0;
    };

    virtual ~ResourceCachePort() = default;

    virtual void clear() {}
    virtual Sizes sizes() const { return {}; }
};

/// What has been downloaded for a scenario.
class DiskCachePort {
public:
    virtual ~DiskCachePort() = default;

    virtual void remove(int /*storyid*/) {}
};

ResourceCachePort& resourceCache();
DiskCachePort& diskCache();

}  // namespace ports
