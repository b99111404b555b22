/*
 * Checks the two widgets that show the outcome of reading an upload workbook: the report of
 * validation notices and the preview table of rows. Both are built directly from data, with no
 * screen or backend around them. The report tests go from sorting and wording of single notices to
 * the folded list with its toggle and copy buttons. The preview test covers formatting, cell
 * contents and the limit on rows. Texts are compared in English, so each test sets the language
 * first.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/status/app_status_chip.h"
#include "features/shipment_intake/presentation/bulk_upload/bulk_upload_preview_table.h"
#include "features/shipment_intake/presentation/bulk_upload/bulk_upload_report.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTableWidget>

using namespace tarvo;

namespace {

BulkUploadValidationIssue uploadIssue(std::optional<qint64> row, const char* severity, const char* message,
                                      std::optional<QString> waybill = std::nullopt) {
    return {row, QString::fromLatin1(severity), u"f"_s, QString::fromLatin1(message), std::move(waybill), 0};
}

BulkUploadParseResult resultWithIssues(int count) {
    BulkUploadParseResult result;
    // Rows run from 2 upwards, so nine issues carry rows 2 to 10. All are warnings with the same
    // text and differ only by row.
    for (int index = 0; index < count; ++index) result.issues << uploadIssue(index + 2, "warning", "late");
    return result;
}

int shownLines(QWidget* report) {
    QCoreApplication::processEvents();  // lines added to a shown report show on the next turn of the loop
    int shown = 0;
    // Counts the widgets whose name marks a notice line, leaving out the text widget inside a
    // line, whose name has the same beginning. Visibility is asked relative to the report, so
    // folded lines do not count.
    for (QWidget* line : report->findChildren<QWidget*>())
        if (line->objectName().startsWith(u"upload-issue-"_s) && line->objectName() != u"upload-issue-text"_s &&
            line->isVisibleTo(report))
            ++shown;
    return shown;
}

}  // namespace

// Severity comes before the row number, so the error without a row still precedes the warning in
// row 3. Within a severity a missing row goes last and is written as a dash. The two errors of row
// 7 come out in the order they were given, and a notice without a waybill leaves that part out of
// its line.
TEST(BulkUploadReport, NoticesSortErrorsFirstThenByRowWithUnnumberedLastAndReadAsLines) {
    ScopedLanguage english(u"en"_s);
    const QList<BulkUploadValidationIssue> sorted = sortedUploadIssues({
        uploadIssue(9, "warning", "w9"),
        uploadIssue(std::nullopt, "error", "e-"),
        uploadIssue(7, "error", "e7", u"AWB-7"_s),
        uploadIssue(3, "warning", "w3"),
        uploadIssue(7, "error", "e7b"),
        uploadIssue(std::nullopt, "warning", "w-"),
    });
    QStringList lines;
    for (const auto& issue : sorted) lines << uploadIssueLine(issue);
    EXPECT_EQ(lines, (QStringList{u"Row 7 | AWB-7 | e7"_s, u"Row 7 | e7b"_s, u"Row - | e-"_s, u"Row 3 | w3"_s,
                                  u"Row 9 | w9"_s, u"Row - | w-"_s}));
}

TEST(BulkUploadReport, EightNoticesShowUntilExpandedAndCopyTakesEveryOne) {
    ScopedLanguage english(u"en"_s);
    // Both sides of the limit: eight notices all fit and need no toggle, while the ninth stays
    // hidden and brings the toggle in.
    for (const int count : {8, 9}) {
        SCOPED_TRACE(count);
        BulkUploadReport report(resultWithIssues(count), 3);
        report.show();
        EXPECT_EQ(shownLines(&report), 8);
        EXPECT_EQ(report.findChild<AppButton*>(u"upload-report-toggle"_s) != nullptr, count > 8);
        EXPECT_TRUE(unnamedControls(&report).isEmpty());
    }
    BulkUploadReport report(resultWithIssues(9), 3);
    report.show();
    // The same button is used for both clicks, so the report has to change its text in place;
    // rebuilding the button would leave this pointer dangling.
    auto* toggle = findByKey<AppButton>(&report, u"upload-report-toggle"_s);
    EXPECT_EQ(toggle->text(), u"Show all notices (9)"_s);
    click(&report, u"upload-report-copy"_s);
    // The copy is taken while the list is folded, when only eight lines show.
    EXPECT_EQ(QApplication::clipboard()->text().split(u'\n').size(), 9) << "also the notices not listed";
    click(toggle);
    EXPECT_EQ(shownLines(&report), 9);
    EXPECT_EQ(toggle->text(), u"Show less"_s);
    click(toggle);
    EXPECT_EQ(shownLines(&report), 8);

    BulkUploadReport clean(BulkUploadParseResult{}, 0);
    EXPECT_FALSE(clean.findChild<AppButton*>()) << "no notices, no buttons";
}

TEST(BulkUploadPreviewTable, AmountsTagsPinsAndTheFirstFiftyRows) {
    ScopedLanguage english(u"en"_s);
    const struct {
        Json value;
        const char* shown;
    } amounts[] = {{Json(12.0), "12"}, {Json(12.5), "12.50"}, {Json(7), "7"}, {Json("n/a"), "n/a"}, {Json(), "0"}};
    for (const auto& amount : amounts) {
        // A missing amount reaches the formatter as a null pointer and is shown as 0. Whole
        // numbers lose their decimals, other numbers get two, and text such as "n/a" passes
        // through unchanged.
        const Json* value = amount.value.is_null() ? nullptr : &amount.value;
        EXPECT_EQ(formatUploadMoney(value), QString::fromLatin1(amount.shown));
    }

    QList<Json> rows;
    // Sixty rows go past the limit of fifty. Each has a latitude only, so that the location column
    // can be tested with half a position.
    for (int index = 0; index < 60; ++index)
        rows << Json{{"customer_name", "R" + std::to_string(index)}, {"customer_latitude", 30.1}};
    // Only the first row gets a full position, a payer and items, which leaves the second as the
    // plain row to compare with. The changes come before the table is built from the list.
    rows[0]["customer_longitude"] = 31.2;
    rows[0]["shipping_payer"] = "barter";
    rows[0]["_items"] = Json::array({Json::object(), Json::object()});
    BulkUploadPreviewTable preview(rows);
    EXPECT_EQ(preview.table()->rowCount(), 50);
    // The chip counts the rows given, not the fifty shown.
    EXPECT_EQ(findByKey<AppStatusChip>(&preview, u"upload-preview-count"_s)->label(), u"60"_s);
    // The first column numbers rows from 1, so index 49 reads 50.
    EXPECT_EQ(preview.table()->item(49, 0)->text(), u"50"_s);
    EXPECT_EQ(preview.table()->item(0, 7)->text(), u"2"_s);
    // The location cell tells its state through the accessible text, which is what the test can
    // read without looking at a picture.
    EXPECT_EQ(preview.table()->item(0, 8)->data(Qt::AccessibleTextRole), u"located"_s);
    EXPECT_EQ(preview.table()->item(1, 8)->data(Qt::AccessibleTextRole), u"no location"_s) << "a latitude alone";
    // A payer with no known wording is shown as it came, in a chip placed in the cell. Without a
    // payer the cell is an ordinary item with a dash, which is why the two rows are read in
    // different ways.
    EXPECT_EQ(preview.table()->cellWidget(0, 6)->findChild<AppStatusChip*>()->label(), u"barter"_s);
    EXPECT_EQ(preview.table()->item(1, 6)->text(), u"-"_s);
    EXPECT_EQ(preview.table()->cellWidget(1, 9)->findChild<AppStatusChip*>()->label(), u"Standard"_s);
}
