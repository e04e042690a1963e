// Every scene, skeleton and particle file of the asset pack loads (a broken asset fails here first).
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/fx/skeleton_node.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/scenefiles/scene_loader.h"
#include "support/engine_test.h"

namespace {

// Walks the asset pack folder and hands each regular file to the loader its extension calls for.
// Names that fail are collected and asserted once at the end, so a single run counts all the
// broken files. Files with other extensions count as fine, and without a pack folder the test is
// skipped.
class AssetPackTest : public testsupport::EngineTest {};

// Sprite sheets share the ".plist" names with particle files; a sheet lists "frames".
bool isSpriteSheet(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty text, so it counts as no sheet and goes to the
    // particle loader.
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.find("\"frames\"") != std::string::npos;
}

TEST_F(AssetPackTest, EverySceneSkeletonAndParticleFileLoads) {
    const std::filesystem::path root(GAME_TEST_ASSETS);
    if (!std::filesystem::exists(root)) GTEST_SKIP() << "no asset pack";
    std::vector<std::string> broken;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        const std::string name = std::filesystem::relative(entry.path(), root).generic_string();
        bool ok = true;
        if (ext == ".csb") ok = static_cast<bool>(engine::loadSceneFile(name));
        else if (ext == ".skel") ok = engine::loadSkeletonDesc(name) != nullptr;
        else if (ext == ".plist" && isSpriteSheet(entry.path()))
            ok = engine::SpriteFrameCache::instance().addSpriteFramesWithFile(name);
        else if (ext == ".plist") ok = engine::loadParticleDesc(name) != nullptr;
        if (!ok) broken.push_back(name);
    }
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(broken.empty()) << "first broken asset: " << broken.front() << " (" << broken.size() << " in all)";
}

}  // namespace
