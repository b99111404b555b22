/*
 * Table tests for three text clean-ups: localized digits to ASCII, removal of Arabic diacritics,
 * and phone numbers. The phone cases also rely on digit conversion, since a number typed in
 * Arabic-Indic digits must come out in ASCII.
 */
#include "core/utils/arabic_diacritics.h"
#include "core/utils/localized_digits.h"
#include "core/utils/phone_number.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

using namespace tarvo;

TEST(LocalizedText, DigitsOfBothArabicScriptsBecomeAsciiAndNothingElseChanges) {
    struct Case {
        const char* name;
        QString input;
        QString expected;
    };
    // Each digit is converted on its own, so one string may mix scripts: "1٢۳4" becomes "1234".
    const Case cases[] = {
        {"Arabic-Indic", u"٠١٢٣٤٥٦٧٨٩"_s, u"0123456789"_s},
        {"Persian", u"۰۱۲۳۴۵۶۷۸۹"_s, u"0123456789"_s},
        {"mixed with ASCII", u"1٢۳4"_s, u"1234"_s},
        {"letters, spaces and emoji kept", u"شحنة 😀 No. ۴۵"_s, u"شحنة 😀 No. 45"_s},
        // Neighbours of the digit ranges are no digits.
        {"Arabic separators and letters beside the ranges", u"٪٫٬ۺ"_s, u"٪٫٬ۺ"_s},
        {"empty", QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(normalizeLocalizedDigits(c.input), c.expected);
    }
}

TEST(LocalizedText, DiacriticsAreStrippedButLettersStay) {
    struct Case {
        const char* name;
        QString input;
        QString expected;
    };
    // The first input ends in a space followed by loose marks. The marks go but the space stays,
    // hence the trailing space in the expected text.
    const Case cases[] = {
        {"every short vowel, tanween, shadda and sukun", u"مُحَمَّدٌ ًٍَُِّْ"_s, u"محمد "_s},
        {"superscript alef", u"هٰذا"_s, u"هذا"_s},
        {"letters and maddah are no diacritics", u"آمنة ٓ"_s, u"آمنة ٓ"_s},
        {"latin text", u"Tarvo"_s, u"Tarvo"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stripArabicDiacritics(c.input), c.expected);
    }
}

TEST(LocalizedText, PhoneNumbersAreCleanedAndCheckedForInternationalLength) {
    struct Case {
        const char* input;
        const char* normalized;
        bool valid;
    };
    // Valid means 7 to 15 digits with at most one "+", in front and not counted. Normalizing drops
    // spaces, brackets, dashes and letters but keeps a misplaced or doubled "+", so "12+345678"
    // stays as typed and is then refused rather than quietly repaired into a valid number.
    const Case cases[] = {
        {"+20 (101) 234-5678", "+201012345678", true},
        {"٠١٠١٢٣٤٥٦٧٨", "01012345678", true},  // no "+" needed
        {"12+345678", "12+345678", false},      // "+" only in front
        {"++2012345678", "++2012345678", false},
        {"123456", "123456", false},  // 6 digits
        {"1234567", "1234567", true},
        {"+123456789012345", "+123456789012345", true},  // 15 digits
        {"1234567890123456", "1234567890123456", false},  // 16 digits
        {"call me", "", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        const QString input = QString::fromUtf8(c.input);
        SCOPED_TRACE(c.input);
        EXPECT_EQ(normalizePhoneNumber(input), QString::fromUtf8(c.normalized));
        // The check gets the raw input, not the normalized text, so it has to cope with
        // punctuation and Arabic digits itself.
        EXPECT_EQ(isValidInternationalPhone(input), c.valid);
    }
}
