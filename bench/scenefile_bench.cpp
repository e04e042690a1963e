// Scene-file budgets: a 300-node file loaded once cached (under 1 ms), and its first parse.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/nodes/sprite_frame.h"
#include "engine/platform/files.h"
#include "engine/scenefiles/scene_cache.h"
#include "engine/scenefiles/scene_loader.h"

namespace {

// Measures scene-file loading on a small temporary tree that the fixture writes and registers with
// the process-wide Files and SpriteFrameCache singletons. The cached benchmark loads the file once
// before timing, so its loop starts from a filled cache, while the parse benchmark empties the
// cache in each iteration. The fixture's destructor clears all roots, search paths and sprite
// frames, not just its own, so two fixtures must not be alive at once.
struct SceneBenchDir {
    SceneBenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "scene-bench-XXXXXX").string();
        // mkdtemp writes the final name over the X's in the string's own buffer, so pattern has to
        // be a mutable string.
        if (char* made = ::mkdtemp(pattern.data())) path = made;
        // As the game runs: two roots, three search paths, pictures both as sheet frames and as files.
        std::filesystem::create_directories(path / "build");
        std::filesystem::create_directories(path / "pack");
        std::ofstream(path / "pack" / "p.png") << R"({"size": [64, 32]})";
        std::ofstream(path / "pack" / "big.csb") << bigScene(300);
        auto& files = engine::Files::instance();
        files.addRoot((path / "build").string());
        files.addRoot((path / "pack").string());
        for (const char* sp : {"hd", "hd/scenes", "hd/ui"}) files.addSearchPath(sp);
        engine::SpriteFrameCache::instance().addSpriteFrame(
            engine::SpriteFrame::create("sheet.png", engine::Rect(0, 0, 64, 32)).get(), "frame.png");
    }
    ~SceneBenchDir() {
        engine::Files::instance().clearRoots();
        engine::Files::instance().clearSearchPaths();
        engine::SpriteFrameCache::instance().removeSpriteFrames();
        // With an error code remove_all reports failure instead of throwing, and a throw out of a
        // destructor would end the process.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // 30 panels of 9 children each, a popup's worth of texts, pictures and bars, with a timeline.
    static std::string bigScene(int nodes) {
        static const char* kTypes[] = {"Sprite", "Node", "Button", "Text", "ImageView", "ProgressTimer"};
        std::string s = R"({"root": {"name": "root", "size": [1280, 720], "children": [)";
        // The root counts as the first node. For 300 nodes, 29 full panels of ten bring made to
        // 291, and the 30th panel gets only eight children.
        int made = 1;
        for (int p = 0; made < nodes; ++p) {
            if (p) s += ",";
            s += R"({"name": "panel)" + std::to_string(p) + R"(", "pos": [10, 20], "children": [)";
            ++made;
            for (int c = 0; c < 9 && made < nodes; ++c, ++made) {
                if (c) s += ",";
                // Types repeat every six children and pictures every four: children 0, 1, 4, 5 and
                // 8 use the file p.png, and 2, 3, 6 and 7 the cached frame.png.
                s += R"({"type": ")" + std::string(kTypes[c % 6]) + R"(", "name": "item)" + std::to_string(c) +
                     R"(", "tag": )" + std::to_string(c) + R"(, "pos": [1.5, 2.5], "anchor": [0.5, 0.5],
                         "scale": 1.1, "opacity": 200, "picture": ")" + std::string(c % 4 < 2 ? "p.png" : "frame.png") + R"(", "ComExtensionData": "time*12*start*40"})";
            }
            s += "]}";
        }
        s += R"(]}, "timeline": {"frames": 100, "tracks": [{"node": "panel0", "position": [[0, 0, 0], [20, 5, 5]]}]}})";
        return s;
    }
    std::filesystem::path path;
};

// Budget: under 1 ms.
void BM_SceneFileLoadCached(benchmark::State& state) {
    SceneBenchDir dir;
    auto warm = engine::loadSceneFile("big.csb");
    if (!warm) {
        state.SkipWithError("big.csb did not load");
        return;
    }
    for (auto _ : state) {
        auto root = engine::loadSceneFile("big.csb");
        benchmark::DoNotOptimize(root.get());
    }
    // Runs before dir is destroyed, so no parsed scene outlives the files it came from.
    engine::SceneFileCache::instance().clear();
}
BENCHMARK(BM_SceneFileLoadCached)->Unit(benchmark::kMicrosecond);

void BM_SceneFileParse(benchmark::State& state) {
    SceneBenchDir dir;
    for (auto _ : state) {
        // The clear is inside the timed loop, so its cost is part of the reported parse time;
        // without it every pass after the first could be served from the cache.
        engine::SceneFileCache::instance().clear();
        auto scene = engine::SceneFileCache::instance().get("big.csb");
        benchmark::DoNotOptimize(scene.get());
    }
    engine::SceneFileCache::instance().clear();
}
BENCHMARK(BM_SceneFileParse)->Unit(benchmark::kMicrosecond);

}  // namespace
