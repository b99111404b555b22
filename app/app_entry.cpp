/*
 * Carries the host's three calls across the C boundary into the C++ application: early work, then
 * the plug-in registrar, then the root view. The arguments are stored before the application
 * starts, so start-up code can already read them.
 */
#include "app_entry.h"

#include "core/config/entry_arguments.h"
#include "core/services/preference_store.h"
#include "core/theme/tarvo_fonts.h"
#include "core/utils/heap_tuning.h"
#include "framework/platform/platform_registrar.h"
#include "framework/view/first_frame.h"
#include "shell/root/application_start.h"

void tarvo_app_prepare() {
    tarvo::keepFreedMemoryForReuse();
    tarvo::loadPreferenceDriverAhead();
    tarvo::TarvoFonts::registerAhead();
}

tarvo::PlatformRegistrar* tarvo_app_platform_registrar() {
    return &tarvo::platformRegistrar();
}

QWidget* tarvo_app_create_root_view(int argc, const char* const* argv, TarvoFirstFrameCallback firstFrame,
                                    void* context) {
    // An exception must not cross the C boundary into the host, so a failure of any kind becomes a
    // null view.
    try {
        tarvo::keepFreedMemoryForReuse();
        QStringList args;
        for (int i = 0; i < argc; ++i) args.append(QString::fromUtf8(argv[i]));
        tarvo::setEntryArguments(args);
        QWidget* root = tarvo::startApplication();
        if (firstFrame) tarvo::notifyWhenFirstFrameReady(root, [firstFrame, context] { firstFrame(context); });
        return root;
    } catch (...) {
        return nullptr;  // the host ends with exit code 1
    }
}
