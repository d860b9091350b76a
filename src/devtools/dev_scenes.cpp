/*
 * Builds and runs the developers' scenes: what stands in a scene is made in its constructor, and
 * work that takes time runs in start. The portrait wall takes random slots off a list of empty
 * ones until none is left. The thread scene hands out packages of item numbers through an atomic
 * counter. One stop source ends its waits, both after enough work and when the scene is destroyed.
 */
#include "devtools/dev_scenes.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "base/log.h"
#include "base/platform.h"
#include "base/random.h"
#include "base/tasks.h"
#include "devtools/terrain_manager.h"
#include "engine/core/noise.h"
#include "engine/scene/camera.h"
#include "engine/widgets/widgets.h"
#include "frontend/scenes/story_manager.h"
#include "services/resources/res_helper.h"
#include "services/web/story_service.h"
#include "setup/startup.h"
#include "state/records/res_pack.h"
#include "state/store/library.h"

using namespace engine;

namespace {

constexpr int kWallColumns = 10;
constexpr int kWallSlots = 40;
constexpr float kPortraitWidth = 96;
constexpr float kPauseBetweenHeads = 0.01f;
constexpr int kHeightMapSide = 256;
constexpr int kPackageSize = 5;
constexpr int kStopAfter = 25;

Image noiseHeightMap() {
    Image map(kHeightMapSide, kHeightMapSide);
    for (int y = 0; y < kHeightMapSide; ++y) {
        for (int x = 0; x < kHeightMapSide; ++x) {
            // Perlin noise is sampled between its whole coordinates: dividing by 40 spreads 6.4
            // noise cells over the 256 pixels of a side.
            const float height = perlinNoise(static_cast<float>(x) / 40, static_cast<float>(y) / 40);
            // Clamped first, because casting a float beyond the range of a byte is undefined. A
            // height of 0.5 becomes 127.
            const auto level = static_cast<std::uint8_t>(std::clamp(height, 0.f, 1.f) * 255);
            map.setPixel(x, y, {level, level, level, 255});
        }
    }
    return map;
}

}  // namespace

SceneShow::SceneShow() {
    Widget& wall = m_canvas.addGrid("heads", kWallColumns, 4);
    wall.at(Align::Center);
    for (int slot = 0; slot < kWallSlots; ++slot) {
        m_image_list.push_back(&wall.add<Picture>("head" + std::to_string(slot)));
        m_image_list.back()->size(kPortraitWidth, kPortraitWidth * 1.25f);
        m_empty_list.push_back(slot);
    }
}

void SceneShow::start() {
    Datacenter::InitForSceneShow();
    TestSocket();
    ShowHeads();
}

void SceneShow::ShowHeads() {
    if (Datacenter::res_pack_list.empty()) return;
    std::vector<const std::string*> faces;
    // These point into the pack's own strings, so the pack has to stay unchanged during the pauses
    // below.
    for (const auto& [id, face] : Datacenter::res_pack_list.front()->faces) faces.push_back(&face);
    while (!m_empty_list.empty()) {
        const int position = Rng::cosmetic().range(0, static_cast<int>(m_empty_list.size()));
        // The position is an index into the empty list and the slot is the value there: with 0, 2,
        // 5 left, position 1 means slot 2.
        const int slot = m_empty_list[static_cast<std::size_t>(position)];
        // With only 12 faces, slots 12 to 39 stay blank. They are still taken off the list, or the
        // loop would not end.
        if (static_cast<std::size_t>(slot) < faces.size())
            m_image_list[static_cast<std::size_t>(slot)]->sprite(ResHelper::loadAsSprite(*faces[slot]));
        m_empty_list.erase(m_empty_list.begin() + position);
        tasks::delay(kPauseBetweenHeads);
    }
}

SceneTerrain::SceneTerrain() {
    Node& eye = root().addChild("camera");
    eye.setPosition({2048, 1800, -900});
    // Looks at 2048 by 2048, half of the 4096 given to SetTerrain below.
    eye.lookAt({2048, 0, 2048});
    eye.add<Camera>().farPlane = 8000;
    Node& ground = root().addChild("terrain");
    TerrainManager& terrain = ground.add<TerrainManager>();
    terrain.heightMap = noiseHeightMap();
    terrain.SetTerrain(4096, 4096, 200, 200, -10, 300);
}

void SceneTest::start() {
    constexpr float kPatience = 20;
    constexpr int kExVersion = 1280;
    ClientAgent::TestServers({strFormat("sock:127.0.0.1:{0}", kStoryPort)});
    // A fixed wait: the list is requested after 20 seconds whether or not a server has answered
    // the test.
    tasks::delay(kPatience);
    const RuvaCmd list = RuvaCmdHelper::GetStoryListCmdString(
        1, 2, static_cast<int>(ui_storymanager::TOPMODE::TOTAL), kExVersion, 0, std::nullopt);
    Log::info(ClientAgent::Fetch(list).value_or(""));
}

testMultiThreading::~testMultiThreading() {
    // The stop has to come before the join. The threads listen to m_stop and not to the jthread's
    // own token, so without it the join would last until all items are done.
    m_stop.request_stop();
    m_workers.clear();  // joins
}

void testMultiThreading::start() {
    // Leaves one processor for the main thread, but starts at least one worker: 8 processors give
    // 7 threads.
    const int threads = std::max(1, Platform::facts().processorCount - 1);
    for (int worker = 0; worker < threads; ++worker) m_workers.emplace_back([this] { work(); });
}

void testMultiThreading::work() {
    const std::stop_token stopped = m_stop.get_token();
    // fetch_add gives the old value, so no two threads get the same package: 0, 5, 10 and so on.
    // The counter may run past kItems, which just ends the loop.
    for (int first = m_next.fetch_add(kPackageSize); first < kItems; first = m_next.fetch_add(kPackageSize)) {
        const int end = std::min(first + kPackageSize, kItems) - 1;
        for (int idx = first; idx <= end; ++idx) {
            std::unique_lock lock(m_mutex);
            // A sleep that a stop can cut short. The condition is never true, so wait_for returns
            // false both after the time and on a stop, and the token tells which it was. The mutex
            // is released while waiting, so the threads sleep side by side.
            if (m_wake.wait_for(lock, stopped, itemTime, [] { return false; }) || stopped.stop_requested())
                return;
            lock.unlock();
            Log::info("idx={0}", idx);
        }
        Log::info("on package:{0}/{1}", first, end);
        // Packages end at 4, 9 and so on to 24 and 29, so the one from 25 to 29 is the first to
        // stop the others. This thread may still take another package, but leaves it at the first
        // wait.
        if (end > kStopAfter) m_stop.request_stop();
    }
}
