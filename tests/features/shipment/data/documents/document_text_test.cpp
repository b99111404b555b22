/*
 * Checks that a document's text follows both the current language and the courier or seller
 * wording. Each case sets the two, then asks for one text whose wording depends on the seller
 * setting and one that depends on the language alone.
 */
#include "core/printing/documents/document_text.h"

#include "core/localization/business_terms.h"
#include "support/qt_printers.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(DocumentText, ADocumentPicksItsTextsAsAViewDoesInEitherLanguageAndWording) {
    struct Case {
        const char* language;
        bool seller;
        const char* signature;
        const char* pieces;
    };
    const Case cases[] = {
        {"ar", false, "توقيع المندوب", "3 قطع"},
        {"en", false, "Courier Signature", "3 pieces"},
        {"ar", true, "توقيع شركة الشحن", "3 قطع"},
        {"en", true, "Carrier Signature", "3 pieces"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.seller ? " seller" : ""));
        const ScopedLanguage language(QString::fromLatin1(c.language));
        BusinessTerms::setSeller(c.seller);
        // From the literals of a document's tables, and from texts it builds.
        EXPECT_EQ(documentText(u"توقيع المندوب", u"Courier Signature"), QString::fromUtf8(c.signature));
        const QString three = QString::number(3);
        EXPECT_EQ(documentText(three + u" قطع"_s, three + u" pieces"_s), QString::fromUtf8(c.pieces));
    }
    // The wording is set statically and outlives the test, unlike the scoped language, so it is
    // put back for the tests that follow.
    BusinessTerms::setSeller(false);
}

}  // namespace
}  // namespace tarvo
