/*
 * Opens the complaint queue and one complaint with rich sample data and hands each page to
 * galleryOf under its own name. It compares no values itself; the replies are registered first
 * because the pages are built later, inside the callbacks.
 */
#include "features/admin/presentation/complaints/complaint_screens_fixture.h"

using namespace tarvo;

namespace {

class ComplaintGalleryTest : public ComplaintScreensTest {};

}  // namespace

TEST_F(ComplaintGalleryTest, GalleryImagesOfTheQueueAndOfAComplaint) {
    backend.on("GET", complaintsPath)
        .reply(200, complaintPage({complaintRow("ab12-77", "open",
                                                R"({"subject":"Parcel arrived late and the outer box was crushed on one side",
                                                    "creator_name":"Christopher Montgomery-Fairweather","tracking_number":"AWB-100200300"})"),
                                   complaintRow("cd34-1", "in_progress"), complaintRow("ef56-2", "resolved")},
                                  43, true));
    // This reply is independent of the queue row with the same id: there the complaint is open,
    // here it is resolved, because the resolution is shown only for a resolved one.
    backend.on("GET", complaintsPath + u"/ab12-77"_s).reply(200, R"({"data":{"header":{"id":"ab12-77",
        "subject":"Parcel arrived late and the outer box was crushed on one side","status":"resolved","priority":"urgent",
        "category":"damaged_item","created_at":"2026-03-01T09:15:00Z","tracking_number":"AWB-100200300",
        "description":"The customer waited all day at home and called twice; the courier promised to come back tomorrow.",
        "resolution_note":"Refunded the shipping fee and re-delivered the replacement the next morning."},
        "timeline":[{"summary":"Called the customer and apologised","direction":"outbound","author_name":"Ali Hassan",
                     "created_at":"2026-03-01T10:00:00Z"},
                    {"summary":"Checked the hub camera: the box was crushed while loading","created_at":"2026-03-01T11:30:00Z"}]}})");
    galleryOf(u"complaint_queue"_s, [&]() -> QWidget* {
        ComplaintManagementScreen& page = openQueue();
        // The card of the last row is looked up before the page is returned, so the image is not
        // taken of a queue that is still loading.
        shownByKey(&page, u"complaint-card-ef56-2"_s);
        QCoreApplication::processEvents();
        return &page;
    });
    galleryOf(u"complaint_detail"_s, [&]() -> QWidget* {
        ComplaintDetailScreen& page = openDetail(u"ab12-77"_s);
        // The resolution comes from the reply, so finding it means that the complaint has arrived.
        shownByKey(&page, u"complaint-resolution"_s);
        QCoreApplication::processEvents();
        return &page;
    });
}
