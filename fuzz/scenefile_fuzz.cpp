// libFuzzer target: the scene-file loader over arbitrary bytes, its timeline and custom texts, and
// the particle and skeleton description readers.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/process_state.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/skeleton_node.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/custom_data.h"
#include "engine/scenefiles/scene_cache.h"
#include "engine/scenefiles/scene_loader.h"

namespace {

void walk(engine::Node* node, int depth) {
    (void)engine::customPairs(node->getCustomData());
    (void)engine::customLayoutBox(node->getCustomData());
    for (const auto& c : node->getChildren())
        if (depth < 100) walk(c.get(), depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // One level above Error: the loader's error lines would otherwise flood the fuzzer's output.
    engine::setStderrLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view json(reinterpret_cast<const char*>(data), size);
    // The effect descriptions share the reader's failure paths; the same bytes exercise them.
    (void)engine::parseParticleDesc(json, "fuzz.plist");
    (void)engine::parseSkeletonDesc(json, "fuzz.skel");
    auto scene = engine::SceneFileCache::instance().parse(json, "fuzz.csb");
    if (scene) {
        auto root = engine::buildScene(*scene);
        if (root) {
            walk(root.get(), 0);
            auto tl = engine::Timeline::create(scene);
            tl->startWithTarget(root.get());
            tl->setFrameEventCallFunc([](const std::string&, int) {});
            tl->gotoFrameAndPlay(0, tl->getDuration(), size % 2 == 0);
            for (int i = 0; i < 8; ++i) tl->step(1.0f / 60.0f * float(1 + i * 7));
            tl->gotoFrameAndPause(tl->getDuration() / 2);
            tl->stop();
        }
    }
    engine::resetProcessState();
    return 0;
}
