/*
 * Drives the merchant returns list as a user would, by typing, pressing stage chips and paging,
 * and checks both what is drawn and which requests reach the fake backend. Each test scripts its
 * replies, opens the screen, then alternates between an action and a wait for the numbered read
 * that the action should cause. The recorded query is the main evidence: limit stays at 20, offset
 * is the zero-based page times 20, and search and stage appear only when set. Waiting for a read
 * is not the same as waiting for its result to be drawn, so tests that go on to use the widgets
 * wait for those as well.
 */
#include "core/theme/app_palette.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/merchant_portal_fixture.h"
#include "features/dashboard/presentation/merchant/merchant_return_card.h"
#include "features/dashboard/presentation/merchant/merchant_returns_screen.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

using Query = QList<std::pair<QString, QString>>;

// Pastes rows into the body as raw JSON, so the caller must pass a complete array. total and
// has_more are independent of the rows, which lets a test send combinations that disagree:
// pageOf(50, true) claims 50 returns and a further page while carrying no rows at all.
QByteArray pageOf(int total, bool hasMore, const char* rows = "[]") {
    return QByteArray(R"({"data":{"rows":)") + rows + R"(,"total":)" + QByteArray::number(total) +
           R"(,"limit":20,"has_more":)" + (hasMore ? "true" : "false") + "}}";
}

// screen is null until openList() runs, and showing() and cards() dereference it, so a test
// scripts the backend, opens the list and only then uses those helpers.
class MerchantReturnsListTest : public MerchantPortalScreenTest {
protected:
    MerchantReturnsScreen* screen = nullptr;

    void openList() { screen = open(new MerchantReturnsScreen); }
    QList<RecordedRequest> listReads() const { return backend.requestsTo("GET", u"/api/v1/merchant/returns"_s); }
    // Waits for the list read number `count` and gives its query.
    Query readNumber(int count) {
        // count starts at 1 and indexes the whole history of list reads in this test, so an extra
        // unexpected read shifts the later numbers. On a timeout the failure is recorded and an
        // empty query returned, which avoids indexing past the end of the list.
        EXPECT_TRUE(waitUntil([&] { return listReads().size() >= count; }));
        return listReads().size() >= count ? listReads()[count - 1].query : Query{};
    }
    bool showing(const char* key) const {
        // A widget that does not exist and one that is hidden both give false, so this can be
        // polled before the state in question has been built.
        auto* page = screen->findChild<QWidget*>(QString::fromLatin1(key));
        return page && page->isVisible();
    }
    QList<MerchantReturnCard*> cards() const {
        QList<MerchantReturnCard*> shown;
        // isVisible() is also false when a parent is hidden, so cards on a part of the screen that
        // is not shown are left out of the count.
        for (auto* card : screen->findChildren<MerchantReturnCard*>())
            if (card->isVisible()) shown << card;
        return shown;
    }
};

}  // namespace

TEST_F(MerchantReturnsListTest, TheSearchAppliesOnlyWhenSubmittedTrimmedFromTheFirstPage) {
    backend.on("GET", u"/api/v1/merchant/returns"_s).reply(200, pageOf(50, true));
    openList();
    EXPECT_EQ(readNumber(1), (Query{{u"limit"_s, u"20"_s}, {u"offset"_s, u"0"_s}}));
    ASSERT_TRUE(waitUntil([&] { return showing("returns-pager"); }));
    // Moves to the second page first, so that the later search has a non-zero offset to reset.
    findByKey<GlyphButton>(screen, u"app_pager_next"_s)->click();
    EXPECT_EQ(readNumber(2), (Query{{u"limit"_s, u"20"_s}, {u"offset"_s, u"20"_s}}));

    auto* field = findByKey<QLineEdit>(screen, u"returns-search-field"_s);
    EXPECT_EQ(field->placeholderText(), u"AWB tracking number or consignee name"_s);
    typeText(field, u" 123 "_s);
    // Gives a read wrongly started by typing the chance to go out before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(listReads().size(), 2) << "typing alone asks for nothing";
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(readNumber(3),
              (Query{{u"limit"_s, u"20"_s}, {u"offset"_s, u"0"_s}, {u"search"_s, u"123"_s}}));
    EXPECT_EQ(screen->query().search, u"123"_s);

    // Three spaces trim to nothing, and the request then carries no search key at all instead of
    // an empty one. This round submits with the button, where the one before used the Return key.
    typeText(field, u"   "_s, Typing::replace);
    click(screen, u"returns-search"_s);
    EXPECT_EQ(readNumber(4), (Query{{u"limit"_s, u"20"_s}, {u"offset"_s, u"0"_s}}));
    EXPECT_EQ(screen->query(), MerchantReturnsQuery{});
}

TEST_F(MerchantReturnsListTest, AStageChipShowsItsFirstPageAndStaysSelected) {
    backend.on("GET", u"/api/v1/merchant/returns"_s).reply(200, pageOf(100, true));
    openList();
    // Three presses of next from page 0 lead to page 3, hence the offset of 3 × 20 = 60 in the
    // fourth read. The wait for the pager comes before each press because the button is looked up
    // and clicked directly.
    for (int page = 1; page <= 3; ++page) {
        readNumber(page);
        ASSERT_TRUE(waitUntil([&] { return showing("returns-pager"); }));
        findByKey<GlyphButton>(screen, u"app_pager_next"_s)->click();
    }
    EXPECT_EQ(readNumber(4), (Query{{u"limit"_s, u"20"_s}, {u"offset"_s, u"60"_s}}));
    EXPECT_EQ(screen->query().page, 3);

    // The same pointer is pressed twice, so the chip widget has to survive the reload that its
    // first press starts.
    auto* inspected = findByKey<AppButton>(screen, u"returns-stage-inspected"_s);
    click(inspected);
    // Choosing a stage drops the page back from 3 to 0; keeping offset 60 could point past the end
    // of the narrower list.
    EXPECT_EQ(readNumber(5), (Query{{u"limit"_s, u"20"_s}, {u"offset"_s, u"0"_s}, {u"stage"_s, u"inspected"_s}}));
    click(inspected);
    QCoreApplication::processEvents();
    EXPECT_EQ(listReads().size(), 5) << "the same stage again is the same query";
    EXPECT_EQ(screen->query(), (MerchantReturnsQuery{0, std::nullopt, u"inspected"_s}));
    for (const char* key : {"returns-stage-all", "returns-stage-awaiting_inspection", "returns-stage-inspected",
                            "returns-stage-ready_to_return", "returns-stage-returned_to_merchant",
                            "returns-stage-rejected"}) {
        SCOPED_TRACE(key);
        // Exactly one of the six chips may be primary. The string_view makes this a comparison of
        // text, where == on two char pointers would compare addresses.
        const bool selected = std::string_view(key) == "returns-stage-inspected";
        EXPECT_EQ(findByKey<AppButton>(screen, QString::fromLatin1(key))->variant(),
                  selected ? AppButtonVariant::primary : AppButtonVariant::secondary);
    }
    click(screen, u"returns-stage-all"_s);
    EXPECT_EQ(readNumber(6), (Query{{u"limit"_s, u"20"_s}, {u"offset"_s, u"0"_s}}));
    EXPECT_EQ(findByKey<AppButton>(screen, u"returns-stage-all"_s)->variant(), AppButtonVariant::primary);
}

TEST_F(MerchantReturnsListTest, TheTotalDecidesEmptinessAndThePagerFollowsHasMore) {
    // Replies are used in order, one per read. The first holds a row but a total of 0, and the
    // screen must still show the empty state, so total decides and not the row count. The last
    // three form one list of 45 spread over pages 0, 1 and 2, with has_more turning false on the
    // last.
    backend.on("GET", u"/api/v1/merchant/returns"_s)
        .reply(200, pageOf(0, false, R"([{"return_id":"R1"}])"))
        .reply(200, pageOf(0, false))
        .reply(200, pageOf(45, true, R"([{"return_id":"R1"}])"))
        .reply(200, pageOf(45, true, R"([{"return_id":"R2"}])"))
        .reply(200, pageOf(45, false, R"([{"return_id":"R3"}])"));
    openList();
    ASSERT_TRUE(waitUntil([&] { return showing("async_empty"); }));
    EXPECT_EQ(findByKey<ClampedText>(screen, u"app_empty_title"_s)->text(), u"No Returns Found"_s);
    EXPECT_EQ(findByKey<ClampedText>(screen, u"app_empty_message"_s)->text(),
              u"No return records match the active filter criteria."_s);

    // Leaves the empty result by switching to another stage and back. Returning to the unfiltered
    // first page asks the backend again, which is how the third reply comes to be used.
    click(screen, u"returns-stage-rejected"_s);
    readNumber(2);
    click(screen, u"returns-stage-all"_s);
    // Reads 3 and 4 are pages 0 and 1, and the press after each causes the next read, so the loop
    // ends with read 5 on its way.
    for (int read = 3; read <= 4; ++read) {
        readNumber(read);
        ASSERT_TRUE(waitUntil([&] { return showing("returns-pager") && cards().size() == 1; }));
        findByKey<GlyphButton>(screen, u"app_pager_next"_s)->click();
    }
    readNumber(5);
    // Waits for R3 itself because the heading says 45 returns on the earlier pages too and could
    // not show that the last page has arrived.
    ASSERT_TRUE(waitUntil([&] { return !cards().isEmpty() && cards().first()->row().returnId == u"R3"_s; }));
    EXPECT_EQ(findByKey<ThemedText>(screen, u"returns-heading"_s)->text(), u"45 returns"_s);
    // Page 2 starts at 2 × 20 + 1 = 41. The end is capped by the total, 45 and not 60, and is not
    // taken from the rows, since the reply holds just one.
    EXPECT_EQ(findByKey<ThemedText>(screen, u"app_pager_range"_s)->text(), u"41 – 45 of 45"_s);
    EXPECT_TRUE(findByKey<GlyphButton>(screen, u"app_pager_previous"_s)->isEnabled());
    EXPECT_FALSE(findByKey<GlyphButton>(screen, u"app_pager_next"_s)->isEnabled());
    findByKey<GlyphButton>(screen, u"app_pager_previous"_s)->click();
    // Page 1 was already fetched as read 4, yet going back to it sends a new request.
    EXPECT_EQ(readNumber(6), (Query{{u"limit"_s, u"20"_s}, {u"offset"_s, u"20"_s}}));
}

TEST_F(MerchantReturnsListTest, ACardShowsItsStageFeeAndPartialPiecesAndOpensItsReturn) {
    // The three rows cover different gaps: R/1 has an unknown stage and no received quantity, R2
    // an empty stage and a quantity of 2, and R3 neither a partial flag nor a date.
    backend.on("GET", u"/api/v1/merchant/returns"_s)
        .reply(200, pageOf(3, false, R"([
            {"return_id":"R/1","tracking_number":"AWB1","customer_name":"Mona","city":"Giza","stage":"lost_in_space",
             "return_shipping_fee":30,"is_partial_return":true,"created_at":"2025-03-01T10:00:00"},
            {"return_id":"R2","stage":"","is_partial_return":true,"received_quantity":2},
            {"return_id":"R3","stage":"returned_to_merchant"}])"));
    openList();
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 3; }));
    // The checks index these cards in reply order, so they rely on findChildren returning them in
    // the order of the rows.
    const QList<MerchantReturnCard*> shown = cards();
    // The chip key repeats on every card, so the search starts from one card and not from the
    // screen.
    const auto chip = [](QWidget* card) { return findByKey<AppStatusChip>(card, u"return-stage-chip"_s); };
    EXPECT_EQ(chip(shown[0])->label(), u"lost_in_space"_s);
    EXPECT_EQ(chip(shown[0])->colours().foreground, AppPalette::amber500);
    EXPECT_EQ(chip(shown[1])->label(), u"-"_s);
    EXPECT_EQ(chip(shown[2])->label(), u"Returned to Merchant"_s);
    EXPECT_EQ(chip(shown[2])->colours().foreground, AppPalette::emerald500);
    EXPECT_EQ(findByKey<ThemedText>(shown[0], u"return-card-tracking"_s)->text(), u"AWB1"_s);
    EXPECT_EQ(findByKey<ThemedText>(shown[0], u"return-card-consignee"_s)->text(), u"Mona · Giza"_s);
    EXPECT_EQ(findByKey<ThemedText>(shown[0], u"return-card-fee"_s)->text(), u"Fee: 30.00 EGP"_s);
    EXPECT_EQ(findByKey<ThemedText>(shown[0], u"return-card-partial"_s)->text(), u"Partial return: Unrecorded pcs"_s);
    EXPECT_EQ(findByKey<ThemedText>(shown[0], u"return-card-date"_s)->text(), u"2025/03/01"_s);
    EXPECT_EQ(findByKey<ThemedText>(shown[1], u"return-card-partial"_s)->text(), u"Partial return: 2 pcs"_s);
    // Looks for the widget directly because its absence is the expected result: without the
    // partial flag the label is not created, as opposed to being created and hidden.
    EXPECT_EQ(shown[2]->findChild<QWidget*>(u"return-card-partial"_s), nullptr);
    EXPECT_EQ(findByKey<ThemedText>(shown[2], u"return-card-date"_s)->text(), u"-"_s);

    click(shown[0]);
    // The slash in the id R/1 must be encoded as %2F, or it would split the route into an extra
    // path segment.
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/merchant/returns/R%2F1"_s; }))
        << router->currentLocation().toStdString();
}

TEST_F(MerchantReturnsListTest, AFailedPageSaysSoAndItsRetryAsksAgain) {
    backend.on("GET", u"/api/v1/merchant/returns"_s)
        .reply(500, R"({"message":"down"})")
        .reply(200, pageOf(1, false, R"([{"return_id":"R1"}])"));
    openList();
    ASSERT_TRUE(waitUntil([&] { return showing("async_error"); }));
    EXPECT_EQ(findByKey<ClampedText>(screen, u"app_error_title"_s)->text(), u"Unable to load returns"_s);
    EXPECT_FALSE(findByKey<ClampedText>(screen, u"app_error_message"_s)->text().isEmpty());
    click(screen, u"app_error_retry"_s);
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 1; }));
    // One read from opening and one from the retry button; a failure does not cause a further read
    // by itself.
    EXPECT_EQ(listReads().size(), 2);
}
