#pragma once

#include "features/admin/data/services/report_export_service.h"

#include <QtCore/QList>
#include <exception>

namespace tarvo {

// Stands in for the report exports (through reportExportServiceProvider.overrideWithValue): records each
// invoice export and answers `outcome`, or fails with `failure` when one is set.
class FakeReportExportService : public ReportExportService {
public:
    struct InvoiceExport {
        QString format;  // "xlsx" or "pdf"
        Json invoice;
        QList<Json> items;
    };

    QList<InvoiceExport> exports;
    FileSaveOutcome outcome = FileSaveOutcome::saved;
    std::exception_ptr failure;

    QCoro::Task<FileSaveOutcome> exportMerchantInvoiceExcel(Json invoice, QList<Json> items, QWidget*) override {
        return answer(u"xlsx"_s, std::move(invoice), std::move(items));
    }
    QCoro::Task<FileSaveOutcome> exportMerchantInvoicePdf(Json invoice, QList<Json> items, QWidget*) override {
        return answer(u"pdf"_s, std::move(invoice), std::move(items));
    }

private:
    QCoro::Task<FileSaveOutcome> answer(QString format, Json invoice, QList<Json> items) {
        exports << InvoiceExport{std::move(format), std::move(invoice), std::move(items)};
        if (failure) std::rethrow_exception(failure);
        co_return outcome;
    }
};

}  // namespace tarvo
