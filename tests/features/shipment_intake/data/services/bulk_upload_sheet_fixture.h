#pragma once

#include "core/localization/app_currency_registry.h"
#include "core/spreadsheets/workbook.h"
#include "features/shipment/data/models/intake/bulk_upload_parse_result.h"

#include <QtCore/QStringList>
#include <gtest/gtest.h>

namespace tarvo {

// Upload workbooks built with the spreadsheet layer; the country in force is not Egypt unless a test
// says so, so only a regions sheet makes regions known.
class BulkUploadSheetTest : public ::testing::Test {
protected:
    void SetUp() override { AppCurrencyRegistry::update({.countryCode = u"SA"_s, .currencyCode = u"SAR"_s}); }
    void TearDown() override { AppCurrencyRegistry::update({.countryCode = u"EG"_s, .currencyCode = u"EGP"_s}); }

    static Sheet& addSheet(Workbook& book, const QString& name, const QList<QList<CellValue>>& rows) {
        Sheet& sheet = book.sheet(name);
        for (const auto& row : rows) sheet.appendRow(row);
        return sheet;
    }

    // The fields of the issues as "row:field:severity".
    static QStringList issueKeys(const BulkUploadParseResult& result) {
        QStringList keys;
        for (const auto& issue : result.issues)
            keys << u"%1:%2:%3"_s.arg(issue.rowNumber.value_or(0)).arg(issue.field, issue.severity);
        return keys;
    }
};

}  // namespace tarvo
