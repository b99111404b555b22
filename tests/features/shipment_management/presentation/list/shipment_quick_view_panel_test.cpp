/*
 * Shows the quick view panel of one shipment, either from a row the list already holds or from a
 * read by id, and checks what it displays. The fixture prepares the inputs, keeps the current
 * panel alive and reads labels by their keys. The timeline inside the panel has its own route and
 * arrives later than the row's facts, so tests that need it wait for it. Tests that need special
 * answers install their own fake backend and call open() before they show the panel.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/timeline/app_timeline.h"
#include "features/shipment/data/models/shipment_timeline.h"
#include "features/shipment_management/presentation/dialogs/single_shipment_dialog_fixture.h"
#include "features/shipment_management/presentation/list/shipment_quick_timeline.h"
#include "features/shipment_management/presentation/list/shipment_quick_view_panel.h"
#include "features/shipment_management/presentation/shared/shipment_details_format.h"
#include "support/gallery.h"
#include "support/scoped_language.h"
#include "support/wait_until.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

using namespace tarvo;

namespace {

// Several values come back changed on screen: the padded failure reason as "Closed door", the
// weight 1.5 as "1.50 kg", and city and area joined as "Giza - Dokki".
const char* quickViewRow =
    R"({"status":"out_for_delivery","courier_id":"c1","courier_name":"Hany","customer_phone":"+20 100 123 4567",
        "city":"Giza","customer_area":"Dokki","weight":1.5,"amount_to_collect":1250.5,"shipping_cost":45,
        "admin_notes":"fragile","failure_reason":" Closed door ","merchant_store_name":"Nile Shop"})";

class ShipmentQuickViewPanelTest : public SingleShipmentDialogTest {
protected:
    ScopedLanguage english{u"en"_s};
    std::unique_ptr<ShipmentQuickViewPanel> panel;
    int opened = 0;

    // The panel goes first, so it no longer exists while the base fixture takes down what it has
    // set up.
    void TearDown() override {
        panel.reset();
        SingleShipmentDialogTest::TearDown();
    }

    // Replaces the openFullPage and print callbacks of the inputs, so a test supplies just the
    // other handlers. The previous panel is deleted when the new one is assigned, which leaves
    // references from an earlier call dangling.
    ShipmentQuickViewPanel& show(ShipmentQuickViewPanel::Inputs inputs) {
        inputs.openFullPage = [this] { ++opened; };
        inputs.handlers.print = [](const Shipment&) {};
        panel = std::make_unique<ShipmentQuickViewPanel>(std::move(inputs));
        panel->resize(420, 1400);
        // Needed by shows(): isVisible() is false for a child whose window has not been shown.
        panel->show();
        return *panel;
    }
    // The inputs carry both the id and a full row; a test that wants the panel to read the
    // shipment itself resets the row.
    ShipmentQuickViewPanel::Inputs ofRow(bool merchant, bool manage, bool discount) {
        ShipmentQuickViewPanel::Inputs inputs;
        inputs.shipmentId = u"s1"_s;
        inputs.row = dialogShipment(quickViewRow);
        inputs.merchantView = merchant;
        inputs.canManage = manage;
        inputs.canDiscount = discount;
        return inputs;
    }
    QString fact(const QString& key) { return findByKey<QLabel>(panel.get(), key)->text(); }
    // Counts up from prefix0 until a key is missing, so the values come in key order and a gap in
    // the numbering would cut the list short.
    QStringList factValues(const QString& prefix) {
        QStringList values;
        for (int i = 0; QLabel* label = panel->findChild<QLabel*>(prefix + QString::number(i)); ++i)
            values << label->text();
        return values;
    }
    // A widget that was never built and one that is hidden both give false, so a check with this
    // helper does not tell them apart.
    bool shows(const QString& key) {
        QWidget* widget = panel->findChild<QWidget*>(key);
        return widget && widget->isVisible();
    }
};

}  // namespace

TEST_F(ShipmentQuickViewPanelTest, APageRowShowsItsFactsAtOnceAndFollowsTheRole) {
    // Built with the panel's formatter instead of being spelled out, so the expected text follows
    // the format and the zone it uses.
    const QString created = formatDetailsDateTime(QDateTime::fromString(u"2024-05-01T10:00:00Z"_s, Qt::ISODate));
    const struct {
        const char* name;
        bool merchant;
        bool manage;
        bool discount;
        QStringList facts;
        QStringList buttons;  // the cluster's visible buttons
        QStringList menu;
    } cases[] = {
        {"admin", false, true, true,
         {u"Nile Shop"_s, u"Hany"_s, created, u"Standard"_s, u"1.50 kg"_s, u"0 / 3"_s,
          u"Closed door"_s},
         {u"Update Status"_s, u"Print Waybill"_s},
         {u"Edit Shipment"_s, u"Assign Courier"_s, u"Shipping Discount"_s, u"Delete Shipment"_s}},
        {"merchant", true, false, false, {created, u"Standard"_s, u"1.50 kg"_s, u"Closed door"_s},
         {u"Print Waybill"_s}, {}},
        {"customer service", false, false, false,
         {u"Nile Shop"_s, u"Hany"_s, created, u"Standard"_s, u"1.50 kg"_s, u"0 / 3"_s,
          u"Closed door"_s},
         {u"Print Waybill"_s}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShipmentQuickViewPanel::Inputs inputs = ofRow(c.merchant, c.manage, c.discount);
        // Every role gets the same handlers, so the differences in buttons and menu come from the
        // three flags alone. Customer service, for example, has a status handler but no "Update
        // Status" button, since canManage is false.
        inputs.handlers.status = inputs.handlers.edit = inputs.handlers.courier = inputs.handlers.discount =
            inputs.handlers.remove = [](const Shipment&) {};
        ShipmentQuickViewPanel& shown = show(std::move(inputs));
        EXPECT_EQ(findByKey<ThemedText>(&shown, u"quick-view-tracking"_s)->text(), u"AWB-s1"_s);
        EXPECT_EQ(factValues(u"quick-view-fact-"_s), c.facts);
        EXPECT_EQ(fact(u"quick-view-consignee-fact-2"_s), u"Giza - Dokki"_s);
        EXPECT_EQ(shows(u"quick-view-consignee-fact-4"_s), !c.merchant) << "the notes are staff only";
        EXPECT_EQ(shows(u"quick-view-merchant-note"_s), c.merchant);
        EXPECT_EQ(shows(u"quick-timeline"_s), !c.merchant);
        auto* cluster = findByKey<AppActionCluster>(&shown, u"quick-view-actions"_s);
        QStringList buttons;
        // findChildren() also returns buttons the cluster has hidden, hence the filter.
        // isVisibleTo() asks about visibility within the cluster, whatever the state of the
        // window.
        for (AppButton* button : cluster->findChildren<AppButton*>())
            if (button->isVisibleTo(cluster)) buttons << button->text();
        EXPECT_EQ(buttons, c.buttons);
        QStringList menu;
        // A cluster without a menu leaves the list empty, which is what the merchant and customer
        // service cases expect.
        if (cluster->overflowMenu())
            for (QAction* action : cluster->overflowMenu()->actions()) menu << action->text();
        EXPECT_EQ(menu, c.menu);
        EXPECT_TRUE(findByKey<AppButton>(&shown, u"quick-view-open-full"_s)->isEnabled());
        EXPECT_TRUE(unnamedControls(&shown).isEmpty()) << unnamedControls(&shown).join(u", "_s).toStdString();
    }
}

TEST_F(ShipmentQuickViewPanelTest, AShipmentReadByIdShowsLoadingFailureUnavailableOrItsContent) {
    // A 200 whose shipment holds nothing but an id cannot be read and counts as an error, whereas
    // a 404 means the shipment is unavailable and shows the empty state. Only the last case
    // enables the button to the full page.
    const struct {
        const char* name;
        int status;
        std::string answer;
        AsyncValueFrame::Showing showing;
        bool loaded;
    } cases[] = {
        {"unreadable", 200, R"({"data":{"id":"s1"}})", AsyncValueFrame::Showing::error, false},
        {"gone", 404, R"({"message":"No query results"})", AsyncValueFrame::Showing::empty, false},
        {"found", 200, Json{{"data", shipmentRow(u"s1"_s, quickViewRow)}}.dump(), AsyncValueFrame::Showing::data, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A backend for each case keeps the reply of one case from answering the request of the
        // next.
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        // The timeline gets a valid empty answer, so the read of the shipment alone decides the
        // case.
        caseBackend.onPattern("GET", u"/api/v1/shipments/s1/timeline"_s).reply(200, R"({"data":[]})");
        caseBackend.on("GET", u"/api/v1/shipments/s1"_s).reply(c.status, c.answer.c_str());
        open();
        ShipmentQuickViewPanel::Inputs inputs = ofRow(false, true, true);
        // With no row left, the panel has just the id and must fetch the shipment.
        inputs.row.reset();
        ShipmentQuickViewPanel& shown = show(std::move(inputs));
        auto* body = findByKey<AsyncValueFrame>(&shown, u"quick-view-body"_s);
        ASSERT_TRUE(waitUntil([&] { return body->showing() == c.showing; }));
        EXPECT_EQ(findByKey<AppButton>(&shown, u"quick-view-open-full"_s)->isEnabled(), c.loaded);
        // Until a shipment is there, a dash stands in for the tracking number.
        EXPECT_EQ(findByKey<ThemedText>(&shown, u"quick-view-tracking"_s)->text(), c.loaded ? u"AWB-s1"_s : u"—"_s);
        EXPECT_EQ(shown.findChild<QWidget*>(u"quick-view-settlement-label"_s) != nullptr, false)
            << "the settlement badge is for page rows only";
    }
}

TEST_F(ShipmentQuickViewPanelTest, TheTimelineListsTheFirstSixEventsAndLeadsToTheFullHistory) {
    Json rows = Json::array();
    // Nine events are more than the panel lists. They share one time, so the titles alone show
    // which were kept and that the server's order holds: "Event 0" comes first.
    for (int i = 0; i < 9; ++i)
        rows.push_back(Json{{"event_type", "status"}, {"title", "Event " + std::to_string(i)},
                            {"event_time", "2024-05-01T10:00:00Z"}});
    FakeBackend events;  // the fixture's backend answers every timeline empty
    std::shared_ptr<LaravelTarvoBackend> eventsClient;
    useBackend(events, eventsClient);
    events.on("GET", u"/api/v1/shipments/s1/timeline"_s).reply(200, Json{{"data", rows}}.dump().c_str());
    open();
    ShipmentQuickViewPanel& shown = show(ofRow(false, true, true));
    auto* entries = findByKey<AppTimeline>(&shown, u"quick-timeline-entries"_s);
    // The entries are empty until the reply has been handled; checking the size at once would see
    // zero.
    ASSERT_TRUE(waitUntil([&] { return !entries->entries().isEmpty(); }));
    EXPECT_EQ(entries->entries().size(), quickTimelineLength);
    EXPECT_EQ(entries->entries().first().title, u"Event 0"_s);
    // The link goes through the openFullPage callback set in show(), which adds one to the
    // counter.
    click(&shown, u"quick-timeline-full-history"_s);
    EXPECT_EQ(opened, 1);
}

TEST(ShipmentQuickTimelineEntry, TitlesFallBackToTheTypeLabelThenTheTypeCode) {
    ScopedLanguage english(u"en"_s);
    // One row for each step of the fallback: a given title wins, an empty one gives way to the
    // label of the type, and a type without a label shows its code unchanged.
    const struct {
        const char* type;
        const char* title;
        QString shown;
    } cases[] = {
        {"status", "Delivered", u"Delivered"_s},
        {"warehouse_scan", "", u"Warehouse Scan"_s},
        {"drone_drop", "", u"drone_drop"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ShipmentTimelineEvent event;
        event.eventType = QString::fromLatin1(c.type);
        event.title = QString::fromLatin1(c.title);
        EXPECT_EQ(quickTimelineEntry(event, false).title, c.shown);
        EXPECT_FALSE(quickTimelineEntry(event, false).time.has_value()) << "no time, none shown";
    }
}

TEST_F(ShipmentQuickViewPanelTest, GalleryWideInArabicAndEnglish) {
    for (const GalleryLook& look : galleryLooks) {
        // Dark looks are skipped, so the pictures cover the light ones.
        if (look.dark) continue;
        SCOPED_TRACE(look.name);
        // Must be in place before show(), because the panel builds its texts in the language
        // current at that time.
        ScopedLanguage language(QString::fromLatin1(look.language));
        ShipmentQuickViewPanel& shown = show(ofRow(false, true, true));
        // Waits for loading to end, not for data: an empty or failed timeline is drawn too, but
        // the picture does not catch the loading state.
        ASSERT_TRUE(waitUntil([&] {
            return findByKey<AsyncValueFrame>(&shown, u"quick-timeline"_s)->showing() != AsyncValueFrame::Showing::loading;
        }));
        EXPECT_TRUE(grabToPng(&shown, galleryImagePath(u"shipment_quick_view_"_s + QString::fromLatin1(look.name))));
    }
}
