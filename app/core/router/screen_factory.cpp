/*
 * Turns a screen request into a widget, keeping a failing screen's exception from reaching the
 * router.
 */
#include "core/router/screen_factory.h"

#include "core/presentation/display_error_view.h"
#include "core/presentation/pending_page.h"
#include "core/router/screen_registration.h"
#include "core/router/screen_request.h"
#include "framework/async/warn_about_exception.h"

namespace tarvo {

QWidget* buildScreenPage(const ScreenRequest& request) {
    // Must come first: a pending screen has an empty build function, and calling that would throw.
    if (!request.screen->isBuilt()) return new PendingPage(request);
    try {
        return request.screen->build(request.state);
    } catch (...) {
        // The current exception is available only inside this handler.
        warnAboutException("A screen failed while it was built", std::current_exception());
        return new DisplayErrorView;
    }
}

}  // namespace tarvo
