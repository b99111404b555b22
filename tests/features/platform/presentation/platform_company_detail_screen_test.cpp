/*
 * Checks the platform's company detail page through a fake backend, and below it the function that
 * works out a company's region and the one that formats its times. Tests open the page with a
 * canned detail, read its rows by key, then start an action on the screen and check the dialog it
 * asks with, the request sent and the snack shown. open() does not wait for the read, so tests
 * look up a row before relying on the content. Actions that wait for a dialog are launched rather
 * than awaited, because the test has to answer the dialog itself.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/page_frame/app_info_row.h"
#include "core/widgets/text/themed_text.h"
#include "features/platform/data/models/platform_company_region_cache.h"
#include "features/platform/presentation/detail/company_detail_values.h"
#include "features/platform/presentation/detail/company_region_dialog.h"
#include "features/platform/presentation/detail/platform_company_detail_screen.h"
#include "features/platform/platform_screen_fixture.h"
#include "support/json_assertions.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>

#include "core/theme/app_colors.h"
#include "framework/async/launch.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

const QString detailPath = u"/api/v1/platform/companies/c1/detail"_s;

// An active company with line-haul on and an active admin. Other tests rely on these values as
// well: the switch starts checked, and SA with SAR is the region that the dialog later overrides.
const char* const fullDetail = R"({"data":{
    "company":{"name":"Nile Express Logistics","code":"NILE","status":"active","country_code":"SA","currency_code":"SAR"},
    "counts":{"active_users":12,"couriers":40,"branches":3,"shipments_30d":1520,"has_active_admin":true},
    "linehaul":{"enabled":true,"sacks_30d":18,"pickups_30d":9,"deliveries_30d":7,
                "messages_30d":{"sent":30,"waiting":2,"failed":1,"stopped":0},"last_photo_at":"2026-03-05T09:07:00"}}})";

class PlatformCompanyDetailScreenTest : public PlatformScreenTest {
protected:
    PlatformCompanyDetailScreen& open(const char* detail = fullDetail, UserRole role = UserRole::platformOwner) {
        // clear() removes the detail of an earlier open(), so a test that loops over cases gets
        // its own answer each time.
        backend.on("GET", detailPath).clear().reply(200, detail);
        backend.on("GET", directoryPath).reply(200, R"({"data":[]})");
        signInPlatform(role);
        screen = &show(new PlatformCompanyDetailScreen(u"c1"_s));
        return *screen;
    }
    // A row that is missing gives an empty string, so a comparison fails with a readable message
    // instead of a crash. Tests also use a non-empty value as the sign that the detail has
    // arrived.
    QString value(const char* key) {
        auto* row = shownByKey<AppInfoRow>(screen, QString::fromLatin1(key));
        return row ? row->valueText()->text() : QString();
    }
    // Lists the status actions on offer in the fixed order of the keys, whatever their place on
    // the page. mid(15) cuts off "company-detail-", which has 15 characters, leaving for example
    // "suspended". findChild looks once without waiting, so a row should be read first.
    QStringList statusButtons() {
        QStringList shown;
        for (const char* key : {"company-detail-suspended", "company-detail-deactivated", "company-detail-active"})
            if (auto* button = screen->findChild<AppButton*>(QString::fromLatin1(key)); button && button->isVisible())
                shown << QString::fromLatin1(key).mid(15);
        return shown;
    }

    PlatformCompanyDetailScreen* screen = nullptr;
};

}  // namespace

// The buttons are the statuses the company can move to, so an active one is offered the other two
// and not its own.
TEST_F(PlatformCompanyDetailScreenTest, ShowsTheFourSections) {
    open();
    EXPECT_EQ(value("company-detail-code"), u"NILE"_s);
    EXPECT_EQ(value("company-detail-status"), u"Active"_s);
    EXPECT_EQ(statusButtons(), (QStringList{u"suspended"_s, u"deactivated"_s}));
    EXPECT_EQ(value("company-detail-country"), u"Saudi Arabia (SA)"_s);
    EXPECT_EQ(value("company-detail-currency"), u"SAR"_s);
    EXPECT_EQ(value("company-detail-couriers"), u"40"_s);
    EXPECT_EQ(value("company-detail-admin"), u"Yes"_s);
    EXPECT_EQ(value("company-detail-messages"), u"sent 30 · waiting 2 · failed 1 · stopped 0"_s);
    EXPECT_EQ(value("company-detail-last-photo"), u"2026-03-05 09:07"_s);
    EXPECT_TRUE(screen->linehaulSwitch()->isChecked());
}

// Malformed details fall back instead of failing. A missing status counts as active; an unknown
// one still reads "Active" but offers activation, as a suspended company does. The admin flag has
// to be a real true, so 1 means no, and missing counters show 0. The line-haul section needs an
// object: {} is enough, the string "on" is not.
TEST_F(PlatformCompanyDetailScreenTest, StatusTextsCountersAndTheLineHaulSectionFollowTheDetail) {
    const struct Case {
        const char* name;
        const char* detail;
        const char* status;
        QStringList buttons;
        const char* admin;
        bool linehaul;
    } cases[] = {
        {"no status", R"({"data":{"company":{"name":"A"},"counts":{"has_active_admin":1}}})", "Active",
         {u"suspended"_s, u"deactivated"_s}, "No (requires attention)", false},
        {"an unknown status", R"({"data":{"company":{"status":"paused"},"linehaul":"on"}})", "Active", {u"active"_s},
         "No (requires attention)", false},
        {"suspended", R"({"data":{"company":{"status":"suspended"},"linehaul":{}}})", "Suspended", {u"active"_s},
         "No (requires attention)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.detail);
        EXPECT_EQ(value("company-detail-status"), QString::fromUtf8(c.status));
        EXPECT_EQ(statusButtons(), c.buttons);
        EXPECT_EQ(value("company-detail-admin"), QString::fromUtf8(c.admin));
        EXPECT_EQ(value("company-detail-active-users"), u"0"_s);
        // Lets pending work run before the section is looked for, since two of the cases expect it
        // to be absent.
        QCoreApplication::processEvents();
        EXPECT_EQ(screen->findChild<QWidget*>(u"company-detail-linehaul"_s) != nullptr, c.linehaul);
    }
}

// An answer of 200 with empty data is treated as a failure to load, not as a company with blank
// fields.
TEST_F(PlatformCompanyDetailScreenTest, AnEmptyDetailIsAnErrorWithARetryAndOtherRolesReadNothing) {
    open(R"({"data":{}})");
    EXPECT_TRUE(waitUntil([&] {
        auto* title = screen->findChild<QWidget*>(u"app_error_title"_s);
        return title && title->isVisible();
    }));
    auto* retry = screen->findChild<QWidget*>(u"app_error_retry"_s);
    ASSERT_NE(retry, nullptr);
    EXPECT_TRUE(retry->isVisible());
    EXPECT_FALSE(screen->findChild<QWidget*>(u"company-detail-suspended"_s));

    // The first half has already read the detail, so the admin's visit is measured against this
    // count and not against zero.
    const int before = requestsTo("GET", detailPath);
    open(fullDetail, UserRole::admin);
    EXPECT_TRUE(shownByKey(screen, u"company-detail-restricted"_s));
    QCoreApplication::processEvents();
    EXPECT_EQ(requestsTo("GET", detailPath), before);
}

TEST_F(PlatformCompanyDetailScreenTest, LineHaulOnSendsAtOnceAndOffAsksFirst) {
    open();
    // Makes sure the page has its detail before the switch is used.
    ASSERT_FALSE(value("company-detail-sacks").isEmpty());
    FakeRoute& linehaul = backend.on("PATCH", u"/api/v1/platform/companies/c1/linehaul"_s);
    linehaul.reply(200, R"({"data":{}})");
    // Switching off waits for an answer to its question, so awaiting it here would leave nobody to
    // dismiss the dialog.
    launch(screen->setLinehaul(false), "test");
    AppDialog* ask = waitForOpenDialog(*screen->window());
    ASSERT_NE(ask, nullptr);
    ask->dismiss();
    QCoreApplication::processEvents();
    EXPECT_EQ(requestsTo("PATCH", u"/api/v1/platform/companies/c1/linehaul"_s), 0) << "Cancel sends nothing";
    EXPECT_TRUE(screen->linehaulSwitch()->isChecked());

    screen->linehaulSwitch()->click();  // off: asks
    ask = waitForOpenDialog(*screen->window());
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(screen->linehaulSwitch()->isChecked()) << "the switch keeps the last read";
    ask->dismiss();

    // Switching on asks nothing, so it can be awaited to its end. It is sent although the switch
    // already shows on.
    waitForTask(screen->setLinehaul(true));
    // value(0) gives an empty request when none was recorded, so the comparison fails rather than
    // reading past the end of the list.
    EXPECT_THAT(jsonOf(backend.requestsTo("PATCH", u"/api/v1/platform/companies/c1/linehaul"_s).value(0).body),
                JsonIs(R"({"enabled":true})"));
    EXPECT_EQ(lastSnack(), u"Line-haul sacks are on. The company sees them the next time it opens the system."_s);
    // One read from opening the page and one after the change.
    EXPECT_TRUE(waitUntil([&] { return requestsTo("GET", detailPath) == 2; })) << "the page reads again";
}

TEST_F(PlatformCompanyDetailScreenTest, AStatusActionSendsTheTrimmedReasonAndABlankOneNothing) {
    open();
    ASSERT_FALSE(value("company-detail-code").isEmpty());
    // The failing answer gives the second round a snack to wait for and covers the failure message
    // at the same time.
    backend.on("PATCH", u"/api/v1/platform/companies/c1/status"_s).reply(500, R"({"message":"down"})");
    // Three spaces trim to nothing and must send nothing, while "  unpaid  " goes out as "unpaid".
    // Two confirmations therefore leave one request.
    for (const char* typed : {"   ", "  unpaid  "}) {
        SCOPED_TRACE(typed);
        launch(screen->changeStatus(u"suspended"_s), "test");
        AppDialog* dialog = waitForOpenDialog(*screen->window());
        ASSERT_NE(dialog, nullptr);
        findByKey<QPlainTextEdit>(dialog, u"company-reason-text"_s)->setPlainText(QString::fromUtf8(typed));
        findByKey<AppButton>(dialog, u"company-reason-confirm"_s)->click();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(waitUntil([&] { return lastSnack().startsWith(u"Failed to complete action: "_s); }));
    const QList<RecordedRequest> sent = backend.requestsTo("PATCH", u"/api/v1/platform/companies/c1/status"_s);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_THAT(jsonOf(sent[0].body), JsonIs(R"({"status":"suspended","reason":"unpaid"})"));
}

// The backend goes on saying SA throughout, so AE on the page afterwards can only come from what
// was saved on the device.
TEST_F(PlatformCompanyDetailScreenTest, TheRegionDialogSavesOnThisDeviceAndWinsOverTheBackend) {
    open();
    ASSERT_EQ(value("company-detail-country"), u"Saudi Arabia (SA)"_s);
    launch(screen->editRegion(), "test");
    AppDialog* dialog = waitForOpenDialog(*screen->window());
    ASSERT_NE(dialog, nullptr);
    auto* form = findByKey<CompanyRegionForm>(dialog, u"company-region-form"_s);
    EXPECT_EQ(form->currency(), u"SAR"_s);
    form->chooseCountry(u"KW"_s);
    EXPECT_EQ(form->currency(), u"KWD"_s) << "the country's default currency";
    // DE brings no currency of its own here, so the form falls back to EGP instead of keeping the
    // KWD chosen just before.
    form->chooseCountry(u"DE"_s);
    EXPECT_EQ(form->currency(), u"EGP"_s);
    form->chooseCountry(u"AE"_s);
    findByKey<AppButton>(dialog, u"region-save"_s)->click();
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Regional settings saved (AE · AED)"_s; })) << lastSnack().toStdString();
    EXPECT_EQ(value("company-detail-country"), u"United Arab Emirates (AE)"_s);
    // The region is kept under the company's id and under its code, so a lookup by either finds
    // it; the store below holds both keys as well.
    EXPECT_EQ(platformGetCachedCompanyRegion(u"c1"_s), (CachedCompanyRegion{u"AE"_s, u"AED"_s}));
    EXPECT_EQ(platformGetCachedCompanyRegion(u"NILE"_s), (CachedCompanyRegion{u"AE"_s, u"AED"_s}));
    EXPECT_EQ(store.getString(u"tarvo.company.country.c1"_s), u"AE"_s);
    EXPECT_EQ(store.getString(u"tarvo.company.country.NILE"_s), u"AE"_s);
    EXPECT_EQ(requestsTo("PATCH", u"/api/v1/platform/companies/c1"_s), 0) << "nothing goes to the backend";
}

// Adds one source at a time, weakest first, and each must win over those before it: the built-in
// EG with EGP, the listed company, the region cached on the device, then the choice made on this
// page. The detail itself names no region, so it never decides.
TEST(CompanyDetailValues, TheRegionFallsBackInOrderAndTimesShowInLocalTime) {
    const Json detail = Json::parse(R"({"company":{"code":"DV"}})");
    const QList<ShippingCompany> listed{ShippingCompany{.id = u"dv-id"_s, .currencyCode = u"QAR"_s, .countryCode = u"QA"_s}};
    CompanyDetailValues values = companyDetailValues(detail, u"dv-id"_s, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(values.country, u"EG"_s);
    EXPECT_EQ(values.currency, u"EGP"_s);
    values = companyDetailValues(detail, u"dv-id"_s, std::nullopt, std::nullopt, listed);
    EXPECT_EQ(values.country, u"QA"_s);
    EXPECT_EQ(values.currency, u"QAR"_s);
    // Cached under the code alone and in lower case: the lookup has to try the code as well as the
    // id, and the result comes out in capitals. The entry stays in place for the last call, where
    // the page's choice must beat it.
    platformCacheCompanyRegion(u"DV"_s, u"om"_s, u"omr"_s);
    values = companyDetailValues(detail, u"dv-id"_s, std::nullopt, std::nullopt, listed);
    EXPECT_EQ(values.country, u"OM"_s) << "the device's region by code";
    values = companyDetailValues(detail, u"dv-id"_s, u"bh"_s, u"bhd"_s, listed);
    EXPECT_EQ(values.currency, u"BHD"_s) << "this page's choice first";

    // A time without a zone keeps its clock value and loses its seconds. Text that is not a time
    // is shown unchanged, and a missing value becomes a dash.
    const Json iso("2024-03-05T09:07:00");
    const Json other("yesterday");
    EXPECT_EQ(formatDetailTime(&iso), u"2024-03-05 09:07"_s);
    EXPECT_EQ(formatDetailTime(&other), u"yesterday"_s);
    EXPECT_EQ(formatDetailTime(nullptr), u"-"_s);
}
