// The JSON reader: what it takes, what it refuses, and strings and numbers as read.
#include "engine/base/json.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::json {
namespace {

// A repeated key is kept, not merged: the root counts three members, get finds the first "a", and
// the second can be reached only by index.
TEST(Json, ReadsATreeInOrderWithItsSizesAndKeys) {
    Document doc;
    ASSERT_TRUE(doc.parse(R"( {"a": [1, -2.5e2, true, false, null], "b": {"c": "x"}, "a": 7} )"));
    const Value* root = doc.root();
    ASSERT_TRUE(root && root->isObject());
    EXPECT_EQ(root->size, 3);
    const Value* a = root->get("a");  // the first of two members named "a"
    ASSERT_TRUE(a && a->isArray());
    ASSERT_EQ(a->size, 5);
    EXPECT_EQ(a->at(0)->number, 1);
    EXPECT_EQ(a->at(1)->number, -250);
    EXPECT_TRUE(a->at(2)->isTrue());
    EXPECT_TRUE(a->at(3)->isBool() && !a->at(3)->isTrue());
    EXPECT_TRUE(a->at(4)->isNull());
    // An index past the end gives null, as do an unknown key and a key asked of an array, so
    // callers must check before they read on.
    EXPECT_EQ(a->at(5), nullptr);
    EXPECT_EQ(root->get("b")->get("c")->text, "x");
    EXPECT_EQ(root->at(2)->key, "a");
    EXPECT_EQ(root->at(2)->number, 7);
    EXPECT_EQ(root->get("missing"), nullptr);
    EXPECT_EQ(a->get("a"), nullptr);  // not an object
}

TEST(Json, ResolvesEscapesAndSurrogatePairs) {
    Document doc;
    ASSERT_TRUE(doc.parse(R"(["a\"b\\c\/d\n\t\r\b\f", "\u00e9\u4e2d", "\ud83d\ude00", "\u0041x"])"));
    const Value* r = doc.root();
    EXPECT_EQ(r->at(0)->text, "a\"b\\c/d\n\t\r\b\f");
    EXPECT_EQ(r->at(1)->text, "\xC3\xA9\xE4\xB8\xAD");
    EXPECT_EQ(r->at(2)->text, "\xF0\x9F\x98\x80");
    EXPECT_EQ(r->at(3)->text, "Ax");
}

TEST(Json, RefusesMalformedText) {
    for (const char* bad : {"", "   ", "{", "[1,", "[1 2]", "{\"a\" 1}", "{\"a\":}", "{a:1}", "[1,]", "\"open",
                            "\"\\x\"", "\"\\u12\"", "\"\\ud83d\"", "\"\\ude00\"", "\"\\ud83d\\u0041\"", "tru", "nul",
                            "-", "+1", ".5", "[--1]", "{\"a\":1,}"}) {
        Document doc;
        EXPECT_FALSE(doc.parse(bad)) << bad;
        // A failed parse leaves no partial tree behind.
        EXPECT_EQ(doc.root(), nullptr) << bad;
    }
}

TEST(Json, TakesAByteOrderMarkAndIgnoresWhatFollowsTheValue) {
    Document doc;
    ASSERT_TRUE(doc.parse("\xEF\xBB\xBF{\"k\": 1} trailing"));
    EXPECT_EQ(doc.root()->get("k")->number, 1);
}

TEST(Json, NumbersBeyondADoubleReadAsInfinityAndNestingIsBounded) {
    Document doc;
    ASSERT_TRUE(doc.parse("[1e999, -1e999, 1e-999]"));
    EXPECT_TRUE(doc.root()->at(0)->number > 1e308);
    EXPECT_TRUE(doc.root()->at(1)->number < -1e308);
    EXPECT_EQ(doc.root()->at(2)->number, 0);

    // Exactly kMaxDepth open arrays are accepted and one more is not. The brackets balance in both
    // texts, so depth alone decides.
    const std::string deep(Document::kMaxDepth, '[');
    EXPECT_TRUE(doc.parse(deep + std::string(Document::kMaxDepth, ']')));
    EXPECT_FALSE(doc.parse("[" + deep + std::string(Document::kMaxDepth + 1, ']')));
}

// A size or scale of 1e-320 is damage: read as 0 and counted for the file's reader to report.
TEST(Json, TinyNumbersReadAsZeroAndAreCounted) {
    Document doc;
    // Only 1e-320 and -2.5e-31 count as odd. A written 0 does not, and 1e-29 is kept as it is.
    ASSERT_TRUE(doc.parse("[1e-320, 0, -2.5e-31, 1e-29, 3]"));
    EXPECT_EQ(doc.oddNumbers(), 2);
    EXPECT_EQ(doc.root()->at(0)->number, 0);
    EXPECT_EQ(doc.root()->at(2)->number, 0);
    EXPECT_EQ(doc.root()->at(3)->number, 1e-29);
    // The count belongs to the latest parse and starts again from zero.
    ASSERT_TRUE(doc.parse("[1, 2]"));
    EXPECT_EQ(doc.oddNumbers(), 0);
}

TEST(Json, TheTreeOutlivesTheTextItWasReadFrom) {
    Document doc;
    {
        std::string text = R"({"name": "kept"})";
        ASSERT_TRUE(doc.parse(text));
        // Overwrites the characters before the string is freed, so a value still pointing into it
        // would show x's.
        text.assign(text.size(), 'x');
    }
    EXPECT_EQ(doc.root()->get("name")->text, "kept");
}

}  // namespace
}  // namespace engine::json
