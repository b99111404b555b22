/*
 * Drives the whole set-up wizard through its buttons and fields against a scripted backend, in
 * courier and in seller mode. Each test sets the replies first, opens the screen, moves with next,
 * skip and back, and then compares the writes the backend recorded. What matters throughout is
 * which requests are sent, in what order and with which body, and that a refused or failed save
 * keeps the step. Several tests also watch providers outside the wizard, to see that other pages
 * read their data again at the right moment.
 */
#include "features/company_setup/presentation/screens/company_setup_screen.h"

#include "features/company_setup/presentation/company_setup_fixture.h"
#include "support/fake_file_selection.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include "core/localization/seller_mode_notifier.h"
#include "core/widgets/buttons/app_button.h"
#include "features/seller/presentation/providers/seller_providers.h"
#include "features/shipment/presentation/providers/zone_providers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

class CompanySetupScreenTest : public CompanySetupTest {
protected:
    std::unique_ptr<CompanySetupScreen> open() {
        scope();
        auto screen = std::make_unique<CompanySetupScreen>();
        screen->resize(800, 1000);
        screen->show();
        // A completed set-up opens at the brand step, which has a next button, while an open one
        // starts at the welcome page, which has just the start button. Waiting for either covers
        // both.
        EXPECT_TRUE(waitUntil([&] { return shown(screen.get(), u"setup-start"_s) || shown(screen.get(), u"setup-next"_s); }));
        return screen;
    }
    static bool shown(QWidget* root, const QString& key) {
        QWidget* widget = root->findChild<QWidget*>(key);
        // A widget that does not exist counts as not shown, so this can be polled while the page
        // is still being built.
        return widget && widget->isVisible();
    }
    bool reaches(CompanySetupScreen& screen, SetupStep step) {
        // The step alone would not tell that work has ended. Waiting for the next button to be
        // enabled as well makes this usable both after a move and after a refused save that stays
        // on the same step.
        return waitUntil([&] { return screen.currentStep() == step && findByKey<AppButton>(&screen, u"setup-next"_s)->isEnabled(); });
    }
    QList<RecordedRequest> changes() const {
        QList<RecordedRequest> sent;
        // Reads are left out, and so is the WhatsApp gateway's path whatever its method, because
        // that traffic is no answer to a set-up question. The order of sending is kept, so tests
        // can index the result.
        for (const RecordedRequest& r : backend.requests())
            if (r.method != "GET" && r.path != u"/api/v1/whatsapp/gateway") sent.append(r);
        return sent;
    }
};

TEST_F(CompanySetupScreenTest, ACompletedSetUpOpensAtTheBrandStepAndANextWithoutChangesSendsNothing) {
    // The completion date is what makes the wizard open at the brand step and not at the welcome
    // page.
    answerPreferences(R"({"setup_completed_at":"2024-05-01T10:00:00Z","can_edit":true})");
    backend.on("GET", u"/api/v1/company-site"_s)
        .reply(200, R"({"data":{"brand":{"primary_color":"#0F766E","support_phone":"0100"}}})");
    backend.on("PUT", u"/api/v1/company-site"_s).reply(200, R"({"data":{"brand":{"primary_color":"#0F766E"}}})");
    auto screen = open();
    EXPECT_EQ(screen->currentStep(), SetupStep::brand);
    EXPECT_EQ(findByKey<QLineEdit>(screen.get(), u"setup-support-phone"_s)->text(), u"0100"_s);

    click(screen.get(), u"setup-next"_s);
    ASSERT_TRUE(reaches(*screen, SetupStep::zones));
    // The form still equals the site's settings, so next moves on without a PUT.
    EXPECT_TRUE(changes().isEmpty());

    click(screen.get(), u"setup-back"_s);
    ASSERT_TRUE(reaches(*screen, SetupStep::brand));
    findByKey<QLineEdit>(screen.get(), u"setup-support-phone"_s)->clear();
    click(screen.get(), u"setup-next"_s);
    ASSERT_TRUE(reaches(*screen, SetupStep::zones));
    ASSERT_EQ(changes().size(), 1);
    EXPECT_EQ(changes()[0].path, u"/api/v1/company-site"_s);
    // A cleared phone is sent as null, and the unchanged colour is left out of the body.
    EXPECT_THAT(changes()[0].body, JsonIs(R"({"support_phone":null})"));

    click(screen.get(), u"setup-back"_s);
    click(screen.get(), u"setup-back"_s);
    // The first back leads from zones to brand, the second from there to the welcome page.
    EXPECT_EQ(screen->currentStep(), SetupStep::welcome);
    EXPECT_FALSE(shown(screen.get(), u"setup-next"_s));
    EXPECT_FALSE(shown(screen.get(), u"setup-progress"_s));
}

TEST_F(CompanySetupScreenTest, APartialCarrierFailureThenARetryCreatesNoDuplicate) {
    // Seller mode has to be set before the screen opens, because it decides the flow: here just
    // brand and couriers.
    BusinessTerms::setSeller(true);
    answerPreferences(R"({"can_edit":true,"counts":{"shipments":3}})");
    FakeRoute& lists = backend.on("GET", u"/api/v1/seller/carriers"_s);
    // The stored name has spaces around it, yet its button below is found under the trimmed name.
    lists.reply(200, R"({"data":{"carriers":[{"id":"1","name":" أرامكس "}]}})");
    // The answers are used in turn: بوسطة is created, J&T fails, and J&T succeeds on the second
    // attempt.
    backend.on("POST", u"/api/v1/seller/carriers"_s)
        .reply(200, R"({"data":{"id":"2","name":"بوسطة"}})")
        .reply(500, R"({"message":"down"})")
        .reply(200, R"({"data":{"id":"3","name":"J&T"}})");
    backend.on("PUT", u"/api/v1/company/preferences"_s)
        .reply(200, R"({"data":{"can_edit":true,"setup_completed_at":"2024-05-01T10:00:00Z"}})");
    // The seller's lists as the seller screens watch them: they read again only once every carrier was added.
    ProviderContainer& container = scope().container();
    // Both subscriptions are held to the end of the test, so the two providers stay in use and a
    // later invalidation leads to a new read.
    const ProviderSubscription report = container.watch(sellerReportProvider, [](const auto&) {});
    const ProviderSubscription carriers = container.watch(sellerCarriersProvider, [](const auto&) {});
    const auto listsLoaded = [&] {
        return !container.read(sellerReportProvider).isLoading() && !container.read(sellerCarriersProvider).isLoading();
    };
    auto screen = open();
    EXPECT_FALSE(shown(screen.get(), u"setup-switch-mode"_s));  // the company has shipments
    click(screen.get(), u"setup-start"_s);
    // Nothing was changed in the brand step, so this next sends no request and goes straight to
    // the carriers.
    click(screen.get(), u"setup-next"_s);
    ASSERT_TRUE(reaches(*screen, SetupStep::couriers));
    EXPECT_EQ(findByKey<AppButton>(screen.get(), u"setup-next"_s)->text(), u"Finish"_s);
    auto* existing = findByKey<AppButton>(screen.get(), u"setup-carrier-أرامكس"_s);
    EXPECT_TRUE(existing->isChecked());
    // A carrier the company already has is ticked and locked, so it cannot be chosen for creation
    // again.
    EXPECT_FALSE(existing->isEnabled());
    ASSERT_TRUE(waitUntil(listsLoaded));
    // The count is taken after the first loading has ended, or those reads would be mistaken for a
    // refresh.
    const int listReads = lists.hits();

    click(screen.get(), u"setup-carrier-بوسطة"_s);
    typeText(findByKey<QLineEdit>(screen.get(), u"setup-carrier-other"_s), u" J&T "_s);
    click(screen.get(), u"setup-next"_s);
    ASSERT_TRUE(reaches(*screen, SetupStep::couriers));
    ASSERT_EQ(changes().size(), 2);  // the second carrier failed; nothing completed
    EXPECT_TRUE(listsLoaded());
    // One carrier was created, but the step did not finish, so the lists are not read again yet.
    EXPECT_EQ(lists.hits(), listReads);

    click(screen.get(), u"setup-next"_s);
    ASSERT_TRUE(reaches(*screen, SetupStep::done));
    const QList<RecordedRequest> sent = changes();
    // Four writes in all: بوسطة, J&T failing, J&T again, and the completion. The carrier that was
    // created is not sent a second time.
    ASSERT_EQ(sent.size(), 4);
    EXPECT_THAT(sent[0].body, JsonIs(R"({"name":"بوسطة"})"));
    EXPECT_THAT(sent[1].body, JsonIs(R"({"name":"J&T"})"));
    EXPECT_THAT(sent[2].body, JsonIs(R"({"name":"J&T"})"));
    EXPECT_EQ(sent[3].path, u"/api/v1/company/preferences"_s);
    EXPECT_THAT(sent[3].body, JsonIs(R"({"complete_setup":true})"));
    // Finishing the step brings two more reads of the carriers' route; the wait is needed because
    // they come after the step has changed.
    EXPECT_TRUE(waitUntil([&] { return lists.hits() == listReads + 2 && listsLoaded(); }));
}

TEST_F(CompanySetupScreenTest, SkippingTheLastQuestionSendsNoCompletion) {
    // The saved setting is on while the application's line haul switch is off, so the test can
    // tell showing a flag from applying it.
    answerPreferences(R"({"can_edit":true,"settings":{"linehaul_sacks":true}})");
    auto screen = open();
    click(screen.get(), u"setup-start"_s);
    // Each entry is the step reached by one skip, starting from brand. Four skips end at the last
    // question.
    for (SetupStep step : {SetupStep::zones, SetupStep::couriers, SetupStep::whatsapp, SetupStep::experience}) {
        click(screen.get(), u"setup-skip"_s);
        ASSERT_TRUE(reaches(*screen, step));
    }
    EXPECT_EQ(findByKey<AppButton>(screen.get(), u"setup-next"_s)->text(), u"Finish"_s);
    EXPECT_TRUE(findByKey<QAbstractButton>(screen.get(), u"setup-flag-linehaul_sacks"_s)->isChecked());
    click(screen.get(), u"setup-skip"_s);
    ASSERT_TRUE(waitUntil([&] { return screen->currentStep() == SetupStep::done; }));
    EXPECT_TRUE(changes().isEmpty());
    // The flag was shown ticked, but a skipped step applies nothing, so the switch keeps its old
    // value.
    EXPECT_FALSE(LineHaul::enabled());
}

TEST_F(CompanySetupScreenTest, PricedTiersUpdateTheZonesTheCompanyHasAndUntickedTiersSendNothing) {
    answerPreferences(R"({"setup_completed_at":"2024-05-01T10:00:00Z","can_edit":true})");
    // The zone's name has spaces around it and still counts as Giza, so the tier starts at 60 and
    // not at the market price of 55.
    backend.on("GET", u"/api/v1/zones"_s)
        .reply(200, R"({"data":[{"id":7,"name":" Giza ","base_cost":60,"is_active":true,"created_at":"2024-01-01T00:00:00Z"}]})");
    backend.on("POST", u"/api/v1/zones/bulk"_s).reply(200, R"({"data":{"created":2}})");
    auto screen = open();
    click(screen.get(), u"setup-skip"_s);
    ASSERT_TRUE(reaches(*screen, SetupStep::zones));
    EXPECT_EQ(findByKey<QLineEdit>(screen.get(), u"setup-tier-price-greater_cairo"_s)->text(), u"60"_s);
    click(screen.get(), u"setup-next"_s);
    ASSERT_TRUE(reaches(*screen, SetupStep::couriers));
    ASSERT_EQ(changes().size(), 1);
    // One ticked tier gives three rows. Giza exists and is updated by its id, the other two
    // governorates are created by name, and the remaining tiers add no row.
    EXPECT_THAT(changes()[0].body, JsonIs(R"({"zones":[{"name":"القاهرة","base_cost":60.0},
        {"id":7,"base_cost":60.0,"is_active":true},{"name":"القليوبية","base_cost":60.0}]})"));
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/zones"_s).size(), 2);  // read again after the save
    // A page of 100 leaves room for far more zones than the 27 governorates in the tiers.
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/zones"_s).first().queryValue(u"per_page"_s), u"100"_s);
}

TEST_F(CompanySetupScreenTest, WrongPricesAndCommissionsKeepTheStepAndSendNothing) {
    // Having couriers is what brings up the choice to apply the commission to them.
    answerPreferences(R"({"can_edit":true,"counts":{"couriers":2}})");
    auto screen = open();
    click(screen.get(), u"setup-start"_s);
    click(screen.get(), u"setup-skip"_s);
    ASSERT_TRUE(reaches(*screen, SetupStep::zones));
    // With no zones the preselected tier is chosen at its market price.
    auto* cairo = findByKey<QLineEdit>(screen.get(), u"setup-tier-price-greater_cairo"_s);
    EXPECT_EQ(cairo->text(), u"55"_s);
    EXPECT_TRUE(cairo->isEnabled());
    // The price field of a tier that is not chosen stays disabled.
    EXPECT_FALSE(findByKey<QLineEdit>(screen.get(), u"setup-tier-price-delta"_s)->isEnabled());
    cairo->clear();
    click(screen.get(), u"setup-next"_s);
    // The step is the same as before the click. An empty price in a chosen tier is refused before
    // any request goes out.
    ASSERT_TRUE(reaches(*screen, SetupStep::zones));
    // Skipping does not check the fields, so the emptied price does not hold the user back.
    click(screen.get(), u"setup-skip"_s);
    ASSERT_TRUE(reaches(*screen, SetupStep::couriers));
    EXPECT_TRUE(shown(screen.get(), u"setup-apply-commission"_s));
    // A lone point passes as typed text but is no number.
    typeText(findByKey<QLineEdit>(screen.get(), u"setup-commission"_s), u"."_s);
    click(screen.get(), u"setup-next"_s);
    ASSERT_TRUE(reaches(*screen, SetupStep::couriers));
    EXPECT_TRUE(changes().isEmpty());
}

TEST_F(CompanySetupScreenTest, TheModeSwitchChangesWordingAndFlowAtOnce) {
    // The reply has no counts, so the company has zero shipments and the mode switch is offered.
    answerPreferences(R"({"can_edit":true,"company":{"name":"Nile"}})");
    backend.on("PUT", u"/api/v1/company/preferences"_s).reply(200, R"({"data":{"can_edit":true}})");
    auto screen = open();
    EXPECT_EQ(findByKey<QLabel>(screen.get(), u"setup-top-title"_s)->text(), u"Company setup"_s);
    ASSERT_TRUE(shown(screen.get(), u"setup-switch-mode"_s));
    click(screen.get(), u"setup-switch-mode"_s);
    // Both conditions are needed: the mode changes, and the welcome page has to be back after the
    // state was read again.
    ASSERT_TRUE(waitUntil([&] { return BusinessTerms::isSeller() && shown(screen.get(), u"setup-start"_s); }));
    ASSERT_EQ(changes().size(), 1);
    EXPECT_THAT(changes()[0].body, JsonIs(R"({"business_mode":"seller"})"));
    EXPECT_EQ(screen->currentStep(), SetupStep::welcome);
    EXPECT_EQ(findByKey<QLabel>(screen.get(), u"setup-top-title"_s)->text(), u"Store setup"_s);
    EXPECT_TRUE(scope().container().read(sellerModeProvider));  // the shell's menus follow it
    click(screen.get(), u"setup-start"_s);
    click(screen.get(), u"setup-skip"_s);
    // One skip from brand lands on couriers, because the seller's flow has no zones step.
    ASSERT_TRUE(waitUntil([&] { return screen->currentStep() == SetupStep::couriers; }));
    EXPECT_TRUE(shown(screen.get(), u"setup-carrier-other"_s));
}

TEST_F(CompanySetupScreenTest, AFailedReloadAfterTheModeSwitchShowsTheErrorViewWithTryAgain) {
    // The three answers serve the opening, the reload after the switch, and the retry, in that
    // order.
    backend.on("GET", u"/api/v1/company/preferences"_s)
        .reply(200, R"({"data":{"can_edit":true}})")
        .reply(500, R"({"message":"down"})")
        .reply(200, R"({"data":{"can_edit":true}})");
    backend.on("PUT", u"/api/v1/company/preferences"_s).reply(200, R"({"data":{"can_edit":true}})");
    auto screen = open();
    click(screen.get(), u"setup-switch-mode"_s);
    ASSERT_TRUE(waitUntil([&] { return shown(screen.get(), u"setup-load-error"_s); }));
    // The error view takes the place of the welcome page and is not laid beside it.
    EXPECT_FALSE(shown(screen.get(), u"setup-start"_s));
    auto* retry = findByKey<QAbstractButton>(screen.get(), u"app_error_retry"_s);
    EXPECT_EQ(retry->text(), u"Try again"_s);

    click(retry);
    ASSERT_TRUE(waitUntil([&] { return shown(screen.get(), u"setup-start"_s); }));
    EXPECT_FALSE(shown(screen.get(), u"setup-load-error"_s));
    // One read for each of the three moments, so the failed reload was not repeated until the user
    // asked for it.
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/company/preferences"_s).size(), 3);
}

TEST_F(CompanySetupScreenTest, ALogoOfOneMebibyteIsUploadedAndOneByteMoreIsRefused) {
    answerPreferences(R"({"setup_completed_at":"2024-05-01T10:00:00Z","can_edit":true})");
    backend.on("POST", u"/api/v1/company-site/logo"_s)
        .reply(200, R"({"data":{"brand":{"logo_url":"https://cdn.example/logo.png"}}})");
    QTemporaryDir dir;
    // Writes a file of exactly the given size. The QFile closes when the lambda returns, so the
    // bytes are on disk before the screen opens it.
    const auto logoOf = [&](qint64 size) {
        const QString path = dir.filePath(QString::number(size) + u".png"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
        return path;
    };
    auto screen = open();
    platform.fileSelection().setOpenFile(logoOf(CompanySetupScreen::logoSizeLimit + 1));
    click(screen.get(), u"setup-logo"_s);
    // The file dialog answers later, so the test waits until it was asked and then runs one round
    // of events in which a wrong upload could start.
    ASSERT_TRUE(waitUntil([&] { return platform.fileSelection().calls().size() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(changes().isEmpty());

    // The limit itself still passes; the refused file was one byte larger.
    platform.fileSelection().setOpenFile(logoOf(CompanySetupScreen::logoSizeLimit));
    click(screen.get(), u"setup-logo"_s);
    ASSERT_TRUE(waitUntil([&] { return changes().size() == 1; }));
    const MultipartPart* part = changes()[0].part(u"file"_s);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->body.size(), CompanySetupScreen::logoSizeLimit);
    // The button's text changes once the reply has brought a logo address.
    ASSERT_TRUE(waitUntil([&] { return findByKey<AppButton>(screen.get(), u"setup-logo"_s)->text() == u"Change"_s; }));
}

}  // namespace

TEST_F(CompanySetupScreenTest, AStepSavedAfterThePageClosedTouchesNothingOfIt) {
    // With no saved flags line haul sacks start unticked, so the single click below turns them on.
    answerPreferences(R"({"can_edit":true,"settings":{}})");
    ReplyGate held;
    backend.on("PUT", u"/api/v1/company/preferences"_s)
        .reply(FakeReply(200, R"({"data":{"can_edit":true}})").heldBy(held));
    auto screen = open();
    click(screen.get(), u"setup-start"_s);
    for (SetupStep step : {SetupStep::zones, SetupStep::couriers, SetupStep::whatsapp, SetupStep::experience}) {
        click(screen.get(), u"setup-skip"_s);
        ASSERT_TRUE(reaches(*screen, step));
    }
    findByKey<QAbstractButton>(screen.get(), u"setup-flag-linehaul_sacks"_s)->click();
    click(screen.get(), u"setup-next"_s);
    ASSERT_TRUE(backend.waitForRequest(int(backend.requests().size()) + 1));
    // The page is destroyed while its save is still waiting for the answer, which is released just
    // after.
    screen.reset();
    held.release();
    // The answer comes to a closed page: nothing of the page is read, and the choice it saved applies.
    EXPECT_TRUE(waitUntil([&] { return LineHaul::enabled(); }));
}

TEST_F(CompanySetupScreenTest, FinishingTheSetUpHasTheDashboardChecklistReadItsSourcesAgain) {
    answerPreferences(R"({"can_edit":true,"setup_completed_at":"2024-05-01T10:00:00Z"})");
    backend.on("PUT", u"/api/v1/company/preferences"_s)
        .reply(200, R"({"data":{"can_edit":true,"setup_completed_at":"2024-05-01T10:00:00Z"}})");
    FakeRoute& zones = backend.on("GET", u"/api/v1/zones"_s);
    zones.reply(200, R"({"data":[]})");
    // The checklist's zones, in use on the dashboard behind the wizard.
    ProviderContainer& container = scope().container();
    // Holding the subscription keeps the zones in use, as the dashboard would, so they are read
    // again once the wizard marks them stale.
    const ProviderSubscription watched = container.watch(zonesProvider, [](const auto&) {});
    auto screen = open();
    for (SetupStep step : {SetupStep::zones, SetupStep::couriers, SetupStep::whatsapp, SetupStep::experience}) {
        click(screen.get(), u"setup-skip"_s);
        ASSERT_TRUE(reaches(*screen, step));
    }
    ASSERT_TRUE(waitUntil([&] { return !container.read(zonesProvider).isLoading(); }));
    // Taken after the zones have loaded and just before finishing, so reads made on the way
    // through the steps do not count.
    const int before = zones.hits();
    click(screen.get(), u"setup-next"_s);
    ASSERT_TRUE(waitUntil([&] { return screen->currentStep() == SetupStep::done; }));
    EXPECT_TRUE(waitUntil([&] { return zones.hits() > before; }));
}
