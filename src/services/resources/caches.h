// What has been decoded from the scenario and the resource packs, kept so that it is decoded once.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/gfx/sprite.h"
#include "state/records/const/stories.h"

namespace engine {
class Material;
}

template <class Key, class Pointer>
class DecodedCache {
public:
    /// The cached value, or else what `load` gives, which is kept unless it is null.
    template <class Load>
    Pointer get(const Key& key, Load load) {
        if (const auto known = m_values.find(key); known != m_values.end()) return known->second;
        Pointer loaded = load();
        if (loaded) m_values[key] = loaded;
        return loaded;
    }

    int size() const { return static_cast<int>(m_values.size()); }
    void clear() { m_values.clear(); }

private:
    std::map<Key, Pointer> m_values;
};

struct ResourceCaches {
    DecodedCache<std::string, engine::SpritePtr> sprites;  // a scenario's picture by "res:" and its id
    DecodedCache<std::string, engine::TexturePtr> textures;
    std::size_t scenarioPixels = 0;                  // that the scenario's pictures hold together
    std::set<int> refusedPictures;                   // damaged, or beyond the bound: not decoded again
    DecodedCache<int, engine::AudioClipPtr> sounds;  // by the resource's id
    std::size_t soundSamples = 0;                    // that they hold together
    std::set<int> undecodedSounds;                   // damaged or too long
    std::set<int> soundsWithoutRoom;
    DecodedCache<BGM, engine::AudioClipPtr> music;
    DecodedCache<std::string, std::shared_ptr<engine::Material>> materials;
};

/// They start empty for every game, since a name or an id means something else in the next scenario.
ResourceCaches& resourceCaches();
