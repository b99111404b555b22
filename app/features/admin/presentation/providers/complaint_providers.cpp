/*
 * Provides the complaint repository and, through it, queue pages and single complaints cached per
 * key. Both families watch the repository, so replacing it on a change of user refetches them too.
 */
#include "features/admin/presentation/providers/complaint_providers.h"

#include "core/providers/app_timing_providers.h"
#include "features/admin/data/repositories/complaint_repository.h"
#include "features/auth/presentation/providers/auth_providers.h"

#include <QtCore/QStringList>

namespace tarvo {

const Provider<std::shared_ptr<const ComplaintRepository>> complaintRepositoryProvider([](Ref& ref) {
    // The id itself isn't used; watching it is what ties the repository to the session.
    ref.watch(currentUserIdProvider);
    return std::make_shared<const ComplaintRepository>(ref.watch(clockProvider));
});

const FutureProviderFamily<ComplaintQueuePage, ComplaintQueueKey> complaintQueueProvider(
    [](Ref& ref, const ComplaintQueueKey& key) -> QCoro::Task<ComplaintQueuePage> {
        const auto repository = ref.watch(complaintRepositoryProvider);
        // Skipping empty parts makes an empty string give an empty list, not a list holding one
        // empty status.
        const QStringList statuses = key.statuses.split(u',', Qt::SkipEmptyParts);
        // Converts the page number to a row offset: with 25 per page, page 2 starts at 50.
        co_return co_await repository->getComplaintQueue(key.page * ComplaintRepository::pageSize, key.search,
                                                         statuses);
    });

const FutureProviderFamily<ComplaintDetailData, QString> complaintDetailProvider(
    [](Ref& ref, const QString& id) -> QCoro::Task<ComplaintDetailData> {
        const auto repository = ref.watch(complaintRepositoryProvider);
        co_return co_await repository->getComplaintDetail(id);
    });

}  // namespace tarvo
