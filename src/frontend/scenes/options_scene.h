// The options of a new game, as far as its scenario lets the player choose.
#pragma once

#include <functional>
#include <vector>

#include "frontend/scenes/front_scene.h"

struct DataStorySetting;
struct DataStorySettingConstraint;

class SceneStorySetting : public BoardScene {
public:
    SceneStorySetting();

private:
    using TextKeys = std::vector<const char*>;  // by value; false is 0 and true 1

    struct Option {
        const char* name;
        const char* captionKey;
        const TextKeys& texts;
        bool changeable = true;
    };

    void onOk() override;
    void onBack() override;

    void addRuleOptions(engine::Widget& page, const DataStorySettingConstraint& allowed,
                        DataStorySetting& setting);
    void addHeroOptions(engine::Widget& page, const DataStorySettingConstraint& allowed,
                        DataStorySetting& setting);
    /// A button that cycles through `allowed`, and whose value OK writes to `field`.
    template <class Value, class Stored>
    void addOption(engine::Widget& page, const Option& option, const std::vector<Stored>& allowed, int preset,
                   Value& field);

    std::vector<std::function<void()>> m_writers;
};
