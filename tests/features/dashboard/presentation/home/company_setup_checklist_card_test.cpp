/*
 * Drives the setup checklist card against a fake backend and checks who sees it, when it hides and
 * whether the hiding is remembered. A test describes the company in a SetupWorld, answer() turns
 * that into replies, open() shows a card for a role, and settle() waits until the card has what it
 * needs to decide. The remembered part is one boolean in the preference store, so the tests look
 * at both the card and that key. Replies must be in place before open(), since the card reads once
 * it is shown.
 */
#include "core/localization/business_terms.h"
#include "core/services/preference_store.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/text/themed_text.h"
#include "features/awb_settings/presentation/providers/awb_config_providers.h"
#include "features/admin/presentation/providers/notification_providers.h"
#include "features/dashboard/dashboard_fixture.h"
#include "features/dashboard/presentation/home/company_setup_checklist_card.h"
#include "features/operations/presentation/providers/operations_today_provider.h"
#include "features/shipment/presentation/providers/zone_providers.h"
#include "support/view_helpers.h"

#include <QtWidgets/QAbstractButton>

using namespace tarvo;

namespace {

// The last part is the id of the company. The flag belongs to the company, so another company's
// checklist is not hidden by it.
constexpr const char* flagKey = "tarvo.setup_checklist.dismissed.co1";

// The sources of the checklist, each done or not; a null text fails that source.
struct SetupWorld {
    // The defaults describe a new company with nothing done, so a test names just the sources that
    // differ.
    const char* stats = R"({"total_shipments":0})";
    const char* today = R"({})";
    const char* zones = R"([])";
    const char* awb = R"([])";
    const char* whatsapp = R"({"connected":false})";
    const char* couriers = R"([])";
    const char* merchants = R"([])";
};

class CompanySetupChecklistCardTest : public DashboardTest {
protected:
    CompanySetupChecklistCard* card = nullptr;

    void answer(FakeBackend& to, const SetupWorld& world) {
        // Wraps the text in the backend's data envelope: [] is sent as {"data":[]}. A null pointer
        // sends a 500 instead, which the card must treat as unknown and not as an open step.
        const auto reply = [&](const char* method, const char* path, const char* data) {
            FakeRoute& route = to.on(method, QString::fromLatin1(path));
            if (data) route.reply(200, QByteArray(R"({"data":)") + data + '}');
            else route.reply(500, R"({"message":"down"})");
        };
        reply("GET", "/api/v1/dashboard", world.stats);
        reply("GET", "/api/v1/operations/today", world.today);
        reply("GET", "/api/v1/zones", world.zones);
        reply("GET", "/api/v1/awb-configs", world.awb);
        reply("GET", "/api/v1/branding", "{}");
        reply("POST", "/api/v1/whatsapp/gateway", world.whatsapp);
        reply("GET", "/api/v1/couriers", world.couriers);
        reply("GET", "/api/v1/profiles", world.merchants);
    }
    void open(UserRole role = UserRole::admin) {
        scope(dashboardProfile(role));
        card = showInHost(new CompanySetupChecklistCard, QSize(1000, 900));
    }
    // Until the flag is known and every source the card waits for has settled: it decides as each one lands.
    void settle() {
        ASSERT_TRUE(waitUntil([&] { return card->hiddenFlag().has_value(); }));
        // A hidden card reads no sources. Leaving here keeps this helper from touching the
        // providers, so the zone reads counted in the stored-flag test can come from the card
        // alone.
        if (*card->hiddenFlag()) return;
        ProviderContainer& providers = container();
        // Loading ends on failure as well as on success, so a source answered with 500 does not
        // hold this up. The courier and merchant directories are not waited for, as the card may
        // never ask for them.
        ASSERT_TRUE(waitUntil([&] {
            return !providers.read(dashboardStatsProvider).isLoading() && !providers.read(operationsTodayProvider).isLoading() &&
                   !providers.read(zonesProvider).isLoading() && !providers.read(awbConfigProvider).isLoading() &&
                   !providers.read(baileysStatusProvider).isLoading();
        }));
    }
    QStringList steps() {
        QStringList titles;
        // A step left out has no tile and is skipped, so the list holds the shown steps in number
        // order, with a tick on those done.
        for (int number = 1; number <= 7; ++number)
            if (auto* tile = card->findChild<QWidget*>(u"setup-step-%1"_s.arg(number)))
                titles << findByKey<ThemedText>(tile, u"setup-step-title"_s)->text() +
                              (tile->findChild<QWidget*>(u"setup-step-done"_s) ? u" ✓"_s : QString());
        return titles;
    }
};

}  // namespace

TEST_F(CompanySetupChecklistCardTest, OnlyAnAdministratorOrThePlatformOwnerSeesTheOpenSteps) {
    // The zone exists but costs 0, so the zones step is done and the rates step stays open. With
    // the company's own waybill design that makes 2 of 7.
    answer(backend, SetupWorld{.zones = R"([{"id":1,"name":"Giza","base_cost":0,"created_at":"2024-01-01T00:00:00Z"}])",
                               .awb = R"([{"id":"a1","is_system_default":false}])"});
    for (UserRole role : {UserRole::operation, UserRole::hubManager, UserRole::customerService, UserRole::finance,
                          UserRole::merchant, UserRole::courier, UserRole::employee}) {
        SCOPED_TRACE(userRoleText(role).toStdString());
        open(role);
        // Nothing happens that could be waited for, so two turns of the event loop give the card
        // the chance to start a read it should not make.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_TRUE(card->isHidden());
        EXPECT_FALSE(card->hiddenFlag());
    }
    // Must come before the platform owner's card opens, because that card reads zones from the
    // same backend.
    EXPECT_TRUE(backend.requestsTo("GET", u"/api/v1/zones"_s).isEmpty());

    open(UserRole::platformOwner);
    settle();
    ASSERT_TRUE(shows("setup-checklist-view"));
    EXPECT_EQ(steps(), (QStringList{u"Add delivery zones ✓"_s, u"Set shipping rates"_s, u"Configure waybill settings ✓"_s,
                                    u"Add your first courier"_s, u"Add your first merchant"_s,
                                    u"Create your first shipment"_s, u"Connect WhatsApp"_s}));
    EXPECT_EQ(findByKey<ThemedText>(card, u"setup-checklist-progress"_s)->text(), u"2 of 7 steps done"_s);
    // Gives the router a page to come back to, so canPop() below shows that the step's page was
    // pushed on top and did not replace the dashboard.
    startOnDashboard();
    click(findByKey<QWidget>(card, u"setup-step-start"_s));  // the next step: the rates
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/zones"_s; }));
    EXPECT_TRUE(router->canPop());
}

TEST_F(CompanySetupChecklistCardTest, EverythingDoneHidesTheCardAndRemembersItOnlyWhenNothingFailed) {
    // A shipment created today also settles the merchant step: the first case counts as complete
    // although the merchant directory is never read. In seller mode the zones stay at the empty
    // default and the flag is still stored, since zones are not among the four seller steps. A
    // failed source leaves its steps out, so the card hides for now but stores nothing and asks
    // again next time.
    const char* allDoneToday = R"({"today":{"created":2},"couriers":{"online":1}})";
    const struct {
        const char* name;
        bool seller;
        SetupWorld world;
        bool stored;
    } cases[] = {
        {"every step done", false,
         {.today = allDoneToday, .zones = R"([{"id":1,"name":"Giza","base_cost":40,"created_at":"2024-01-01T00:00:00Z"}])",
          .awb = R"([{"id":"a1"}])", .whatsapp = R"({"data":{"state":"OPEN"}})"},
         true},
        {"the zones failed", false,
         {.today = allDoneToday, .zones = nullptr, .awb = R"([{"id":"a1"}])", .whatsapp = R"({"connected":true})"},
         false},
        {"seller mode, four steps done", true,
         {.today = allDoneToday, .awb = R"([{"id":"a1"}])", .whatsapp = R"({"status":"ready"})"}, true},
        {"seller mode, WhatsApp failed", true, {.today = allDoneToday, .awb = R"([{"id":"a1"}])", .whatsapp = nullptr}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that request counts start at zero for each case. The views
        // use this backend, so dropViews() has to run before the end of the pass destroys it.
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        answer(caseBackend, c.world);
        // The case before may have stored the flag, and a stored flag would hide the card before
        // any source is read.
        store->remove(QString::fromLatin1(flagKey));
        BusinessTerms::setSeller(c.seller);
        open();
        settle();
        // The card decided as the last source landed.
        EXPECT_TRUE(card->isHidden());
        // Not stored means the key is absent, which differs from a stored false.
        EXPECT_EQ(store->getBool(QString::fromLatin1(flagKey)), c.stored ? std::optional(true) : std::nullopt);
        // Today showed a shipment and a courier: neither directory is read.
        EXPECT_TRUE(caseBackend.requestsTo("GET", u"/api/v1/profiles"_s).isEmpty());
        EXPECT_TRUE(caseBackend.requestsTo("GET", u"/api/v1/couriers"_s).isEmpty());
        dropViews();
    }
}

TEST_F(CompanySetupChecklistCardTest, HidingByHandIsKeptUntilUndoAndAStoredFlagHidesTheCardAtOnce) {
    answer(backend, SetupWorld{.awb = R"([{"id":"company-default"}])"});
    open();
    settle();
    ASSERT_TRUE(shows("setup-checklist-dismiss"));
    EXPECT_EQ(steps().size(), 7);
    EXPECT_FALSE(steps().contains(u"Configure waybill settings ✓"_s));  // the built-in fallback is no design of its own
    click(findByKey<QWidget>(card, u"setup-checklist-dismiss"_s));
    EXPECT_TRUE(card->isHidden());
    EXPECT_EQ(store->getBool(QString::fromLatin1(flagKey)), true);
    // Searched from the window, because the toast has to outlive the card that has just been
    // hidden.
    auto* toast = host->window()->findChild<SnackbarToast*>();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->message(), u"Setup checklist hidden"_s);
    click(findByKey<QAbstractButton>(toast, u"app_snackbar_action"_s));
    ASSERT_TRUE(shows("setup-checklist-view"));
    // Undo removes the key and does not write false, so the store is as it was before the hiding.
    EXPECT_FALSE(store->contains(QString::fromLatin1(flagKey)));

    store->setBool(QString::fromLatin1(flagKey), true);
    // Counted before the second card opens, as the first one has already read the zones.
    const qsizetype zoneReads = backend.requestsTo("GET", u"/api/v1/zones"_s).size();
    open();
    settle();
    EXPECT_TRUE(card->isHidden());
    EXPECT_EQ(card->hiddenFlag(), true);
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/zones"_s).size(), zoneReads);  // a hidden card reads nothing
}
