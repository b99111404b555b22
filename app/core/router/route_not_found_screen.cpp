/*
 * Builds the not-found page around one empty view, filling its title, message and button label
 * through bindText with an Arabic and an English text each.
 */
#include "core/router/route_not_found_screen.h"

#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {
constexpr int illustrationSize = 220;
}  // namespace

RouteNotFoundScreen::RouteNotFoundScreen(QString path, std::function<void()> goHome, QWidget* parent)
    : View(parent) {
    setObjectName(u"route_not_found"_s);
    // Trimming only serves the blank test; a path that has text is shown exactly as it came.
    const QString shown = path.trimmed().isEmpty() ? landingRoute() : path;
    auto* view = withKey(new AppEmptyView({}, glyphIcon(AppGlyph::inbox)), u"route_not_found_view"_s);
    view->setIllustration(u"assets/illustrations/33_Page_Not_Found_404.webp"_s, illustrationSize);
    // The label is left empty here because bindText sets it below. The callback is moved into the
    // action and may be empty, in which case the button does nothing.
    view->setAction({}, [goHome = std::move(goHome)] {
        if (goHome) goHome();
    });
    bindText(view, &AppEmptyView::setTitle, u"الصفحة غير موجودة"_s, u"Page Not Found"_s);
    // The path is put into both texts now, so the message keeps naming the path given at
    // construction.
    bindText(view, &AppEmptyView::setMessage, u"الرابط %1 غير موجود أو تم نقله."_s.arg(shown),
             u"The route %1 does not exist or has been moved."_s.arg(shown));
    bindText(view, &AppEmptyView::setActionLabel, u"العودة للرئيسية"_s, u"Back to Home"_s);
    Column{view}.attachTo(this);
}

}  // namespace tarvo
