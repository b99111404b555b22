#include "shell/root/application_start.h"

#include "core/config/backend_mode_config.h"
#include "core/display/display_scale_controller.h"
#include "core/presentation/centered_message_view.h"
#include "core/providers/tarvo_labs.h"
#include "core/services/preference_store.h"
#include "core/theme/tarvo_fonts.h"
#include "core/theme/tarvo_private_font_loader.h"
#include "core/utils/state_error.h"
#include "features/branches/data/repositories/branch_error_codes.h"
#include "framework/async/launch.h"
#include "framework/view/content_direction_style.h"
#include "framework/view/left_to_right_runs.h"
#include "shell/root/startup_gate.h"
#include "shell/root/tarvo_zazudiz_app.h"

#include <QtCore/QString>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleFactory>

namespace tarvo {

namespace {

QWidget* invalidBuildPage(const StateError& error) {
    const QString detail = QString::fromUtf8(error.what());
    auto* page = new CenteredMessageView(
        // The English detail keeps its own order (its full stop at its end) under the Arabic sentence.
        u"إعدادات النسخة دي مش صالحة، والبرنامج مش هيقدر يشتغل.\n\n"_s + isolatedLeftToRight(detail),
        u"This build's settings are invalid, so the application cannot start.\n\n"_s + detail);
    page->setObjectName(u"invalid_build_page"_s);
    return page;
}

QCoro::Task<void> loadInterfaceFont() { co_await TarvoPrivateFontLoader::loadIfConfigured(); }

}  // namespace

QWidget* startApplication() {
    // Registering the bundled weights takes milliseconds; on a worker it overlaps the preference read, and
    // the first screen's text waits only for what is left of it. The host's preparation begins it sooner.
    TarvoFonts::registerAhead();
    // Before any window and any style sheet, so every widget draws its texts through it.
    QApplication::setStyle(new ContentDirectionStyle(QStyleFactory::create(QApplication::style()->name())));
    try {
        BackendModeConfig::assertValid();
    } catch (const StateError& error) {
        return invalidBuildPage(error);
    }
    useBranchErrorMessages();
    launch(loadInterfaceFont(), "Loading the interface font");
    DisplayScaleController::loadSaved(preferences());
    TarvoLabs::loadSaved(preferences());
    return new StartupGate([] { return new TarvoZazudizApp; }, StartupGateOptions{.afterFirstFrame = true});
}

}  // namespace tarvo
