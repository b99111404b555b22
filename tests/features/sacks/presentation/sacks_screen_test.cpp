/*
 * Drives the office page of sacks as a user would, against a fake backend. Each filter chip has
 * its own area and its own list, read once and then kept; the search narrows the chosen list on
 * the spot without a request. From there the tests follow a card to its details and label, and a
 * registration to the reloaded lists and the print dialog. Replies, list reads and PDF layout
 * finish later, so steps wait for a visible state before the next press. Two tests guard what a
 * keystroke may cost: no card is rebuilt, and the window keeps no stale pixels.
 */
#include "features/sacks/presentation/office/sacks_screen.h"

#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "core/widgets/print/print_preview_scaffold.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/sacks/presentation/office/sack_card.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/root_container.h"
#include "framework/view/lazy_list.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/rendered_pdf.h"
#include "support/reply_gate.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedWidget>

using namespace tarvo;

namespace {

using Showing = AsyncValueFrame::Showing;
using Query = QList<std::pair<QString, QString>>;

// The three rows differ where the tests need it. The first is out for delivery without a pickup
// time, the second has one and an empty city, and the third is created but already has a courier.
// Codes, places and companies are chosen so that each search below has one exact answer, so a
// change here reaches many expectations.
const QByteArray officeSacks = R"({"data":[
    {"id":"s1","code":"10001","tracking_number":"SK-1","status":"out_for_delivery","merchant_name":"Nile Express",
     "origin":"Cairo branch","destination":"فرع دمنهور","city":"البحيرة"},
    {"id":"s2","code":"20002","tracking_number":"SK-2","status":"out_for_delivery","merchant_name":"Delta Cargo",
     "origin":"Giza branch","destination":"Tanta branch","city":"","picked_up_at":"2024-03-05T09:07:00"},
    {"id":"s3","code":"30003","tracking_number":"SK-3","status":"created","courier_id":"c1","merchant_name":"Nile Express",
     "origin":"Cairo branch","destination":"Alexandria branch","city":"الإسكندرية"}]})";

// Keeps one screen at a time over the fake backend, with helpers that look widgets up afresh on
// each call, since the area in view changes with the chip.
class SacksScreenTest : public ShipmentBackendTest {
protected:
    ScopedLanguage english{u"en"_s};
    ScopedFakePlatform platform;
    std::unique_ptr<ProviderScope> scope = std::make_unique<ProviderScope>();
    // One route serves all the filters, as the chosen one travels in the query and not in the
    // path.
    FakeRoute& list = backend.on("GET", u"/api/v1/sacks"_s);
    std::unique_ptr<SacksScreen> screen;

    // The screen goes before the scope it works in, and the backend comes down last.
    void TearDown() override {
        screen.reset();
        scope.reset();
        ShipmentBackendTest::TearDown();
    }
    // On a second call the new screen is built before the assignment destroys the earlier one, so
    // for a moment both exist. A test that needs the old one gone first has to reset it itself.
    SacksScreen& open() {
        screen = std::make_unique<SacksScreen>();
        screen->resize(1000, 900);
        screen->show();
        return *screen;
    }
    // Returns the area in front, which is another widget after a chip is pressed, so a pointer
    // kept from before the press would look at a hidden list. It is null when the stack is missing
    // or its page is no such frame.
    AsyncValueFrame* area() {
        auto* areas = findByKey<QStackedWidget>(screen.get(), u"sacks-areas"_s);
        return areas ? qobject_cast<AsyncValueFrame*>(areas->currentWidget()) : nullptr;
    }
    // Tolerates a null area while waiting, so it can be called right after a press.
    bool showing(Showing expected) {
        return waitUntil([&] { return area() && area()->showing() == expected; });
    }
    // Reads the rows left by the search from the screen, in order, and not from the cards, which
    // may not all be built.
    QStringList shownCodes() {
        QStringList codes;
        for (const Sack& sack : screen->visibleSacks()) codes << sack.code;
        return codes;
    }
    // Replaces the whole text at once, so each call counts as one change of the search.
    void search(const QString& text) { findByKey<QLineEdit>(screen.get(), u"sacks-search"_s)->setText(text); }
    AppButton* button(const char* key) { return findByKey<AppButton>(screen.get(), QString::fromLatin1(key)); }
};

}  // namespace

TEST_F(SacksScreenTest, EachChipReadsItsOwnListOncePressingTheChosenOneChangesNothing) {
    // A single scripted reply is enough for the four requests of this test: the last one given
    // goes on answering.
    list.reply(200, officeSacks);
    open();
    ASSERT_TRUE(showing(Showing::data));
    EXPECT_TRUE(button("sacks-filter-all")->isChecked());
    // The full list is asked for without a status, not with an empty one.
    EXPECT_EQ(backend.requests().last().query, Query{});
    const struct {
        const char* chip;
        Query query;
    } chips[] = {{"sacks-filter-waiting", {{u"status"_s, u"waiting"_s}}},
                 {"sacks-filter-with_courier", {{u"status"_s, u"with_courier"_s}}},
                 {"sacks-filter-delivered", {{u"status"_s, u"delivered"_s}}}};
    for (const auto& c : chips) {
        // Counted before the press, so the check shows that one press costs one request and no
        // other list is read along with it.
        const int before = backend.requests().size();
        click(button(c.chip));
        ASSERT_TRUE(showing(Showing::data)) << c.chip;
        EXPECT_EQ(backend.requests().size(), before + 1);
        EXPECT_EQ(backend.requests().last().query, c.query);
        EXPECT_TRUE(button(c.chip)->isChecked());
        EXPECT_FALSE(button("sacks-filter-all")->isChecked());
    }
    // The first press hits the chip already chosen and the second returns to a list read at the
    // start. Neither may send anything.
    const int before = backend.requests().size();
    click(button("sacks-filter-delivered"));
    click(button("sacks-filter-all"));
    ASSERT_TRUE(showing(Showing::data));
    EXPECT_EQ(backend.requests().size(), before) << "a list read once is kept while the page stands";
    EXPECT_TRUE(button("sacks-filter-all")->isChecked());
}

TEST_F(SacksScreenTest, LoadingThenTheFailureWithARetryThenTheEmptyView) {
    ReplyGate held;
    // The held failure keeps the page in loading until release. The empty list is served only to
    // the retry.
    list.reply(FakeReply(503, R"({"message":"backend asleep"})").heldBy(held)).reply(200, R"({"data":[]})");
    open();
    EXPECT_TRUE(showing(Showing::loading));
    EXPECT_FALSE(button("sacks-print")->isEnabled());
    held.release();
    ASSERT_TRUE(showing(Showing::error));
    EXPECT_EQ(findByKey<ClampedText>(area(), u"app_error_title"_s)->text(), u"Unable to load data"_s);
    EXPECT_FALSE(button("sacks-print")->isEnabled());
    // Registering does not depend on the list, so it stays possible when the list fails, unlike
    // printing.
    EXPECT_TRUE(button("sacks-register")->isEnabled());
    click(findByKey<QWidget>(area(), u"app_error_retry"_s));
    // Waits for the empty view itself, because it stands inside the area and can be missing or
    // hidden there while the retry runs.
    ASSERT_TRUE(waitUntil([&] {
        auto* empty = findByKey<QWidget>(area(), u"sacks-empty"_s);
        return empty && empty->isVisibleTo(area());
    }));
    EXPECT_EQ(findByKey<ClampedText>(area(), u"app_empty_title"_s)->text(), u"No sacks here"_s);
    EXPECT_FALSE(button("sacks-print")->isEnabled()) << "an empty list has nothing to print";
}

TEST_F(SacksScreenTest, SearchMatchesCodesWholeAndPlacesAndCompaniesByPart) {
    list.reply(200, officeSacks);
    open();
    ASSERT_TRUE(showing(Showing::data));
    // Codes and tracking numbers must match in full, places and companies in part. So "000", which
    // is inside all three codes, finds nothing. "branch" leaves out 10001, whose destination is
    // Arabic: its origin, Cairo branch, is not searched. The two joined phrases guard against
    // texts run together without a border between fields or sacks.
    const struct {
        QString typed;
        QStringList codes;
    } cases[] = {
        {u"١٠٠٠١"_s, {u"10001"_s}},                       // Arabic-Indic digits find the ASCII code
        {u" sk-2 "_s, {u"20002"_s}},                       // the tracking number, whole
        {u"000"_s, {}},                                    // part of a code finds nothing by code
        {u"nile express"_s, {u"10001"_s, u"30003"_s}},     // company by part, spaces and case aside
        {u"البحيرة"_s, {u"10001"_s}},                       // the governorate of the place
        {u"tanta"_s, {u"20002"_s}},
        {u"branch delta"_s, {}},                           // a place's end and a company's start are two texts
        {u"express tanta"_s, {}},                          // and so are one sack's company and the next one's place
        {u"branch"_s, {u"20002"_s, u"30003"_s}},
        {u"   "_s, {u"10001"_s, u"20002"_s, u"30003"_s}},
    };
    for (const auto& c : cases) {
        // No wait is needed here, as the visible sacks change within the call that sets the text.
        search(c.typed);
        EXPECT_EQ(shownCodes(), c.codes) << c.typed.toStdString();
    }
    // Ten searches have run by now, and the one request is the read on opening.
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/sacks"_s).size(), 1) << "a search sends nothing";
    search(u"nothing like it"_s);
    EXPECT_TRUE(findByKey<QWidget>(area(), u"sacks-empty"_s)->isVisibleTo(area()));
    EXPECT_TRUE(button("sacks-print")->isEnabled()) << "the search hides rows, not the button";
    click(button("sacks-print"));
    AppDialog* dialog = waitForOpenDialog(*screen);
    ASSERT_NE(dialog, nullptr);
    // The dialog prints what the search leaves, so with no match it counts 0 sheets even though
    // the list holds three sacks.
    EXPECT_EQ(findByKey<ThemedText>(dialog, u"sack-print-sheets"_s)->text(), u"0 sheet(s)"_s);
    EXPECT_EQ(findByKey<ClampedText>(dialog, u"app_dialog_title"_s)->text(), u"Print labels"_s);
    click(findByKey<QWidget>(dialog, u"sack-print-later"_s));
    EXPECT_TRUE(platform.printing().jobs().isEmpty());
}

// A keystroke changes the model, never the cards it keeps: they are neither made nor bound again, and the
// focused one keeps the focus while the search narrows and widens around it.
TEST_F(SacksScreenTest, SearchKeepsTheCardsItLeavesAndTheFocusOnThem) {
    list.reply(200, officeSacks);
    open();
    ASSERT_TRUE(showing(Showing::data));
    LazyList* cards = screen->shownList();
    // Cards are made as the list lays itself out, after the data state is reached, so the row
    // counters may be read only once all three stand.
    ASSERT_TRUE(waitUntil([&] { return cards->shownRows().size() == 3; }));
    // Row 2 is sack 30003, which each of the three searches below keeps: first through its
    // company, then through its code, then with the rest.
    auto* focused = qobject_cast<SackCard*>(cards->rowWidget(2));
    ASSERT_NE(focused, nullptr);
    ASSERT_EQ(focused->sack().code, u"30003"_s);
    cards->focusRow(2);
    // The focus may rest on the card or on a widget inside it. The exact widget is remembered, so
    // moving the focus within the card would also be noticed.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus && (focus == focused || focused->isAncestorOf(focus)));
    // These are running totals, so the test compares them with their values after the first layout
    // and not with zero.
    const int made = cards->rowsMade();
    const int bound = cards->rowsBound();
    // The card's row moves while the card stays: "nile" leaves 10001 and 30003, so it is row 1;
    // "30003" leaves it alone at row 0; the blank search puts it back at row 2.
    for (const QString& typed : {u"nile"_s, u"30003"_s, u""_s}) {
        search(typed);
        // Lets the work the search has queued run first, so the checks see the settled list.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), focus) << typed.toStdString();
        EXPECT_EQ(focused->sack().code, u"30003"_s) << typed.toStdString();
        EXPECT_EQ(cards->currentRow(), int(shownCodes().indexOf(u"30003"_s))) << typed.toStdString();
    }
    // The returning rows must take widgets already at hand, so the total of cards made does not
    // move at all.
    EXPECT_EQ(cards->rowsMade(), made);
    // Only the two cards the narrowing took away are bound again when the blank search brings them back.
    EXPECT_EQ(cards->rowsBound(), bound + 2);
}

// What a keystroke leaves on the screen is what the whole window painted afresh shows: the page paints
// again only what the search changed, in either direction, as the list grows, shrinks, empties and its
// scroll bar comes and goes.
TEST_F(SacksScreenTest, AfterEachSearchTheWindowShowsWhatAFreshPaintShows) {
    // Forty rows are meant to overflow the window, so the scroll bar can appear and vanish with
    // the number of matches.
    QByteArray many = R"({"data":[)";
    // The remainders give each search its own share of rows: even numbers are Delta Cargo, odd
    // ones Nile Express, and each fourth row goes to Tanta. All values go into one arg call, which
    // fills the markers in a single pass, so text already inserted is not scanned for markers
    // again.
    for (int n = 0; n < 40; ++n)
        many += QStringLiteral(R"(%1{"id":"s%2","code":"%3","tracking_number":"SK-%2","status":"%4","merchant_name":"%5",)"
                               R"("origin":"Cairo branch","destination":"%6","city":"%7"})")
                    .arg(n ? u","_s : QString(), QString::number(n), QString::number(10000 + n),
                         n % 3 ? u"out_for_delivery"_s : u"created"_s, n % 2 ? u"Nile Express"_s : u"Delta Cargo"_s,
                         n % 4 ? u"فرع دمنهور"_s : u"Tanta branch"_s, n % 5 ? u"البحيرة"_s : QString())
                    .toUtf8();
    list.reply(200, many + "]}");
    for (const char* language : {"ar", "en"}) {
        SCOPED_TRACE(language);
        ScopedLanguage shown(QString::fromLatin1(language));
        open();
        ASSERT_TRUE(showing(Showing::data));
        // Compares the pixels now on the display with the same window drawn again from nothing. A
        // region the page forgot to repaint differs between the two. Both images are brought to
        // one format first, since images in unlike formats would not compare by colour alone, and
        // a null grab counts as a mismatch.
        const auto paintedAsAfresh = [&] {
            const QImage onScreen = screen->screen()->grabWindow(screen->winId()).toImage();
            return !onScreen.isNull() && onScreen.convertToFormat(QImage::Format_RGB32) ==
                                             screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        // The order makes the list jump both ways: 20 rows, none, 20, 1, all 40, 10, and then the
        // 30 whose destination holds the Arabic letter.
        for (const QString& typed : {u"delta"_s, u"nothing like it"_s, u"nile"_s, u"10007"_s, u""_s, u"tanta"_s, u"د"_s}) {
            search(typed);
            // Painting follows in later events, so the match is waited for and not expected at
            // once.
            EXPECT_TRUE(waitUntil(paintedAsAfresh)) << typed.toStdString();
        }
    }
}

TEST_F(SacksScreenTest, EachCardWordsItsStageWithItsIcon) {
    list.reply(200, officeSacks);
    open();
    ASSERT_TRUE(showing(Showing::data));
    // Keyed by code, so the checks below do not depend on the order in which rows are visited.
    QMap<QString, SackCard*> cards;
    forEachRow(screen->shownList(), [&](QWidget* row, int) {
        if (auto* card = qobject_cast<SackCard*>(row)) cards.insert(card->sack().code, card);
    });
    ASSERT_EQ(cards.size(), 3);
    // The icon tells whether the sack is on its way with a pickup time: only 20002 gets the truck,
    // and the other two share the clock although their stages differ. An empty city also leaves no
    // brackets behind the place.
    const struct {
        const char* code;
        QString place;
        QString owner;
        QString status;
        QString icon;
    } cases[] = {
        {"10001", u"فرع دمنهور (البحيرة)"_s, u"Nile Express · from Cairo branch"_s, u"With the courier, not photographed yet"_s,
         u"schedule"_s},
        {"20002", u"Tanta branch"_s, u"Delta Cargo · from Giza branch"_s, u"On the way · taken 5/3 9:07 AM"_s,
         u"local_shipping"_s},
        {"30003", u"Alexandria branch (الإسكندرية)"_s, u"Nile Express · from Cairo branch"_s, u"Waiting to go out"_s,
         u"schedule"_s},
    };
    for (const auto& c : cases) {
        SackCard* card = cards.value(QString::fromLatin1(c.code));
        ASSERT_NE(card, nullptr) << c.code;
        EXPECT_EQ(findByKey<ThemedText>(card, u"sack-card-place"_s)->text(), c.place);
        EXPECT_EQ(findByKey<ThemedText>(card, u"sack-card-owner"_s)->text(), c.owner);
        EXPECT_EQ(findByKey<ThemedText>(card, u"sack-card-status"_s)->text(), c.status);
        EXPECT_EQ(findByKey<ThemedText>(card, u"sack-code"_s)->text(), QString::fromLatin1(c.code));
        EXPECT_EQ(sackStageIcon(card->sack()), c.icon);
    }
}

TEST_F(SacksScreenTest, ACardOpensTheSackWithItsPhotosAndItsOwnLabel) {
    list.reply(200, officeSacks);
    // The details read this sack on their own, so its route must exist before the card is pressed.
    // It has no handovers, as the photos are not what is checked.
    backend.on("GET", u"/api/v1/sacks/s1"_s).reply(200, R"({"data":{"id":"s1","handovers":[]}})");
    open();
    ASSERT_TRUE(showing(Showing::data));
    QWidget* first = nullptr;
    // Row 0 is s1, the sack whose route is scripted above.
    forEachRow(screen->shownList(), [&](QWidget* row, int index) {
        if (index == 0) first = row;
    });
    ASSERT_NE(first, nullptr);
    click(first);
    AppDialog* dialog = waitForOpenDialog(*screen);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(findByKey<ClampedText>(dialog, u"app_dialog_title"_s)->text(), u"Sack 10001"_s);
    EXPECT_EQ(findByKey<ThemedText>(dialog, u"sack-details-route"_s)->text(),
              u"Nile Express · from Cairo branch to فرع دمنهور (البحيرة)"_s);
    // The row has no courier, and here the line exists but is hidden, so the lookup by key must
    // still succeed.
    EXPECT_FALSE(findByKey<QWidget>(dialog, u"sack-details-courier"_s)->isVisibleTo(dialog));
    EXPECT_TRUE(waitUntil([&] { return backend.requestsTo("GET", u"/api/v1/sacks/s1"_s).size() == 1; }))
        << "the photos are read afresh";
    click(findByKey<QWidget>(dialog, u"sack-details-print"_s));
    PrintPreviewScaffold* preview = nullptr;
    // The preview appears before its PDF is ready, so the wait goes on until it has bytes. Laying
    // out and drawing take longer than a reply, hence the limit of 20 seconds.
    ASSERT_TRUE(waitUntil([&] {
        preview = screen->findChild<PrintPreviewScaffold*>();
        return preview && !preview->bytes().isEmpty();
    }, std::chrono::seconds(20)));
    const RenderedPdf pdf(preview->bytes());
    EXPECT_EQ(pdf.pageCount(), 1) << "one label, one sheet";
    // The list holds three sacks, so a single code reading SK-1 shows that only the opened sack
    // was printed.
    ASSERT_EQ(pdf.codes(0).size(), 1u);
    EXPECT_EQ(pdf.codes(0).front().text, u"SK-1"_s);
    screen->findChild<FullScreenPage*>()->close();
}

namespace {

// Fills the registration dialog over the screen and confirms it.
void registerThroughTheDialog(SacksScreen& screen, bool withCourier) {
    AppDialog* dialog = waitForOpenDialog(screen);
    ASSERT_NE(dialog, nullptr);
    // The boxes fill from requests of their own, so an entry is chosen only once the box holds it:
    // index 1 needs a count of at least 2. Setting the index in code does not emit activated, the
    // signal of a user's choice, so it is sent by hand.
    const auto pick = [&](const char* key, int index) {
        auto* box = findByKey<QComboBox>(dialog, QString::fromLatin1(key));
        ASSERT_TRUE(waitUntil([&] { return box->count() > index; }));
        box->setCurrentIndex(index);
        emit box->activated(index);
    };
    pick("register-sacks-company", 0);
    pick("register-sacks-governorate", 0);
    // The fake backend gives a single courier, who stands at index 1. Index 0 is the entry before
    // him, which a registration without a courier leaves alone.
    if (withCourier) pick("register-sacks-courier", 1);
    findByKey<QLineEdit>(dialog, u"register-sacks-from"_s)->setText(u"Cairo"_s);
    findByKey<QLineEdit>(dialog, u"register-sacks-to"_s)->setText(u"Tanta"_s);
    // The number typed does not decide the title that follows. That comes from the sacks in the
    // reply, so the test whose reply holds one sack reads "1 sack registered" after the same 2.
    findByKey<QLineEdit>(dialog, u"register-sacks-count"_s)->setText(u"2"_s);
    click(findByKey<QWidget>(dialog, u"register-sacks-submit"_s));
}

}  // namespace

TEST_F(SacksScreenTest, ARegistrationReloadsEveryFilterAndOffersItsLabels) {
    list.reply(200, officeSacks);
    backend.on("GET", u"/api/v1/profiles"_s).reply(200, R"({"data":[{"id":"m1","name":"Nile Express"}]})");
    backend.on("GET", u"/api/v1/couriers"_s).reply(200, R"({"data":[{"id":"c1","full_name":"Omar"}]})");
    // Only the registration with a courier scripts this route. It answers with no groups.
    backend.on("POST", u"/api/v1/whatsapp/gateway"_s).reply(200, R"({"groups":[]})");
    FakeRoute& registration = backend.on("POST", u"/api/v1/sacks"_s);
    // Two new sacks come back, with a runsheet beside them. Both their count and the labels
    // printed later are taken from this reply.
    registration.reply(200, R"({"data":{"sacks":[{"id":"n1","code":"40004","tracking_number":"SK-4"},
                                                  {"id":"n2","code":"40005","tracking_number":"SK-5"}],"runsheet_id":7}})");
    open();
    ASSERT_TRUE(showing(Showing::data));
    // Opens a second filter first, so that two lists have been read when the registration comes.
    // With one alone, reloading only the list in view would pass unnoticed.
    click(button("sacks-filter-delivered"));
    ASSERT_TRUE(showing(Showing::data));
    const int reads = backend.requestsTo("GET", u"/api/v1/sacks"_s).size();

    click(button("sacks-register"));
    registerThroughTheDialog(*screen, true);
    AppDialog* print = nullptr;
    // The registration dialog may still be a child of the screen, so the print dialog is known by
    // its line of sheets and must be visible.
    ASSERT_TRUE(waitUntil([&] {
        for (AppDialog* dialog : screen->findChildren<AppDialog*>())
            if (dialog->isVisible() && dialog->findChild<QWidget*>(u"sack-print-sheets"_s)) print = dialog;
        return print != nullptr;
    }));
    EXPECT_EQ(findByKey<ClampedText>(print, u"app_dialog_title"_s)->text(), u"2 sacks registered"_s);
    EXPECT_EQ(findByKey<ThemedText>(print, u"sack-print-note"_s)->text(), u"They are in the courier’s app."_s);
    EXPECT_EQ(findByKey<ThemedText>(print, u"sack-print-sheets"_s)->text(), u"1 sheet(s)"_s) << "two a sheet at first";
    click(findByKey<QWidget>(print, u"sack-print-per-1"_s));
    // Two sacks at one a sheet need 2 sheets, where two a sheet needed 1, so the line follows the
    // choice without the dialog being opened again.
    EXPECT_EQ(findByKey<ThemedText>(print, u"sack-print-sheets"_s)->text(), u"2 sheet(s)"_s);
    // Exactly two more reads are expected, one for each filter visited. The two never opened have
    // nothing to refresh.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", u"/api/v1/sacks"_s).size() == reads + 2; }))
        << "both lists read so far read again";
    const QList<RecordedRequest> lists = backend.requestsTo("GET", u"/api/v1/sacks"_s);
    // The first reload sits at index reads, as the earlier requests take the places from 0 on.
    // Unlike queries show two different lists, not one list read twice.
    EXPECT_NE(lists[reads].query, lists[reads + 1].query);
    click(findByKey<QWidget>(print, u"sack-print-confirm"_s));
    PrintPreviewScaffold* preview = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        preview = screen->findChild<PrintPreviewScaffold*>();
        return preview && !preview->bytes().isEmpty();
    }, std::chrono::seconds(20)));
    // One page for each new sack proves that the choice of one a sheet reached the PDF and not
    // only the dialog.
    EXPECT_EQ(RenderedPdf(preview->bytes()).pageCount(), 2);
    screen->findChild<FullScreenPage*>()->close();
}

TEST_F(SacksScreenTest, ARegistrationWithoutACourierHasNoNoteAndClosingTheDialogReloadsNothing) {
    list.reply(200, officeSacks);
    // No courier or gateway reply is scripted, since this registration chooses none.
    backend.on("GET", u"/api/v1/profiles"_s).reply(200, R"({"data":[{"id":"m1","name":"Nile Express"}]})");
    backend.on("POST", u"/api/v1/sacks"_s).reply(200, R"({"data":{"sacks":[{"id":"n1","code":"40004"}]}})");
    open();
    ASSERT_TRUE(showing(Showing::data));
    const int reads = backend.requestsTo("GET", u"/api/v1/sacks"_s).size();
    click(button("sacks-register"));
    AppDialog* dialog = waitForOpenDialog(*screen);
    ASSERT_NE(dialog, nullptr);
    click(dialog->findChild<QWidget*>(u"app_dialog_close"_s));
    // That nothing happens cannot be waited for, so a short pause gives an unwanted reload the
    // time to arrive before the count is compared.
    QTest::qWait(50);
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/sacks"_s).size(), reads);
    // Closing without registering must not lead to the print dialog either.
    for (AppDialog* open : screen->findChildren<AppDialog*>()) EXPECT_FALSE(open->isVisible());

    click(button("sacks-register"));
    registerThroughTheDialog(*screen, false);
    AppDialog* print = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (AppDialog* open : screen->findChildren<AppDialog*>())
            if (open->isVisible() && open->findChild<QWidget*>(u"sack-print-sheets"_s)) print = open;
        return print != nullptr;
    }));
    // Without a courier the note is not built at all, so the search for it gives null instead of a
    // hidden label.
    EXPECT_EQ(print->findChild<QWidget*>(u"sack-print-note"_s), nullptr);
    EXPECT_EQ(findByKey<ClampedText>(print, u"app_dialog_title"_s)->text(), u"1 sack registered"_s);
    click(findByKey<QWidget>(print, u"sack-print-later"_s));
}

TEST_F(SacksScreenTest, GalleryImages) {
    list.reply(200, officeSacks);
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // The theme belongs to the whole application, so it is set before the screen is built and
        // each look is painted in its own colours from the start.
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        open();
        ASSERT_TRUE(showing(Showing::data));
        EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"sacks_office_"_s + QString::fromLatin1(look.name))));
        // Destroys the screen while its own look is still in force, so the next theme and language
        // never touch it.
        screen.reset();
    }
    // The application outlives this test, so the light theme is put back for the tests that run
    // after it.
    applyThemeToApplication(AppTheme::lightTheme());
}
