/*
 * Pins which texts AppReleaseVersion parses, how two versions are ordered and which spellings
 * count as canonical. Parsing is the lenient side: it takes a leading v, a tag and a build number,
 * and its result is checked through toString. The ordering test builds on tryParse for both of its
 * sides. isCanonical is the strict side, which refuses the prefix, tag and build that parsing
 * accepts.
 */
#include "core/models/app_release_version.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(AppReleaseVersion, ParsesTheAcceptedShapesAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<QString> build;
        std::optional<QString> expected;  // text form, nothing when refused
    };
    // The text form always carries a build, 0 if none was found, and drops the tag: "1.2.3-beta+7"
    // comes out as "1.2.3+7".
    const Case cases[] = {
        {"1.2.3", {}, u"1.2.3+0"_s},
        {"  v1.2.3 ", {}, u"1.2.3+0"_s},
        {"1.2.3-beta+7", {}, u"1.2.3+7"_s},
        {"1.2.3+7-rc", {}, u"1.2.3+7"_s},
        {"1.2.50+96", {}, u"1.2.50+96"_s},
        {"1.2.3+7", u"95"_s, u"1.2.3+95"_s},          // a readable build value wins over the text
        {"1.2.3+7", u" 95 "_s, u"1.2.3+95"_s},
        {"1.2.3+7", u""_s, u"1.2.3+7"_s},             // an unreadable one leaves the text's build
        {"1.2.3+7", u"abc"_s, u"1.2.3+7"_s},
        {"1.2.3+7", u"-3"_s, u"1.2.3+7"_s},
        {"1.2.3+7", u"9.5"_s, u"1.2.3+7"_s},
        {"1.2.3+x", {}, u"1.2.3+0"_s},
        {"1.2.3-beta", u"4"_s, u"1.2.3+4"_s},
        {"1.2", {}, std::nullopt},
        {"1.2.3.4", {}, std::nullopt},
        {"V1.2.3", {}, std::nullopt},
        {"vv1.2.3", {}, std::nullopt},
        {"1.2.x", {}, std::nullopt},
        {"1..3", {}, std::nullopt},
        {"", u"5"_s, std::nullopt},
        {"   ", {}, std::nullopt},
        {"99999999999.0.0", {}, std::nullopt},
        {"\xd9\xa1.2.3", {}, std::nullopt},  // an Arabic-Indic digit is not a release number
    };
    for (const Case& c : cases) {
        const auto parsed = AppReleaseVersion::tryParse(QString::fromUtf8(c.text), c.build);
        const std::optional<QString> shown = parsed ? std::optional(parsed->toString()) : std::nullopt;
        EXPECT_EQ(shown, c.expected) << c.text << " build " << c.build.value_or(u"<none>"_s).toStdString();
    }
}

TEST(AppReleaseVersion, ComparesMajorMinorPatchThenBuildAsNumbers) {
    struct Case {
        const char* left;
        const char* right;
        int expectedSign;
    };
    // "1.10.0" is above "1.9.9+999" because 10 is compared with 9 as a number, and the build no
    // longer counts once the minor numbers differ.
    const Case cases[] = {
        {"1.2.50+96", "1.2.50+95", 1},  {"1.2.50+95", "1.2.50+95", 0},   {"1.2.49+200", "1.2.50+95", -1},
        {"1.10.0", "1.9.9+999", 1},     {"2.0.0", "1.99.99+99", 1},      {"1.2.10", "1.2.9", 1},
        {"v1.2.3", "1.2.3+0", 0},       {"1.2.3-beta", "1.2.3", 0},      {"0.0.0+1", "0.0.0", 1},
    };
    for (const Case& c : cases) {
        const auto left = AppReleaseVersion::tryParse(QString::fromUtf8(c.left));
        const auto right = AppReleaseVersion::tryParse(QString::fromUtf8(c.right));
        ASSERT_TRUE(left && right) << c.left << " vs " << c.right;
        const int order = left->compareTo(*right);
        // Only the sign of compareTo is relied on; the expression reduces any positive result to 1
        // and any negative one to -1.
        EXPECT_EQ((order > 0) - (order < 0), c.expectedSign) << c.left << " vs " << c.right;
        EXPECT_EQ(left->isNewerThan(*right), c.expectedSign > 0) << c.left << " vs " << c.right;
        // Swapping the sides must flip the sign, which catches an order that is right in one
        // direction only.
        const int reverse = right->compareTo(*left);
        EXPECT_EQ((reverse > 0) - (reverse < 0), -c.expectedSign) << c.right << " vs " << c.left;
    }
}

TEST(AppReleaseVersion, CanonicalMeansThreeRunsOfDigitsOnly) {
    struct Case {
        const char* text;
        bool canonical;
    };
    const Case cases[] = {
        {"1.2.50", true}, {" 1.2.50 ", true}, {"10.0.0", true},  {"v1.2.50", false}, {"1.2.50+95", false},
        {"1.2.50-rc", false}, {"1.2", false}, {"1.2.3.4", false}, {"", false},       {"1.2.a", false},
    };
    for (const Case& c : cases) EXPECT_EQ(AppReleaseVersion::isCanonical(QString::fromUtf8(c.text)), c.canonical) << c.text;
}

}  // namespace
}  // namespace tarvo
