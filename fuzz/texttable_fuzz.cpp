// Fuzzes the text-table reader and the line breaking over arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/log.h"
#include "game/app/text_tables.h"

// Loads the bytes as text tables, looks up near and far ids, then breaks the same bytes into
// lines. Results are discarded, so only crashes count.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::setStderrLevel(engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    game::loadTextTablesFromBytes(data, size);
    for (int id : {0, 1, 2, 7, 199, 1000000})
        for (int language : {0, 4, 29}) (void)game::localizedString(id, language);
    std::string text(reinterpret_cast<const char*>(data), size);
    // Gives 0 to 5 lines, zero included; empty input has no byte to read and uses 2.
    const int lines = size ? data[0] % 6 : 2;
    for (int language : {0, 4}) {
        (void)game::breakIntoLines(text, lines, language);
        (void)game::applyLinesOrArgument(text, lines, language);
    }
    return 0;
}
