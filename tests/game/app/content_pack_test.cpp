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
#include "game/app/text_tables.h"
#include "game/farm/farm_state.h"
#include "game/merge/items/merge_items.h"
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

TEST_F(ContentPack, EveryTextIdTheScreensReadIsInItsTable) {
    // Tables named through constants: kX = "fat_….csv" anywhere in the sources.
    std::map<std::string, std::string> tables;
    const std::regex tableConst(R"re((k\w+)\s*(?:\[\])?\s*=\s*"(fat_\w+\.csv)")re");
    for (const Source& src : gameSources())
        for (std::sregex_iterator it(src.text.begin(), src.text.end(), tableConst), end; it != end; ++it)
            tables[(*it)[1]] = (*it)[2];

    const std::regex mainCall(R"re(setTextFromId(?:Arg|InLines)?\(|localizedString\()re");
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
