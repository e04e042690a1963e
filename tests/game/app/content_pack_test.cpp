// The built pack holds every text, picture and scene file the game's code names: the literal names
// in its sources, the ids its screens read, and the pictures its tables build names of.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/nodes/sprite_frame.h"
#include "engine/platform/files.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/farm/farm_state.h"
#include "game/merge/items/merge_items.h"
#include "game/progress/guide/guide_steps_state.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace {

namespace fs = std::filesystem;

struct Source {
    std::string path;  // from the source root, for the failure message
    std::string text;  // comment lines left out
};

// The game's sources, without their comment lines (which name files only to explain).
const std::vector<Source>& gameSources() {
    static const std::vector<Source> sources = [] {
        std::vector<Source> out;
        const fs::path root = fs::path(GAME_TEST_SOURCE_DIR) / "game";
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            const auto ext = e.path().extension();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(e.path());
            std::string line, kept;
            while (std::getline(in, line)) {
                const auto first = line.find_first_not_of(" \t");
                if (first != std::string::npos && line.compare(first, 2, "//") == 0) continue;
                kept += line + "\n";
            }
            out.push_back({fs::relative(e.path(), GAME_TEST_SOURCE_DIR).string(), std::move(kept)});
        }
        return out;
    }();
    return sources;
}

// The n-th top-level argument (from 0) of the call whose arguments start at `from`, trimmed; empty
// when the call has fewer.
std::string topLevelArgument(const std::string& text, std::size_t from, int n) {
    int depth = 0, index = 0;
    std::size_t start = from;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '[' || c == '{') ++depth;
        else if ((c == ')' || c == ']' || c == '}') && depth > 0) --depth;
        else if ((c == ',' || c == ')') && depth == 0) {
            if (index == n) {
                std::string arg = text.substr(start, i - start);
                const auto a = arg.find_first_not_of(" \t\n"), b = arg.find_last_not_of(" \t\n");
                return a == std::string::npos ? std::string() : arg.substr(a, b - a + 1);
            }
            if (c == ')') return {};
            ++index;
            start = i + 1;
        }
    }
    return {};
}

class ContentPack : public testsupport::GameTest {
protected:
    // Every sprite sheet of the pack loaded, so a name a sheet provides counts as there.
    void loadEverySheet() {
        std::set<std::string> seen;
        for (const std::string& dir : engine::Files::instance().roots()) {
            if (!fs::is_directory(dir)) continue;
            for (const auto& e : fs::recursive_directory_iterator(dir)) {
                if (!e.is_regular_file()) continue;
                const std::string name = fs::relative(e.path(), dir).generic_string();
                const bool sheet = e.path().extension() == ".plist" ||
                                   (e.path().extension() == ".json" && name.find("sheet") != std::string::npos);
                if (!sheet) continue;
                if (seen.insert(name).second) engine::SpriteFrameCache::instance().addSpriteFramesWithFile(name);
            }
        }
    }
    static bool inPack(const std::string& name) {
        return engine::Files::instance().exists(name) ||
               engine::SpriteFrameCache::instance().getSpriteFrameByName(name) != nullptr;
    }
};

TEST_F(ContentPack, EveryPictureAndSceneFileNamedInTheSourcesIsThere) {
    loadEverySheet();
    // A whole name in quotes: a folder, a stem and a picture or scene-file ending, no format marks.
    const std::regex named(R"re("([A-Za-z0-9_][A-Za-z0-9_./-]*/[A-Za-z0-9_.-]+\.(png|csb|plist|skel))")re");
    int checked = 0;
    for (const Source& src : gameSources()) {
        for (std::sregex_iterator it(src.text.begin(), src.text.end(), named), end; it != end; ++it) {
            const std::string name = (*it)[1];
            ++checked;
            EXPECT_TRUE(inPack(name)) << name << " (named in " << src.path << ")";
        }
    }
    EXPECT_GT(checked, 200);
}

// A name with no folder: in the pack as it stands, or under a folder constant of the same source that
// the code puts in front of it (kPictures = "some/folder/"; … kPictures + "name.png").
TEST_F(ContentPack, EveryPictureAndSceneFileNamedWithoutAFolderIsThere) {
    loadEverySheet();
    const std::regex named(R"re("([A-Za-z0-9][A-Za-z0-9_-]*\.(png|csb|plist|skel))")re");
    const std::regex folder(R"re(k\w+\s*=\s*"([A-Za-z0-9_./-]+/)")re");
    int checked = 0;
    for (const Source& src : gameSources()) {
        std::vector<std::string> folders{""};
        for (std::sregex_iterator it(src.text.begin(), src.text.end(), folder), end; it != end; ++it)
            folders.push_back((*it)[1]);
        for (std::sregex_iterator it(src.text.begin(), src.text.end(), named), end; it != end; ++it) {
            const std::string name = (*it)[1];
            ++checked;
            bool found = false;
            for (const std::string& f : folders) found = found || inPack(f + name);
            EXPECT_TRUE(found) << name << " (named in " << src.path << ")";
        }
    }
    EXPECT_GT(checked, 5);
}

// The string pool names the layouts of most screens: every entry that is a file name is in the pack.
TEST_F(ContentPack, EveryFileThePoolNamesIsThere) {
    loadEverySheet();
    const std::regex file(R"re([A-Za-z0-9_./-]+\.(png|csb|plist|skel))re");
    int checked = 0;
    for (int i = 0; i < game::kStringPoolSize; ++i) {
        const std::string& entry = game::poolString(i);
        if (!std::regex_match(entry, file)) continue;
        ++checked;
        EXPECT_TRUE(inPack(entry)) << "pool entry " << i << ": " << entry;
    }
    EXPECT_GT(checked, 100);
}

// The guide steps' texts come from their rows: each row's id is in its family's table.
TEST_F(ContentPack, EveryTextTheGuideStepsShowIsInItsTable) {
    testsupport::LogRecorder log;
    int checked = 0;
    for (int f = 0; f <= static_cast<int>(game::GuideFamily::Farm); ++f) {
        const auto family = static_cast<game::GuideFamily>(f);
        for (int value = 0; value < 20; ++value) {
            const game::GuideStepRow* row = game::guideStepRow(family, value);
            if (!row) continue;
            SCOPED_TRACE("family " + std::to_string(f) + " value " + std::to_string(value));
            const std::size_t before = log.lines().size();
            EXPECT_FALSE(game::guideStepText(family, *row).empty());
            for (std::size_t i = before; i < log.lines().size(); ++i) ADD_FAILURE() << log.lines()[i];
            ++checked;
        }
    }
    for (const game::CardGuideRow& row : game::cardGuideRows()) {
        SCOPED_TRACE("card guide text " + std::to_string(row.text));
        const std::size_t before = log.lines().size();
        EXPECT_FALSE(game::localizedString(row.text).empty());
        for (std::size_t i = before; i < log.lines().size(); ++i) ADD_FAILURE() << log.lines()[i];
        ++checked;
    }
    EXPECT_GT(checked, 60);
}

TEST_F(ContentPack, EveryTextIdTheScreensReadIsInItsTable) {
    // Tables named through constants: kX = "fat_….csv" anywhere in the sources.
    std::map<std::string, std::string> tables;
    const std::regex tableConst(R"re((k\w+)\s*(?:\[\])?\s*=\s*"(fat_\w+\.csv)")re");
    for (const Source& src : gameSources())
        for (std::sregex_iterator it(src.text.begin(), src.text.end(), tableConst), end; it != end; ++it)
            tables[(*it)[1]] = (*it)[2];

    const std::regex mainCall(R"re(set(?:Text|Title)FromId(?:Arg|InLines)?\(|localizedString\()re");
    const std::regex featureId(R"re(localizedFromCatalog\(\s*("fat_\w+\.csv"|k\w+)\s*,\s*(\d+)\s*\))re");
    testsupport::LogRecorder log;
    int checked = 0;
    for (const Source& src : gameSources()) {
        for (std::sregex_iterator it(src.text.begin(), src.text.end(), mainCall), end; it != end; ++it) {
            const bool setter = it->str().front() == 's';
            const std::string arg = topLevelArgument(src.text, it->position() + it->length(), setter ? 1 : 0);
            if (arg.empty() || arg.find_first_not_of("0123456789") != std::string::npos) continue;  // not a literal id
            const int id = std::stoi(arg);
            SCOPED_TRACE(src.path + ": main text " + std::to_string(id));
            const std::size_t before = log.lines().size();
            EXPECT_FALSE(game::localizedString(id).empty());
            for (std::size_t i = before; i < log.lines().size(); ++i) ADD_FAILURE() << log.lines()[i];
            ++checked;
        }
        for (std::sregex_iterator it(src.text.begin(), src.text.end(), featureId), end; it != end; ++it) {
            std::string table = (*it)[1];
            if (table.front() == '"') table = table.substr(1, table.size() - 2);
            else if (auto t = tables.find(table); t != tables.end()) table = t->second;
            else {
                ADD_FAILURE() << src.path << ": no table behind " << table;
                continue;
            }
            const int id = std::stoi((*it)[2]);
            SCOPED_TRACE(src.path + ": " + table + " text " + std::to_string(id));
            const std::size_t before = log.lines().size();
            EXPECT_FALSE(game::localizedFromCatalog(table, id).empty());
            for (std::size_t i = before; i < log.lines().size(); ++i) ADD_FAILURE() << log.lines()[i];
            ++checked;
        }
    }
    EXPECT_GT(checked, 200);
}

TEST_F(ContentPack, EveryPictureTheTablesNameIsThere) {
    std::vector<std::string> names;
    for (int p = 0; p < game::kFarmProductCount; ++p) names.push_back(game::farmProductPicture(p));
    for (int c = 0; c < game::kFarmNpcCount; ++c) names.push_back(game::farmNpcPicture(c));
    for (int f = 0; f < game::kFarmFactoryCount; ++f)
        for (bool closed : {false, true}) names.push_back(game::farmFactoryPicture(f, closed));
    for (int kind = 1; kind < 30; ++kind)
        for (int level = 1; level <= game::mergeChainMaxLevel(kind); ++level)
            names.push_back(game::mergeItemPictureName(kind, level));
    for (const std::string& name : names) {
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(engine::pictureExists(name)) << name;
    }
}

}  // namespace
