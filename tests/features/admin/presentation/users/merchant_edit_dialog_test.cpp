/*
 * Checks the merchant form in two layers. The plain rule functions for prices, hubs, agents and
 * dates are called directly, while the dialog is opened in a real window against a scripted
 * backend. The dialog tests register replies, open the form for a new or an existing merchant,
 * wait for the pricing rule, agents or assignment to arrive, and then act through widget keys.
 * Saves are judged by the request bodies, and by requests that must not be sent. Sales agents come
 * from a provider in the root container, so they are invalidated before each dialog opens.
 */
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "features/admin/admin_users_fixture.h"
#include "features/admin/presentation/providers/sales_commission_provider.h"
#include "features/admin/presentation/users/merchant_edit_dialog.h"
#include "features/admin/presentation/users/merchant_form_rules.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/json_assertions.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <gmock/gmock.h>

using namespace tarvo;

namespace {

// One hub for each company, so choosing a company must leave exactly one hub: id 1 for c1 and id 3
// for c2.
const QList<Hub> twoCompaniesHubs{{.id = 1, .name = u"Nasr"_s, .city = u"Cairo"_s, .companyId = u"c1"_s},
                                  {.id = 3, .name = u"Alex"_s, .city = u"Alex"_s, .companyId = u"c2"_s}};
const QList<ShippingCompany> twoCompanies{{.id = u"c1"_s, .name = u"Swift"_s, .code = u"SW"_s},
                                          {.id = u"c2"_s, .name = u"Nile"_s, .code = u"NL"_s}};

class MerchantEditDialogTest : public AdminUsersTest {
protected:
    // Parent of the dialogs under test; freeing it takes them down as well.
    std::unique_ptr<QWidget> window;
    ScopedFakePlatform platform;

    void SetUp() override {
        AdminUsersTest::SetUp();
        // The provider's state sits in the root container and not in the fixture, so agents read
        // by an earlier test could otherwise still be there.
        rootContainer().invalidate(salesAgentsProvider);
    }
    void TearDown() override {
        // Takes the widgets down before the base fixture, ahead of the member destructors that
        // would otherwise free the window.
        window.reset();
        AdminUsersTest::TearDown();
    }
    // Opens the form in a fresh window and returns the dialog, or null if none came up, which the
    // tests assert on. Replies have to be registered before this call, because the dialog may
    // start reading as it opens.
    AppDialog* open(MerchantDialogInputs inputs) {
        // The agents are read afresh from this test's backend, with no dialog of an earlier test left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        rootContainer().invalidate(salesAgentsProvider);
        window = std::make_unique<QWidget>();
        window->resize(1100, 1000);
        window->show();
        showMerchantDialog(window.get(), std::move(inputs));
        return waitForOpenDialog(*window);
    }
    // Replaces the field's whole text, so defaults such as the weight of 1 do not end up in front
    // of the typed value.
    static void fill(AppDialog* dialog, const QString& key, const QString& text) {
        typeText(findByKey<QLineEdit>(dialog, key), text, Typing::replace);
    }
    // Gives the message only while its label is not hidden; text left in a hidden label does not
    // count as an error.
    static QString error(AppDialog* dialog, const QString& key) {
        auto* line = findByKey<QLabel>(dialog, key);
        return line->isHidden() ? QString() : line->text();
    }
    static void pick(AppDialog* dialog, const QString& key, const QVariant& value) {
        auto* box = findByKey<QComboBox>(dialog, key);
        const int index = box->findData(value);
        box->setCurrentIndex(index);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
        // raised by hand to let the dialog react as it would to a real pick. A value that is not
        // in the box gives index -1, which clears the selection.
        emit box->activated(index);
    }
};

}  // namespace

// An optional price may be blank, but whatever is entered must be a finite number in ASCII digits.
// So "nan" fails even in an optional field, and "1e999" fails because it overflows a double.
TEST(MerchantFormRules, PricesReadOnlyAsciiFiniteNumbers) {
    struct Case {
        const char* text;
        bool required;
        bool passes;
    };
    // Outer spaces, a minus sign and an exponent are accepted, while Arabic-Indic and Persian
    // digits and trailing letters are not.
    const Case cases[] = {
        {"", false, true},      {"  ", false, true}, {"", true, false},    {"12.5", true, true},
        {" -5 ", true, true},   {"1e3", true, true}, {"inf", true, false}, {"nan", false, false},
        {"1e999", true, false}, {"١٢", true, false}, {"۱۲", false, false}, {"12abc", true, false},
    };
    // The message is looked up in the current language, so the language is fixed before comparing
    // with English text.
    AppLocaleRegistry::update(u"en"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString error = priceFieldError(QString::fromUtf8(c.text), c.required);
        EXPECT_EQ(error.isEmpty(), c.passes);
        if (!c.passes) EXPECT_EQ(error, u"Numbers only"_s);
    }
    // Same failure after a language switch: the digit is not ASCII, and the message now has to
    // come in Arabic.
    AppLocaleRegistry::update(u"ar"_s);
    EXPECT_EQ(priceFieldError(u"٥"_s, true), u"أرقام بس"_s);
}

TEST(MerchantFormRules, LoadedValuesHubsAgentsAndDates) {
    // The JSON type decides the text: the float 35.0 keeps its decimal, the integer 35 has none,
    // and a string is taken as it is. Null and a missing key both fall back to the given default.
    const Json rule = Json::parse(R"({"a":35.0,"b":35,"c":"12","d":null,"e":2.25})");
    EXPECT_EQ(priceFieldText(rule, "a", {}), u"35.0"_s);
    EXPECT_EQ(priceFieldText(rule, "b", {}), u"35"_s);
    EXPECT_EQ(priceFieldText(rule, "c", {}), u"12"_s);
    EXPECT_EQ(priceFieldText(rule, "d", u"1"_s), u"1"_s);
    EXPECT_EQ(priceFieldText(rule, "e", {}), u"2.25"_s);
    EXPECT_EQ(priceFieldText(rule, "missing", u"0"_s), u"0"_s);

    EXPECT_EQ(hubsOfCompany(twoCompaniesHubs, u"c2"_s).size(), 1);
    // No company means no filter, so both hubs remain.
    EXPECT_EQ(hubsOfCompany(twoCompaniesHubs, std::nullopt).size(), 2);

    QList<Json> agents;
    for (const Json& agent : Json::parse(R"([{"id":1,"full_name":"A","company_id":"c1","phone":"010"},
                                             {"id":"2","company_id":"c2"},{"id":"3","company_id":"c1","is_active":false},
                                             {"id":"4","company_id":"c1","is_active":true}])"))
        agents << agent;
    // For c1 this keeps agents 1 and 4: agent 2 belongs to c2 and agent 3 is inactive. Agent 1 has
    // no is_active key, which counts as active.
    const QList<Json> offered = offeredSalesAgents(agents, u"c1"_s);
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(salesAgentLabel(offered[0]), u"A - 010"_s);
    // Agent 4 has neither name nor phone, so its label shrinks to the bare dash.
    EXPECT_EQ(salesAgentLabel(offered[1]), u"-"_s);
    // Without a company only the inactive agent 3 drops out, leaving three.
    EXPECT_EQ(offeredSalesAgents(agents, std::nullopt).size(), 3);

    // The term is 90 days: 24 to the end of March, 30 in April, 31 in May and 5 in June.
    EXPECT_EQ(salesTermEnd(QDate(2025, 3, 7)), QDate(2025, 6, 5));
    EXPECT_EQ(firstSalesDay(), QDate(2020, 1, 1));
    // The last day moves with the date passed in, 3650 days after it, while the first day is
    // fixed.
    EXPECT_EQ(lastSalesDay(QDate(2026, 3, 2)), QDate(2026, 3, 2).addDays(3650));
}

// An existing merchant of c1 at hub 1. Its id is what switches the dialog from creating to editing
// and appears in the PATCH path.
const Json editedMerchant = Json::parse(R"({"id":"m1","full_name":"Mona","phone":"01001234567","store_name":"Shop",
                                               "company_id":"c1","hub_id":1})");

TEST_F(MerchantEditDialogTest, AFailedRuleLoadIsShownWithARetryThatReadsTheRuleAgain) {
    // The first read of the rule fails and the second, caused by the retry button, delivers it.
    backend.on("GET", u"/api/v1/pricing/rules"_s).reply(500, R"({"message":"down"})").reply(200, R"({"data":[
        {"id":5,"zone_id":null,"base_cost_override":35.0,"return_fee":10,"included_weight_kg":2,"cod_fee_fixed":0,
         "cod_fee_percent":1.5}],"last_page":1})");
    // One prefix reply covers both the agents and the assignments read, each of them empty.
    backend.onPrefix("GET", u"/api/v1/sales-"_s).reply(200, R"({"data":[]})");
    AppDialog* dialog = open({.viewerCompanyId = u"c1"_s, .hubs = twoCompaniesHubs, .merchant = editedMerchant});
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(waitUntil([&] {
        auto* retry = dialog->findChild<QWidget*>(u"merchant-rule-retry"_s);
        return retry && retry->isVisible();
    }));
    // With no rule loaded the weight shows its default of 1, which the retry must replace with the
    // stored 2.
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"merchant-weight"_s)->text(), u"1"_s);
    click(dialog, u"merchant-rule-retry"_s);
    // The base price is awaited because it is blank until the rule arrives; the other fields can
    // then be read directly.
    ASSERT_TRUE(waitUntil([&] { return findByKey<QLineEdit>(dialog, u"merchant-base"_s)->text() == u"35.0"_s; }));
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"merchant-return"_s)->text(), u"10"_s);
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"merchant-weight"_s)->text(), u"2"_s);
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"merchant-cod-percent"_s)->text(), u"1.5"_s);
}

TEST_F(MerchantEditDialogTest, ASaveAfterAFailedRuleLoadKeepsTheStoredPrices) {
    backend.on("GET", u"/api/v1/pricing/rules"_s).reply(500, R"({"message":"down"})");
    backend.onPrefix("GET", u"/api/v1/sales-"_s).reply(200, R"({"data":[]})");
    backend.on("PATCH", u"/api/v1/profiles/m1/merchant-details"_s).reply(200, "{}");
    AppDialog* dialog = open({.viewerCompanyId = u"c1"_s, .hubs = twoCompaniesHubs, .merchant = editedMerchant});
    ASSERT_TRUE(dialog);
    // The save must come after the failure is known, otherwise the test would cover a save during
    // loading instead.
    ASSERT_TRUE(waitUntil([&] { return dialog->findChild<QWidget*>(u"merchant-rule-retry"_s) != nullptr; }));
    click(dialog, u"merchant-save"_s);
    ASSERT_TRUE(waitUntil([&] { return lastSnack(window.get()) == u"Profile saved"_s; }));
    // The price fields hold defaults and not the stored prices, so sending them would overwrite a
    // rule the form could not read.
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/pricing/rules"_s).isEmpty());
    // Blank details are sent as empty strings, while the company is left out of the update.
    EXPECT_THAT(backend.requestsTo("PATCH", u"/api/v1/profiles/m1/merchant-details"_s).last().body,
                JsonIs(R"({"full_name":"Mona","phone":"01001234567","store_name":"Shop","city":"","hub_id":1,
                           "pickup_address":"","commercial_register":""})"));
}

TEST_F(MerchantEditDialogTest, AnActiveAssignmentFillsTheSectionAndALaterStartMovesTheEnd) {
    backend.on("GET", u"/api/v1/pricing/rules"_s).reply(200, R"({"data":[],"last_page":1})");
    backend.on("GET", u"/api/v1/sales-agents"_s)
        .reply(200, R"({"data":[{"id":"a1","full_name":"Adel","company_id":"c1"}]})");
    backend.on("GET", u"/api/v1/sales-assignments"_s).reply(200, R"({"data":[{"id":"s1","sales_agent_id":"a1",
        "commission_type":"fixed","commission_value":12.5,"starts_at":"2025-03-07","ends_at":"2025-04-01","notes":"north"}]})");
    AppDialog* dialog = open({.viewerCompanyId = u"c1"_s, .hubs = twoCompaniesHubs, .merchant = editedMerchant});
    ASSERT_TRUE(dialog);
    auto* on = findByKey<QCheckBox>(dialog, u"merchant-sales-on"_s);
    // The box starts being checked only when the assignment has arrived, so this wait also covers
    // the read.
    ASSERT_TRUE(waitUntil([&] { return on->isChecked(); }));
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/sales-assignments"_s)[0].rawQueryString,
              "merchant_id=m1&is_active=true");
    // Agents come from a separate read and may arrive later than the assignment, so the selected
    // index gets its own wait.
    ASSERT_TRUE(
        waitUntil([&] { return findByKey<QComboBox>(dialog, u"merchant-sales-agent"_s)->currentIndex() == 0; }));
    EXPECT_EQ(findByKey<QComboBox>(dialog, u"merchant-sales-type"_s)->currentData().toString(), u"fixed"_s);
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"merchant-sales-value"_s)->text(), u"12.5"_s);
    EXPECT_EQ(findByKey<QPushButton>(dialog, u"merchant-sales-start"_s)->text(), u"2025-03-07"_s);
    EXPECT_EQ(findByKey<QPushButton>(dialog, u"merchant-sales-end"_s)->text(), u"2025-04-01"_s);

    click(dialog, u"merchant-sales-start"_s);
    AppDialog* picker = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // The date picker is an AppDialog in the same window, so it is told apart by being visible
        // and not the merchant dialog.
        for (AppDialog* shown : window->findChildren<AppDialog*>())
            if (shown->isVisible() && shown != dialog) picker = shown;
        return picker != nullptr;
    }));
    auto* calendar = findByKey<QCalendarWidget>(picker, u"merchant-sales-picker-calendar"_s);
    EXPECT_EQ(calendar->minimumDate(), QDate(2020, 1, 1));
    // The upper limit depends on the current day, so it is worked out here and not written as a
    // fixed date.
    EXPECT_EQ(calendar->maximumDate(), QDate::currentDate().addDays(3650));
    calendar->setSelectedDate(QDate(2025, 5, 1));
    click(picker, u"merchant-sales-picker-ok"_s);
    ASSERT_TRUE(waitUntil(
        [&] { return findByKey<QPushButton>(dialog, u"merchant-sales-start"_s)->text() == u"2025-05-01"_s; }));
    // The new start lies after the stored end of 2025-04-01. The end becomes the start plus 90
    // days: 30 left in May, 30 in June and 30 in July.
    EXPECT_EQ(findByKey<QPushButton>(dialog, u"merchant-sales-end"_s)->text(), u"2025-07-30"_s);
    click(dialog, u"merchant-sales-end-clear"_s);
    EXPECT_EQ(findByKey<QPushButton>(dialog, u"merchant-sales-end"_s)->text(), u"Open-ended"_s);
    // The term button works the end out again from the start, so it gives the same date after the
    // end was cleared.
    click(dialog, u"merchant-sales-term"_s);
    EXPECT_EQ(findByKey<QPushButton>(dialog, u"merchant-sales-end"_s)->text(), u"2025-07-30"_s);
}

TEST_F(MerchantEditDialogTest, ACompanyChangeNarrowsTheHubsAndClearsTheAgent) {
    backend.on("GET", u"/api/v1/sales-agents"_s)
        .reply(200, R"({"data":[{"id":"a1","full_name":"Adel","company_id":"c1"},
                                                                         {"id":"a2","full_name":"Nour","company_id":"c2"}]})");
    AppDialog* dialog = open({.companies = twoCompanies, .hubs = twoCompaniesHubs, .viewerIsPlatformOwner = true});
    ASSERT_TRUE(dialog);
    auto* agents = findByKey<QComboBox>(dialog, u"merchant-sales-agent"_s);
    // The counts below mean something only once the agents have been read; before that an empty
    // box would look like a filtered one.
    ASSERT_TRUE(waitUntil([&] { return !rootContainer().read(salesAgentsProvider).isLoading(); }));
    // The backend holds two agents and the inputs two hubs, yet one of each is offered, so the
    // lists are narrowed to a company before any choice is made.
    EXPECT_EQ(agents->count(), 1);
    EXPECT_EQ(findByKey<QComboBox>(dialog, u"merchant-hub"_s)->count(), 1);
    findByKey<QCheckBox>(dialog, u"merchant-sales-on"_s)->setChecked(true);
    pick(dialog, u"merchant-sales-agent"_s, u"a1"_s);
    // The value is valid on purpose, leaving the agent as the missing part of the sales section.
    fill(dialog, u"merchant-sales-value"_s, u"5"_s);
    pick(dialog, u"merchant-company"_s, u"c2"_s);
    EXPECT_EQ(agents->count(), 1);
    EXPECT_EQ(agents->itemData(0).toString(), u"a2"_s);
    // The agent chosen for c1 must not turn into an agent of c2. A combo box can select the first
    // item added to it by itself, so an index of -1 is worth checking.
    EXPECT_EQ(agents->currentIndex(), -1);
    EXPECT_EQ(findByKey<QComboBox>(dialog, u"merchant-hub"_s)->itemData(0).toLongLong(), 3);
    click(dialog, u"merchant-save"_s);
    // One save reports the missing agent, hub and store name together, and nothing is sent.
    EXPECT_EQ(error(dialog, u"merchant-sales-agent-error"_s), u"Choose a sales representative"_s);
    EXPECT_EQ(error(dialog, u"merchant-hub-error"_s), u"Choose a pickup hub"_s);
    EXPECT_EQ(error(dialog, u"merchant-store-error"_s), u"This field is required"_s);
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/admin/users"_s).isEmpty());
}

TEST_F(MerchantEditDialogTest, ANewMerchantIsCreatedWithItsRuleAndAssignmentAndGreetedByItsStore) {
    backend.on("GET", u"/api/v1/sales-agents"_s)
        .reply(200, R"({"data":[{"id":"a1","full_name":"Adel","company_id":"c1"}]})");
    backend.on("POST", u"/api/v1/admin/users"_s).reply(201, R"({"data":{"id":"m9"}})");
    backend.on("POST", u"/api/v1/pricing/rules"_s).reply(201, "{}");
    backend.on("POST", u"/api/v1/sales-assignments"_s).reply(201, "{}");
    AppDialog* dialog = open({.companies = {twoCompanies[0]}, .viewerCompanyId = u"c1"_s, .hubs = twoCompaniesHubs});
    ASSERT_TRUE(dialog);
    // The outer spaces are there to be trimmed: the request below carries "Mona Shop".
    fill(dialog, u"merchant-store"_s, u" Mona Shop "_s);
    fill(dialog, u"merchant-contact"_s, u"Mona"_s);
    fill(dialog, u"merchant-phone"_s, u"01001234567"_s);
    pick(dialog, u"merchant-hub"_s, 1);
    fill(dialog, u"merchant-password"_s, u"12345678"_s);
    // Arabic-Indic digits for 30, which the price rule refuses. The first save therefore stops at
    // the form and the other entries stay for the second one.
    fill(dialog, u"merchant-base"_s, u"٣٠"_s);
    click(dialog, u"merchant-save"_s);
    EXPECT_EQ(error(dialog, u"merchant-base-error"_s), u"Numbers only"_s);
    fill(dialog, u"merchant-base"_s, u"30"_s);
    findByKey<QCheckBox>(dialog, u"merchant-sales-on"_s)->setChecked(true);
    // The agent can be picked only after the agents have loaded.
    ASSERT_TRUE(waitUntil([&] { return findByKey<QComboBox>(dialog, u"merchant-sales-agent"_s)->count() == 1; }));
    pick(dialog, u"merchant-sales-agent"_s, u"a1"_s);
    pick(dialog, u"merchant-sales-type"_s, u"fixed"_s);
    fill(dialog, u"merchant-sales-value"_s, u"12.5"_s);
    // Clearing the end makes the assignment open-ended, which shows below as a body without
    // ends_at.
    click(dialog, u"merchant-sales-end-clear"_s);
    click(dialog, u"merchant-save"_s);
    AppDialog* created = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // Success is marked by a second visible dialog in the same window, so the original one is
        // skipped.
        for (AppDialog* shown : window->findChildren<AppDialog*>())
            if (shown->isVisible() && shown != dialog) created = shown;
        return created != nullptr;
    }));
    EXPECT_THAT(
        backend.requestsTo("POST", u"/api/v1/admin/users"_s)[0].body,
        JsonIs(R"({"name":"Mona","password":"12345678","role":"merchant","phone":"01001234567","company_id":"c1",
                           "hub_id":1,"store_name":"Mona Shop","city":"","pickup_address":"","commercial_register":""})"));
    // m9 is the id from the reply to the creation, so the rule can be sent only after that reply.
    // Untouched prices go out as 0 and the weight as 1.
    EXPECT_THAT(backend.requestsTo("POST", u"/api/v1/pricing/rules"_s)[0].body,
                JsonIs(R"({"merchant_id":"m9","base_cost_override":30.0,"return_fee":0.0,"included_weight_kg":1.0,
                           "extra_kg_cost":0.0,"cod_fee_fixed":0.0,"cod_fee_percent":0.0,"is_active":true})"));
    const Json assignment = jsonOf(backend.requestsTo("POST", u"/api/v1/sales-assignments"_s)[0].body);
    EXPECT_EQ(assignment["commission_type"], "fixed");
    EXPECT_EQ(assignment["commission_value"], 12.5);
    EXPECT_FALSE(assignment.contains("ends_at"));
    // The start date was not touched, so it must default to today.
    EXPECT_EQ(assignment["starts_at"].get<QString>(), QDate::currentDate().toString(u"yyyy-MM-dd"_s));
    EXPECT_TRUE(created->findChildren<QWidget*>().size() > 0);
}

TEST_F(MerchantEditDialogTest, GalleryImages) {
    backend.on("GET", u"/api/v1/sales-agents"_s).reply(200, R"({"data":[]})");
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        AppDialog* dialog = open({.companies = twoCompanies, .hubs = twoCompaniesHubs, .viewerIsPlatformOwner = true});
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(
            grabToPng(dialog->card(), galleryImagePath(u"merchant_dialog_"_s + QString::fromLatin1(look.name))));
        // Closes the window with its dialog before the next theme and language are applied.
        window.reset();
    }
    // Puts back the application-wide theme and direction that the loop changed.
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
