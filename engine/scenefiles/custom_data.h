// Reading the editor's per-node custom text ("ComExtensionData"): key*value pairs and the "w*h" box.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// The pieces between "*" separators, empty ones kept ("a**b" gives "a", "", "b").
std::vector<std::string_view> splitCustomText(std::string_view text);
// Pairs (key, value) from "key*value*key*value..."; a trailing key without a value is dropped.
std::vector<std::pair<std::string_view, std::string_view>> customPairs(std::string_view text);
// The value after the first key equal to key, or nothing.
std::optional<std::string_view> customValue(std::string_view text, std::string_view key);
// Decimal reading of a custom value: optional sign and leading digits, 0 without digits,
// clamped to the int range instead of overflowing.
int customNumber(std::string_view value);
// The layout box "w*h" (two decimal numbers), or nothing when the text is not of that form.
std::optional<Size> customLayoutBox(std::string_view text);

}  // namespace engine
