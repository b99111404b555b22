/*
 * Runs the exceptions queue and the return requests queue as real widgets over scripted answers.
 * Each test scripts the replies of a route, opens a queue, waits until a keyed widget shows, and
 * then compares texts, query strings or the router's location. Replies on one route are taken in
 * the order scripted, so the order in which a test opens queues or turns pages decides which
 * answer each read gets. Waiting matters because the rows arrive only after the request has been
 * answered.
 */
#include "core/localization/app_currency.h"
#include "core/models/shipment_status_label.h"
#include "core/providers/refresh_counters.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/operations/data/models/service/cs_queue_pages.h"
#include "features/operations/presentation/customer_service/cs_exceptions_queue.h"
#include "features/operations/presentation/customer_service/customer_service_fixture.h"
#include "features/operations/presentation/providers/customer_service_providers.h"
#include "features/operations/presentation/returns/return_requests_queue.h"
#include "framework/view/layout_builder.h"
#include "support/gallery.h"
#include "support/scoped_language.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>

using namespace tarvo;

namespace {

// The first case has every field the card shows; the second leaves out severity, tracking number,
// customer and age, to exercise the fallbacks. The total of 17 with has_more set makes the pager
// offer a next page although only two rows are listed.
const QByteArray twoCases = R"({"data":{"rows":[
    {"alert_id":"s1","title":"Late delivery","severity_sla":"exceeded","tracking_number":"AWB-1",
     "customer_name":"Mona","shipment_status":"out_for_delivery","age_hours":2.4,"next_action":"reschedule"},
    {"alert_id":"s2","title":"Complaint","shipment_status":"delivered","next_action":"open_complaint"}],
    "total":17,"exceeded":1,"warning":0,"normal":16,"has_more":true}})";

using CsQueuesTest = CustomerServiceViewTest;

// The pill's label carries the pill's key plus "-text". The result is dereferenced unchecked, so
// ask only for a pill that exists and use shows() to test for a missing one.
QString pillText(QWidget* root, const QString& key) { return findByKey<QLabel>(root, key + u"-text"_s)->text(); }

}  // namespace

// Covers a full case and a sparse one, then follows each button to its page.
TEST_F(CsQueuesTest, ACaseShowsItsPillsAndItsButtonsOpenTheShipmentOrTheComplaints) {
    backend.on("GET", u"/api/v1/exceptions"_s).reply(200, twoCases);
    auto* queue = open<CsExceptionsQueue>();
    // Waits for the second row, so both cases can be read below.
    ASSERT_TRUE(waitUntil([&] { return shows(u"cs-case-1"_s); }));
    EXPECT_EQ(backend.requests().first().rawQueryString, "limit=15&offset=0");
    EXPECT_EQ(findByKey<ThemedText>(queue, u"cs-case-0-title"_s)->text(), u"Late delivery"_s);
    EXPECT_EQ(pillText(queue, u"cs-case-0-severity"_s), u"عدت ميعادها"_s);
    EXPECT_EQ(pillText(queue, u"cs-case-0-tracking"_s), u"AWB-1"_s);
    EXPECT_EQ(pillText(queue, u"cs-case-0-customer"_s), u"Mona"_s);
    // The flag picks the language of the expected label: false for Arabic here, true for English
    // in the block below.
    EXPECT_EQ(pillText(queue, u"cs-case-0-status"_s), ShipmentStatusLabel::forAnyValue(u"out_for_delivery"_s, false));
    {
        // The pill is read straight after the switch, with no wait, so an open queue has to change
        // its words at once. The end of the block brings Arabic back.
        ScopedLanguage english(u"en"_s);
        EXPECT_EQ(pillText(queue, u"cs-case-0-status"_s), ShipmentStatusLabel::forAnyValue(u"out_for_delivery"_s, true));
    }
    QCoreApplication::processEvents();  // the cases drawn again on the switch back are shown by the event loop
    // The age is shown in whole hours: 2.4 becomes 2.
    EXPECT_EQ(pillText(queue, u"cs-case-0-age"_s), u"من 2 ساعة"_s);
    EXPECT_EQ(findByKey<AppButton>(queue, u"cs-case-0-next"_s)->text(), u"ميعاد جديد"_s);

    // Without a tracking number: no tracking or status pill and no shipment button.
    EXPECT_EQ(pillText(queue, u"cs-case-1-severity"_s), u"عادي"_s);
    // A case without age_hours reads as 0 hours, and one without severity_sla as normal.
    EXPECT_EQ(pillText(queue, u"cs-case-1-age"_s), u"من 0 ساعة"_s);
    for (const char* key : {"cs-case-1-tracking", "cs-case-1-customer", "cs-case-1-status", "cs-case-1-shipment"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(shows(QString::fromLatin1(key)));
    }

    // The next button's target follows next_action: "reschedule" opens the case's shipment,
    // "open_complaint" the complaints page. The shipment's path is made from alert_id, here s1.
    const struct {
        const char* button;
        const char* location;
    } opens[] = {{"cs-case-0-shipment", "/shipments/s1"},
                 {"cs-case-0-next", "/shipments/s1"},
                 {"cs-case-1-next", "/admin/complaints"}};
    for (const auto& c : opens) {
        SCOPED_TRACE(c.button);
        // Back to the root before each press, so the two pages counted below are the root and the
        // one just pushed, not leftovers of the round before.
        router->go(u"/"_s);
        ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/"_s; }));
        click(queue, QString::fromLatin1(c.button));
        ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == QString::fromLatin1(c.location); }));
        EXPECT_EQ(router->pages().size(), 2);  // pushed over the queue
    }
}

// Three answers for three pages: the first two promise more, the last ends the list. The last also
// comes without the "data" wrapper, so both shapes must be understood.
TEST_F(CsQueuesTest, ThePagerMovesFifteenCasesAtATime) {
    backend.on("GET", u"/api/v1/exceptions"_s)
        .reply(200, twoCases)
        .reply(200, twoCases)
        .reply(200, R"({"rows":[{"alert_id":"s9","title":"Last"}],"total":31,"has_more":false})");
    auto* queue = open<CsExceptionsQueue>();
    ASSERT_TRUE(waitUntil([&] { return shows(u"cs-cases-next"_s); }));
    // On the first page there is nothing to go back to, so only the next button shows.
    EXPECT_FALSE(shows(u"cs-cases-previous"_s));
    EXPECT_EQ(findByKey<ThemedText>(queue, u"cs-cases-total"_s)->text(), u"الإجمالي 17 حالة"_s);
    click(queue, u"cs-cases-next"_s);
    // Both must hold before the next press: the index has moved on and the pager drawn is that of
    // a page past the first.
    ASSERT_TRUE(waitUntil([&] { return queue->pageIndex() == 1 && shows(u"cs-cases-previous"_s); }));
    click(queue, u"cs-cases-next"_s);
    // The total going from 17 to 31 marks the arrival of the third answer. shows() comes first
    // because the text is read through an unchecked lookup, and the total may be absent while a
    // page loads.
    ASSERT_TRUE(waitUntil([&] { return shows(u"cs-cases-total"_s) &&
                                       findByKey<ThemedText>(queue, u"cs-cases-total"_s)->text() ==
                                           u"الإجمالي 31 حالة"_s; }));
    EXPECT_FALSE(shows(u"cs-cases-next"_s));
    EXPECT_TRUE(shows(u"cs-cases-previous"_s));
    const QList<RecordedRequest> asked = backend.requestsTo("GET", u"/api/v1/exceptions"_s);
    ASSERT_EQ(asked.size(), 3);
    // The offset is the page index times 15: index 1 asks from 15, index 2 from 30. With 31 cases
    // in total, the page at 30 holds just the last one.
    EXPECT_EQ(asked[1].rawQueryString, "limit=15&offset=15");
    EXPECT_EQ(asked[2].rawQueryString, "limit=15&offset=30");
}

// Three openings in a row: the first takes the empty answer, the second the failure, and the third
// has no profile and must not ask at all.
TEST_F(CsQueuesTest, EmptyFailedAndSignedOutQueues) {
    backend.on("GET", u"/api/v1/exceptions"_s)
        .reply(200, R"({"rows":[],"total":0})")
        .reply(422, R"({"message":"queue closed"})");
    auto* queue = open<CsExceptionsQueue>();
    ASSERT_TRUE(waitUntil([&] { return shows(u"async_empty"_s); }));
    EXPECT_EQ(findByKey<ClampedText>(queue, u"app_empty_title"_s)->text(), u"مفيش حالات مفتوحة محتاجة متابعة"_s);

    open<CsExceptionsQueue>();
    ASSERT_TRUE(waitUntil([&] { return shows(u"async_error"_s); }));
    // Joins the text of every ClampedText in the view, so the check does not depend on which of
    // them carries the message; the joined text is also printed if the check fails.
    const QList<ClampedText*> texts = view->findChildren<ClampedText*>();
    QStringList shown;
    for (ClampedText* text : texts) shown << text->text();
    // The queue's own words come first, then the message the server sent.
    EXPECT_TRUE(shown.join(u"\n"_s).contains(u"الحالات ماتحملتش: queue closed"_s)) << shown.join(u" / "_s).toStdString();

    // Without a signed-in user the queue shows its empty state rather than an error.
    signIn(std::nullopt);
    open<CsExceptionsQueue>();
    ASSERT_TRUE(waitUntil([&] { return shows(u"async_empty"_s); }));
    EXPECT_EQ(reads(u"/api/v1/exceptions"_s), 2);  // nothing asked without a profile
}

// Both queues listen to both counters, so one bump of either must cost each queue one more read.
TEST_F(CsQueuesTest, EitherCounterReloadsBothQueues) {
    backend.on("GET", u"/api/v1/exceptions"_s).reply(200, twoCases);
    backend.on("GET", u"/api/v1/returns"_s).reply(200, R"({"rows":[{"return_id":"r1"}],"total":1})");
    auto* both = new QWidget;
    // The view owns the common parent, and through it both queues.
    view.reset(both);
    Column{new CsExceptionsQueue, new ReturnRequestsQueue}.attachTo(both);
    both->show();
    // Lets the first reads happen before any bump; otherwise a bump could not be told from the
    // initial load. The counts then go 1, 2, 3, one step for each bump.
    ASSERT_TRUE(waitUntil([&] { return reads(u"/api/v1/exceptions"_s) == 1 && reads(u"/api/v1/returns"_s) == 1; }));
    rootContainer().read(todayRefreshProvider.notifier()).bump();
    ASSERT_TRUE(waitUntil([&] { return reads(u"/api/v1/exceptions"_s) == 2 && reads(u"/api/v1/returns"_s) == 2; }));
    rootContainer().read(csQueueRefreshProvider.notifier()).bump();
    ASSERT_TRUE(waitUntil([&] { return reads(u"/api/v1/exceptions"_s) == 3 && reads(u"/api/v1/returns"_s) == 3; }));
}

// One request has every field, the other only its ids, tracking number and customer, so the
// subtitle is checked with and without its parts.
TEST_F(CsQueuesTest, AReturnRequestShowsItsStageAndFeeInTheLanguageAndOpensItsShipment) {
    backend.on("GET", u"/api/v1/returns"_s)
        .reply(200, R"({"data":{"rows":[
            {"return_id":"r1","shipment_id":"s7","tracking_number":"AWB-7","customer_name":"Mona",
             "merchant_name":"Shop","return_reason":"Refused","stage":"ready_to_return","return_shipping_fee":25},
            {"return_id":"r2","shipment_id":"s8","tracking_number":"AWB-8","customer_name":"Ali"}],
            "total":2,"has_more":false}})");
    auto* queue = open<ReturnRequestsQueue>();
    ASSERT_TRUE(waitUntil([&] { return shows(u"return-request-1"_s); }));
    EXPECT_EQ(backend.requests().first().rawQueryString, "limit=20&offset=0");
    EXPECT_EQ(findByKey<ThemedText>(queue, u"return-request-0-title"_s)->text(), u"AWB-7 · Mona"_s);
    // The subtitle joins merchant, reason, stage and fee with bars; the stage code is translated
    // and the fee formatted as currency.
    EXPECT_EQ(findByKey<ThemedText>(queue, u"return-request-0-subtitle"_s)->text(),
              u"Shop | Refused | جاهز يرجع للتاجر | مصاريف المرتجع: "_s + AppCurrency::format(25));
    // Missing parts keep their place: merchant and reason stay blank, the stage becomes a dash and
    // the fee counts as 0.
    EXPECT_EQ(findByKey<ThemedText>(queue, u"return-request-1-subtitle"_s)->text(),
              u" |  | - | مصاريف المرتجع: "_s + AppCurrency::format(0));
    {
        ScopedLanguage english(u"en"_s);
        EXPECT_EQ(findByKey<ThemedText>(queue, u"return-request-0-subtitle"_s)->text(),
                  u"Shop | Refused | Ready to return | Return fee: "_s + AppCurrency::format(25));
        EXPECT_EQ(findByKey<AppButton>(queue, u"return-request-0-details"_s)->text(), u"Details"_s);
    }
    QCoreApplication::processEvents();  // the requests drawn again on the switch back are shown by the event loop
    click(queue, u"return-request-0-details"_s);
    // The path uses shipment_id (s7), not return_id (r1).
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/shipments/s7"_s; }));
}

// Here "data" is a bare empty list instead of an object with rows, and must still count as no
// requests. The second opening takes the 500.
TEST_F(CsQueuesTest, ReturnRequestsWithoutRowsOrThatFail) {
    backend.on("GET", u"/api/v1/returns"_s).reply(200, R"({"data":[]})").reply(500, R"({"message":"down"})");
    auto* queue = open<ReturnRequestsQueue>();
    ASSERT_TRUE(waitUntil([&] { return shows(u"async_empty"_s); }));
    EXPECT_EQ(findByKey<ClampedText>(queue, u"app_empty_title"_s)->text(), u"مفيش مرتجعات مستنية تتصرف فيها"_s);
    open<ReturnRequestsQueue>();
    ASSERT_TRUE(waitUntil([&] { return shows(u"async_error"_s); }));
    EXPECT_EQ(reads(u"/api/v1/returns"_s), 2);  // shown anew, read afresh
}

// Draws both queues under each gallery look, checks that no control lacks a name, and saves a
// picture.
TEST_F(CsQueuesTest, GalleryImages) {
    backend.on("GET", u"/api/v1/exceptions"_s).reply(200, twoCases);
    backend.on("GET", u"/api/v1/returns"_s)
        .reply(200, R"({"rows":[{"return_id":"r1","shipment_id":"s7","tracking_number":"AWB-7","customer_name":"Mona",
            "merchant_name":"Shop","return_reason":"Refused","stage":"inspected","return_shipping_fee":25}]})");
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // Theme, language and direction are set before the widgets are built, so the queues are
        // created in the look being pictured.
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        applyLanguageChange(QString::fromLatin1(look.language) == u"ar"_s ? Qt::RightToLeft : Qt::LeftToRight);
        auto* both = new QWidget;
        view.reset(both);
        Column{new CsExceptionsQueue, new ReturnRequestsQueue, Stretch{}}.spacing(16).padding(16).attachTo(both);
        both->resize(900, 520);
        both->show();
        // Both lists must have drawn their rows first, or the picture would show them still
        // loading.
        ASSERT_TRUE(waitUntil([&] { return shows(u"cs-case-1"_s) && shows(u"return-request-0"_s); }));
        EXPECT_TRUE(unnamedControls(both).isEmpty()) << unnamedControls(both).join(u", "_s).toStdString();
        EXPECT_TRUE(grabToPng(both, galleryImagePath(u"cs_queues_"_s + QString::fromLatin1(look.name))));
        // Removes the page while this look's language still holds, before the scoped language is
        // restored.
        view.reset();
    }
    // The theme belongs to the application, so a test run later in the same process would
    // otherwise inherit the last look.
    applyThemeToApplication(AppTheme::lightTheme());
}
