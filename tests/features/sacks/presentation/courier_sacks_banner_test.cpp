/*
 * Checks the banner that tells a courier which sacks they hold, against a fake backend and a small
 * real router. Line-haul mode is the switch: without it the banner must stay hidden and send no
 * request. Every open builds a new scope and banner, so the list is read again and takes the next
 * reply queued on the route. The tests then compare the text, the visibility and the page a click
 * leads to.
 */
#include "features/sacks/presentation/courier_sacks_banner.h"

#include "core/localization/line_haul.h"
#include "core/router/router_provider.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/root_container.h"
#include "support/blank_routes.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtTest/QTest>

using namespace tarvo;

namespace {

class CourierSacksBannerTest : public ShipmentBackendTest {
protected:
    ScopedLanguage english{u"en"_s};
    std::shared_ptr<AppRouter> router =
        std::make_shared<AppRouter>(RouterConfig{.routes = blankRoutes({"/courier", "/courier/sacks"})});
    std::unique_ptr<ProviderScope> scope;
    FakeRoute& mine = backend.on("GET", u"/api/v1/courier/sacks"_s);
    std::unique_ptr<QWidget> window;
    // Owned by window as its parent, so the pointer is stale once window is reset; open sets it
    // anew.
    CourierSacksBanner* banner = nullptr;

    // LineHaul is global state: left on, it would leak into tests that run later.
    void TearDown() override {
        window.reset();
        scope.reset();
        LineHaul::set(false);
        ShipmentBackendTest::TearDown();
    }
    void open(bool lineHaul) {
        window.reset();
        scope.reset();
        // Set before the banner exists, so the banner is built under the mode being tested.
        LineHaul::set(lineHaul);
        scope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{routerProvider.overrideWithValue(router)});
        window = std::make_unique<QWidget>();
        banner = new CourierSacksBanner(window.get());
        banner->resize(400, 80);
        window->show();
    }
};

const QByteArray threeSacks = R"({"data":[{"id":"a","picked_up_at":"2024-03-05T09:07:00"},
    {"id":"b","picked_up_at":"2024-03-05T09:07:00"},{"id":"c","picked_up_at":"2024-03-05T09:07:00"}]})";

}  // namespace

TEST_F(CourierSacksBannerTest, SaysWhatTheCourierHoldsOnlyInLineHaulMode) {
    // One reply per open with the mode on. In the second list only c has a pickup time, hence 3
    // held and 2 still to photograph.
    mine.reply(200, threeSacks)
        .reply(200, R"({"data":[{"id":"a"},{"id":"b"},{"id":"c","picked_up_at":"2024-03-05T09:07:00"}]})")
        .reply(500, R"({"message":"down"})");
    open(false);
    // There is no event to wait for when nothing should happen, so a fixed pause gives a stray
    // request time to appear.
    QTest::qWait(30);
    EXPECT_FALSE(banner->isVisibleTo(window.get()));
    EXPECT_TRUE(backend.requestsTo("GET", u"/api/v1/courier/sacks"_s).isEmpty()) << "not read without line-haul mode";

    const struct {
        QString text;
    } lists[] = {{u"3 sacks on the way. Photograph them when you hand them over."_s},
                 {u"You hold 3 sacks; 2 still need the pickup photo"_s}};
    for (const auto& c : lists) {
        open(true);
        ASSERT_TRUE(waitUntil([&] { return banner->isVisibleTo(window.get()); }));
        EXPECT_EQ(banner->text(), c.text);
    }
    click(banner);
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/courier/sacks"_s; }));

    open(true);  // a failed read shows nothing
    // Two reads came from the loop and this is the third. A banner hidden before the reply arrives
    // proves nothing, hence the pause that follows.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", u"/api/v1/courier/sacks"_s).size() == 3; }));
    QTest::qWait(30);
    EXPECT_FALSE(banner->isVisibleTo(window.get()));
    LineHaul::set(false);
}

TEST_F(CourierSacksBannerTest, ACourierWithoutSacksSeesNothing) {
    mine.reply(200, R"({"data":[]})");
    open(true);
    ASSERT_TRUE(backend.waitForRequest(1));
    QTest::qWait(30);
    EXPECT_FALSE(banner->isVisibleTo(window.get()));
    EXPECT_EQ(banner->text(), QString());
}
