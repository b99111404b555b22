/*
 * Runs the design screens' writes through runAction(), each taking the current repository,
 * awaiting its operation and then reloading what the screens read.
 */
#include "features/awb_settings/presentation/providers/awb_settings_controller.h"

#include "features/awb_settings/data/repositories/awb_config_repository.h"
#include "features/awb_settings/presentation/providers/awb_config_providers.h"

namespace tarvo {

const NotifierProvider<AwbSettingsController> awbSettingsControllerProvider;

// Each provider is invalidated before it is read: the read then starts a fresh load, where the
// reverse order would read the old value first. The results are ignored here.
void AwbSettingsController::reloadConfigurations() {
    ProviderContainer& container = ref().container();
    container.invalidate(awbConfigProvider);
    container.read(awbConfigProvider);
    container.invalidate(awbTemplatesProvider);
    container.read(awbTemplatesProvider);
}

QCoro::Task<ActionOutcome<>> AwbSettingsController::saveConfig(AwbConfig config) {
    return runAction([this, config = std::move(config)]() -> QCoro::Task<void> {
        const auto repository = ref().read(awbConfigRepositoryProvider);
        co_await repository->saveConfig(config);
        // Reached only when the awaited save did not throw, so a failed save leaves the loaded
        // configurations alone.
        reloadConfigurations();
    });
}

QCoro::Task<ActionOutcome<>> AwbSettingsController::saveAsNewTemplate(AwbConfig config, QString name) {
    return runAction([this, config = std::move(config), name = std::move(name)]() -> QCoro::Task<void> {
        const auto repository = ref().read(awbConfigRepositoryProvider);
        co_await repository->saveAsNewTemplate(config, name);
        reloadConfigurations();
    });
}

QCoro::Task<ActionOutcome<>> AwbSettingsController::setTemplateAsActive(QString templateId) {
    return runAction([this, templateId = std::move(templateId)]() -> QCoro::Task<void> {
        const auto repository = ref().read(awbConfigRepositoryProvider);
        co_await repository->setTemplateAsActive(templateId);
        // Activation can change which configuration is in force, so that one is reloaded along
        // with the list.
        reloadConfigurations();
    });
}

}  // namespace tarvo
