/*
 * Tests what an operator can do to a courier: save settings, enable an account, and approve or
 * reject a join request. Each test signs in, serves the lists, registers the replies to the
 * action, opens the screen and works through card and dialog. The outcome is read from three
 * places: the bodies sent, the last snack message, and the lists being read again after a success.
 * Gates and request counts show that a busy dialog does not send twice.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/admin/courier_fleet_fixture.h"
#include "features/admin/presentation/couriers/courier_card.h"
#include "features/admin/presentation/couriers/courier_join_requests_section.h"
#include "features/admin/presentation/screens/courier_management_screen.h"
#include "framework/view/lazy_list.h"
#include "support/reply_gate.h"
#include "support/json_assertions.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtTest/QTest>

using namespace tarvo;

namespace {

const char* const oneCourier = R"({"data":[{"id":"c1","full_name":"Omar","credit_limit":500,"is_active":true}]})";
const char* const oneDisabled = R"({"data":[{"id":"c1","full_name":"Omar","is_active":false}]})";

class CourierActionsTest : public CourierFleetTest {
protected:
    // Null until open() has run; openSettings and cardsLoaded use it without a check.
    CourierManagementScreen* screen = nullptr;

    // Waits for listed couriers or for the data state of the area. The second condition is needed
    // by the join request tests, which serve an empty courier list and would otherwise wait in
    // vain. It returns nothing because ASSERT_TRUE can only be used in a void function, hence the
    // screen is kept in a field.
    void open() {
        screen = &show(new CourierManagementScreen, {1100, 900});
        ASSERT_TRUE(waitUntil([&] { return screen->listedCouriers().size() > 0 || cardsLoaded(); }));
    }
    bool cardsLoaded() const {
        auto* frame = screen->findChild<AsyncValueFrame*>(u"couriers-area"_s);
        return frame && frame->showing() == AsyncValueFrame::Showing::data;
    }
    // The list is lazy, so a row may have no widget until it is scrolled into view and the waiting
    // events have been handled.
    QWidget* row(LazyList* list, int index) {
        list->scrollToRow(index);
        QCoreApplication::processEvents();
        return list->rowWidget(index);
    }
    // Opens the dialog of the first courier in the list, so a test has to serve at least one.
    AppDialog* openSettings() {
        click(findByKey<QWidget>(row(screen->list(), 0), u"courier-card-edit"_s));
        return waitForOpenDialog(*screen->window());
    }
    QList<Json> bodiesOf(const char* method, const QString& path) const {
        QList<Json> bodies;
        for (const RecordedRequest& request : backend.requestsTo(method, path))
            bodies << Json::parse(request.body.toStdString());
        return bodies;
    }
};

}  // namespace

TEST_F(CourierActionsTest, TheSettingsSaveSendsThePayloadThenTheSwitchAndIsBusyWhileItRuns) {
    signInWithHubs(UserRole::operation);
    serve(oneCourier);
    ReplyGate patch;
    // The gate keeps the save running until it is released, which leaves time to click again while
    // the dialog is busy.
    backend.on("PATCH", u"/api/v1/profiles/c1"_s).reply(FakeReply(200, R"({"data":{}})").heldBy(patch));
    backend.on("POST", u"/api/v1/admin/users/actions"_s).reply(200, R"({"data":{}})");
    open();
    AppDialog* dialog = openSettings();
    // The served limit of 500 appears with one decimal, and because there is a limit the "no
    // limit" box is not ticked.
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"courier-settings-cash-limit"_s)->text(), u"500.0"_s);
    EXPECT_FALSE(findByKey<QCheckBox>(dialog, u"courier-settings-no-limit"_s)->isChecked());
    // This text does not reach the backend: 12.5 is not a whole number, and the payload below
    // carries 35 instead.
    findByKey<QLineEdit>(dialog, u"courier-settings-capacity"_s)->setText(u"12.5"_s);
    findByKey<QCheckBox>(dialog, u"courier-settings-active"_s)->setChecked(false);
    auto* save = findByKey<AppButton>(dialog, u"courier-settings-save"_s);
    click(save);
    click(save);
    ASSERT_TRUE(waitUntil([&] { return requestsTo("PATCH", u"/api/v1/profiles/c1"_s) == 1; }));
    // By now the PATCH is known to be on its way, so this third click surely meets a save in
    // progress. The second one may have come before the request was recorded.
    click(save);
    patch.release();
    ASSERT_TRUE(waitUntil([&] { return requestsTo("POST", u"/api/v1/admin/users/actions"_s) == 1; }));
    const Json sent = bodiesOf("PATCH", u"/api/v1/profiles/c1"_s)[0];
    EXPECT_EQ(sent["delivery_capacity"], 35);
    EXPECT_EQ(sent["credit_limit"], 500.0);
    // Switching the account off is not part of the profile payload. It goes out as a separate
    // action with a fixed reason.
    EXPECT_THAT(bodiesOf("POST", u"/api/v1/admin/users/actions"_s)[0],
                JsonIs(R"({"action":"disable","user_id":"c1","reason":"Disabled from courier settings"})"));
    // The dialog may be deleted once it closes. The QPointer then turns null, whereas the plain
    // pointer would dangle in the wait below.
    const QPointer<AppDialog> shown(dialog);
    // The second read of the couriers is the reload after saving; the first came from opening the
    // screen.
    ASSERT_TRUE(
        waitUntil([&] { return (!shown || !shown->isVisible()) && requestsTo("GET", u"/api/v1/couriers"_s) == 2; }));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"تم حفظ إعدادات المندوب"_s; }));
    // Counted at the very end, so a late PATCH from one of the extra clicks would be noticed.
    EXPECT_EQ(requestsTo("PATCH", u"/api/v1/profiles/c1"_s), 1);
}

TEST_F(CourierActionsTest, AFailedProfileUpdateKeepsTheDialogOpenAndSendsNoAccountAction) {
    signInWithHubs(UserRole::admin);
    // This courier has no credit limit, which the dialog shows as a ticked "no limit" box.
    serve(R"({"data":[{"id":"c1"}]})");
    backend.on("PATCH", u"/api/v1/profiles/c1"_s).reply(422, R"({"message":"refused"})");
    open();
    AppDialog* dialog = openSettings();
    EXPECT_TRUE(findByKey<QCheckBox>(dialog, u"courier-settings-no-limit"_s)->isChecked());
    click(findByKey<AppButton>(dialog, u"courier-settings-save"_s));
    // The message marks the point where the refusal has been handled. Without this wait, the
    // checks below could pass simply because nothing had happened yet.
    ASSERT_TRUE(waitUntil([&] { return !lastSnack().isEmpty(); }));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(requestsTo("POST", u"/api/v1/admin/users/actions"_s), 0);
}

TEST_F(CourierActionsTest, OneTapEnablesADisabledCourierWithoutAReason) {
    signInWithHubs(UserRole::admin);
    serve(oneDisabled);
    backend.on("POST", u"/api/v1/admin/users/actions"_s).reply(200, R"({"data":{}})");
    open();
    click(findByKey<QWidget>(row(screen->list(), 0), u"courier-card-enable"_s));
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"تم تفعيل حساب المندوب"_s; }));
    // The body has no reason field, unlike the one for disabling from the settings.
    EXPECT_THAT(bodiesOf("POST", u"/api/v1/admin/users/actions"_s)[0], JsonIs(R"({"action":"enable","user_id":"c1"})"));
    EXPECT_TRUE(waitUntil([&] { return requestsTo("GET", u"/api/v1/couriers"_s) == 2; }));
}

TEST_F(CourierActionsTest, ApprovingNeedsAHubAndSendsTheChosenOne) {
    // The space in the id is deliberate: it has to be escaped in the request path, which is
    // checked further down.
    const char* pending = R"({"data":[{"id":"r 1","profile_id":"p1","status":"pending","full_name":"Pete"}]})";
    // Both rounds share one backend, so requests of the first round are still counted in the
    // second. That is why the reads are compared with numbers taken just before the click.
    for (const bool withHubs : {false, true}) {
        SCOPED_TRACE(withHubs);
        signInWithHubs(UserRole::admin, withHubs ? QList<Hub>{Hub{.id = 7, .name = u"Hub 7"_s},
                                                              Hub{.id = 9, .name = QString(), .code = u"HQ"_s}}
                                                 : QList<Hub>{});
        serve(R"({"data":[]})", R"({"data":[]})", pending);
        backend.on("POST", u"/api/v1/couriers/join-requests/r 1/approve"_s).reply(200, R"({"data":{}})");
        open();
        auto* section = findByKey<CourierJoinRequestsSection>(screen, u"courier-join-requests"_s);
        ASSERT_TRUE(waitUntil([&] { return section->isVisibleTo(screen); }));
        auto* approve = findByKey<AppButton>(row(section->list(), 0), u"join-request-approve"_s);
        EXPECT_EQ(approve->isEnabled(), withHubs);
        // With no hub to choose the button stays disabled, and there is nothing more to test in
        // that round.
        if (!withHubs) continue;
        const int requestReads = requestsTo("GET", u"/api/v1/couriers/join-requests"_s);
        const int courierReads = requestsTo("GET", u"/api/v1/couriers"_s);
        click(approve);
        AppDialog* dialog = waitForOpenDialog(*screen->window());
        auto* hub = findByKey<QComboBox>(dialog, u"join-approve-hub"_s);
        // The second hub has an empty name, so its code "HQ" is shown instead.
        EXPECT_EQ(hub->itemText(1), u"HQ"_s);
        hub->setCurrentIndex(1);
        click(findByKey<AppButton>(dialog, u"join-approve-confirm"_s));
        ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"تم اعتماد المندوب وربطه بالفرع"_s; }));
        // The id of the chosen hub is sent, 9, and not its index in the box, 1.
        EXPECT_THAT(bodiesOf("POST", u"/api/v1/couriers/join-requests/r 1/approve"_s)[0], JsonIs(R"({"hub_id":9})"));
        EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/couriers/join-requests/r 1/approve"_s)[0].rawPath,
                  "/api/v1/couriers/join-requests/r%201/approve");
        // Approving changes both lists, as the request leaves one and a courier joins the other,
        // so each is expected to be read exactly once more.
        EXPECT_TRUE(waitUntil([&] {
            return requestsTo("GET", u"/api/v1/couriers/join-requests"_s) == requestReads + 1 &&
                   requestsTo("GET", u"/api/v1/couriers"_s) == courierReads + 1;
        }));
    }
}

TEST_F(CourierActionsTest, RejectingConfirmsOnlyARealReasonAndSendsItTrimmed) {
    signInWithHubs(UserRole::admin);
    serve(R"({"data":[]})", R"({"data":[]})", R"({"data":[{"id":"r1","status":"pending"}]})");
    backend.on("POST", u"/api/v1/couriers/join-requests/r1/reject"_s).reply(200, R"({"data":{}})");
    open();
    auto* section = findByKey<CourierJoinRequestsSection>(screen, u"courier-join-requests"_s);
    ASSERT_TRUE(waitUntil([&] { return section->isVisibleTo(screen); }));
    click(findByKey<AppButton>(row(section->list(), 0), u"join-request-reject"_s));
    AppDialog* dialog = waitForOpenDialog(*screen->window());
    auto* reason = findByKey<QPlainTextEdit>(dialog, u"join-reject-reason"_s);
    auto* confirm = findByKey<AppButton>(dialog, u"join-reject-confirm"_s);
    EXPECT_FALSE(confirm->isEnabled());
    reason->setPlainText(u"   \u00a0 "_s);
    EXPECT_FALSE(confirm->isEnabled());
    reason->setPlainText(u"  no papers  "_s);
    EXPECT_TRUE(confirm->isEnabled());
    click(confirm);
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"تم رفض طلب المندوب"_s; }));
    // The outer spaces are accepted in the field but are not sent.
    EXPECT_THAT(bodiesOf("POST", u"/api/v1/couriers/join-requests/r1/reject"_s)[0],
                JsonIs(R"({"reason":"no papers"})"));
}
