#pragma once

#include "features/public_site/data/models/training_lesson.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QList>
#include <memory>

namespace tarvo {

class TrainingRepository;

// The one training repository; it holds nothing, so it never changes.
extern const Provider<std::shared_ptr<const TrainingRepository>> trainingRepositoryProvider;

// The training catalogue; the library releases it when it closes, so every visit reads it afresh.
extern const FutureProvider<QList<TrainingLesson>> trainingCatalogProvider;

}  // namespace tarvo
