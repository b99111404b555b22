/*
 * Runs a router together with the widget that hosts its pages, and checks which page is on top,
 * which transition was used and which pages are still alive. The router makes pages through the
 * route builders and the host shows one of them at a time. Pages live as long as the router keeps
 * them, so the tests end the host first and then the router first.
 */
#include "framework/routing/router_page_host.h"

#include "framework/routing/app_router.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>
#include <memory>

using namespace tarvo;

namespace {

QWidget* labelPage(const RouteState& state) {
    return new QLabel(state.location);
}

RouterConfig listAndDetail() {
    return {{Route{.path = "/list", .builder = labelPage, .kind = PageKind::Instant},
             Route{.path = "/detail/:id", .builder = labelPage, .kind = PageKind::Standard}}};
}

// A running fade is recognised by the opacity effect on the page; without one, the fade is over or
// never began.
bool fading(QWidget* page) {
    return qobject_cast<QGraphicsOpacityEffect*>(page->graphicsEffect()) != nullptr;
}

TEST(RouterPageHost, ShowsTheTopPageWithItsKindAndKeepsTheOthersHidden) {
    AppRouter router(listAndDetail());
    RouterPageHost host(&router);
    host.setFadeDuration(1);
    host.show();

    router.go("/list");
    // A QPointer turns null when the page is deleted, which the checks further down wait for.
    QPointer<QWidget> list = router.currentPage();
    EXPECT_EQ(host.currentPage(), list.data());
    EXPECT_EQ(host.lastTransition(), PageKind::Instant);
    EXPECT_FALSE(fading(list));
    EXPECT_TRUE(list->isVisible());

    router.push("/detail/1");
    QPointer<QWidget> detail = router.currentPage();
    EXPECT_EQ(host.currentPage(), detail.data());
    EXPECT_EQ(host.lastTransition(), PageKind::Standard);
    EXPECT_TRUE(fading(detail));
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(list->parentWidget(), &host);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(waitUntil([&] { return !fading(detail); }));  // the fade ends clean

    router.pop();
    EXPECT_EQ(host.currentPage(), list.data());
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(host.lastTransition(), PageKind::Standard);  // leaving a standard page
    // The popped page may be deleted already or still await deletion, so it is tested for null
    // before it is asked whether it is visible.
    EXPECT_FALSE(detail && detail->isVisible());
    EXPECT_TRUE(waitUntil([&] { return detail.isNull(); }));

    router.go("/detail/2");
    EXPECT_EQ(host.currentPage(), router.currentPage());
    // Unlike push, go does not keep the earlier page underneath, so the list page is deleted as
    // well.
    EXPECT_TRUE(waitUntil([&] { return list.isNull(); }));
}

TEST(RouterPageHost, ALateHostShowsTheCurrentPageWithoutATransition) {
    AppRouter router(listAndDetail());
    router.go("/detail/1");
    RouterPageHost host(&router);
    EXPECT_EQ(host.currentPage(), router.currentPage());
    EXPECT_FALSE(host.lastTransition().has_value());
}

TEST(RouterPageHost, PagesOutliveAHostThatGoesFirst) {
    AppRouter router(listAndDetail());
    router.go("/list");
    router.push("/detail/1");
    const QList<QWidget*> pages = router.pages();
    QList<QPointer<QWidget>> watched(pages.begin(), pages.end());
    auto host = std::make_unique<RouterPageHost>(&router);
    host.reset();
    // Gives work queued by the host's end a chance to run before the pages are checked.
    QCoreApplication::processEvents();
    for (const auto& page : watched) EXPECT_TRUE(page);

    RouterPageHost replacement(&router);
    EXPECT_EQ(replacement.currentPage(), pages.last());
    router.pop();
    EXPECT_EQ(replacement.currentPage(), pages.first());
}

TEST(RouterPageHost, SurvivesItsRouterGoingFirst) {
    auto router = std::make_unique<AppRouter>(listAndDetail());
    router->go("/list");
    RouterPageHost host(router.get());
    QPointer<QWidget> page = router->currentPage();
    router.reset();
    // The page goes with its router, and the host must then report null instead of a dangling
    // pointer.
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(host.currentPage(), nullptr);
}
}  // namespace
