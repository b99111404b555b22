/*
 * Pins the mapping between app variants and their names in both directions with one table, then
 * checks the values that the current build reports about itself.
 */
#include "core/config/app_environment.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(AppEnvironment, EachVariantHasItsTextFormAndLowerCaseReleaseName) {
    struct Case {
        AppVariant variant;
        const char* releaseName;
        const char* text;
    };
    const Case cases[] = {
        {AppVariant::full, "full", "AppVariant.full"},
        {AppVariant::admin, "admin", "AppVariant.admin"},
        {AppVariant::merchant, "merchant", "AppVariant.merchant"},
        {AppVariant::customer, "customer", "AppVariant.customer"},
        {AppVariant::courier, "courier", "AppVariant.courier"},
        {AppVariant::employee, "employee", "AppVariant.employee"},
    };
    // Fatal on purpose: the loop indexes allAppVariants by table position, so a shorter list must
    // end the test before an out-of-range read.
    ASSERT_EQ(std::size(cases), allAppVariants.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.text);
        EXPECT_EQ(allAppVariants[i], c.variant) << "variants keep their order";
        EXPECT_EQ(releaseName(c.variant), QString::fromLatin1(c.releaseName));
        EXPECT_EQ(toString(c.variant), QString::fromLatin1(c.text));
        // An empty result compares unequal to a variant, so a failed lookup is reported without
        // being dereferenced.
        EXPECT_EQ(appVariantFromName(c.releaseName), c.variant);
    }
    // Lookup is case-sensitive: "full" matches, "Full" does not.
    EXPECT_FALSE(appVariantFromName("Full").has_value());
    EXPECT_FALSE(appVariantFromName("").has_value());
}

// These expectations hold only when the build's variant is full.
TEST(AppEnvironment, ThisBuildIsTheFullEdition) {
    EXPECT_EQ(AppEnvironment::variant(), AppVariant::full);
    EXPECT_EQ(AppEnvironment::releaseVariant(), u"full"_s);
    EXPECT_EQ(AppEnvironment::appName(), u"ترفو"_s);
}
