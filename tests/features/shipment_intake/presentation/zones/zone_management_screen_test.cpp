/*
 * Exercises the zone management screen with real widgets over a scripted backend: deleting a zone,
 * editing its rates, listing zones and adding missing governorates. Deleting asks first whether
 * shipments use the zone, then how many pricing rules are linked, and only then opens the confirm
 * dialog, so the request counts show how far the flow got. Flows that open a dialog are launched
 * and left running while the test finds the dialog and clicks in it. The screen reads its zones
 * through the root container, so the zone repository is invalidated before a screen is built.
 */
#include "core/utils/error_text_form.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/text/clamped_text.h"
#include "features/shipment/presentation/providers/zone_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "features/shipment_intake/presentation/providers/zone_controller.h"
#include "features/shipment_intake/presentation/zones/zone_delete_confirm_dialog.h"
#include "features/shipment_intake/presentation/zones/zone_management_screen.h"
#include "framework/async/launch.h"
#include "framework/state/root_container.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

// The id has to be 7, since the DELETE and PATCH routes are scripted for that path. The backend
// lists no zones here, so the flows work from the zone passed in, not from a row on the screen.
Zone cairoZone() {
    Zone zone;
    zone.id = 7;
    zone.name = u"Cairo"_s;
    zone.baseCost = 45;
    return zone;
}

// The zone screen over a fake backend that lists no zones and uses no zone in a shipment.
class ZoneScreenDeleteTest : public ShipmentBackendTest {
protected:
    std::unique_ptr<ZoneManagementScreen> screen;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        // The root container isn't owned by the fixture, so a repository or zone list from an
        // earlier test could still be cached in it. This has to come before the screen is built.
        rootContainer().invalidate(zoneRepositoryProvider);
        backend.on("GET", u"/api/v1/zones"_s).reply(200, R"({"data":[]})");
        backend.on("DELETE", u"/api/v1/zones/7"_s).reply(200, "{}");
        screen = std::make_unique<ZoneManagementScreen>();
        screen->resize(1000, 800);
        screen->show();
    }
    void TearDown() override {
        // The screen is destroyed while the backend it talks to is still set up.
        screen.reset();
        ShipmentBackendTest::TearDown();
    }

    int deletes() const { return int(backend.requestsTo("DELETE", u"/api/v1/zones/7"_s).size()); }
    int ruleCounts() const { return int(backend.requestsTo("GET", u"/api/v1/pricing/rules"_s).size()); }
    // Gives null for a dialog without a delete button, which is how the in-use notice is told from
    // the confirm dialog.
    static AppButton* deleteButton(AppDialog* dialog) {
        return dialog->findChild<AppButton*>(u"zone-delete-confirm"_s);
    }
};

TEST_F(ZoneScreenDeleteTest, AZoneThatShipmentsUseIsNeverDeleted) {
    // A single shipment is enough to block the delete.
    backend.on("GET", u"/api/v1/shipments"_s).reply(200, R"({"data":[{"id":"s1"}]})");
    // Launched rather than waited for: the task stays open until the dialog is answered, and the
    // click that answers it comes further down in this same test.
    launch(screen->confirmDeleteZone(cairoZone()), "test");
    AppDialog* notice = waitForOpenDialog(*screen);
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(notice->findChild<QLabel*>(u"zone-in-use-message"_s), nullptr);
    EXPECT_EQ(deleteButton(notice), nullptr);
    QTest::mouseClick(notice->findChild<AppButton*>(u"zone-in-use-understood"_s), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return !notice->isVisible(); }));
    // The flow stops at the usage check, so the linked rules are never asked for.
    EXPECT_EQ(ruleCounts(), 0);
    EXPECT_EQ(deletes(), 0);
}

TEST_F(ZoneScreenDeleteTest, LinkedRulesOrAFailedCountNeedTheExactNameTyped) {
    // In the first case the answer holds one rule but a total of 3, and the warning must say 3, so
    // the number comes from the total and not from the rows received. A failed count is treated
    // like linked rules: the name must be typed. A null warningHolds means no warning label at
    // all.
    const struct {
        const char* name;
        int status;
        const char* rules;
        bool typed;
        const char* warningHolds;
    } cases[] = {
        {"three linked rules", 200, R"({"data":[{"id":1}],"meta":{"total":3}})", true, "3"},
        {"the count failed", 422, R"({"message":"no"})", true, ""},
        {"no linked rule", 200, R"({"data":[],"meta":{"total":0}})", false, nullptr},
    };
    backend.on("GET", u"/api/v1/shipments"_s).reply(200, R"({"data":[]})");
    for (const auto& c : cases) backend.on("GET", u"/api/v1/pricing/rules"_s).reply(c.status, c.rules);  // in turn
    // The backend log covers the whole test, so deletes() is compared with a running total and not
    // with 1.
    int deleted = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        launch(screen->confirmDeleteZone(cairoZone()), "test");
        AppDialog* dialog = waitForOpenDialog(*screen);
        ASSERT_NE(dialog, nullptr);
        AppButton* remove = deleteButton(dialog);
        ASSERT_NE(remove, nullptr);
        auto* typed = dialog->findChild<QLineEdit*>(u"zone-delete-typed-name"_s);
        auto* warning = dialog->findChild<QLabel*>(u"zone-delete-warning"_s);
        EXPECT_EQ(typed != nullptr, c.typed);
        EXPECT_EQ(warning != nullptr, c.warningHolds != nullptr);
        if (warning) {
            EXPECT_TRUE(warning->text().contains(QString::fromUtf8(c.warningHolds)));
        }
        if (typed) {
            EXPECT_FALSE(remove->isEnabled());
            // Wrong case, a blank inside the name and a mere beginning of it each leave the button
            // disabled.
            for (const QString& text : {u"cairo"_s, u"Cai ro"_s, u"Cair"_s}) {
                typed->setText(text);
                EXPECT_FALSE(remove->isEnabled()) << text.toStdString();
            }
            // Blanks at the ends are ignored, so this counts as the exact name.
            typed->setText(u"  Cairo  "_s);
        }
        ASSERT_TRUE(remove->isEnabled());
        const QPointer<AppDialog> open(dialog);  // a closed dialog may be gone already
        QTest::mouseClick(remove, Qt::LeftButton);
        ++deleted;
        EXPECT_TRUE(waitUntil([&] { return deletes() == deleted; }));
        EXPECT_TRUE(waitUntil([&] { return !open || !open->isVisible(); }));
    }
}

TEST_F(ZoneScreenDeleteTest, CancellingOrAFailedUsageCheckDeletesNothing) {
    // The first reply goes to the failed check just below, the second to the attempt that gets as
    // far as the dialog.
    backend.on("GET", u"/api/v1/shipments"_s).reply(422, R"({"message":"no"})").reply(200, R"({"data":[]})");
    waitForTask(screen->confirmDeleteZone(cairoZone()));  // the check failed: no dialog, only its message
    EXPECT_EQ(ruleCounts(), 0);

    backend.on("GET", u"/api/v1/pricing/rules"_s).reply(200, R"({"data":[]})");
    launch(screen->confirmDeleteZone(cairoZone()), "test");
    AppDialog* dialog = waitForOpenDialog(*screen);
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<AppButton*>(u"zone-delete-cancel"_s), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return !dialog->isVisible(); }));
    EXPECT_EQ(deletes(), 0);
}

TEST_F(ZoneScreenDeleteTest, TheRatesDialogSendsOnlyAcceptedRatesAndNeverTheName) {
    // Scripted so that a request sent too early would be logged and counted by the checks below.
    backend.on("PATCH", u"/api/v1/zones/7"_s).reply(200, R"({"data":{}})");
    launch(screen->showEditZoneDialog(cairoZone()), "test");
    AppDialog* dialog = waitForOpenDialog(*screen);
    ASSERT_NE(dialog, nullptr);
    // The dialog has no field for the name, so a zone can't be renamed here.
    EXPECT_EQ(dialog->findChild<QLineEdit*>(u"zone-name"_s), nullptr);
    auto* base = dialog->findChild<QLineEdit*>(u"zone-base-cost"_s);
    auto* free = dialog->findChild<QLineEdit*>(u"zone-free-weight"_s);
    auto* extra = dialog->findChild<QLineEdit*>(u"zone-extra-weight-cost"_s);
    ASSERT_TRUE(base && free && extra);
    EXPECT_EQ(base->text(), u"45"_s);
    auto* submit = dialog->findChild<AppButton*>(u"zone-rates-submit"_s);

    // A zero base rate and an empty weight are refused in place; nothing is sent.
    base->setText(u"0"_s);
    free->clear();
    QTest::mouseClick(submit, Qt::LeftButton);
    // Pending events run first, so that a dialog about to close would have done so before the
    // checks.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->findChild<QLabel*>(u"zone-base-cost-error"_s)->isVisibleTo(dialog));
    EXPECT_TRUE(dialog->findChild<QLabel*>(u"zone-free-weight-error"_s)->isVisibleTo(dialog));
    EXPECT_TRUE(backend.requestsTo("PATCH", u"/api/v1/zones/7"_s).isEmpty());

    // A sign or an exponent is no rate either.
    base->setText(u"1e9"_s);
    free->setText(u"1"_s);
    extra->setText(u"-500"_s);
    QTest::mouseClick(submit, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->findChild<QLabel*>(u"zone-base-cost-error"_s)->isVisibleTo(dialog));
    EXPECT_TRUE(dialog->findChild<QLabel*>(u"zone-extra-weight-cost-error"_s)->isVisibleTo(dialog));
    EXPECT_TRUE(backend.requestsTo("PATCH", u"/api/v1/zones/7"_s).isEmpty());

    // A comma means different things in the two kinds of field: in the rate "1,500" is 1500, in
    // the weight "2,5" is 2.5. The Arabic-Indic zero reads as 0, which is allowed for the extra
    // rate though not for the base rate.
    base->setText(u"1,500"_s);
    free->setText(u"2,5"_s);
    extra->setText(u"٠"_s);
    QTest::mouseClick(submit, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("PATCH", u"/api/v1/zones/7"_s).size() == 1; }));
    const Json body = Json::parse(backend.requestsTo("PATCH", u"/api/v1/zones/7"_s).first().body.toStdString());
    // Comparing the whole text shows that no name is sent, and also fixes the key order and the
    // decimal form of whole amounts.
    EXPECT_EQ(body.dump(), R"({"base_cost":1500.0,"free_weight_kg":2.5,"extra_weight_cost":0.0})");
}

// The zone screen over a backend with no answers scripted yet.
class ZoneScreenTest : public ShipmentBackendTest {};

TEST_F(ZoneScreenTest, GalleryInArabicAndEnglish) {
    // Aswan has a base cost of 0 and so should carry the no-price mark that the loop waits for.
    backend.on("GET", u"/api/v1/zones"_s)
        .reply(200, R"({"data":[{"id":1,"name":"Cairo","base_cost":45,"free_weight_kg":1,"extra_weight_cost":5,
                                 "created_at":"2024-01-01T00:00:00Z"},
                                {"id":2,"name":"Aswan","base_cost":0,"created_at":"2024-01-01T00:00:00Z"}]})");
    for (const char* language : {"ar", "en"}) {
        // Set before the screen is built, so its texts are made in this language. The screen is
        // declared later and is therefore destroyed before the language scope ends.
        ScopedLanguage scoped(QString::fromLatin1(language));
        rootContainer().invalidate(zoneRepositoryProvider);
        auto shown = std::make_unique<ZoneManagementScreen>();
        shown->resize(1000, 700);
        shown->show();
        // The mark for zone 2 can only appear once the list has arrived, so this wait also covers
        // loading.
        ASSERT_TRUE(waitUntil([&] { return shown->findChild<QWidget*>(u"zone-no-price-2"_s) != nullptr; }));
        EXPECT_TRUE(unnamedControls(shown.get()).isEmpty()) << unnamedControls(shown.get()).join(u", "_s).toStdString();
        QCoreApplication::processEvents();  // the rows are shown and laid out after the list arrives
        const QString path = galleryImagePath(u"zone_management_"_s + QString::fromLatin1(language));
        EXPECT_TRUE(grabToPng(shown.get(), path)) << path.toStdString();
    }
}

TEST_F(ZoneScreenTest, AFailedListReadsErrorWithTheFailuresOwnText) {
    backend.on("GET", u"/api/v1/zones"_s).reply(500, R"({"message":"down"})");
    // The expected "Error: " prefix is the English text.
    ScopedLanguage english(u"en"_s);
    rootContainer().invalidate(zoneRepositoryProvider);
    ZoneManagementScreen screen;
    screen.resize(1000, 700);
    screen.show();
    // The provider may hold the error before the screen has drawn it; the events processed next
    // let the label catch up.
    ASSERT_TRUE(waitUntil([&] { return rootContainer().read(zonesProvider).hasError(); }));
    QCoreApplication::processEvents();
    const QString shown = findByKey<ClampedText>(&screen, u"app_error_message"_s)->text();
    EXPECT_EQ(shown, u"Error: "_s + errorTextForm(rootContainer().read(zonesProvider).error()));
    EXPECT_TRUE(shown.startsWith(u"Error: BackendApiException("_s)) << shown.toStdString();
}

// Each case has a backend of its own: the zone list before, the restore, the list after.
TEST_F(ZoneScreenTest, TheBackFillOutcomeSaysWhatTheRestoreAdded) {
    // Builds an answer with ids 1 to count, so the cases differ only in how many zones are listed.
    const auto zoneList = [](int count) {
        Json rows = Json::array();
        for (int id = 1; id <= count; ++id)
            rows.push_back({{"id", id}, {"name", "Z" + std::to_string(id)}, {"created_at", "2024-01-01T00:00:00Z"}});
        return FakeReply(200, QByteArray::fromStdString(Json{{"data", rows}}.dump()));
    };
    // The message follows from the two list sizes: 3 then 3 means nothing was added, 2 then 7
    // means 5 were. Without a first list there is nothing to subtract, so the text gives no
    // number.
    const struct {
        const char* name;
        std::optional<int> before;  // none: the first list failed to load
        int restoreStatus;
        int after;
        const char16_t* message;
        AppFeedbackKind kind;
    } cases[] = {
        {"all there", 3, 200, 3, u"All governorates are already there.", AppFeedbackKind::info},
        {"five added", 2, 200, 7, u"5 governorates added. Set a price for each.", AppFeedbackKind::warning},
        {"no count before", std::nullopt, 200, 4,
         u"Missing governorates were added. Set a price for those marked «no price».", AppFeedbackKind::warning},
        {"the restore failed", 2, 422, 2, u"Could not add the governorates: ", AppFeedbackKind::error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so hits() starts at zero and no unused reply is left for the
        // next one. The screen is declared after it and so is destroyed first.
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        FakeRoute& zones = caseBackend.on("GET", u"/api/v1/zones"_s);
        if (c.before)
            zones.reply(zoneList(*c.before));
        else
            zones.reply(500, R"({"message":"down"})");
        // Second in turn, so it answers only the reload after a restore. When the restore fails it
        // stays unused.
        zones.reply(zoneList(c.after));
        // The body is the same for success and failure, so the number added can't come from the
        // restore's answer.
        caseBackend.on("POST", u"/api/v1/zones/restore"_s).reply(c.restoreStatus, R"({"message":"no"})");
        rootContainer().invalidate(zoneRepositoryProvider);
        ZoneManagementScreen screen;
        screen.resize(1000, 700);
        screen.show();
        // The first read must have settled, with a list or an error, before the action starts,
        // since the size before the restore is taken from it.
        ASSERT_TRUE(waitUntil([&] { return zones.hits() == 1 && !rootContainer().read(zonesProvider).isLoading(); }));

        launch(screen.addMissingGovernorates(), "test");
        AppDialog* confirm = waitForOpenDialog(screen);
        ASSERT_NE(confirm, nullptr);
        QTest::mouseClick(confirm->findChild<AppButton*>(u"app_confirm_accept"_s), Qt::LeftButton);
        SnackbarToast* toast = nullptr;
        // The toast is looked for on the window, as it need not be a child of the screen.
        ASSERT_TRUE(waitUntil([&] { return (toast = screen.window()->findChild<SnackbarToast*>()) != nullptr; }));
        EXPECT_EQ(toast->kind(), c.kind);
        // Only the start is compared, because the failure text goes on after the colon with the
        // error's own words.
        EXPECT_TRUE(toast->message().startsWith(QString::fromUtf16(c.message))) << toast->message().toStdString();
        EXPECT_EQ(zones.hits(), c.restoreStatus == 200 ? 2 : 1);  // a failed restore reloads nothing
    }
}

TEST(ZoneDeleteConfirmForm, TheTypedNameMustMatchExactlyBlanksAtTheEndsAside) {
    // With no linked rules nothing has to be typed. A count of 3 or of -1 asks for the name.
    EXPECT_TRUE(ZoneDeleteConfirmForm::typedNameMatches(0, QString(), u"Cairo"_s));
    EXPECT_TRUE(ZoneDeleteConfirmForm::typedNameMatches(3, u" Cairo "_s, u"Cairo"_s));
    EXPECT_FALSE(ZoneDeleteConfirmForm::typedNameMatches(3, u"CAIRO"_s, u"Cairo"_s));
    EXPECT_FALSE(ZoneDeleteConfirmForm::typedNameMatches(-1, u"Ca iro"_s, u"Cairo"_s));
    EXPECT_TRUE(ZoneDeleteConfirmForm::typedNameMatches(-1, u"Cairo"_s, u"Cairo"_s));
}

}  // namespace
