/*
 * Reads the label print log through the shipment repository, one provider per key; watching the
 * repository provider makes the rows load again when it is replaced.
 */
#include "features/shipment/presentation/providers/awb_print_logs_provider.h"

#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"

namespace tarvo {

const FutureProviderFamily<QList<Json>, AwbPrintLogsKey> awbPrintLogsProvider(
    [](Ref& ref, const AwbPrintLogsKey& key) -> QCoro::Task<QList<Json>> {
        const auto repository = ref.watch(shipmentRepositoryProvider);
        co_return co_await repository->getAwbPrintLogs(key.trackingNumber);
    });

}  // namespace tarvo
