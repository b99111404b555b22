/*
 * Checks the texts shown for one print log row: type, number, date and copies, each read from raw
 * JSON of any shape. The table expects Arabic; the last two checks switch to English.
 */
#include "features/awb_settings/presentation/widgets/awb_print_log_texts.h"

#include "support/scoped_language.h"

#include <QtCore/QDateTime>
#include <gtest/gtest.h>

using namespace tarvo;

TEST(AwbPrintLogTexts, RowsOfAnyShapeReadWithTheirFallbacks) {
    struct Case {
        const char* row;
        const char* arabicType;
        const char* number;
        const char* date;
        const char* copies;
    };
    // Local noon is written to the row as UTC, so the text has to be turned back to local time to
    // give 2025/03/07 in whatever zone the test runs.
    const QString localNoon = QDateTime(QDate(2025, 3, 7), QTime(12, 0)).toUTC().toString(Qt::ISODate);
    // Kept in a named string because the table below holds only a pointer into it.
    const std::string dated =
        R"({"awb_number":"TRV1","print_type":"bulk","copy_count":2,"printed_at":")" + localNoon.toStdString() + R"("})";
    // A type that is no text, or a row that is no object, reads as a single print; a missing
    // copy_count reads as 1.
    const Case cases[] = {
        {dated.c_str(), "طباعة جماعية", "TRV1", "2025/03/07", "2 نسخة"},
        {R"({"print_type":"return","printed_at":"not a date"})", "Return AWB", "-", "-", "1 نسخة"},
        {R"({"print_type":"reprint","awb_number":12})", "إعادة طباعة", "12", "-", "1 نسخة"},
        {R"({"print_type":"single","awb_number":null})", "طباعة مفردة", "-", "-", "1 نسخة"},
        {R"({"print_type":7})", "طباعة مفردة", "-", "-", "1 نسخة"},
        {R"([1,2])", "طباعة مفردة", "-", "-", "1 نسخة"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const Json row = Json::parse(c.row);
        EXPECT_EQ(awbPrintTypeLabel(row), QString::fromUtf8(c.arabicType));
        EXPECT_EQ(awbPrintNumberText(row), QString::fromUtf8(c.number));
        EXPECT_EQ(awbPrintDateText(row), QString::fromUtf8(c.date));
        EXPECT_EQ(awbPrintCopiesText(row), QString::fromUtf8(c.copies));
    }
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(awbPrintTypeLabel(Json::parse(R"({"print_type":"return"})")), u"Return AWB"_s);
    EXPECT_EQ(awbPrintCopiesText(Json::parse(R"({"copy_count":3})")), u"3 copies"_s);
}
