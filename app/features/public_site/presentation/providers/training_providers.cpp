/*
 * Provides the training repository and the lesson catalogue fetched through it.
 */
#include "features/public_site/presentation/providers/training_providers.h"

#include "features/public_site/data/repositories/training_repository.h"

namespace tarvo {

const Provider<std::shared_ptr<const TrainingRepository>> trainingRepositoryProvider(
    [](Ref&) { return std::make_shared<const TrainingRepository>(); });

// The repository comes from its provider, so replacing that provider changes where the lessons
// come from. An exception while fetching leaves through the co_await.
const FutureProvider<QList<TrainingLesson>> trainingCatalogProvider(
    [](Ref& ref) -> QCoro::Task<QList<TrainingLesson>> {
        const auto repository = ref.watch(trainingRepositoryProvider);
        QCoro::Task<QList<TrainingLesson>> read = repository->fetchCatalog();
        co_return co_await std::move(read);
    });

}  // namespace tarvo
