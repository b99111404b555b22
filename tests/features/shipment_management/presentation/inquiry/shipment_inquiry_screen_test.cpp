/*
 * Drives the inquiry screen as a user would: it fills filters, presses Search and reads back the
 * requests sent, the state of the result area and the cards. A test first queues replies on the
 * shared route and then searches; the fixture's open() has already built a fresh scope, window and
 * screen. Replies held by a gate make loading and overlapping searches observable. The backend
 * records requests across reopened screens, so waits compare counts taken before and after a
 * press.
 */
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/courier_tracking/presentation/providers/courier_directory_provider.h"
#include "features/shipment/presentation/providers/shipment_lookup_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "features/shipment_management/presentation/inquiry/shipment_inquiry_screen.h"
#include "features/shipment_management/presentation/inquiry/shipment_result_card.h"
#include "framework/state/root_container.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/reply_gate.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <functional>
#include <memory>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

// The total is passed apart from the rows, so a page can claim more matches than it carries, as a
// server does for a first page.
FakeReply inquiryPage(const QList<Json>& rows, int total, bool hasMore = false) {
    Json data = Json::array();
    for (const Json& row : rows) data.push_back(row);
    return FakeReply(200, QByteArray::fromStdString(
                              Json{{"data", data}, {"meta", {{"total", total}, {"has_more", hasMore}}}}.dump()));
}

// The extra field goes through Json and dump(), so the phone is quoted and escaped properly
// whatever characters it holds.
Json inquiryRow(const QString& id, const QString& phone) {
    return shipmentRow(id, Json{{"customer_phone", phone}}.dump().c_str());
}

// The inquiry screen of an administrator over the fake backend, with two merchants and two couriers.
class ShipmentInquiryScreenTest : public ShipmentBackendTest {
public:
    // Set while the fixture is constructed, before SetUp() builds the screen, and held until the
    // fixture is destroyed after TearDown().
    ScopedLanguage english{u"en"_s};
    // Bound once to the base class's backend, which exists before this member is initialised.
    // Tests queue their replies here.
    FakeRoute& pages = backend.on("GET", "/api/v1/shipments");
    std::unique_ptr<ProviderScope> scope;
    std::unique_ptr<QWidget> window;
    // Owned by the window as its child. It dangles after window.reset() until open() assigns the
    // next screen.
    ShipmentInquiryScreen* screen = nullptr;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        open();
    }
    void TearDown() override {
        // The window goes before the scope because its screen uses the providers the scope holds.
        window.reset();
        scope.reset();
        ShipmentBackendTest::TearDown();
    }

    // Also called inside tests to start again with empty filters. It ends the old window and scope
    // in the same order as TearDown() and leaves the replies and recorded requests of the backend
    // alone.
    void open() {
        window.reset();
        scope.reset();
        UserProfile profile{u"u1"_s, u"Staff"_s, UserRole::admin, u"co1"_s};
        // The profile and both directories are fixed values, so the drop-downs have their rows
        // without any reply being queued for them.
        scope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
            userProfileProvider.overrideWithValue(std::optional(profile)),
            merchantDirectoryProvider.overrideWithValue(
                QList<Json>{Json{{"id", "m1"}, {"store_name", "Shop"}}, Json{{"id", "m2"}, {"full_name", "Sara"}}}),
            courierDirectoryProvider.overrideWithValue(
                QList<CourierProfileSummary>{{u"c1"_s, u"Omar"_s, {}, {}}, {u"c2"_s, u"Ali"_s, {}, {}}})});
        window = std::make_unique<QWidget>();
        window->resize(1200, 900);
        screen = new ShipmentInquiryScreen(window.get());
        screen->resize(1200, 900);
        window->show();
    }

    void type(const char* key, const QString& text) { findByKey<QLineEdit>(screen, QString::fromLatin1(key))->setText(text); }
    // Setting the index from code does not emit activated(), which Qt reserves for a user's
    // choice, so it is emitted by hand. A value the box lacks gives index -1 and fails here; the
    // assertion leaves this helper, not the calling test.
    void pick(const char* key, const QVariant& value) {
        auto* box = findByKey<QComboBox>(screen, QString::fromLatin1(key));
        box->setCurrentIndex(box->findData(value));
        ASSERT_GE(box->currentIndex(), 0) << value.toString().toStdString();
        emit box->activated(box->currentIndex());
    }
    AsyncValueFrame::Showing results() { return findByKey<AsyncValueFrame>(screen, u"inquiry-results"_s)->showing(); }
    bool invites() { return findByKey(screen, u"inquiry-invitation"_s)->isVisible(); }
    QList<ShipmentResultCard*> cards() { return screen->findChildren<ShipmentResultCard*>(); }
    QString count() { return findByKey<QLabel>(screen, u"inquiry-count"_s)->text(); }
    QList<RecordedRequest> pageRequests() const { return backend.requestsTo("GET", u"/api/v1/shipments"_s); }

    // Presses Search and waits for the answer to show.
    void searchAndSettle() {
        // Taken before the press, so that the wait can tell the new request from earlier ones.
        const qsizetype before = pageRequests().size();
        click(screen, u"inquiry-search"_s);
        // Both conditions are needed: before the request goes out the result area may still show
        // the state of an earlier search, which is not loading either.
        ASSERT_TRUE(waitUntil([&] { return pageRequests().size() == before + 1 && results() != AsyncValueFrame::Showing::loading; }));
    }
};

}  // namespace

TEST_F(ShipmentInquiryScreenTest, TheFilterCardSendsOneQuery) {
    pages.reply(inquiryPage({}, 0));
    using Fill = std::function<void(ShipmentInquiryScreenTest&)>;
    // A null string marks a parameter that must be missing from the request. An empty but present
    // value would fail the isNull() check below.
    const QString absent;
    const struct {
        const char* name;
        Fill fill;
        QList<std::pair<QString, QString>> sent;
    } cases[] = {
        {"nothing typed: the newest active shipments",
         [](ShipmentInquiryScreenTest&) {},
         {{u"q"_s, absent},
          {u"statuses[0]"_s, absent},
          {u"row_state"_s, u"active"_s},
          {u"sort"_s, u"created_at"_s},
          {u"dir"_s, u"desc"_s},
          {u"per_page"_s, u"20"_s},
          {u"page"_s, u"1"_s}}},
        {"only a phone: it is the free text",
         [](ShipmentInquiryScreenTest& t) { t.type("inquiry-phone", u" 0100 123 "_s); },
         {{u"q"_s, u"0100 123"_s}}},
        {"a name and a phone: the name is",
         [](ShipmentInquiryScreenTest& t) {
             t.type("inquiry-query", u" Mona "_s);
             t.type("inquiry-phone", u"0100"_s);
         },
         {{u"q"_s, u"Mona"_s}}},
        {"every filter; a COD bound with a sign is none",
         [](ShipmentInquiryScreenTest& t) {
             t.type("inquiry-city", u" Giza "_s);
             t.pick("inquiry-status", static_cast<int>(ShipmentStatus::delivered));
             t.pick("inquiry-merchant", u"m2"_s);
             t.pick("inquiry-courier", u"c1"_s);
             t.pick("inquiry-service", u"same_day"_s);
             // Arabic-Indic digits are read as 150 and sent as "150.0". The signed "-500" is no
             // valid bound, so cod_max is left out.
             t.type("inquiry-min-cod", u"١٥٠"_s);
             t.type("inquiry-max-cod", u"-500"_s);
         },
         {{u"city"_s, u"Giza"_s},
          {u"statuses[0]"_s, u"delivered"_s},
          {u"merchant_id"_s, u"m2"_s},
          {u"courier_id"_s, u"c1"_s},
          {u"service_type"_s, u"same_day"_s},
          {u"cod_min"_s, u"150.0"_s},
          {u"cod_max"_s, absent}}},
        {"all merchants after one clears the merchant",
         [](ShipmentInquiryScreenTest& t) {
             // The first choice sets a merchant so that the second, the entry with empty data, has
             // something to clear.
             t.pick("inquiry-merchant", u"m1"_s);
             t.pick("inquiry-merchant", u""_s);
         },
         {{u"merchant_id"_s, absent}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen for each row keeps the filters of one row out of the next.
        open();
        c.fill(*this);
        searchAndSettle();
        const RecordedRequest sent = pageRequests().last();
        // Only the listed keys are checked, so a row names just the parameters its filters affect.
        for (const auto& [key, value] : c.sent) {
            SCOPED_TRACE(key.toStdString());
            if (value.isNull())
                EXPECT_TRUE(sent.queryValue(key).isNull()) << sent.queryValue(key).toStdString();
            else
                EXPECT_EQ(sent.queryValue(key), value);
        }
    }
}

TEST_F(ShipmentInquiryScreenTest, ThePhoneNarrowsANamedSearchWhileTheCountKeepsTheServersTotal) {
    // The typed digits 0100 123 match row a in spite of its +20 prefix and row c in spite of its
    // hyphens, while row b starts with 0111. With a name present the phone is not the free text
    // sent, so the match is made on the rows that came back.
    pages.reply(inquiryPage({inquiryRow(u"a"_s, u"+20 100 123 4567"_s), inquiryRow(u"b"_s, u"01112345678"_s),
                             inquiryRow(u"c"_s, u"0100-123-9999"_s)},
                            40, true));
    type("inquiry-query", u"Mona"_s);
    type("inquiry-phone", u"٠١٠٠ ١٢٣"_s);
    searchAndSettle();
    EXPECT_EQ(cards().size(), 2);
    // The 2 counts the cards left after narrowing; the 40 is the total from the reply.
    EXPECT_EQ(count(), u"Showing first 2 of 40 results"_s);
}

TEST_F(ShipmentInquiryScreenTest, TheResultAreaFollowsEachSearchAndTheReset) {
    // Before any search there is nothing to refresh, so the invitation stands alone.
    EXPECT_TRUE(invites());
    EXPECT_FALSE(findByKey(screen, u"inquiry-refresh"_s)->isVisible());

    ReplyGate gate;
    // The replies are used in this order: the held page for the first search, the error for the
    // search after the reset, and the empty page for the retry.
    pages.reply(inquiryPage({inquiryRow(u"a"_s, u"0100"_s)}, 1).heldBy(gate))
        .reply(500, R"({"message":"boom"})")
        .reply(inquiryPage({}, 0));
    click(screen, u"inquiry-search"_s);
    // The request must have arrived before the loading state is checked; the gate then keeps its
    // reply back until release().
    ASSERT_TRUE(backend.waitForRequest());
    EXPECT_EQ(results(), AsyncValueFrame::Showing::loading);
    EXPECT_TRUE(findByKey<AppButton>(screen, u"inquiry-search"_s)->isLoading());
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return results() == AsyncValueFrame::Showing::data; }));
    EXPECT_EQ(cards().size(), 1);
    EXPECT_EQ(count(), u"Total results: 1"_s);
    EXPECT_TRUE(findByKey(screen, u"inquiry-refresh"_s)->isVisible());

    type("inquiry-city", u"Giza"_s);
    // Reset clears the typed filter and also drops the result already on screen, bringing the
    // invitation back.
    click(screen, u"inquiry-reset"_s);
    EXPECT_TRUE(invites());
    EXPECT_TRUE(findByKey<QLineEdit>(screen, u"inquiry-city"_s)->text().isEmpty());

    searchAndSettle();
    EXPECT_EQ(results(), AsyncValueFrame::Showing::error);
    EXPECT_TRUE(findByKey<ClampedText>(screen, u"app_error_message"_s)->text().startsWith(u"Error: "_s));

    // Retry sends a request of its own, so the count has to grow by exactly one.
    const qsizetype before = pageRequests().size();
    click(screen, u"app_error_retry"_s);
    ASSERT_TRUE(waitUntil([&] { return results() == AsyncValueFrame::Showing::empty; }));
    EXPECT_EQ(pageRequests().size(), before + 1);
    // The title is looked up inside the result area, so one with the same key elsewhere on the
    // screen cannot satisfy the check.
    QWidget* found = findByKey<QWidget>(screen, u"inquiry-results"_s);
    EXPECT_EQ(findByKey<ClampedText>(found, u"app_empty_title"_s)->text(), u"No matching results found"_s);
}

TEST_F(ShipmentInquiryScreenTest, ASlowEarlierSearchNeverReplacesANewerOne) {
    ReplyGate slow;
    // The late answer has two rows and the newer one a single row, so the number of cards tells
    // which answer is on screen.
    pages.reply(inquiryPage({inquiryRow(u"old"_s, u"0100"_s), inquiryRow(u"older"_s, u"0100"_s)}, 2).heldBy(slow))
        .reply(inquiryPage({inquiryRow(u"new"_s, u"0100"_s)}, 1));
    type("inquiry-query", u"first"_s);
    click(screen, u"inquiry-search"_s);
    ASSERT_TRUE(backend.waitForRequest());
    type("inquiry-query", u"second"_s);
    // Emits the line edit's signal directly, starting the second search by the Return key while
    // the first is still waiting for its reply.
    findByKey<QLineEdit>(screen, u"inquiry-query"_s)->returnPressed();
    ASSERT_TRUE(waitUntil([&] { return results() == AsyncValueFrame::Showing::data; }));
    ASSERT_EQ(cards().size(), 1);
    slow.release();
    // Gives the released answer 300 ms to do harm: the wait is expected to run out without two
    // cards appearing. The name check then confirms that the remaining card belongs to the newer
    // search.
    EXPECT_FALSE(waitUntil([&] { return cards().size() == 2; }, 300ms));
    EXPECT_EQ(cards().first()->accessibleName(), u"AWB-new"_s);
}

TEST_F(ShipmentInquiryScreenTest, ACardOpensTheShipmentAsTheSearchReturnedIt) {
    // The empty phone checks that a blank field stays blank in the sheet, and the weight of 2 that
    // it is shown with one decimal.
    pages.reply(inquiryPage({shipmentRow(u"a"_s, R"({"customer_phone":"","weight":2,"amount_to_collect":250,
        "shipping_cost":40,"city":"Giza","created_at":"2024-05-01T23:30:00Z"})")},
                            1));
    searchAndSettle();
    ASSERT_EQ(cards().size(), 1);
    EXPECT_EQ(findByKey<ThemedText>(cards().first(), u"inquiry-result-created"_s)->text(), u"May 1, 23:30"_s);
    // Rows added to a page on screen are shown and laid out a turn of the event loop later; a press before
    // that misses.
    ASSERT_TRUE(waitUntil([&] { return cards().first()->isVisible() && cards().first()->height() > 0; }));
    click(cards().first());
    AppDialog* sheet = waitForOpenDialog(*window);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(findByKey<QLabel>(sheet, u"sheet-tracking-value"_s)->text(), u"AWB-a"_s);
    EXPECT_TRUE(findByKey<QLabel>(sheet, u"sheet-phone-value"_s)->text().isEmpty());
    EXPECT_EQ(findByKey<QLabel>(sheet, u"sheet-city-value"_s)->text(), u"Giza"_s);
    EXPECT_EQ(findByKey<QLabel>(sheet, u"sheet-weight-value"_s)->text(), u"2.0 kg"_s);
    EXPECT_TRUE(findByKey<QLabel>(sheet, u"sheet-cod-value"_s)->text().startsWith(u"250"_s));
    // Lists the controls without an accessible name; joining them into the message shows which
    // ones to name.
    EXPECT_TRUE(unnamedControls(screen).isEmpty()) << unnamedControls(screen).join(u", "_s).toStdString();
}

TEST_F(ShipmentInquiryScreenTest, GalleryImages) {
    pages.reply(inquiryPage({shipmentRow(u"a"_s, R"({"status":"delivered","customer_name":"منى علي"})"),
                             shipmentRow(u"b"_s, R"({"status":"returned"})"),
                             shipmentRow(u"c"_s, R"({"status":"out_for_delivery"})")},
                            12, true));
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // Theme and language are put in force before open(), so the screen is built with the look
        // it is pictured in.
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        open();
        type("inquiry-query", u"AWB"_s);
        searchAndSettle();
        EXPECT_TRUE(grabToPng(screen, galleryImagePath(u"shipment_inquiry_"_s + QString::fromLatin1(look.name))));
    }
    // The theme applies to the whole application and would outlast this test, so the light one is
    // put back. A failed assertion inside searchAndSettle() returns only from that helper, so this
    // line is still reached.
    applyThemeToApplication(AppTheme::lightTheme());
}
