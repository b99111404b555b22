/*
 * Checks that the message for an unreadable number repeats the text unchanged, here 1e+20, behind
 * the wording of the language in force, in English and in Arabic.
 */
#include "features/shipment_intake/data/services/bulk_upload_issue_texts.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(BulkUploadIssueTexts, AnUnreadableNumberIsNamedAsWritten) {
    const struct {
        const char* language;
        QString message;
    } cases[] = {{"en", u"Unreadable number: 1e+20"_s}, {"ar", u"الرقم ده مش مفهوم: 1e+20"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ScopedLanguage language(QString::fromLatin1(c.language));
        EXPECT_EQ(bulkupload::unreadableNumberMessage(u"1e+20"_s), c.message);
    }
}
