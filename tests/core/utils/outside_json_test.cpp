/*
 * Checks that parseOutsideJson reads a document nested up to 256 levels unchanged and gives
 * nullopt for deeper nesting or malformed text. Two helpers build nested lists and objects of an
 * exact depth, so the cases can sit right at the limit and one past it.
 */
#include "core/utils/outside_json.h"

#include <gtest/gtest.h>

#include <string>

using namespace tarvo;

namespace {

// `depth` lists, one inside the other, around `inner`.
std::string lists(int depth, const std::string& inner = {}) {
    return std::string(size_t(depth), '[') + inner + std::string(size_t(depth), ']');
}

// `depth` objects, one inside the other under the key "k".
std::string objects(int depth) {
    // The innermost "{}" is itself one level, so the loop adds depth - 1 wrappers: objects(3) is
    // {"k":{"k":{}}}. depth must be at least 1, or the closing count wraps around to a huge size.
    std::string text;
    for (int i = 1; i < depth; ++i) text += R"({"k":)";
    text += "{}";
    return text + std::string(size_t(depth - 1), '}');
}

}  // namespace

TEST(OutsideJson, ReadsWhatNestsUpToTheLimitWholeAndRefusesAnythingDeeper) {
    // The depths below are written as plain numbers; a changed limit stops the build here until
    // they are adjusted.
    static_assert(outsideJsonDepthLimit == 256);
    struct Case {
        const char* name;
        std::string text;
        bool reads;
    };
    // Lists and objects count together: 128 + 128 is exactly 256. In the wide document the outer
    // object adds one level to 256 lists, making 257.
    const Case cases[] = {
        {"lists at the limit", lists(256), true},
        {"lists one past it", lists(257), false},
        {"objects at the limit", objects(256), true},
        {"objects one past it", objects(257), false},
        {"lists and objects together at the limit", lists(128, objects(128)), true},
        {"one past it deep inside a wide document", R"({"a":[1,2],"b":)" + lists(256) + R"(,"c":3})", false},
        {"one past it after values already read", R"([1,"x",)" + lists(256) + "]", false},
        {"far past it", lists(100'000), false},
        {"past it, then cut off", std::string(100'000, '['), false},
        {"a scalar", "42", true},
        {"not JSON", R"({"a":)", false},
        {"text after the value", "{} x", false},
        {"nothing", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Json> value = parseOutsideJson(c.text);
        ASSERT_EQ(value.has_value(), c.reads);
        if (value) {
            // dump() writes no whitespace by default, so texts that are to be read must be written
            // compactly to compare equal.
            EXPECT_EQ(value->dump(), c.text);  // nothing of it dropped on the way
        }
    }
}
