// Files: names that would leave the asset root are refused; roots and search paths resolve in order.
#include "engine/platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform_test_util.h"

namespace {

using engine::Files;
using engine::LogLevel;
using platform_test::LogCapture;
using platform_test::TempDir;

// Builds a small tree of real files in a temporary folder and checks which names Files accepts and
// which file each one leads to. The fixture registers built before pack, so a name in both shows
// which root wins and a name in one shows the fall through. Files is a single shared instance, so
// the fixture resets it before adding its roots. Some tests change the tree between lookups,
// because remembered results must follow the disk.
void put(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        files_.reset();
        // A real file beside the roots, so ../outside.txt has something to reach and must be
        // refused for its name, not for being missing.
        put(dir_.path() / "outside.txt", "secret");
        put(dir_.path() / "built/shared.json", "built");
        put(dir_.path() / "pack/shared.json", "pack");
        put(dir_.path() / "pack/only_pack.json", "only pack");
        put(dir_.path() / "pack/hd/only_pack.json", "hd");
        put(dir_.path() / "pack/a..b/c.txt", "dots in a name");
        // The explicit length of 6 keeps the embedded NUL and the byte after it; as a plain C
        // string the text would end at G.
        put(dir_.path() / "pack/ui/icon.png", std::string("\x89PNG\0\x01", 6));
        files_.addRoot(dir_.file("built"));
        // The added slash must not show up twice: fullPath() is later expected to give
        // pack/ui/icon.png with single slashes.
        files_.addRoot(dir_.file("pack") + "/");
    }
    TempDir dir_;
    Files& files_ = Files::instance();
};

TEST_F(FilesTest, RefusesNamesThatLeaveTheRoot) {
    // A .. component is refused even where the path would end inside the root, as in a/../b. The
    // 16-byte name is ui/icon.png, a NUL and ../x: read only up to the NUL it would look
    // acceptable.
    const std::string refused[] = {"",       "/etc/passwd", "..",          "../outside.txt", "ui/../../outside.txt",
                                   "ui/..",  "a/../b",      "./../x",      std::string("ui/icon.png\0../x", 16),
                                   "//abs"};
    for (const auto& name : refused) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(Files::isSafeName(name));
        EXPECT_EQ(files_.fullPath(name), "");
        EXPECT_FALSE(files_.readBytes(name).has_value());
        EXPECT_EQ(log.count(LogLevel::Warn, "refused"), 2);
    }
    // Only a component of exactly two dots counts as a step up, so a..b, ..hidden and ... are
    // ordinary names.
    for (const char* name : {"a..b/c.txt", "..hidden", "x/...", "./ui/icon.png", "ui//icon.png"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Files::isSafeName(name));
    }
}

TEST_F(FilesTest, ResolvesRootsInOrderAndSearchPathsFirst) {
    EXPECT_EQ(files_.readText("shared.json"), "built");
    EXPECT_EQ(files_.readText("only_pack.json"), "only pack");
    EXPECT_EQ(files_.readText("a..b/c.txt"), "dots in a name");
    EXPECT_EQ(files_.readBytes("ui/icon.png"), (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 0, 1}));
    EXPECT_EQ(files_.fullPath("ui/icon.png"), dir_.file("pack") + "/ui/icon.png");

    files_.addSearchPath("hd/");
    // Within one root the search path goes before the root's own files, so pack/hd/only_pack.json
    // now hides pack/only_pack.json.
    EXPECT_EQ(files_.readText("only_pack.json"), "hd");
    EXPECT_EQ(files_.readText("shared.json"), "built") << "a root's own file beats a later root's search path";

    LogCapture log;
    EXPECT_FALSE(files_.exists("missing.json"));
    EXPECT_EQ(log.size(), 0u) << "a miss is the caller's to report";
    EXPECT_FALSE(files_.exists("ui")) << "a folder is not a file";
    EXPECT_FALSE(files_.exists("ui"));
    EXPECT_EQ(log.count(LogLevel::Error, "ui is not a file; refused"), 1) << "damage is said, once";

    files_.addSearchPath("../");
    EXPECT_EQ(log.count(LogLevel::Warn, "refused search path"), 1);
    // The accepted path is kept without its trailing slash, and the refused one is not added.
    EXPECT_EQ(files_.searchPaths(), std::vector<std::string>{"hd"});

    files_.reset();
    EXPECT_TRUE(files_.roots().empty());
    EXPECT_FALSE(files_.exists("shared.json"));
}

// Found names are remembered; the memory must not hide a file written or removed since.
TEST_F(FilesTest, RememberedLookupsFollowFilesWrittenAndRemoved) {
    EXPECT_FALSE(files_.exists("later.json"));
    put(dir_.path() / "pack/later.json", "late");
    EXPECT_EQ(files_.readText("later.json"), "late");
    // The file was just found, so its remembered place is now stale; the lookup has to notice that
    // and later find the copy in the other root.
    std::filesystem::remove(dir_.path() / "pack/later.json");
    EXPECT_FALSE(files_.exists("later.json"));
    put(dir_.path() / "built/later.json", "built late");
    EXPECT_EQ(files_.readText("later.json"), "built late");

    // Folders seen missing (the search path under both roots, a new folder) do not hide what is made there later.
    files_.addSearchPath("hd");
    EXPECT_FALSE(files_.exists("new/a.json"));
    EXPECT_EQ(files_.readText("only_pack.json"), "hd");
    put(dir_.path() / "pack/new/a.json", "new folder");
    EXPECT_EQ(files_.readText("new/a.json"), "new folder");
    put(dir_.path() / "built/hd/b.json", "b");
    EXPECT_EQ(files_.readText("b.json"), "b");
}

// A folder where a file should be (a damaged pack given first): the next root's file stands in, and
// the log says so once.
TEST_F(FilesTest, AFolderInPlaceOfAFileIsSaidAndTheNextRootStandsIn) {
    std::filesystem::create_directories(dir_.path() / "built/only_pack.json");
    LogCapture log;
    EXPECT_EQ(files_.readText("only_pack.json"), "only pack");
    EXPECT_EQ(files_.readText("only_pack.json"), "only pack");
    const std::string line = "built/only_pack.json is not a file; " + dir_.file("pack") + "/only_pack.json stands in";
    EXPECT_EQ(log.count(LogLevel::Warn, line), 1);
}

}  // namespace
