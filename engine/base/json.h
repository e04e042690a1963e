// A read-only JSON tree over one owned copy of the text: values in one block, strings as views.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct cJSON;

namespace engine::json {

// Below this a number in a content file is damage, not a value (no size, scale or time is that small).
constexpr double kTinyNumber = 1e-30;

enum class Type : std::uint8_t { Null, False, True, Number, String, Array, Object };

struct Value {
    Type type = Type::Null;
    int size = 0;                  // elements of an array, members of an object
    double number = 0;             // a Number
    std::string_view text;         // a String, escapes resolved
    std::string_view key;          // the member's name, inside an object
    const Value* child = nullptr;  // first element or member
    const Value* next = nullptr;   // next sibling

    bool isNull() const { return type == Type::Null; }
    bool isBool() const { return type == Type::True || type == Type::False; }
    bool isTrue() const { return type == Type::True; }
    bool isNumber() const { return type == Type::Number; }
    bool isString() const { return type == Type::String; }
    bool isArray() const { return type == Type::Array; }
    bool isObject() const { return type == Type::Object; }
    // The first member named key, or null (also when this is not an object).
    const Value* get(std::string_view key) const;
    // Element i of an array (or member i of an object), or null.
    const Value* at(int i) const;
};

// Parses the first JSON value of a text (what follows it is not read). Fails on malformed JSON or
// on nesting deeper than kMaxDepth.
class Document {
public:
    static constexpr int kMaxDepth = 1000;

    bool parse(std::string_view text);
    // The parsed value, or null before a successful parse.
    const Value* root() const { return ok_ ? &values_[0] : nullptr; }
    // Numbers too small to mean anything (below kTinyNumber): read as 0, for the caller to report.
    // (A number beyond a double stays infinite: the readers refuse it themselves.)
    int oddNumbers() const { return oddNumbers_; }

private:
    std::unique_ptr<char[]> text_;  // strings point into it
    std::vector<Value> values_;     // reserved once: the links between values stay valid
    bool ok_ = false;
    int oddNumbers_ = 0;
};

// The same rule over a tree of the other JSON reader: each tiny number set to 0; the count.
int zeroOddNumbers(::cJSON* root);

}  // namespace engine::json
