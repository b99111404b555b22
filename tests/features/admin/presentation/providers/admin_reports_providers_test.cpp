/*
 * Checks how the admin report providers turn the chosen day, the chosen company and the user's
 * role into backend queries, and how the answers are parsed or refused. Most tests start a
 * container with a fixed clock and a given profile, read a provider to its end and inspect the
 * last request recorded for its path. Malformed answers are instead put to the repository and the
 * COD parser directly, so that provider logic does not get in the way.
 */
#include "features/admin/presentation/providers/admin_reports_providers.h"

#include "core/providers/app_timing_providers.h"
#include "core/utils/format_error.h"
#include "core/utils/state_error.h"
#include "features/admin/data/repositories/admin_reports_repository.h"
#include "features/admin/presentation/providers/report_date_providers.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/auth/role_profiles.h"
#include "features/platform/presentation/providers/platform_companies_provider.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/provider_container.h"
#include "support/scoped_time_zone.h"

#include <memory>

using namespace tarvo;

namespace {

// The created total is null and the other total is text, so the 18 expected below proves both the
// fallback to total_shipments and the reading of numbers from strings.
const char* const aDay = R"({"data":{"total_created_shipments":null,"total_shipments":"18"}})";
// Amounts come as text, the pending transactions as a list where an object is expected, and the
// terminal amount inside a nested object.
const char* const aCod = R"({"data":{"company_id":null,"cod_collected":"100.5","pending_financial_transactions":[1],
    "terminal_cod_amount":{"amount":"40","basis":"final"}}})";
// The smallest answer that passes the KPI shape check: three objects and two lists, nearly all of
// them empty.
const char* const someKpis = R"({"data":{"shipments":{"total":3},"rates":{},"financial":{},"couriers":[],"areas":[]}})";
// The second company has id in place of company_id and no code; both forms must be accepted, the
// missing code ending up empty.
const char* const twoCompaniesAnswer = R"({"data":[{"company_id":"c1","name":"One","code":"ONE"},{"id":"c2","name":"Two"}]})";

class AdminReportsProvidersTest : public ShipmentBackendTest {
protected:
    const ScopedTimeZone cairo{"Africa/Cairo"};
    std::unique_ptr<ProviderContainer> container;

    void TearDown() override {
        container.reset();
        ShipmentBackendTest::TearDown();
    }
    // The container stays null until this runs, so each test calls it before its first read. The
    // profile is overridden directly, which makes a sign-in unnecessary.
    void startAs(std::optional<UserProfile> profile) {
        container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
            clockProvider.overrideWithValue(
                std::function<QDateTime()>([] { return QDateTime(QDate(2025, 3, 9), QTime(18, 30)); })),
            userProfileProvider.overrideWithValue(std::move(profile))});
    }
    // Waits for the provider's future and lets its failure out as an exception, which the failure
    // tests rely on.
    template <typename T>
    T read(const FutureProvider<T>& provider) {
        return waitForTask(container->read(provider.future()));
    }
    // Needs at least one recorded request for the path, because last() may not be called on an
    // empty list.
    RecordedRequest last(const char* path) const { return backend.requestsTo("GET", QString::fromUtf8(path)).last(); }
};

TEST_F(AdminReportsProvidersTest, EachReportAsksItsPathWithTheDaysOfItsInputs) {
    backend.on("GET", u"/api/v1/reports/daily"_s).reply(200, aDay);
    backend.on("GET", u"/api/v1/finance/cod-report"_s).reply(200, aCod);
    backend.on("GET", u"/api/v1/reports/executive-kpis"_s).reply(200, someKpis);
    startAs(roleProfile(UserRole::admin));
    const AdminDailyReport day = read(adminDailyReportProvider);
    EXPECT_EQ(day.date, QDate(2025, 3, 9));
    EXPECT_EQ(day.totalCreatedShipments, 18);
    const RecordedRequest daily = last("/api/v1/reports/daily");
    EXPECT_EQ(daily.queryValue(u"date"_s), u"2025-03-09"_s);
    EXPECT_TRUE(daily.queryValue(u"company_id"_s).isNull());  // the user's own company
    const CodOverview cod = read(adminCodOverviewProvider);
    EXPECT_DOUBLE_EQ(cod.codCollected, 100.5);
    EXPECT_DOUBLE_EQ(cod.pendingFinancialAmount, 0);  // a list is no object
    EXPECT_EQ(cod.pendingFinancialCount, 0);
    EXPECT_DOUBLE_EQ(cod.terminalCodAmount, 40);
    EXPECT_EQ(last("/api/v1/finance/cod-report").queryValue(u"from"_s), u"2025-03-09"_s);
    EXPECT_EQ(last("/api/v1/finance/cod-report").queryValue(u"to"_s), u"2025-03-09"_s);
    EXPECT_EQ(read(executiveKpisProvider)["shipments"]["total"], 3);
    // The KPI period is 30 days with both ends counted: 9 March less 29 days is 8 February.
    EXPECT_EQ(last("/api/v1/reports/executive-kpis").queryValue(u"start_date"_s), u"2025-02-08"_s);
    EXPECT_EQ(last("/api/v1/reports/executive-kpis").queryValue(u"end_date"_s), u"2025-03-09"_s);
    // Setting the date is enough to make the next read ask again, with no invalidation by hand.
    // The 23:59 is cut off and must not push the day to 2 March.
    container->read(adminReportDateProvider.notifier()).setDate(QDateTime(QDate(2025, 3, 1), QTime(23, 59)));
    read(adminDailyReportProvider);
    EXPECT_EQ(last("/api/v1/reports/daily").queryValue(u"date"_s), u"2025-03-01"_s);
}

TEST_F(AdminReportsProvidersTest, ThePlatformOwnerReportsOnTheChosenCompanyWhileItIsListedElseTheFirst) {
    backend.on("GET", u"/api/v1/reports/daily"_s).reply(200, aDay);
    backend.on("GET", u"/api/v1/platform/companies/directory"_s).reply(200, twoCompaniesAnswer);
    startAs(roleProfile(UserRole::platformOwner));
    const QList<PlatformCompanySummary> companies = read(platformCompaniesProvider);
    EXPECT_EQ(companies, (QList<PlatformCompanySummary>{{u"c1"_s, u"One"_s, u"ONE"_s}, {u"c2"_s, u"Two"_s, {}}}));
    // Nothing has been chosen yet, so the first listed company, c1, is used.
    read(adminDailyReportProvider);
    EXPECT_EQ(last("/api/v1/reports/daily").queryValue(u"company_id"_s), u"c1"_s);
    container->read(adminReportCompanyProvider.notifier()).choose(u"c2"_s);
    read(adminDailyReportProvider);
    EXPECT_EQ(last("/api/v1/reports/daily").queryValue(u"company_id"_s), u"c2"_s);
    // An id that is not in the directory is not sent to the backend; the choice falls back to c1.
    container->read(adminReportCompanyProvider.notifier()).choose(u"gone"_s);
    read(adminDailyReportProvider);
    EXPECT_EQ(last("/api/v1/reports/daily").queryValue(u"company_id"_s), u"c1"_s);
}

TEST_F(AdminReportsProvidersTest, AnOwnerWithoutCompaniesAndAnswersWithoutTheirKeysFail) {
    backend.on("GET", u"/api/v1/platform/companies/directory"_s).reply(200, R"({"data":[]})");
    startAs(roleProfile(UserRole::platformOwner));
    // With an empty directory there is no company to report on, so the provider fails before any
    // report request goes out, as the empty request list below confirms.
    try {
        read(adminDailyReportProvider);
        ADD_FAILURE() << "no failure";
    } catch (const StateError& error) {
        EXPECT_STREQ(error.what(), "مفيش شركات نعرض تقريرها");
    }
    EXPECT_THROW(read(adminCodOverviewProvider), StateError);
    EXPECT_TRUE(backend.requestsTo("GET", u"/api/v1/reports/daily"_s).isEmpty());

    // These all arrive with status 200, so only the check of their shape can refuse them. The
    // daily answer lacks the total_created_shipments key, although aDay shows that a null under
    // that key is fine. The KPI answers have couriers as an object, then rates as a list.
    const struct {
        const char* path;
        const char* answer;
        const char* message;
    } refused[] = {
        {"/api/v1/reports/daily", R"({"data":{"total_shipments":3}})", "Invalid daily report response"},
        {"/api/v1/finance/cod-report", R"({"data":{"cod_collected":1}})", "Invalid COD report response"},
        {"/api/v1/reports/executive-kpis", R"({"shipments":{},"rates":{},"financial":{},"couriers":{},"areas":[]})",
         "Invalid executive KPI response"},
        {"/api/v1/reports/executive-kpis", R"({"shipments":{},"rates":[],"financial":{},"couriers":[],"areas":[]})",
         "Invalid executive KPI response"},
    };
    // The repository is called directly because the container's owner has no companies: its daily
    // and COD providers would throw StateError before reaching these answers.
    const AdminReportsRepository repository(u"u1"_s);
    const QDateTime day = QDate(2025, 3, 9).startOfDay();
    for (const auto& c : refused) {
        backend.on("GET", QString::fromUtf8(c.path)).reply(200, c.answer);
        try {
            const QString path = QString::fromUtf8(c.path);
            if (path.endsWith(u"daily"_s)) waitForTask(repository.getDailyReport(day, u""_s));
            else if (path.endsWith(u"cod-report"_s)) waitForTask(repository.getCodOverview(std::nullopt, day, day));
            else waitForTask(repository.getExecutiveKpis(day, day));
            ADD_FAILURE() << c.answer;
        } catch (const FormatError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.answer;
        }
    }
    EXPECT_TRUE(last("/api/v1/reports/daily").queryValue(u"company_id"_s).isNull());  // an empty id is not sent
    EXPECT_EQ(AdminReportsRepository::dateOnly(QDateTime(QDate(2025, 3, 9), QTime(18, 30))), u"2025-03-09"_s);
}

TEST(CodOverview, RefusesIdentityAndPeriodValuesOfTheWrongKind) {
    const char* const refused[] = {R"({"company_id":5})", R"({"from":"soon"})", R"({"to":7})",
                                   R"({"terminal_cod_amount":{"basis":1}})"};
    // A number as company id, a word or a number as a date, and a number as basis each have to
    // throw rather than be read as absent.
    for (const char* json : refused) EXPECT_ANY_THROW(CodOverview::fromJsonSafe(Json::parse(json))) << json;
    // A null end date and a missing cod_collected are accepted here. The amount is read from text,
    // and the count is cut rather than rounded: 3.9 gives 3, not 4.
    const CodOverview read = CodOverview::fromJsonSafe(Json::parse(
        R"({"company_id":"c1","from":"2025-03-09","to":null,"pending_financial_transactions":{"amount":"12.5","count":3.9}})"));
    EXPECT_DOUBLE_EQ(read.pendingFinancialAmount, 12.5);
    EXPECT_EQ(read.pendingFinancialCount, 3);
}

}  // namespace
