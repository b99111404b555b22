/*
 * Renders the demo leads page and the sheet of one lead for the image gallery. Each callback
 * builds its view, lets pending events run and returns the widget to capture.
 */
#include "core/widgets/dialogs/app_dialog.h"
#include "features/admin/presentation/demo_leads/demo_leads_fixture.h"

using namespace tarvo;

namespace {

class DemoLeadsGalleryTest : public DemoLeadsScreenTest {};

}  // namespace

TEST_F(DemoLeadsGalleryTest, GalleryImagesOfThePageAndOfALeadsSheet) {
    backend.on("GET", demoLeadsPath).reply(200, twoDemoLeads);
    galleryOf(u"demo_leads"_s, [&]() -> QWidget* {
        open();
        shownByKey(page, u"demo-lead-card-l2"_s);
        QCoreApplication::processEvents();
        return page;
    });
    galleryOf(u"demo_lead_sheet"_s, [&]() -> QWidget* {
        open({1200, 1000});
        click(shownByKey(page, u"demo-lead-card-l1"_s));
        AppDialog* sheet = waitForOpenDialog(*page->window());
        shownByKey(sheet, u"demo-lead-delete"_s);
        QCoreApplication::processEvents();
        // The sheet opens over the page, so the whole window is returned and not just the page.
        return page->window();
    });
}
