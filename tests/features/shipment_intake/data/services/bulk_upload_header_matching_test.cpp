/*
 * Checks how spreadsheet headers are matched to lists of aliases after case, spacing, punctuation
 * and Arabic letter variants are folded. One test covers the choice of a column, the other the
 * yes-or-no header tests.
 */
#include "features/shipment_intake/data/services/bulk_upload_header_matching.h"

#include <gtest/gtest.h>

using namespace tarvo;
using namespace tarvo::bulkupload;

TEST(BulkUploadHeaderMatching, ColumnsAreFoundExactlyFirstThenByContainment) {
    struct Case {
        const char* name;
        QStringList headers;
        QStringList aliases;
        QStringList excluded;
        // Index into the headers, or -1 when none fits.
        int column;
    };
    // In the first case "name" is contained in column 0, but "customer name" equals column 1, and
    // equality is tried over all columns before containment. In the price case column 0 is
    // excluded, and "cod" is not a whole word in "Product Code", which leaves column 2.
    const QList<Case> cases{
        {"exact beats an earlier containment",
         {u"Merchant Name"_s, u"Customer Name"_s},
         {u"name"_s, u"customer name"_s},
         {},
         1},
        {"containment when nothing is exact", {u"Merchant"_s, u"Full name of client"_s}, {u"name"_s}, {}, 1},
        {"column order, not alias order", {u"phone"_s, u"mobile"_s}, {u"mobile"_s, u"phone"_s}, {}, 0},
        {"brackets fold like blanks", {u"weight (kg)"_s}, {u"weight kg"_s}, {}, 0},
        {"underscores fold like blanks", {u"Weight_KG"_s}, {u"weight kg"_s}, {}, 0},
        {"hyphens fold like blanks", {u"Customer-Phone"_s}, {u"customer phone"_s}, {}, 0},
        {"Arabic letter variants", {u"المدينه"_s}, {u"المدينة"_s}, {}, 0},
        {"a Latin alias matches whole words only", {u"Telephone"_s, u"Tel."_s}, {u"tel"_s}, {}, 1},
        {"an Arabic alias matches inside a word", {u"رقم الموبايلات"_s}, {u"الموبايل"_s}, {}, 0},
        {"excluded words pass a header over",
         {u"Sender Phone"_s, u"Phone 2"_s},
         {u"phone"_s},
         {u"sender"_s, u"phone 2"_s},
         -1},
        {"price type is never the amount",
         {u"Price Type"_s, u"Product Code"_s, u"COD"_s},
         {u"price"_s, u"cod"_s},
         {u"code"_s, u"price type"_s},
         2},
        {"no header", {u""_s, u"  "_s}, {u"name"_s}, {}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(resolveColumn(c.headers, c.aliases, c.excluded), c.column) << c.name;
}

TEST(BulkUploadHeaderMatching, HeaderTestsNormaliseBothSides) {
    EXPECT_TRUE(hasHeader({u" اسم  المرسل إليه "_s}, u"اسم المرسل اليه"_s));
    // hasHeader wants the whole header to be equal, so one extra word fails; hasAnyHeader below
    // accepts an alias contained as a whole word.
    EXPECT_FALSE(hasHeader({u"اسم المرسل اليه كامل"_s}, u"اسم المرسل اليه"_s));
    EXPECT_TRUE(hasAnyHeader({u"Mobile Number (Customer)"_s}, {u"phone"_s, u"MOBILE"_s}));
    EXPECT_FALSE(hasAnyHeader({u"Automobile"_s}, {u"mobile"_s}));
    // An empty alias must match nothing, since every text contains the empty string.
    EXPECT_FALSE(headerContainsAlias(u"anything"_s, u""_s));
}
