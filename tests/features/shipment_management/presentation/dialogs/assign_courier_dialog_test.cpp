/*
 * Drives the courier assignment dialog against a scripted directory and assign endpoint. Showing
 * the dialog returns a task at once, so a test can work the open dialog and then wait for the
 * task, which yields a report after a request and nothing after a dismissal. The directory loads
 * after the dialog opens, so the tests wait for the list, or for the text in its place, before
 * they go on.
 */
#include "features/shipment_management/presentation/dialogs/assign_courier_dialog.h"
#include "features/shipment_management/presentation/dialogs/dialog_info_row.h"
#include "features/shipment_management/presentation/dialogs/single_shipment_dialog_fixture.h"
#include "support/scoped_language.h"

#include <QtWidgets/QLabel>

using namespace tarvo;

namespace {

class AssignCourierDialogTest : public SingleShipmentDialogTest {
protected:
    // Covers the dialog's own texts; the success message and the start of the refusal compared
    // below are Arabic even so.
    ScopedLanguage english{u"en"_s};
};

}  // namespace

TEST_F(AssignCourierDialogTest, PicksFromTheDirectoryAndSendsTheInitialCourierEvenWhenItIsMissing) {
    // The second row has a number as its id, so it is skipped and the count below is 1.
    backend.on("GET", u"/api/v1/couriers"_s)
        .reply(200, R"({"data":[{"id":"c2","full_name":"Hany","phone":"0111","city":"Giza"},{"id":7,"name":"x"}]})");
    backend.on("POST", u"/api/v1/shipments/s1/assign-courier"_s).reply(200, R"({"data":{}})");
    auto task = showAssignCourierDialog(window.get(), dialogShipment(R"({"courier_id":"c9","amount_to_collect":120})"));
    AppDialog* open = dialog();
    ASSERT_NE(open, nullptr);
    auto* couriers = find<QComboBox>(open, "courier-picker-list");
    ASSERT_TRUE(waitUntil([&] { return couriers->isVisible(); }));
    EXPECT_EQ(itemTexts(couriers), QStringList{u"Hany - 0111 - Giza"_s}) << "a row without a text id is skipped";
    // The shipment's courier c9 is not in the directory, so nothing is selected. Confirming
    // without a pick still sends c9, as the body checked at the end shows.
    EXPECT_EQ(couriers->currentIndex(), -1);
    EXPECT_EQ(find<DialogInfoRow>(open, "courier-picker-count")->value(), u"1"_s);
    EXPECT_EQ(find<DialogInfoRow>(open, "courier-picker-total")->value(), u"120 EGP"_s);
    EXPECT_TRUE(find(open, "courier-assignment-notice")->isVisible());
    click(open, u"courier-picker-confirm"_s);
    const std::optional<ShipmentChangeReport> report = waitForTask(std::move(task));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->message, u"تم تعيين المندوب بنجاح"_s);
    EXPECT_FALSE(report->failed);
    EXPECT_THAT(bodyOf(u"/api/v1/shipments/s1/assign-courier"_s), JsonIs(R"({"courier_id":"c9"})"));
}

TEST_F(AssignCourierDialogTest, AsksForACourierAndReportsARefusalInRed) {
    backend.on("GET", u"/api/v1/couriers"_s).reply(200, R"({"data":[{"id":"c2","full_name":"Hany"}]})");
    // The backend's refusal is not shown word for word: the report puts a text of the app's own in
    // its place, after an Arabic prefix.
    backend.on("POST", u"/api/v1/shipments/s1/assign-courier"_s)
        .reply(422, R"({"message":"Target profile must be a courier."})");
    auto task = showAssignCourierDialog(window.get(), dialogShipment("{}"));
    AppDialog* open = dialog();
    ASSERT_NE(open, nullptr);
    auto* couriers = find<QComboBox>(open, "courier-picker-list");
    ASSERT_TRUE(waitUntil([&] { return couriers->isVisible(); }));
    // This shipment has no courier to fall back on, so confirming without a pick only shows a
    // hint. Nothing is sent and the dialog stays open for the pick that follows.
    click(open, u"courier-picker-confirm"_s);
    EXPECT_EQ(snack(open), u"Select a courier first"_s);
    EXPECT_TRUE(writes().isEmpty());
    pick(couriers, u"c2"_s);
    click(open, u"courier-picker-confirm"_s);
    const std::optional<ShipmentChangeReport> report = waitForTask(std::move(task));
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->failed);
    EXPECT_EQ(report->message,
              u"التعيين متمش: The selected account does not hold the required role for this action."_s);
}

TEST_F(AssignCourierDialogTest, AnEmptyOrFailedDirectorySaysSoInsteadOfAList) {
    // An empty directory and a failed read each have their own widget, and in both cases the list
    // stays hidden.
    const struct {
        const char* name;
        int status;
        const char* answer;
        const char* shown;
    } cases[] = {
        {"empty", 200, R"({"data":[]})", "courier-picker-none"},
        {"failed", 500, R"({"message":"down"})", "courier-picker-failure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh backend, so its directory reply cannot mix with the one before.
        // useBackend() comes before open(), which starts the session on it.
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        caseBackend.on("GET", u"/api/v1/couriers"_s).reply(c.status, c.answer);
        open();
        auto task = showAssignCourierDialog(window.get(), dialogShipment("{}"));
        AppDialog* shown = dialog();
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(waitUntil([&] { return find(shown, c.shown)->isVisible(); }));
        EXPECT_FALSE(find(shown, "courier-picker-list")->isVisible());
        shown->dismiss();
        // Dismissing the dialog ends the task without a report, which tells callers that nothing
        // was changed.
        EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
        // The window goes first, then the scope, both before this pass's backend and client are
        // destroyed at the closing brace.
        window.reset();
        scope.reset();
    }
}
