/*
 * Pairs an error view, whose title is bound rather than fixed, with a function that puts each new
 * message into that same view.
 */
#include "features/dashboard/presentation/merchant/titled_error_page.h"

#include "core/widgets/placeholders/app_error_view.h"

namespace tarvo {

AsyncErrorPage titledErrorPage(TextSource title, std::function<void()> retry) {
    auto* view = withKey(new AppErrorView(QString(), std::move(retry)), u"async_error"_s);
    bindText(view, &AppErrorView::setTitle, std::move(title));
    return {view, [view](const QString& message) { view->setMessage(message); }};
}

}  // namespace tarvo
