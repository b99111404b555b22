/*
 * Checks the card that lists the couriers in the field, from the backend's answer to the texts,
 * the row limit and the dispatch button. The provider reads the list once on opening and again
 * after each operational change, and the card hides itself when there is nothing to list. Replies
 * are queued before open(), and the tests wait for rows or for the end of a load before they look
 * at the card.
 */
#include "core/providers/refresh_counters.h"
#include "core/router/router_provider.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/dashboard_fixture.h"
#include "features/dashboard/presentation/providers/field_couriers_provider.h"
#include "features/dashboard/presentation/today/couriers_in_field_section.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "support/blank_routes.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtWidgets/QAbstractButton>

using namespace tarvo;

namespace {

// Only the first courier has active shipments, 2 of them, and is offline as well. Those at odd
// indexes are online, and nobody has a time of a last position.
QByteArray couriersAnswer(int count) {
    Json rows = Json::array();
    for (int at = 0; at < count; ++at)
        rows.push_back({{"name", "Courier " + std::to_string(at + 1)}, {"active_count", at == 0 ? 2 : 0},
                        {"delivered_today", 3}, {"cash_on_hand", 100}, {"is_online", at % 2 == 1}});
    return QByteArray::fromStdString(Json{{"data", rows}}.dump());
}

class CouriersInFieldSectionTest : public DashboardTest {
protected:
    CouriersInFieldSection* section = nullptr;

    void open() {
        scope(dashboardProfile(UserRole::operation));
        // At most 6 rows are shown, so an answer with 7 couriers is the smallest one to go over
        // the limit.
        section = showInHost(new CouriersInFieldSection(6), QSize(900, 600));
    }
    int rows() const { return int(section->findChildren<QWidget*>(u"field-courier-row"_s).size()); }
    // A request is counted before its answer has been taken in, so the tests pair the number of
    // requests with this check.
    bool loaded() { return !container().read(fieldCouriersProvider).isLoading(); }
};

}  // namespace

TEST_F(CouriersInFieldSectionTest, SixRowsOfSevenTheSilentCourierWarnedAndTheDeskOpenedOnTop) {
    backend.on("GET", u"/api/v1/couriers/field-today"_s).reply(200, couriersAnswer(7));
    open();
    ASSERT_TRUE(waitUntil([&] { return rows() == 6; }));
    // The summary covers all seven couriers, not just the six rows: 7 * 3 = 21 delivered.
    EXPECT_EQ(findByKey<ThemedText>(section, u"couriers-in-field-summary"_s)->text(), u"Delivered 21 · 2 still out"_s);
    // Couriers 3, 5 and 7 are offline too but carry nothing, so only the first one counts for the
    // warning.
    EXPECT_EQ(findByKey<ThemedText>(section, u"couriers-in-field-warning"_s)->text(),
              u"1 courier(s) with shipments sent no location update for over 30 minutes."_s);
    EXPECT_EQ(findByKey<ThemedText>(section, u"field-courier-freshness"_s)->text(), u"No location yet"_s);
    auto* button = findByKey<QAbstractButton>(section, u"couriers-in-field-dispatch"_s);
    EXPECT_EQ(button->text(), u"All couriers (7)"_s);
    ASSERT_TRUE(waitUntil([&] { return button->isVisible(); }));
    // Puts a page underneath first, so that canPop() at the end shows the desk was pushed on top
    // rather than put in its place.
    router->go(u"/dashboard"_s);
    click(button);
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/admin/dispatch"_s; }));
    EXPECT_TRUE(router->canPop());
}

TEST_F(CouriersInFieldSectionTest, NothingForAnEmptyListOrAFailureAndTheListFollowsOperationalChanges) {
    // The replies are used up in this order, one for each read: empty, failed, six couriers, and a
    // count of the wrong type.
    backend.on("GET", u"/api/v1/couriers/field-today"_s)
        .reply(200, R"({"data":[]})")
        .reply(500, R"({"message":"down"})")
        .reply(200, couriersAnswer(6))
        .reply(200, R"({"data":[{"name":"A","active_count":"2"}]})");
    open();
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/api/v1/couriers/field-today") == 1 && loaded(); }));
    EXPECT_TRUE(section->isHidden());

    notifyOperationalMutation(container());
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/api/v1/couriers/field-today") == 2 && loaded(); }));
    EXPECT_TRUE(section->isHidden());  // a failed read is an empty list

    notifyOperationalMutation(container());
    ASSERT_TRUE(waitUntil([&] { return rows() == 6; }));
    EXPECT_FALSE(section->isHidden());
    EXPECT_EQ(findByKey<QAbstractButton>(section, u"couriers-in-field-dispatch"_s)->text(), u"Open dispatch desk"_s);

    notifyOperationalMutation(container());  // a count sent as text: the card goes
    // The card was visible with six rows before this fourth read, so being hidden now is a result
    // of the answer and not left over from the start.
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/api/v1/couriers/field-today") == 4 && loaded(); }));
    EXPECT_TRUE(section->isHidden());
}
