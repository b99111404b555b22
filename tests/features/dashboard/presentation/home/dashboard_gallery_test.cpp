/*
 * Renders the whole dashboard to PNG files for an administrator, a merchant and a courier, at two
 * widths and in two languages, which makes 3 x 2 x 2 = 12 pictures. The fixture fills the blocks
 * with plausible data before a page opens. For each combination the test opens a fresh scope,
 * waits for the blocks that role has, lets the remaining replies land and then takes the picture.
 * It also checks that no control on the page lacks a name.
 */
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "features/dashboard/dashboard_fixture.h"
#include "features/dashboard/presentation/dashboard_screens.h"
#include "features/dashboard/presentation/home/dashboard_screen.h"
#include "support/gallery.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

using namespace tarvo;

namespace {

class DashboardGalleryTest : public DashboardTest {
protected:
    // The base class goes first, since it prepares the backend that the routes below are added to.
    // One set of replies serves the three roles, and a page asks for the part its role shows.
    void SetUp() override {
        DashboardTest::SetUp();
        backend.on("GET", u"/api/v1/dashboard"_s)
            .reply(200, R"({"data":{"total_shipments":1240,"active_shipments":310,"in_transit":96,"delivered":702,
                "returned":88,"pending":54,"created_today":41,"delivered_today":63,"total_users":37,
                "recent_activity":[{"tracking_number":"TRV-10482","customer_name":"Mona Adel","status":"out_for_delivery",
                "created_at":"2025-03-31T08:05:00Z"},{"tracking_number":"TRV-10481","customer_name":"Karim Samy",
                "status":"delivered","created_at":"2025-03-30T16:40:00Z"}]}})");
        backend.on("GET", u"/api/v1/shipments/summary"_s)
            .reply(200, R"({"data":{"total":86,"by_status":{"delivered":51,"out_for_delivery":9,"in_warehouse":12,
                "created":6,"returned":8}}})");
        backend.on("GET", u"/api/v1/operations/today"_s)
            .reply(200, R"({"data":{"attention":{"multi_attempt":4,"stuck_with_courier":2,"unassigned_active":11,
                "overdue_reschedule":3,"return_pending":5},"today":{"created":41,"delivered":63,"returned":7,"received":38,
                "dispatched":52},"backlog":{"by_status":{"lost":1},"awaiting_intake":17,"in_warehouse":120,"processing":34,
                "out_for_delivery":96,"rescheduled":9,"return_waiting":5},"couriers":{"online":14,"with_workload":11,
                "active_workload":96,"unassigned":11,"cash_over_limit":2},"runsheets":{"awaiting_dispatch":3,
                "accounting_review":4,"returns_receiving":1}}})");
        backend.on("GET", u"/api/v1/exceptions/summary"_s).reply(200, R"({"data":{"exceeded":2}})");
        backend.on("GET", u"/api/v1/couriers/field-today"_s)
            .reply(200, QByteArray(R"({"data":[{"name":"Samir Fathy","active_count":6,"delivered_today":14,"cash_on_hand":3250,
                "is_online":true,"last_seen_at":"2025-03-31T10:26:00"},{"name":"Hany Lotfy","active_count":3,
                "delivered_today":9,"cash_on_hand":1480.5,"is_online":false,"last_seen_at":"2025-03-31T09:10:00"},
                {"name":"Omar Nabil","active_count":0,"delivered_today":12,"cash_on_hand":0,"is_online":true,
                "last_seen_at":"2025-03-31T10:29:30"}]})"));
        backend.on("GET", u"/api/v1/admin/audit-logs"_s)
            .reply(200, R"({"data":[{"action":"INSERT","table_name":"zones","new_data":{"name":"Giza"},
                "created_at":"2025-03-31T07:15:00Z"},{"action":"UPDATE","table_name":"shipments",
                "new_data":{"tracking_number":"TRV-10477"},"created_at":"2025-03-31T06:02:00Z"}]})");
        // A zone with a price settles the two zone steps, while the gateway below reports no
        // connection. That leaves at least the WhatsApp step open and keeps the checklist in the
        // administrator's picture; with every step done the card would hide itself.
        backend.on("GET", u"/api/v1/zones"_s)
            .reply(200, R"({"data":[{"id":1,"name":"Cairo","base_cost":45,"created_at":"2024-01-01T00:00:00Z"}]})");
        backend.on("GET", u"/api/v1/awb-configs"_s).reply(200, R"({"data":[]})");
        backend.on("POST", u"/api/v1/whatsapp/gateway"_s).reply(200, R"({"data":{"connected":false}})");
    }
};

}  // namespace

TEST_F(DashboardGalleryTest, TheDashboardOfAnAdministratorAMerchantAndACourierWideAndNarrow) {
    // The theme belongs to the whole application, so it is set here and does not depend on which
    // test ran before.
    applyThemeToApplication(AppTheme::lightTheme());
    const struct {
        const char* name;
        UserRole role;
    } roles[] = {{"admin", UserRole::admin}, {"merchant", UserRole::merchant}, {"courier", UserRole::courier}};
    const struct {
        const char* name;
        QSize size;
    } widths[] = {{"wide", QSize(1280, 3400)}, {"narrow", QSize(640, 6000)}};
    for (const char* language : {"ar", "en"}) {
        // Must be in force before the page is built, so that its texts and the name below are in
        // the same language.
        ScopedLanguage shown(QString::fromLatin1(language));
        for (const auto& role : roles) {
            for (const auto& width : widths) {
                SCOPED_TRACE(std::string(role.name) + " " + width.name + " " + language);
                // The std::string makes this compare the characters; two plain const char pointers
                // would be compared by address.
                scope(dashboardProfile(role.role, language == std::string("en") ? u"Nour Hassan"_s : u"نور حسن"_s));
                auto* screen = showPage(new DashboardScreen(shellDashboardParts()), width.size);
                // These figures come from the backend, so their presence means the dashboard reply
                // has arrived.
                ASSERT_TRUE(shows("premium-dashboard-stats"));
                // The merchant's and the courier's pages have no couriers section, so waiting for
                // it there would fail the test.
                if (role.role == UserRole::admin) ASSERT_TRUE(shows("couriers-in-field"));
                // Other blocks fill from requests of their own, with no widget in common to wait
                // for. The extra turns let those replies and the layout they cause finish before
                // the picture is taken.
                for (int turn = 0; turn < 20; ++turn) QCoreApplication::processEvents();
                // Role, width and language are all in the name, as in dashboard_admin_wide_ar, so
                // no picture overwrites another.
                EXPECT_TRUE(grabToPng(host.get(), galleryImagePath(u"dashboard_%1_%2_%3"_s.arg(
                                                      QString::fromLatin1(role.name), QString::fromLatin1(width.name),
                                                      QString::fromLatin1(language)))));
                // On failure the names of the offending controls are printed, joined by commas.
                EXPECT_TRUE(unnamedControls(screen).isEmpty()) << unnamedControls(screen).join(u", "_s).toStdString();
            }
        }
    }
}
