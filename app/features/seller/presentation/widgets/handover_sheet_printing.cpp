/*
 * Prints a handover sheet in three awaited steps: read the sheet, load the print configuration,
 * then hand both to the printer service as one job. The page can go during any wait, so it is
 * checked again before each further step. An exception from any step ends in one error message on
 * the page.
 */
#include "features/seller/presentation/widgets/handover_sheet_printing.h"

#include "core/utils/friendly_error_message.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "features/awb_settings/presentation/providers/awb_config_providers.h"
#include "features/operations/data/documents/operations_printing.h"
#include "features/operations/data/documents/runsheet_document.h"
#include "features/seller/data/repositories/handover_sheet_reader.h"
#include "framework/state/provider_container.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace tarvo {

QCoro::Task<> printHandoverSheet(QWidget* context, ProviderContainer& container, qint64 runsheetId,
                                 QString carrierName) {
    QPointer page(context);
    try {
        HandoverSheet sheet = co_await readHandoverSheet(runsheetId);
        if (!page) co_return;  // the container belongs to the page's scope
        QCoro::Task<std::optional<AwbConfig>> readConfig = container.read(awbConfigProvider.future());
        std::optional<AwbConfig> config = co_await std::move(readConfig);
        // Loading the configuration is another wait, so the earlier check no longer counts, and
        // the printer service needs a live page.
        if (!page) co_return;
        RunsheetPrintJob job;
        job.runsheetId = runsheetId;
        job.shipments = std::move(sheet.shipments);
        job.config = std::move(config);
        job.courierName = carrierName;
        job.createdAt = sheet.createdAt;
        job.dispatchedAt = sheet.dispatchedAt;
        job.showAddresses = true;
        job.showAmounts = true;
        job.printTemplate = RunsheetPrintTemplate::standard;
        QCoro::Task<> print = PrinterService::printRunsheet(page, std::move(job));
        co_await std::move(print);
    } catch (...) {
        // If the page is gone the error is dropped, as there is nowhere to show it.
        if (page) AppSnackbars::error(page, friendlyErrorMessage(std::current_exception()));
    }
}

}  // namespace tarvo
