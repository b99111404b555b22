/*
 * Shows the feedback pages' navigation as a horizontally scrolling row of chips above a thin
 * divider. The constructor builds the fixed frame once and then watches the user profile; each
 * report from it decides whether the user is the platform owner and redraws the row. The list of
 * destinations is built anew for every drawing, and a chip's tap hands its route to the router.
 */
#include "features/feedback/presentation/widgets/feedback_nav_bar.h"

#include "core/localization/app_localization_context.h"
#include "core/router/home_routes.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/feedback/presentation/widgets/feedback_chip.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"

#include <QtGui/QPainter>
#include <QtWidgets/QScrollArea>

namespace tarvo {

// Board, roadmap and changelog are common to both roles; the two conditions around them add
// administration for the owner and the two submission pages for everyone else. The order of the
// appends is the order on screen. Labels are translated as the list is built, so a list that is
// kept holds on to its language.
QList<FeedbackNavDestination> feedbackNavDestinations(bool isPlatformOwner) {
    QList<FeedbackNavDestination> destinations;
    if (isPlatformOwner)
        destinations.append({u"admin_panel_settings"_s,
                             trText(u"إدارة الاقتراحات والبلاغات"_s, u"Feedback & Bug Administration"_s),
                             adminFeedbackRoute()});
    destinations.append(
        {u"lightbulb_outline"_s, trText(u"كل الاقتراحات والتصويت"_s, u"Suggestions & Voting"_s), feedbackBoardRoute()});
    if (!isPlatformOwner) {
        destinations.append({u"add_comment"_s, trText(u"إضافة اقتراح جديد"_s, u"New Suggestion"_s), newSuggestionRoute()});
        destinations.append({u"bug_report"_s, trText(u"الإبلاغ عن مشكلة"_s, u"Report an Issue"_s), bugReportRoute()});
    }
    destinations.append({u"map"_s, trText(u"خطة التطوير"_s, u"Product Roadmap"_s), roadmapRoute()});
    destinations.append({u"new_releases"_s, trText(u"سجل التحديثات"_s, u"Changelog"_s), changelogRoute()});
    return destinations;
}

FeedbackNavBar::FeedbackNavBar(const QString& currentRoute, QWidget* parent)
    : ConsumerView(parent), currentRoute_(currentRoute) {
    setObjectName(u"feedback_nav_bar"_s);
    row_ = new RebuiltRegion;
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The viewport would otherwise paint its own background over the card surface that the strip
    // draws behind it.
    scroller->viewport()->setAutoFillBackground(false);
    scroller->setWidget(row_);
    auto* strip = new PaintedArea([](QPainter& p, const QRectF& box) { p.fillRect(box, QColor::fromRgba(AppColors::cardSurface())); });
    Column{scroller}.padding(QMargins(AppSpace::s16, AppSpace::s8, AppSpace::s16, AppSpace::s8)).attachTo(strip);
    auto* divider = new PaintedArea(
        [](QPainter& p, const QRectF& box) { p.fillRect(box, QColor::fromRgba(AppColors::borderColor())); });
    divider->setFixedHeight(1);
    Column{strip, divider}.attachTo(this);
    // The fixed vertical policy keeps the bar at its hinted height, so spare height in a page goes
    // to the content below.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& profile) {
        // Three things must hold before the role is read: the provider has a value, the optional
        // inside it holds a profile, and only then is the role compared. Any gap counts as not
        // being the owner, so the ordinary destinations show until a profile says otherwise.
        const bool owner = profile.hasValue() && profile.value() && profile.value()->role == UserRole::platformOwner;
        draw(owner);
    });
}

// Looks the chips up in the region's present content instead of keeping a list, as drawing creates
// new ones. Before there is any content the result is empty.
QList<FeedbackChip*> FeedbackNavBar::chips() const {
    return row_->content() ? row_->content()->findChildren<FeedbackChip*>() : QList<FeedbackChip*>{};
}

void FeedbackNavBar::draw(bool isPlatformOwner) {
    row_->setDrawn([this, isPlatformOwner] {
        std::vector<LayoutItem> items;
        for (const FeedbackNavDestination& destination : feedbackNavDestinations(isPlatformOwner)) {
            // The whole route has to match. A current route with anything added to a destination's
            // route selects no chip.
            const bool selected = destination.route == currentRoute_;
            const QString route = destination.route;
            // The function outlives this loop and its temporary list, so it captures its own copy
            // of the route and not the loop's reference.
            auto* chip = new FeedbackChip(u"feedback_nav_"_s + route, destination.label, destination.icon,
                                          [this, route, selected] {
                                              if (!selected) read(routerProvider)->go(route);
                                          });
            chip->setSelected(selected);
            items.emplace_back(chip);
        }
        // The stretch takes up the spare width, which keeps the chips together at the leading edge
        // when the bar is wider than they need.
        items.emplace_back(Stretch{});
        return Row{std::move(items)}.spacing(AppSpace::s8).build();
    });
}

}  // namespace tarvo
