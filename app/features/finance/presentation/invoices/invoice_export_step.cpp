/*
 * Exports one invoice in two awaited steps: fetch its lines, then pass invoice and lines to the
 * exporter for the chosen format. Both run inside runChange(), which receives the pressed button
 * as its busy control. The view may disappear while the lines are loading, so it is checked
 * between the steps.
 */
#include "features/finance/presentation/invoices/invoice_export_step.h"

#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/change_step.h"
#include "features/admin/data/services/report_export_service.h"
#include "features/admin/presentation/providers/report_export_providers.h"
#include "features/money/data/models/finance_fields.h"
#include "features/money/data/repositories/wallet_repository.h"
#include "features/money/presentation/providers/wallet_providers.h"
#include "framework/state/provider_container.h"

#include <QtCore/QPointer>

namespace tarvo {

// `invoice` is taken by value so that it lives in the coroutine's frame across the awaits; a
// reference could outlast the caller's object.
QCoro::Task<> exportMerchantInvoice(QWidget* view, ProviderContainer& container, Json invoice,
                                    InvoiceExportFormat format, AppButton* pressed) {
    const auto repository = container.read(walletRepositoryProvider);
    const auto exporter = container.read(reportExportServiceProvider);
    const QString id = FinanceFields(invoice).text("id");
    // Turns null when the widget is destroyed, which the raw `view` pointer would not reveal after
    // an await.
    const QPointer<QWidget> shown(view);
    // Capturing by reference works because the call is awaited right here, which keeps this frame
    // and its locals alive until the work ends. Starting it without co_await would leave the
    // references dangling.
    co_await runChange(view, {.busy = pressed}, [&]() -> QCoro::Task<void> {
        const QList<Json> items = co_await repository->getMerchantInvoiceItems(id);
        if (!shown) co_return;  // nowhere left to offer the file
        // Every format other than pdf takes the Excel branch, so a new enum value needs its own
        // case here.
        if (format == InvoiceExportFormat::pdf)
            co_await exporter->exportMerchantInvoicePdf(invoice, items, shown->window());
        else
            co_await exporter->exportMerchantInvoiceExcel(invoice, items, shown->window());
    });
}

}  // namespace tarvo
