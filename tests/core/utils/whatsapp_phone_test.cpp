/*
 * Checks how formatWhatsAppPhone turns typed numbers into bare international digits, without "+"
 * or "00". The dialling code comes from the country passed in or, when none is passed, from the
 * one held by AppCurrencyRegistry. Each case therefore sets the registry before formatting, and
 * the fixture resets it after each test.
 */
#include "core/localization/app_currency_registry.h"
#include "core/utils/whatsapp_phone.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tarvo;

namespace {

// The country in force is process-wide: each test leaves Egypt.
class WhatsAppPhoneTest : public ::testing::Test {
protected:
    // GoogleTest runs this even after a failed assertion, so a failing case cannot leave its
    // country behind for later tests.
    void TearDown() override { AppCurrencyRegistry::update({u"EG"_s, std::nullopt}); }
};

}  // namespace

TEST_F(WhatsAppPhoneTest, LocalNumbersGetTheirCountrysDiallingCode) {
    struct Case {
        const char* name;
        const char* text;
        std::optional<QString> country;
        const char* registryCountry;
        const char* expected;
    };
    // Where both countries are given they mostly differ, which shows the passed one wins:
    // "0501234567" for SA under EG loses its zero and gets 966. Eight digits gain a code for KW
    // and OM but stay as typed for SA. The same "01012345678" gives 20 for the unknown XX but 44
    // for GB, so a known country overrides the Egyptian reading.
    const Case cases[] = {
        {"Egyptian mobile for Egypt", "01012345678", u"EG"_s, "SA", "201012345678"},
        {"Egyptian mobile with the country in force", "01012345678", std::nullopt, "EG", "201012345678"},
        {"Egyptian mobile with an empty country", "01012345678", u""_s, "SA", "201012345678"},
        {"Arabic-Indic digits", "٠١٠١٢٣٤٥٦٧٨", u"eg "_s, "EG", "201012345678"},
        {"leading zero in Saudi Arabia", "0501234567", u"SA"_s, "EG", "966501234567"},
        {"Saudi mobile without zero", "501234567", u"SA"_s, "EG", "966501234567"},
        {"Saudi mobile with the country in force", "501234567", std::nullopt, "SA", "966501234567"},
        {"UAE mobile without zero", "501234567", u"AE"_s, "EG", "971501234567"},
        {"eight digits in Kuwait", "51234567", u"KW"_s, "EG", "96551234567"},
        {"eight digits in Oman", "91234567", u"OM"_s, "EG", "96891234567"},
        {"eight digits elsewhere stay", "51234567", u"SA"_s, "EG", "51234567"},
        {"already international for the country", "966501234567", u"SA"_s, "EG", "966501234567"},
        {"international by 00", "00971501234567", std::nullopt, "EG", "971501234567"},
        {"international by +", "+44 7911 123456", u"EG"_s, "EG", "447911123456"},
        {"Egyptian mobile for an unknown country", "01012345678", u"XX"_s, "EG", "201012345678"},
        {"Egyptian mobile read as a UK local number", "01012345678", u"GB"_s, "EG", "441012345678"},
        {"unknown country keeps the digits", "12345", u"XX"_s, "EG", "12345"},
        {"punctuation dropped", "(050) 123-4567", u"SA"_s, "EG", "966501234567"},
        {"no digits", "call me", u"EG"_s, "EG", ""},
        {"empty", "", std::nullopt, "EG", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each row, so no row depends on the country left by the one before.
        AppCurrencyRegistry::update({QString(c.registryCountry), std::nullopt});
        EXPECT_EQ(formatWhatsAppPhone(QString::fromUtf8(c.text), c.country), QString(c.expected));
    }
}
