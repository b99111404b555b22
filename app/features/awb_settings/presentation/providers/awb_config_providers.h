#pragma once

#include "core/models/awb_config.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QList>
#include <memory>
#include <optional>

namespace tarvo {

class AwbConfigRepository;

// The label configuration repository of the signed-in user, made afresh when another user signs in or
// the user signs out, so the configuration and templates of one user never reach the next.
extern const Provider<std::shared_ptr<const AwbConfigRepository>> awbConfigRepositoryProvider;
// The configuration in force, or nothing; every printing screen reads it.
extern const FutureProvider<std::optional<AwbConfig>> awbConfigProvider;
// Every configuration the backend lists for the user.
extern const FutureProvider<QList<AwbConfig>> awbTemplatesProvider;

}  // namespace tarvo
