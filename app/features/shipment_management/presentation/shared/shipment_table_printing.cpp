/*
 * Prints waybills and exports shipments as coroutines started from a screen. Both print functions
 * pass printAndLog to runChange together with a failure prefix; it loads the configuration, asks
 * for options, prints, records the print and then reports success. The export runs its service
 * through runChange as well and refreshes the table after a save. The container is held by
 * reference across the waits, so it has to outlive them.
 */
#include "features/shipment_management/presentation/shared/shipment_table_printing.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/awb_config.h"
#include "core/printing/download_file.h"
#include "core/printing/print_options.h"
#include "core/printing/print_options_form.h"
#include "core/services/printer_service/print_preview_meta.h"
#include "core/services/printer_service/printer_service.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "features/admin/data/services/report_export_service.h"
#include "features/awb_settings/presentation/providers/awb_config_providers.h"
#include "features/shipment/data/documents/awb_printing.h"
#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/presentation/providers/shipment_detail_providers.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"
#include "features/shipment/presentation/providers/shipment_table_providers.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider_container.h"

#include <QtCore/QPointer>
#include <exception>

namespace tarvo {

namespace {

// The configuration in force once it has loaded; none when there is none.
QCoro::Task<std::optional<AwbConfig>> printingConfig(ProviderContainer& container) {
    co_return co_await container.read(awbConfigProvider.future());
}

// Lays out, shows and logs one print; what it throws ends the print.
QCoro::Task<> printAndLog(QWidget* screen, ProviderContainer& container, QList<Shipment> shipments,
                          std::optional<int> initialCopies, bool single) {
    // The screen can be deleted during any wait below. QPointer turns null then, which the checks
    // after the waits rely on; the raw pointer would dangle.
    QPointer<QWidget> self(screen);
    const std::optional<AwbConfig> config = co_await printingConfig(container);
    if (!self) co_return;
    const std::optional<PrintOptions> options =
        single ? co_await showSingleShipmentPrintOptions(self, config)
               : co_await showPrintOptionsDialog(self, config, int(shipments.size()), initialCopies);
    // Without options the print ends here: nothing is printed or recorded and no message appears.
    if (!self || !options) co_return;
    const AwbConfig applied = applyPrintOptionsToConfig(config, *options);
    const PrintPreviewMeta meta{options->paperSize, options->copies,
                                expectedPageCountFor(*options, int(shipments.size()))};
    // first() needs a non-empty list: printShipmentWaybill passes exactly one shipment, and
    // printShipmentWaybills turns an empty selection away before it gets here.
    if (single)
        co_await PrinterService::printAWB(self, shipments.first(), applied, meta);
    else
        co_await PrinterService::printBulkAWBs(self, shipments, applied, meta);
    // A print whose preview closed is logged even when the screen has gone meanwhile.
    const auto repository = container.read(shipmentRepositoryProvider);
    // Recorded after the print and before the success message, so an exception from printing
    // leaves no record, and one from recording skips the message.
    co_await repository->recordAwbPrints(applied.toJson(), single ? u"single"_s : u"bulk"_s, shipments);
    if (!self) co_return;
    // The print logs under the default key are invalidated after the record is written; done
    // earlier, a reload could miss the new print.
    container.invalidate(awbPrintLogsProvider(AwbPrintLogsKey{}));
    AppSnackbars::success(
        self,
        single ? trText(u"تم تجهيز البوليصة للطباعة"_s, u"Waybill prepared for printing"_s)
               : trText(u"تم تجهيز %1 بوليصة للطباعة"_s, u"Prepared %1 waybills for printing"_s).arg(shipments.size()));
}

}  // namespace

QCoro::Task<> printShipmentWaybill(QWidget* screen, ProviderContainer& container, Shipment shipment,
                                   TextSource failurePrefix) {
    // The shipment is a by-value parameter and lives in the coroutine's frame, so the caller's
    // copy may go. The lambda below refers to this frame, which stays alive while runChange is
    // awaited, and it moves the list out, so it can serve a single run.
    QList<Shipment> one{std::move(shipment)};
    if (!failurePrefix) failurePrefix = bilingual(u"البوليصة ماتطبعتش: "_s, u"Failed to print waybill: "_s);
    co_await runChange(screen, {.failurePrefix = std::move(failurePrefix)},
                       [&] { return printAndLog(screen, container, std::move(one), std::nullopt, true); });
}

QCoro::Task<> printShipmentWaybills(QWidget* screen, ProviderContainer& container, QList<Shipment> shipments,
                                    std::optional<int> initialCopies) {
    // Checked before runChange, so an empty selection opens no dialog and loads no configuration.
    if (shipments.isEmpty()) {
        AppSnackbars::error(screen, trText(u"اختر شحنة واحدة على الأقل"_s, u"Select at least one shipment"_s));
        co_return;
    }
    co_await runChange(screen, {.failurePrefix = bilingual(u"البوالص ماتطبعتش: "_s, u"Failed to print waybills: "_s)},
                       [&] { return printAndLog(screen, container, std::move(shipments), initialCopies, false); });
}

QCoro::Task<> exportShipmentsSheet(QWidget* screen, ProviderContainer& container, QList<Shipment> shipments) {
    // Taken before the lambda moves the list away; afterwards its size would no longer tell how
    // many were exported.
    const qsizetype count = shipments.size();
    // The service is held by the exporting task while the file is written.
    const ChangeOutcome<FileSaveOutcome> change = co_await runChange(screen, {}, [&]() -> QCoro::Task<FileSaveOutcome> {
        co_return co_await ReportExportService().exportShipmentsExcel(std::move(shipments), screen);
    });
    // A failed change and an unsaved file both stop here without a refresh. succeeded() is tested
    // first, so value() is read just when there is one.
    if (!change.succeeded() || change.value() != FileSaveOutcome::saved) co_return;
    container.read(shipmentTableControllerProvider.notifier()).refresh();
    AppSnackbars::success(screen, trText(u"تم تصدير %1 شحنة"_s, u"Exported %1 shipments"_s).arg(count));
}

}  // namespace tarvo
