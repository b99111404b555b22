/*
 * Builds the requested screen and returns it bare unless the request asks for the shell frame; a
 * missing title becomes a default RouteTitle.
 */
#include "shell/routes/framed_page.h"

#include "core/router/screen_factory.h"
#include "core/router/screen_request.h"
#include "shell/frame/main_layout.h"

namespace tarvo {

QWidget* buildFramedPage(const ScreenRequest& request) {
    QWidget* page = buildScreenPage(request);
    if (request.frame != PageFrame::Shell) return page;
    return new MainLayout(page, request.title.value_or(RouteTitle{}), request.state.location);
}

}  // namespace tarvo
