// Fuzzes stored-text reads, asset-name checks and calendar conversions for crashes and broken bounds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/platform/files.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/settings.h"

namespace {

// Checks stored-value reads, asset-name screening and calendar conversion against the same bytes,
// aborting on a broken promise. The name helper splits on slashes, so "a/../b" matches while
// "a..b" does not, giving a separate answer to hold against isSafeName.
bool hasDotDotComponent(std::string_view name) {
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        // Without this, npos plus one would wrap start to zero and the loop would never end.
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // One store serves the whole run; each input overwrites the same key.
    static engine::Settings* store = [] {
        auto* s = new engine::Settings;
        s->open(":memory:");
        return s;
    }();
    store->setString("k", text);
    store->getInt("k");
    store->getInt64("k");
    store->getBool("k");
    // Text such as "inf" or "nan" must not come back as a non-finite number.
    if (!std::isfinite(store->getFloat("k")) || !std::isfinite(store->getDouble("k"))) std::abort();
    if (store->getString("k") != text) std::abort();
    store->commit();

    // One-way check: a name called safe must have none of these forms, but refusing a harmless
    // name is no failure.
    if (engine::Files::isSafeName(text) &&
        (text.empty() || text.front() == '/' || text.find('\0') != std::string_view::npos || hasDotDotComponent(text)))
        std::abort();

    if (size >= 8) {
        std::int64_t seconds;
        // Copied because data need not be aligned for a 64-bit read.
        std::memcpy(&seconds, data, sizeof seconds);
        const engine::LocalDateTime t = engine::LocalClock::fromWallSeconds(seconds);
        // dayOfYear counts from zero, so 365 is the last day of a leap year.
        if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.dayOfYear < 0 || t.dayOfYear > 365 ||
            t.weekday < 0 || t.weekday > 6)
            std::abort();
        // Inside the supported range the conversion goes both ways.
        if (std::llabs(seconds) < 60'000'000'000'000'000LL && engine::LocalClock::toWallSeconds(t) != seconds) std::abort();
    }
    return 0;
}
