/*
 * Builds the platform screens on canned backend replies and hands them to the gallery helper under
 * names that combine the page and the width. The fixture serves the company directory and one
 * company's detail, and the releases test adds the versions reply itself. A builder signs in,
 * shows a new screen, waits for a keyed widget that comes from the replied data, lets pending
 * events run and then returns the widget to picture. Replies have to be registered before a
 * builder runs, because the screen asks for its data once shown.
 */
#include "features/platform/presentation/companies/company_management_screen.h"
#include "features/platform/presentation/detail/platform_company_detail_screen.h"
#include "features/platform/presentation/versions/app_versions_management_screen.h"
#include "features/platform/platform_screen_fixture.h"
#include "core/widgets/buttons/app_button.h"
#include "support/dialog_helpers.h"

#include <QtWidgets/QComboBox>

using namespace tarvo;

namespace {

class PlatformGalleryTest : public PlatformScreenTest {
protected:
    void SetUp() override {
        PlatformScreenTest::SetUp();
        // The rows cover an active, a suspended and a deactivated company. Of the optional figures
        // c2 has just a user count and c3 just the admin flag, so the grid is also drawn from
        // partial records.
        backend.on("GET", directoryPath).reply(200, R"({"data":[
            {"company_id":"c1","name":"Nile Express Logistics and Courier Services","code":"NILE-EXPRESS","company_status":"active",
             "active_users":12,"branches":3,"couriers":40,"shipments_30d":1520,"has_active_admin":true,"linehaul_sacks":true},
            {"company_id":"c2","name":"Delta Couriers","code":"DLT","company_status":"suspended","active_users":2},
            {"company_id":"c3","name":"Sinai Fast","code":"SNF","company_status":"deactivated","has_active_admin":true}]})");
        // Here c1 has no active admin, while its directory row says it has one, so the grid and
        // the detail page are given different admin states.
        backend.on("GET", u"/api/v1/platform/companies/c1/detail"_s).reply(200, R"({"data":{
            "company":{"name":"Nile Express Logistics and Courier Services","code":"NILE-EXPRESS","status":"active",
                       "country_code":"SA","currency_code":"SAR"},
            "counts":{"active_users":12,"couriers":40,"branches":3,"shipments_30d":1520,"has_active_admin":false},
            "linehaul":{"enabled":true,"sacks_30d":18,"pickups_30d":9,"deliveries_30d":7,
                        "messages_30d":{"sent":30,"waiting":2,"failed":1,"stopped":0},"last_photo_at":"2026-03-05T09:07:00"}}})");
    }
};

}  // namespace

TEST_F(PlatformGalleryTest, GalleryImagesOfTheCompaniesGridAndTheDetailPageWideAndNarrow) {
    const struct Size {
        const char* name;
        QSize size;
    } sizes[] = {{"wide", {1300, 900}}, {"narrow", {420, 1100}}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(size.name);
        // The lambda captures by reference, so it must run while this loop pass is alive; size and
        // the fixture outlive the call to galleryOf.
        galleryOf(u"platform_companies_"_s + QString::fromLatin1(size.name), [&]() -> QWidget* {
            signInPlatform();
            auto& page = show(new CompanyManagementScreen, size.size);
            shownByKey(&page, u"company-card-c1"_s);
            QCoreApplication::processEvents();
            return &page;
        });
        galleryOf(u"platform_company_detail_"_s + QString::fromLatin1(size.name), [&]() -> QWidget* {
            signInPlatform();
            auto& page = show(new PlatformCompanyDetailScreen(u"c1"_s), size.size);
            shownByKey(&page, u"company-detail-linehaul"_s);
            QCoreApplication::processEvents();
            return &page;
        });
    }
}

TEST_F(PlatformGalleryTest, GalleryImagesOfTheReleasesPageWideAndNarrow) {
    // r1 has a long download address that must fit the narrow card, r2 leaves out the mandatory
    // flag, and r3 has no download address.
    backend.on("GET", u"/api/v1/platform/versions"_s).reply(200, R"({"data":[
        {"id":"r1","platform":"windows","app_variant":"full","version":"1.4.0","build_number":12,"is_mandatory":true,
         "download_url":"https://downloads.northwind-express.example.com/releases/windows/tarvo-1.4.0-build-12-full-suite.msix",
         "created_at":"2026-03-05T09:07:00Z"},
        {"id":"r2","platform":"android","app_variant":"employee","version":"2.1.0","build_number":7,
         "download_url":"https://downloads.example.com/staff.apk","created_at":"2026-02-01T18:30:00Z"},
        {"id":"r3","platform":"web","app_variant":"full","version":"1.3.9","build_number":99,"created_at":"2026-01-20T08:00:00Z"}]})");
    const struct Size {
        const char* name;
        QSize size;
    } sizes[] = {{"wide", {1300, 900}}, {"narrow", {420, 1100}}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(size.name);
        galleryOf(u"platform_releases_"_s + QString::fromLatin1(size.name), [&]() -> QWidget* {
            signInPlatform();
            auto& page = show(new AppVersionsManagementScreen, size.size);
            // r3 comes last in the reply, so its card is the sign that the list has been filled.
            shownByKey(&page, u"app-version-card-r3"_s);
            QCoreApplication::processEvents();
            return &page;
        });
    }
    galleryOf(u"platform_releases_publish_dialog"_s, [&]() -> QWidget* {
        signInPlatform();
        auto& page = show(new AppVersionsManagementScreen, {1100, 900});
        shownByKey(&page, u"app-version-card-r3"_s);
        click(page.newReleaseButton());
        AppDialog* dialog = waitForOpenDialog(*page.window());
        // Without a dialog the lookups below would have no parent to search, so the builder gives
        // up with a null widget.
        if (!dialog) return nullptr;
        auto* platforms = findByKey<QComboBox>(dialog, u"add-version-platform"_s);
        // Picks the entry by its stored value, not its label or position. findData gives -1 for an
        // unknown value, which would clear the selection.
        platforms->setCurrentIndex(platforms->findData(u"android"_s));
        // Publish is pressed with just the platform chosen, so the picture shows the dialog after
        // an attempt with the other fields untouched.
        click(findByKey<QWidget>(dialog, u"add-version-publish"_s));
        QCoreApplication::processEvents();
        // The dialog is looked up through the window, so the window is returned here instead of
        // the page.
        return page.window();
    });
}
