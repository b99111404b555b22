/*
 * Runs the handover of selected shipments as one coroutine: load the active carriers, let the user
 * choose, send, then show the result. The page can be destroyed during any of these waits, so it
 * is held by a QPointer and tested again before it is used. Once the handover has been sent, a
 * vanished page no longer turns the answer into false.
 */
#include "features/seller/presentation/hand_over_selected.h"

#include "core/utils/friendly_error_message.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "features/seller/data/models/seller_handover_result.h"
#include "features/seller/data/repositories/seller_repository.h"
#include "features/seller/presentation/providers/seller_providers.h"
#include "features/seller/presentation/widgets/carrier_chooser_dialog.h"
#include "features/seller/presentation/widgets/handover_result_dialog.h"
#include "features/seller/presentation/widgets/handover_sheet_printing.h"
#include "framework/async/launch.h"
#include "framework/state/provider_container.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace tarvo {

// `container` is kept by reference across every suspension, so it must outlive the coroutine.
QCoro::Task<bool> handOverSelected(QWidget* context, ProviderContainer& container, QStringList shipmentIds) {
    if (shipmentIds.isEmpty()) co_return false;
    QPointer page(context);
    QList<SellerCarrier> active;
    try {
        QCoro::Task<QList<SellerCarrier>> read = container.read(sellerCarriersProvider.future());
        const QList<SellerCarrier> carriers = co_await std::move(read);
        for (const SellerCarrier& carrier : carriers)
            if (carrier.isActive) active.append(carrier);
    } catch (...) {
        if (page) AppSnackbars::error(page, friendlyErrorMessage(std::current_exception()));
        co_return false;
    }
    // Closing the page while the carriers load ends the call before anything is sent.
    if (!page) co_return false;

    QCoro::Task<std::optional<SellerCarrier>> choose =
        chooseHandoverCarrier(page, container, std::move(active), shipmentIds.size());
    const std::optional<SellerCarrier> carrier = co_await std::move(choose);
    if (!carrier || !page) co_return false;

    const auto repository = container.read(sellerRepositoryProvider);
    const ChangeOutcome<SellerHandoverResult> change =
        co_await runChange(page, {}, [&]() -> QCoro::Task<SellerHandoverResult> {
            // The lambda captures by reference; this holds because it is awaited here, while the
            // outer coroutine's frame keeps the carrier and ids alive.
            SellerHandoverResult handed = co_await repository->handOver(carrier->id, shipmentIds);
            // The handover changed the report's figures, whether or not the page is still shown.
            container.invalidate(sellerReportProvider);
            co_return handed;
        });
    if (!change.outcome() || !*change.outcome()) co_return false;
    const SellerHandoverResult result = change.value();
    // There is nowhere to show the result, but the orders were handed over, so the count still
    // decides the answer.
    if (change.isViewGone()) co_return result.handed > 0;

    QCoro::Task<HandoverResultChoice> show = showHandoverResultDialog(page, result, carrier->name);
    const HandoverResultChoice choice = co_await std::move(show);
    // The sheet prints on after this returns; it checks the page again before printing.
    if (choice == HandoverResultChoice::printSheet && page && result.runsheetId)
        launch(printHandoverSheet(page, container, *result.runsheetId, carrier->name), "Printing a handover sheet");
    co_return result.handed > 0;
}

}  // namespace tarvo
