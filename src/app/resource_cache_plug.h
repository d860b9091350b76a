// Lets the game empty and count the caches of decoded pictures and sounds, for as long as it lives.
#pragma once

#include "ports/caches.h"
#include "ports/plug.h"
#include "services/resources/caches.h"

class ResourceCachePlug : public ports::ResourceCachePort {
public:
    void clear() override { resourceCaches() = {}; }

    Sizes sizes() const override {
        const ResourceCaches& caches = resourceCaches();
        return {caches.sprites.size(), caches.textures.size(), caches.sounds.size()};
    }

private:
    ports::Plug<ports::ResourceCachePort> m_plug{*this};
};
