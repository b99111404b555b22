#pragma once

#include "core/models/awb_config.h"
#include "framework/state/controller.h"
#include "framework/state/notifier_provider.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>

namespace tarvo {

// The writes of the design screens. Each runs the repository operation of its name and, only when it
// succeeded, reloads the configuration in force and the template list (without waiting for them). Never
// throws: the outcome comes back to the caller and the shared state keeps the last error until the next
// action.
class AwbSettingsController : public Controller<> {
public:
    QCoro::Task<ActionOutcome<>> saveConfig(AwbConfig config);
    QCoro::Task<ActionOutcome<>> saveAsNewTemplate(AwbConfig config, QString name);
    QCoro::Task<ActionOutcome<>> setTemplateAsActive(QString templateId);

private:
    void reloadConfigurations();
};

extern const NotifierProvider<AwbSettingsController> awbSettingsControllerProvider;

}  // namespace tarvo
