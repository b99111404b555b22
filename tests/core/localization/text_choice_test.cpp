#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/business_terms.h"
#include "core/utils/state_error.h"
#include "l10n/app_localizations.h"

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
        EXPECT_EQ(AppLocaleRegistry::tr("الشحنات", "Shipments"), english ? u"Shipments"_s : u"الشحنات"_s);
        EXPECT_EQ(trText("الشحنات", "Shipments"), AppLocaleRegistry::tr("الشحنات", "Shipments"));
        EXPECT_EQ(AppLocalizationContext().isEn(), english);
    }
}

TEST_F(TextChoiceTest, AViewsChoiceFollowsItsLocalizationsAndNoneMeansArabic) {
    EXPECT_FALSE(AppLocalizationContext(nullptr).isEn());
    EXPECT_EQ(AppLocalizationContext(nullptr).tr("المندوب", "Courier"), u"المندوب"_s);
    const AppLocalizationContext english(&lookupAppLocalizations(u"en"_s));
    const AppLocalizationContext arabic(&lookupAppLocalizations(u"ar"_s));
    EXPECT_TRUE(english.isEn());
    EXPECT_FALSE(arabic.isEn());
    EXPECT_EQ(english.tr("المندوب", "Courier"), u"Courier"_s);

    BusinessTerms::setSeller(true);  // both choices pass through the business wording
    EXPECT_EQ(english.tr("المندوب", "Courier"), u"Carrier"_s);
    EXPECT_EQ(arabic.tr("المندوب", "Courier"), u"شركة الشحن"_s);
    AppLocaleRegistry::update(u"en"_s);
    EXPECT_EQ(AppLocaleRegistry::tr("المندوب", "Courier"), u"Carrier"_s);
    EXPECT_EQ(trText("المندوب", "Courier"), u"Carrier"_s);
}

TEST_F(TextChoiceTest, LocalizationsExistOnlyForArabicAndEnglish) {
    for (const char* code : {"ar", "en"}) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(isSupportedLanguage(code));
        EXPECT_EQ(lookupAppLocalizations(code).localeName(), QString(code));
    }
    for (const char* code : {"fr", "EN", "en_US", ""}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(isSupportedLanguage(code));
        try {
            lookupAppLocalizations(code);
            ADD_FAILURE() << "no error";
        } catch (const StateError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(u"\"%1\""_s.arg(code))) << error.what();
        }
    }
}
