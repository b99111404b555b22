/*
 * Replaces the report exports with recorders that write no file. Each public override adds a
 * format tag and forwards to one of four private coroutines, which appends a record to the list
 * for its kind of export and then throws or returns the scripted outcome. Because the record comes
 * first, failed exports are listed too. Tests set the answer and read the lists directly through
 * the public fields; the widget argument is ignored.
 */
#pragma once

#include "features/admin/data/services/report_export_service.h"
#include "support/gate.h"

#include <QtCore/QList>
#include <exception>

namespace tarvo {

// Stands in for the report exports (through reportExportServiceProvider.overrideWithValue): records each
// invoice, accounting, daily, inventory and HR export and answers `outcome`, or fails with `failure` when one is set; an
// accounting export waits at `hold` while it is set.
class FakeReportExportService : public ReportExportService {
public:
    struct InvoiceExport {
        QString format;  // "xlsx" or "pdf"
        Json invoice;
        QList<Json> items;
    };

    struct AccountingExport {
        QString format;  // "xlsx" or "pdf"
        Json report;
        AccountingReportRange range;
    };

    struct DailyExport {
        QString format;  // "xlsx" or "pdf"
        AdminDailyReport report;
    };

    // An inventory or HR report's export: the month is none for the inventory report.
    struct StaffStockExport {
        // Both reports and both formats share one list, so the tag names the report as well as the
        // format.
        QString format;  // "inventory-xlsx", "inventory-pdf", "hr-xlsx" or "hr-pdf"
        Json report;
        QDate month;
    };

    // Holds merchant invoice exports only; the other kinds have lists of their own.
    QList<InvoiceExport> exports;
    QList<StaffStockExport> staffStockExports;
    QList<DailyExport> dailyExports;
    QList<AccountingExport> accountingExports;
    FileSaveOutcome outcome = FileSaveOutcome::saved;
    // Stays set after it is thrown, so later exports of every kind fail as well until it is reset
    // to null.
    std::exception_ptr failure;
    // Not owned: the gate must outlive any export waiting at it. The pointer is read once per
    // accounting export, so setting it to null later does not free one that already waits.
    test::Gate* hold = nullptr;

    QCoro::Task<FileSaveOutcome> exportAccountingReportsExcel(Json report, AccountingReportRange range,
                                                              QWidget*) override {
        return accounting(u"xlsx"_s, std::move(report), range);
    }
    QCoro::Task<FileSaveOutcome> exportAccountingReportsPdf(Json report, AccountingReportRange range,
                                                            QWidget*) override {
        return accounting(u"pdf"_s, std::move(report), range);
    }

    QCoro::Task<FileSaveOutcome> exportDailyReportExcel(AdminDailyReport report, QWidget*) override {
        return daily(u"xlsx"_s, std::move(report));
    }
    QCoro::Task<FileSaveOutcome> exportDailyReportPdf(AdminDailyReport report, QWidget*) override {
        return daily(u"pdf"_s, std::move(report));
    }

    QCoro::Task<FileSaveOutcome> exportInventoryReportExcel(Json report, QWidget*) override {
        // The null date marks a report without a month.
        return staffStock(u"inventory-xlsx"_s, std::move(report), QDate());
    }
    QCoro::Task<FileSaveOutcome> exportInventoryReportPdf(Json report, QWidget*) override {
        return staffStock(u"inventory-pdf"_s, std::move(report), QDate());
    }
    QCoro::Task<FileSaveOutcome> exportHrReportExcel(Json report, QDate month, QWidget*) override {
        return staffStock(u"hr-xlsx"_s, std::move(report), month);
    }
    QCoro::Task<FileSaveOutcome> exportHrReportPdf(Json report, QDate month, QWidget*) override {
        return staffStock(u"hr-pdf"_s, std::move(report), month);
    }

    QCoro::Task<FileSaveOutcome> exportMerchantInvoiceExcel(Json invoice, QList<Json> items, QWidget*) override {
        return answer(u"xlsx"_s, std::move(invoice), std::move(items));
    }
    QCoro::Task<FileSaveOutcome> exportMerchantInvoicePdf(Json invoice, QList<Json> items, QWidget*) override {
        return answer(u"pdf"_s, std::move(invoice), std::move(items));
    }

private:
    // The arguments are taken by value, so the coroutine owns them. A failure rethrown in here is
    // kept in the task and reaches the caller when it awaits the result, not at the call itself.
    QCoro::Task<FileSaveOutcome> staffStock(QString format, Json report, QDate month) {
        staffStockExports << StaffStockExport{std::move(format), std::move(report), month};
        if (failure) std::rethrow_exception(failure);
        co_return outcome;
    }
    QCoro::Task<FileSaveOutcome> daily(QString format, AdminDailyReport report) {
        dailyExports << DailyExport{std::move(format), std::move(report)};
        if (failure) std::rethrow_exception(failure);
        co_return outcome;
    }
    QCoro::Task<FileSaveOutcome> accounting(QString format, Json report, AccountingReportRange range) {
        accountingExports << AccountingExport{std::move(format), std::move(report), range};
        // The export is already recorded at this point, so a test can see that it has begun while
        // it is held. Failure and outcome are read only after the wait, so a test may still change
        // either before it opens the gate.
        if (hold) co_await *hold;
        if (failure) std::rethrow_exception(failure);
        co_return outcome;
    }
    // Serves the two merchant invoice exports, which differ only in the format tag.
    QCoro::Task<FileSaveOutcome> answer(QString format, Json invoice, QList<Json> items) {
        exports << InvoiceExport{std::move(format), std::move(invoice), std::move(items)};
        if (failure) std::rethrow_exception(failure);
        co_return outcome;
    }
};

}  // namespace tarvo
