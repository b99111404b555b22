/*
 * Checks that trText picks its Arabic or English text by the language held in AppLocaleRegistry,
 * and that the result follows the seller wording of BusinessTerms.
 */
#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/business_terms.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

using namespace tarvo;

namespace {

// The language and the seller wording are process-wide: each test leaves Arabic and plain wording.
class TextChoiceTest : public ::testing::Test {
protected:
    void TearDown() override {
        AppLocaleRegistry::update(u"ar"_s);
        BusinessTerms::setSeller(false);
    }
};

}  // namespace

TEST_F(TextChoiceTest, TheRegistryKnowsOnlyArabicAndEnglishAndChoosesByIt) {
    struct Case {
        const char* requested;
        const char* code;
    };
    // The rows fit a match on a leading "en" that ignores case: "EN", "en_GB" and "English" all
    // give "en". The rest ends up as "ar", including " en", because the leading space is not
    // trimmed.
    const Case cases[] = {
        {"en", "en"}, {"EN", "en"}, {"en_GB", "en"}, {"English", "en"}, {"ar", "ar"},
        {"ar_EG", "ar"}, {"fr", "ar"}, {"", "ar"}, {" en", "ar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested);
        AppLocaleRegistry::update(c.requested);
        EXPECT_EQ(AppLocaleRegistry::code(), QString(c.code));
        const bool english = QString(c.code) == u"en";
        EXPECT_EQ(AppLocaleRegistry::isEn(), english);
        EXPECT_EQ(trText("الشحنات", "Shipments"), english ? u"Shipments"_s : u"الشحنات"_s);
    }
}

TEST_F(TextChoiceTest, BothLanguagesPassThroughTheBusinessWording) {
    BusinessTerms::setSeller(true);
    // No language is set before this line; it relies on Arabic being the registry's starting value
    // or left by an earlier TearDown.
    EXPECT_EQ(trText("المندوب", "Courier"), u"شركة الشحن"_s);
    AppLocaleRegistry::update(u"en"_s);
    EXPECT_EQ(trText("المندوب", "Courier"), u"Carrier"_s);
    BusinessTerms::setSeller(false);
    EXPECT_EQ(trText("المندوب", "Courier"), u"Courier"_s);
}
