/*
 * Checks that reading an upload workbook from disk on a worker gives the same rows and issues as
 * parsing its bytes directly, while the caller's event loop keeps running. The fixture builds a
 * workbook in memory, writes it to a temporary folder and turns results into JSON for comparison.
 * Failures are covered too: they must reach the caller as exceptions when the task is awaited.
 */
#include "features/shipment_intake/data/services/bulk_upload_sheet_fixture.h"
#include "core/localization/business_terms.h"
#include "core/spreadsheets/excel_export.h"
#include "core/spreadsheets/workbook_read_error.h"
#include "features/shipment_intake/data/services/bulk_upload_file_read.h"
#include "features/shipment_intake/data/services/bulk_upload_service.h"
#include "framework/async/wait_for_task.h"
#include "support/json_assertions.h"
#include "support/scoped_language.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>

using namespace tarvo;

namespace {

// The folder lives as long as the fixture and is deleted with it, so paths from fileWith hold only
// within one test.
class BulkUploadFileRead : public BulkUploadSheetTest {
protected:
    QTemporaryDir folder;

    // The name is fixed, so a second call in the same test overwrites the first file. The QFile
    // closes as it goes out of scope, which flushes the bytes before the caller can use the path.
    QString fileWith(const QByteArray& bytes) {
        const QString path = folder.filePath(u"upload.xlsx"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Generic rows, every third with a phone that fails its check, so the result holds issues too.
    static QByteArray uploadBytes(int rows) {
        Workbook book;
        Sheet& sheet = book.sheet(book.sheets().front().name());
        sheet.appendRow(
            {u"Customer Name"_s, u"Mobile"_s, u"Address"_s, u"City"_s, u"Area"_s, u"COD Amount"_s, u"Waybill"_s});
        for (int row = 0; row < rows; ++row) {
            const QString n = QString::number(row);
            // Rows 0, 3, 6 and so on get the phone "12". The others get eleven digits, for example
            // 01012340007 for row 7. The number in the waybill keeps waybills from repeating.
            sheet.appendRow({u"Mona "_s + n, row % 3 ? u"0101234"_s + n.rightJustified(4, u'0') : u"12"_s,
                             u"12 Nile St"_s, u"Cairo"_s, u"Dokki"_s, u"250"_s, u"W-"_s + n});
        }
        return encodeExcelExport(book);
    }

    static Json rowsJson(const BulkUploadParseResult& result) {
        Json rows = Json::array();
        for (const Json& row : result.rows) rows.push_back(row);
        return rows;
    }
    static Json issuesJson(const BulkUploadParseResult& result) {
        Json issues = Json::array();
        for (const auto& issue : result.issues) issues.push_back(issue.toJson());
        return issues;
    }
};

}  // namespace

TEST_F(BulkUploadFileRead, TheReadOnAWorkerGivesTheDirectResultWhileTheWindowsTimersGoOn) {
    ScopedLanguage english(u"en"_s);
    BusinessTerms::setSeller(true);  // the worker reads the wording too
    const QByteArray bytes = uploadBytes(3000);
    const BulkUploadParseResult direct = BulkUploadService().parseExcelFileDetailed(bytes);

    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&ticks] { ++ticks; });
    // A zero interval fires whenever the event loop comes round, so the count stays 0 if the wait
    // blocks this thread.
    ticking.start(0);
    const BulkUploadParseResult offThread = waitForTask(readUploadWorkbookFile(fileWith(bytes)));
    ticking.stop();
    // Reset before the checks, because a failing ASSERT leaves the test at once and would carry
    // the seller wording into later tests.
    BusinessTerms::setSeller(false);

    EXPECT_GT(ticks, 0) << "the UI thread's timer fires while the workbook is read";
    ASSERT_EQ(offThread.rows.size(), 3000);
    EXPECT_EQ(rowsJson(offThread), rowsJson(direct));
    EXPECT_EQ(issuesJson(offThread), issuesJson(direct));
    EXPECT_EQ(offThread.rowSheets, direct.rowSheets);
    // One phone error for every third of the 3000 rows, and no other errors.
    EXPECT_EQ(offThread.errorCount(), 1000);
}

TEST_F(BulkUploadFileRead, AFileThatCannotBeReadFailsWithItsReasonOnTheCallersSide) {
    // The task is made outside the try block: the call itself must not throw, and the failure
    // comes out only when the task is awaited.
    auto missing = readUploadWorkbookFile(folder.filePath(u"gone.xlsx"_s));
    try {
        waitForTask(std::move(missing));
        FAIL() << "a missing file read";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(u"The file could not be opened"_s)) << error.what();
    }
    // The file is still called upload.xlsx, so it is refused for its content and not for its
    // extension.
    auto notAWorkbook = readUploadWorkbookFile(fileWith("name,phone\nMona,0101\n"));
    try {
        waitForTask(std::move(notAWorkbook));
        FAIL() << "a text file read as a workbook";
    } catch (const WorkbookReadError& error) {
        EXPECT_EQ(error.reason(), WorkbookReadError::Reason::notAWorkbook);
    }
}
