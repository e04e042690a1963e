// JSON parsing into one block of values: a few allocations per document, none per value.
#include "engine/base/json.h"

#include <cjson/cJSON.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine::json {

// Parses JSON into a vector of Value nodes linked by child and next, and looks up members and
// elements by walking those links. Document::parse copies the text, counts an upper bound of
// values, reserves once and runs Reader, a recursive descent parser that moves a single cursor
// through the copy. Strings are unescaped inside that copy and handed out as views, so views and
// Value pointers last until the next parse or the end of the Document. zeroOddNumbers applies the
// tiny-number rule to a cJSON tree instead.
const Value* Value::get(std::string_view name) const {
    if (type != Type::Object) return nullptr;
    // Scans in text order and stops at the first match: in {"a":1,"a":2} the 1 is found, and the 2
    // stays reachable through next or at(1).
    for (const Value* m = child; m; m = m->next)
        if (m->key == name) return m;
    return nullptr;
}

// Walks i links from the first child, so to visit every element follow child and next rather than
// calling this in a loop. An index at or past the size runs off the list and gives null.
const Value* Value::at(int i) const {
    if ((type != Type::Array && type != Type::Object) || i < 0) return nullptr;
    const Value* v = child;
    while (v && i-- > 0) v = v->next;
    return v;
}

namespace {

// Each parsing method starts on the first character of its construct and on success leaves p_ just
// past the last. On failure the cursor and the value stay half done, and Document::parse throws
// the whole tree away.
class Reader {
public:
    Reader(char* begin, char* end, std::vector<Value>& values) : p_(begin), end_(end), values_(values) {}
    int oddNumbers() const { return odd_; }

    bool value(Value& v, int depth) {
        skip();
        // Reached for empty or blank text, and for a text that breaks off after a comma or colon.
        if (p_ == end_) return false;
        switch (*p_) {
            case '{': return object(v, depth);
            case '[': return array(v, depth);
            case '"': v.type = Type::String; return string(v.text);
            case 't': v.type = Type::True; return literal("true");
            case 'f': v.type = Type::False; return literal("false");
            case 'n': v.type = Type::Null; return literal("null");
            default:
                if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) return number(v);
                return false;
        }
    }

private:
    void skip() {
        while (p_ < end_ && static_cast<unsigned char>(*p_) <= 32) ++p_;
    }

    // Values must not move: child and next, and the references held by callers further up the
    // recursion, point into the vector. Growing it would leave them dangling, hence null at full
    // capacity.
    Value* make() {
        if (values_.size() == values_.capacity()) return nullptr;  // cannot happen: counted before
        return &values_.emplace_back();
    }

    // Does not look at what follows the word. In [truex] the literal succeeds and the array then
    // fails on the x, where it wants a comma or bracket.
    bool literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0)
            return false;
        p_ += word.size();
        return true;
    }

    bool number(Value& v) {
        char* q = p_;
        // Limits what from_chars gets to see. It would accept -inf by itself, but the span stops
        // before the i, leaving a lone minus that fails.
        while (q < end_ && ((*q >= '0' && *q <= '9') || *q == '-' || *q == '+' || *q == '.' || *q == 'e' || *q == 'E'))
            ++q;
        v.type = Type::Number;
        const auto [stop, ec] = std::from_chars(p_, q, v.number);
        if (ec == std::errc::result_out_of_range) {
            // Beyond a double: the C library gives the infinity or zero it rounds to.
            const std::string digits(static_cast<const char*>(p_), stop);
            v.number = std::strtod(digits.c_str(), nullptr);
        } else if (ec != std::errc()) {
            return false;
        }
        // Moves to stop and not to q: for 1-2 the span has three characters but only the 1 is a
        // number, and the container then fails on the minus.
        p_ = const_cast<char*>(stop);
        if (v.number != 0 && std::fabs(v.number) < kTinyNumber) {
            v.number = 0;
            ++odd_;
        }
        return true;
    }

    static int hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Reads four hex digits without moving the cursor, so the caller has to step over them. For
    // 00E9 out goes 0, 0, 14, 233.
    bool unit(const char* at, unsigned& out) const {
        if (end_ - at < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = hex(at[i]);
            if (h < 0) return false;
            out = out << 4 | static_cast<unsigned>(h);
        }
        return true;
    }

    // p_ on the opening quote; escapes are resolved in place (the text never grows).
    bool string(std::string_view& out) {
        char* start = ++p_;
        char* q = p_;
        while (q < end_ && *q != '"' && *q != '\\') ++q;
        char* w = q;
        while (q < end_) {
            const char c = *q;
            if (c == '"') {
                out = std::string_view(start, static_cast<std::size_t>(w - start));
                p_ = q + 1;
                return true;
            }
            if (c != '\\') {
                *w++ = *q++;
                continue;
            }
            // A backslash as the last character has nothing after it to read.
            if (end_ - q < 2) return false;
            const char e = q[1];
            q += 2;
            switch (e) {
                case '"': *w++ = '"'; break;
                case '\\': *w++ = '\\'; break;
                case '/': *w++ = '/'; break;
                case 'b': *w++ = '\b'; break;
                case 'f': *w++ = '\f'; break;
                case 'n': *w++ = '\n'; break;
                case 'r': *w++ = '\r'; break;
                case 't': *w++ = '\t'; break;
                case 'u': {
                    unsigned code = 0;
                    if (!unit(q, code)) return false;
                    q += 4;
                    // A low surrogate is valid only as the second half of a pair, which the next
                    // branch consumes.
                    if (code >= 0xDC00 && code <= 0xDFFF) return false;
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        unsigned low = 0;
                        if (end_ - q < 6 || q[0] != '\\' || q[1] != 'u' || !unit(q + 2, low) || low < 0xDC00 || low > 0xDFFF)
                            return false;
                        q += 6;
                        // Each half carries 10 bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                        // 0x1F600.
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    }
                    if (code < 0x80) {
                        *w++ = static_cast<char>(code);
                    } else if (code < 0x800) {
                        *w++ = static_cast<char>(0xC0 | (code >> 6));
                        *w++ = static_cast<char>(0x80 | (code & 0x3F));
                    } else if (code < 0x10000) {
                        *w++ = static_cast<char>(0xE0 | (code >> 12));
                        *w++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                        *w++ = static_cast<char>(0x80 | (code & 0x3F));
                    } else {
                        *w++ = static_cast<char>(0xF0 | (code >> 18));
                        *w++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
                        *w++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                        *w++ = static_cast<char>(0x80 | (code & 0x3F));
                    }
                    break;
                }
                default: return false;
            }
        }
        return false;
    }

    bool array(Value& v, int depth) {
        // Bounds the recursion. The outermost container has depth 0, so 1000 nested ones pass and
        // the next is refused.
        if (depth >= Document::kMaxDepth) return false;
        v.type = Type::Array;
        ++p_;
        skip();
        if (p_ < end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        Value* last = nullptr;
        for (;;) {
            Value* e = make();
            // The child is linked only once it is complete. Its own descendants are stored right
            // behind it, so siblings are not neighbours in the vector: [[1],2] is stored as outer,
            // inner, 1, 2.
            if (!e || !value(*e, depth + 1)) return false;
            (last ? last->next : v.child) = e;
            last = e;
            ++v.size;
            skip();
            if (p_ == end_) return false;
            if (*p_ == ']') {
                ++p_;
                return true;
            }
            // After the comma a value is required, so [1,] fails when value meets the bracket.
            if (*p_++ != ',') return false;
        }
    }

    bool object(Value& v, int depth) {
        if (depth >= Document::kMaxDepth) return false;
        v.type = Type::Object;
        ++p_;
        skip();
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        Value* last = nullptr;
        for (;;) {
            skip();
            std::string_view name;
            if (p_ == end_ || *p_ != '"' || !string(name)) return false;
            skip();
            if (p_ == end_ || *p_++ != ':') return false;
            Value* m = make();
            if (!m) return false;
            // The key can be set first because value fills in the other fields and leaves key
            // alone.
            m->key = name;
            if (!value(*m, depth + 1)) return false;
            (last ? last->next : v.child) = m;
            last = m;
            ++v.size;
            skip();
            if (p_ == end_) return false;
            if (*p_ == '}') {
                ++p_;
                return true;
            }
            if (*p_++ != ',') return false;
        }
    }

    char* p_;
    char* end_;
    std::vector<Value>& values_;
    int odd_ = 0;
};

}  // namespace

bool Document::parse(std::string_view text) {
    ok_ = false;
    values_.clear();
    // Frees the previous text before the copy, so the argument must not be a view into this
    // Document.
    text_ = std::make_unique_for_overwrite<char[]>(text.size() + 1);
    // An empty view may hold a null pointer, which memcpy does not allow even for 0 bytes.
    if (!text.empty()) std::memcpy(text_.get(), text.data(), text.size());
    text_[text.size()] = '\0';
    char* begin = text_.get();
    char* end = begin + text.size();
    if (end - begin >= 3 && std::memcmp(begin, "\xEF\xBB\xBF", 3) == 0) begin += 3;
    // Every value but the first follows a '[', '{' or ',': their count bounds the values.
    std::size_t bound = 1;
    // For {"a":[1,2]} this gives 1 + 3 = 4: the object, the array and two numbers. Commas and
    // brackets inside strings only raise the bound.
    for (const char* c = begin; c < end; ++c) bound += (*c == ',') | (*c == '[') | (*c == '{');
    values_.reserve(bound);
    Reader reader(begin, end, values_);
    // The root goes in first, which is why root() can return element 0.
    ok_ = reader.value(values_.emplace_back(), 0);
    oddNumbers_ = reader.oddNumbers();
    if (!ok_) values_.clear();
    return ok_;
}

int zeroOddNumbers(::cJSON* root) {
    int odd = 0;
    // Iterative: a deep tree costs no stack.
    std::vector<::cJSON*> stack;
    if (root) stack.push_back(root);
    while (!stack.empty()) {
        ::cJSON* node = stack.back();
        stack.pop_back();
        if (cJSON_IsNumber(node)) {
            const double v = node->valuedouble;
            if (v != 0 && std::fabs(v) < kTinyNumber) {
                // The cJSON setter updates the node's integer and double fields together.
                cJSON_SetNumberValue(node, 0);
                ++odd;
            }
        }
        // Pushes the children of each node taken off. The root's own siblings are not visited, and
        // the order does not affect the count.
        for (::cJSON* c = node->child; c; c = c->next) stack.push_back(c);
    }
    return odd;
}

}  // namespace engine::json
