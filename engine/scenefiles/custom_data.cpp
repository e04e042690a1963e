// Custom text parsing for scene-file nodes.
#include "engine/scenefiles/custom_data.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace engine {

// Cuts a node's custom text at its "*" characters and reads the pieces as key/value pairs, a whole
// number or a box size. customPairs and customLayoutBox start from splitCustomText, and
// customValue scans the result of customPairs from the front. The string pieces are views into the
// caller's text, which must outlive them. No state is kept between calls.
std::vector<std::string_view> splitCustomText(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        std::size_t star = text.find('*', start);
        out.push_back(text.substr(start, star == std::string_view::npos ? std::string_view::npos : star - start));
        if (star == std::string_view::npos) break;
        start = star + 1;
    }
    return out;
}

std::vector<std::pair<std::string_view, std::string_view>> customPairs(std::string_view text) {
    std::vector<std::pair<std::string_view, std::string_view>> out;
    if (text.empty()) return out;
    auto parts = splitCustomText(text);
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) out.emplace_back(parts[i], parts[i + 1]);
    return out;
}

std::optional<std::string_view> customValue(std::string_view text, std::string_view key) {
    for (auto [k, v] : customPairs(text))
        if (k == key) return v;
    return std::nullopt;
}

int customNumber(std::string_view value) {
    std::size_t i = 0;
    while (i < value.size() && std::isspace(static_cast<unsigned char>(value[i]))) ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
    std::int64_t n = 0;
    // One past the largest int, which is also the magnitude of the smallest one. Digits stop being
    // added once n reaches it, so n stays far inside 64 bits: "99999999999" stops at 9999999999
    // and is then clamped to 2147483647.
    constexpr std::int64_t kLimit = std::int64_t(std::numeric_limits<int>::max()) + 1;
    for (; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])); ++i)
        if (n < kLimit) n = n * 10 + (value[i] - '0');
    if (negative) n = -n;
    if (n > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (n < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(n);
}

namespace {
std::optional<float> plainNumber(std::string_view s) {
    if (s.empty() || s.size() > 32) return std::nullopt;
    std::string buf(s);
    char* end = nullptr;
    float v = std::strtof(buf.c_str(), &end);
    // strtof has to consume the whole piece, so "12px" is refused, and so are "inf", "nan" and
    // negative numbers.
    if (end != buf.c_str() + buf.size() || !std::isfinite(v) || v < 0) return std::nullopt;
    return v;
}
}  // namespace

std::optional<Size> customLayoutBox(std::string_view text) {
    if (text.empty()) return std::nullopt;  // most nodes carry none
    auto parts = splitCustomText(text);
    if (parts.size() != 2) return std::nullopt;
    auto w = plainNumber(parts[0]), h = plainNumber(parts[1]);
    if (!w || !h) return std::nullopt;
    return Size(*w, *h);
}

}  // namespace engine
