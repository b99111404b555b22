/*
 * Runs the runsheet creation screen inside a test window, from the choice of branch to the issued
 * runsheet. The fixture stands in for the rest of the app: directory, decisions, couriers and
 * ready say what each branch offers, lookup answers scans, and backend takes the writes. A test
 * fills these first, then calls open(), which builds a new screen, and waits for the list or the
 * scan field before it acts. Data arrives through the event loop, so the checks wait for a state
 * instead of reading it straight after a click.
 */
#include "core/localization/app_locale_registry.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/operations/presentation/runsheets/runsheet_creation_screen.h"
#include "features/operations/presentation/warehouse/shipment_pick_tile.h"
#include "features/operations/runsheet_rows.h"
#include "features/operations/runsheet_screen_fixture.h"
#include "framework/view/lazy_list.h"
#include "framework/view/language_change.h"
#include "framework/view/row_when_wide.h"
#include "support/gallery.h"
#include "support/scoped_language.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

// The getters find their widgets anew on each call, because parts of the screen are made again
// when its data changes and a stored pointer could be out of date.
class RunsheetCreationTest : public RunsheetScreenTest {
protected:
    RunsheetCreationScreen* screen = nullptr;

    // Without a hub the screen has to settle the branch by itself; with one it starts on that
    // branch. A second call in the same test puts up a new screen, and the getters then follow
    // that one.
    void open(std::optional<qint64> hub = std::nullopt) {
        openScope();
        screen = place(new RunsheetCreationScreen(hub));
    }
    QLineEdit* scanField() const { return findByKey<QLineEdit>(screen, u"runsheet-scan"_s); }
    QString scanMessage() const { return findByKey<TintedNotice>(screen, u"runsheet-scan-message"_s)->text(); }
    // Types a code the way a hand-held scanner does: its characters, then Enter.
    static void scanInto(QLineEdit* field, const QString& code) {
        QTest::keyClicks(field, code);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Returns the shipment id of each tile, with "*" behind a ticked one, for example "a*". The id
    // is what follows "pick-tile-" in the object name. A list that is absent or hidden counts as
    // empty, so waiting for no tiles also works while the screen shows something else in its
    // place.
    QStringList tiles() const {
        QStringList ids;
        auto* list = screen->findChild<LazyList*>(u"runsheet-ready-rows"_s);
        if (!list || !list->isVisibleTo(screen)) return ids;
        forEachRow(list, [&](QWidget* row, int) {
            // A static_cast without a check: the rows of this list have to be ShipmentPickTile
            // widgets.
            auto* tile = static_cast<ShipmentPickTile*>(row);
            ids << tile->objectName().mid(QStringLiteral("pick-tile-").size()) + (tile->isSelected() ? u"*"_s : u""_s);
        });
        return ids;
    }
    QString selected() const { return findByKey<QLabel>(screen, u"runsheet-selected-count"_s)->text(); }
    // For tests that care only about how many rows are loaded. On a timeout it reports the tiles
    // that were there.
    bool showsReady(int count) const {
        const bool shown = waitUntil([&] { return tiles().size() == count; });
        if (!shown) ADD_FAILURE() << tiles().join(u","_s).toStdString();
        return shown;
    }
    // Waits for the tiles to show, as they do once the event loop has run: their ids, "*" when ticked.
    bool showsTiles(const QStringList& expected) const {
        const bool shown = waitUntil([&] { return tiles() == expected; });
        if (!shown) ADD_FAILURE() << tiles().join(u","_s).toStdString();
        return shown;
    }
};

}  // namespace

TEST_F(RunsheetCreationTest, ABranchUserWithOneBranchGetsItsCouriersAndListWithoutAsking) {
    role = UserRole::hubManager;
    // The maps are keyed by branch id, here 4. Omar has no phone, so his entry shows no number,
    // and the flag gives him the extra words behind his name. The third courier's membership is
    // switched off below, and he must not be offered.
    couriers[4] = {branchCourier(u"c1"_s, u"Hany"_s, false, u"0100"_s), branchCourier(u"c2"_s, u"Omar"_s, true),
                   branchCourier(u"c3"_s, u"Gone"_s)};
    couriers[4][2].isMembershipActive = false;
    ready[4] = {readyShipment(u"a"_s), readyShipment(u"b"_s)};
    open();
    // Waits for the list first, since the labels and the courier box are read without waiting.
    ASSERT_TRUE(showsReady(2));
    EXPECT_EQ(findByKey<QLabel>(screen, u"runsheet-branch-fixed"_s)->text(), u"الفرع: Nasr City"_s);
    EXPECT_EQ(itemTexts(findByKey<QComboBox>(screen, u"runsheet-courier"_s)),
              (QStringList{u"Hany - 0100"_s, u"Omar (مساعد مؤقت)"_s}));
    EXPECT_EQ(findByKey<QLabel>(screen, u"runsheet-ready-header"_s)->text(),
              u"In the warehouse, not on a runsheet (2)"_s);
    EXPECT_TRUE(scanField()->isEnabled());
    EXPECT_EQ(scanField()->placeholderText(), u"No scanner? Tick the shipments in the list"_s);
}

TEST_F(RunsheetCreationTest, TheBranchChoiceFollowsTheSingleBranchRuleAndTheAccessDecision) {
    // Two active branches, so none is chosen on its own: the box stays at -1, and scanning, the
    // courier and the issue button are off until the user picks one.
    directory = {directoryEntry(4, u"Nasr City"_s), directoryEntry(5, u"Dokki"_s)};
    decisions[5].status = BranchAccessStatus::accessDenied;
    decisions[5].message = u"مش من فرعك"_s;
    open();
    auto* branch = findByKey<QComboBox>(screen, u"runsheet-branch"_s);
    EXPECT_EQ(itemTexts(branch), (QStringList{u"Nasr City"_s, u"Dokki"_s}));
    EXPECT_EQ(branch->currentIndex(), -1);
    EXPECT_FALSE(scanField()->isEnabled());
    EXPECT_FALSE(findByKey<QComboBox>(screen, u"runsheet-courier"_s)->isEnabled());
    EXPECT_EQ(findByKey<QComboBox>(screen, u"runsheet-courier"_s)->placeholderText(), u"Choose the branch first"_s);
    EXPECT_FALSE(findByKey<AppButton>(screen, u"runsheet-issue"_s)->isEnabled());

    pick(findByKey<QComboBox>(screen, u"runsheet-branch"_s), 5);
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<TintedNotice*>(u"runsheet-access-denied"_s) != nullptr; }));
    // The notice shows the message that came with the access decision, not a text of the screen's
    // own.
    EXPECT_EQ(findByKey<TintedNotice>(screen, u"runsheet-access-denied"_s)->text(), u"مش من فرعك"_s);
    EXPECT_FALSE(scanField()->isEnabled());
    EXPECT_EQ(findByKey<QComboBox>(screen, u"runsheet-courier"_s)->placeholderText(),
              u"This branch is not available"_s);

    // A company-wide user with one active branch among inactive ones has it chosen.
    directory = {directoryEntry(4, u"Nasr City"_s), directoryEntry(6, u"Closed"_s, false)};
    open();
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QLabel*>(u"runsheet-branch-fixed"_s) != nullptr; }));
    EXPECT_TRUE(scanField()->isEnabled());
}

TEST_F(RunsheetCreationTest, ABurstOfScansWhileALookUpIsSlowIsHandledInOrderAndNothingReachesTheSearch) {
    QStringList codes;
    for (int n = 0; n < 20; ++n) {
        const QString id = u"s%1"_s.arg(n);
        lookup.shipments[u"AWB-"_s + id] = readyShipment(id);
        codes << u"AWB-"_s + id;
    }
    // Holds the first look-up open, so the other 19 scans arrive while the screen is still busy
    // with it.
    lookup.hold = std::make_unique<test::Gate>();
    open(4);
    // Qt gives no focus to a disabled widget, so the field has to be enabled before setFocus().
    ASSERT_TRUE(waitUntil([&] { return scanField()->isEnabled(); }));
    scanField()->setFocus();
    // The scanner types into whatever has the focus.
    for (const QString& code : codes) scanInto(qobject_cast<QLineEdit*>(window->focusWidget()), code);
    // The first look-up is still out: the rest wait their turn, and the field kept the focus.
    EXPECT_EQ(lookup.asked, QStringList{codes.first()});
    EXPECT_EQ(window->focusWidget(), scanField());
    EXPECT_TRUE(scanField()->isEnabled());
    EXPECT_TRUE(scanField()->text().isEmpty());
    EXPECT_TRUE(findByKey<QLineEdit>(screen, u"runsheet-ready-search"_s)->text().isEmpty());
    lookup.hold->open();
    // Both conditions are needed: the twentieth look-up may have been asked for while its answer
    // has not yet reached the pick.
    ASSERT_TRUE(waitUntil([&] { return lookup.asked.size() == 20 && selected() == u"Selected: 20"_s; }))
        << lookup.asked.size() << " " << selected().toStdString();
    EXPECT_EQ(lookup.asked, codes);
    // The test puts none of these shipments in the ready list. They show up because a scanned
    // shipment outside the list is added to it, ticked and in scan order.
    QStringList expected;
    for (int n = 0; n < 20; ++n) expected << u"s%1*"_s.arg(n);
    EXPECT_TRUE(showsTiles(expected));
    EXPECT_EQ(scanMessage(), u"اتضافت: AWB-s19 - Mona"_s);
    EXPECT_EQ(window->focusWidget(), scanField());
}

TEST_F(RunsheetCreationTest, EachScanGetsItsOwnMessageAndARepeatIsCaughtBeforeTheLookUp) {
    lookup.shipments[u"AWB-ok"_s] = readyShipment(u"ok"_s);
    // AWB-far has a fitting status but stands in hub 9, and AWB-out stands in hub 4 with a status
    // that does not fit, so each one fails exactly one check. AWB-none is not registered at all.
    lookup.shipments[u"AWB-far"_s] = readyShipment(u"far"_s, R"({"status":"in_warehouse","current_hub_id":9})");
    lookup.shipments[u"AWB-out"_s] = readyShipment(u"out"_s, R"({"status":"out_for_delivery","current_hub_id":4})");
    lookup.failing.insert(u"AWB-down"_s);
    open(4);
    ASSERT_TRUE(waitUntil([&] { return scanField()->isEnabled(); }));
    const struct {
        const char* code;
        QString message;
    } cases[] = {
        {"  AWB-ok ", u"اتضافت: AWB-ok - Mona"_s},
        {"awb-OK", u"الكود ده اتمسح قبل كده: awb-OK"_s},
        {"AWB-far", u"الشحنة AWB-far تبع فرع تاني، ومينفعش تتحط على شيت الفرع ده"_s},
        {"AWB-out", u"الشحنة AWB-out حالتها \"Out for Delivery\" ومش جاهزة للشيت"_s},
        {"AWB-none", u"الكود ده مش موجود: AWB-none"_s},
        {"AWB-down", u"مقدرناش نقرا الكود: lookup down"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const qsizetype asked = lookup.asked.size();
        scanInto(scanField(), QString::fromUtf8(c.code));
        ASSERT_TRUE(waitUntil([&] { return scanMessage() == c.message; })) << scanMessage().toStdString();
        // Only the repeat leaves the number of look-ups unchanged. The code is wrapped in a
        // QByteArrayView because == on two char pointers would compare addresses and not the text.
        EXPECT_EQ(lookup.asked.size(), asked + (QByteArrayView(c.code) == "awb-OK" ? 0 : 1));
    }
    // Of the six scans only the first was picked; the repeat must neither add it twice nor take it
    // out.
    EXPECT_EQ(selected(), u"Selected: 1"_s);
}

TEST_F(RunsheetCreationTest, ChangingTheBranchEmptiesThePickTheCourierAndTheMessage) {
    directory = {directoryEntry(4, u"Nasr City"_s), directoryEntry(5, u"Dokki"_s)};
    // Branch 5 is authorized here, so that the scan field comes back after the switch and the test
    // can wait for that.
    decisions[5] = authorized(5);
    ready[4] = {readyShipment(u"a"_s)};
    lookup.shipments[u"AWB-a"_s] = readyShipment(u"a"_s);
    open(4);
    ASSERT_TRUE(showsReady(1));
    // A courier, a picked shipment and a scan message are all in place before the switch, so the
    // checks below show that each of them is cleared and was not empty from the start.
    pick(findByKey<QComboBox>(screen, u"runsheet-courier"_s), u"c1"_s);
    scanInto(scanField(), u"AWB-a"_s);
    ASSERT_TRUE(waitUntil([&] { return selected() == u"Selected: 1"_s; }));
    pick(findByKey<QComboBox>(screen, u"runsheet-branch"_s), 5);
    ASSERT_TRUE(waitUntil([&] { return scanField()->isEnabled(); }));
    EXPECT_TRUE(showsTiles({}));
    EXPECT_EQ(selected(), u"Selected: 0"_s);
    // Looks at visibility and not at the text, since the notice widget stays findable while it is
    // hidden.
    EXPECT_FALSE(findByKey<TintedNotice>(screen, u"runsheet-scan-message"_s)->isVisibleTo(screen));
    EXPECT_EQ(findByKey<QComboBox>(screen, u"runsheet-courier"_s)->currentIndex(), -1);
}

TEST_F(RunsheetCreationTest, TheSearchNarrowsTheListAndSelectAllTakesOnlyWhatItShows) {
    // "Giza" and "giza" differ only in case and the search starts with a space, so the filter must
    // both trim and ignore case to find a and c.
    ready[4] = {readyShipment(u"a"_s, R"({"status":"in_warehouse","current_hub_id":4,"city":"Giza"})"),
                readyShipment(u"b"_s, R"({"status":"in_warehouse","current_hub_id":4,"city":"Alex"})"),
                readyShipment(u"c"_s, R"({"status":"in_warehouse","current_hub_id":4,"city":"giza"})")};
    open(4);
    ASSERT_TRUE(showsReady(3));
    typeText(findByKey<QLineEdit>(screen, u"runsheet-ready-search"_s), u" GIZA"_s);
    ASSERT_TRUE(showsTiles({u"a"_s, u"c"_s}));
    QCheckBox* all = nullptr;  // the header is made again a turn after the rows
    // Looks the box up again on each try. A pointer taken once could belong to the old header,
    // which is about to be replaced.
    ASSERT_TRUE(waitUntil([&] { return (all = findByKey<QCheckBox>(screen, u"runsheet-pick-all"_s))->isVisible(); }));
    EXPECT_EQ(all->text(), u"Select all shown (2)"_s);
    click(all);
    EXPECT_TRUE(showsTiles({u"a*"_s, u"c*"_s}));
    // Empties the search. The ticks on a and c must survive it, and b, which was hidden when all
    // were selected, must come back without one. The text of the box changes too, from "Select all
    // shown" to "Select all".
    typeText(findByKey<QLineEdit>(screen, u"runsheet-ready-search"_s), {}, Typing::replace);
    ASSERT_TRUE(showsTiles({u"a*"_s, u"b"_s, u"c*"_s}));
    EXPECT_EQ(findByKey<QCheckBox>(screen, u"runsheet-pick-all"_s)->text(), u"Select all (3)"_s);
    // Ticking the last open tile by hand also has to tick the box for all, as its state follows
    // from the pick.
    click(findByKey<ShipmentPickTile>(screen, u"pick-tile-b"_s));
    EXPECT_TRUE(findByKey<QCheckBox>(screen, u"runsheet-pick-all"_s)->isChecked());
    EXPECT_EQ(selected(), u"Selected: 3"_s);
}

TEST_F(RunsheetCreationTest, IssuingChecksTheCourierAndThePickThenCreatesActivatesAndOpensTheRunsheet) {
    // One amount is a number and the other a text, and both have to be summed: 150 + 99.5 = 249.5,
    // the total on the label and in the request.
    ready[4] = {readyShipment(u"a"_s, R"({"status":"in_warehouse","current_hub_id":4,"amount_to_collect":150})"),
                readyShipment(u"b"_s, R"({"status":"in_warehouse","current_hub_id":4,"amount_to_collect":"99.5"})")};
    backend.on("POST", u"/api/v1/runsheets"_s).reply(201, jsonBytes(Json{{"data", runsheetRow(12)}}));
    backend.on("POST", u"/api/v1/runsheets/12/append"_s).reply(200, R"({"data":{}})");
    // The replies are used in order: the first round gets the 422 and the second the 200. The
    // third has dispatch off and never activates. The rows of the table depend on this, so they
    // cannot be reordered alone.
    backend.on("POST", u"/api/v1/runsheets/12/activate"_s)
        .reply(422, R"({"message":"courier busy"})")
        .reply(200, R"({"data":{}})");
    const struct {
        const char* name;
        bool dispatchNow;
        QStringList writes;
        QString message;
    } cases[] = {
        {"dispatch on, activation refused", true,
         {u"POST /api/v1/runsheets"_s, u"POST /api/v1/runsheets/12/append"_s, u"POST /api/v1/runsheets/12/activate"_s},
         u"الشيت اتعمل بس مخرجش للمندوب: courier busy افتحه واضغط ابعت الشيت للمندوب."_s},
        {"dispatch on", true,
         {u"POST /api/v1/runsheets"_s, u"POST /api/v1/runsheets/12/append"_s, u"POST /api/v1/runsheets/12/activate"_s},
         u"الشيت اتعمل وخرج للمندوب: 2 شحنة بقت مع المندوب."_s},
        {"dispatch off", false, {u"POST /api/v1/runsheets"_s, u"POST /api/v1/runsheets/12/append"_s},
         u"Runsheet issued successfully"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedLanguage english(u"en"_s);
        // writes() keeps growing over the rounds, so each one notes where it starts and compares
        // only what comes after.
        const qsizetype before = writes().size();
        open(4);
        // Builds a history of two pages, a warehouse page with the creation page on top, so that
        // the page count below can tell replacing from pushing.
        router->go(u"/warehouse"_s);
        router->push(u"/warehouse/runsheets/create"_s);
        ASSERT_TRUE(showsReady(2));
        ASSERT_TRUE(waitUntil([&] { return router->pages().size() == 2; }));
        auto* issue = findByKey<AppButton>(screen, u"runsheet-issue"_s);
        // The first click has neither a courier nor a shipment and must complain about the
        // courier; with a courier chosen, the next complains about the shipments. That fixes the
        // order of the checks.
        click(issue);
        ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Choose the courier first"_s; }));
        pick(findByKey<QComboBox>(screen, u"runsheet-courier"_s), u"c1"_s);
        click(issue);
        ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Select at least one shipment"_s; }));
        click(findByKey<QCheckBox>(screen, u"runsheet-pick-all"_s));
        EXPECT_EQ(findByKey<QLabel>(screen, u"runsheet-total"_s)->text(), u"Total COD: 249.5 EGP"_s);
        // Dispatch is on when the screen opens, so only the round that wants it off clicks the
        // box.
        if (!c.dispatchNow) click(findByKey<QCheckBox>(screen, u"runsheet-dispatch-now"_s));
        // The two refused clicks above must not have sent anything.
        EXPECT_EQ(writes().size(), before);
        click(issue);
        // The runsheet opens even in the round where activation is refused: it exists by then, and
        // the message tells the user to send it from there.
        ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/warehouse/runsheets/12"_s; }));
        EXPECT_EQ(router->pages().size(), 2);  // the details took the creation page's place
        EXPECT_EQ(writes().mid(before), c.writes);
        EXPECT_EQ(lastSnack(), c.message);
        EXPECT_THAT(bodyOf(u"/api/v1/runsheets"_s), JsonIs(R"({"hub_id":4,"courier_id":"c1","total_amount_expected":249.5})"));
        // The shipments go in a second request, by id, once the reply to the first has given the
        // runsheet its number 12.
        EXPECT_EQ(bodyOf(u"/api/v1/runsheets/12/append"_s)["shipment_ids"], Json::parse(R"(["a","b"])"));
        // Drops the pointer to this round's screen; the next round's open() sets a new one.
        screen = nullptr;
    }
}

TEST_F(RunsheetCreationTest, TheLayoutFollowsThePagesWidth) {
    // The last column does not simply follow the width. Branch and courier are stacked in the wide
    // arrangement at 1200, side by side at 979 and 760, and stacked again at 560, where the narrow
    // arrangement has no room for both.
    const struct {
        int width;
        const char* arrangement;
        bool sideBySide;
    } cases[] = {{1200, "runsheet-creation-wide", false}, {979, "runsheet-creation-narrow", true},
                 {760, "runsheet-creation-narrow", true}, {560, "runsheet-creation-narrow", false}};
    open(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        window->resize(c.width, 860);
        // The screen is given the window's size by hand, so that it takes the width being tested.
        screen->resize(window->size());
        ASSERT_TRUE(waitUntil([&] {
            QWidget* arrangement = screen->findChild<QWidget*>(QString::fromLatin1(c.arrangement));
            return arrangement && arrangement->isVisible();
        }));
        // Lets events that are still pending run once the arrangement is visible, so that the row
        // is read in its settled state.
        QCoreApplication::processEvents();
        EXPECT_EQ(static_cast<RowWhenWide*>(findByKey<QWidget>(screen, u"runsheet-branch-and-courier"_s))->isRow(),
                  c.sideBySide);
        // The issue bar stays in view whatever scrolls.
        EXPECT_TRUE(findByKey<QWidget>(screen, u"runsheet-issue-bar"_s)->isVisible());
    }
    // Checked after the last and narrowest width: the bar's parent spans the full screen, with no
    // margin beside it.
    EXPECT_EQ(findByKey<QWidget>(screen, u"runsheet-issue-bar"_s)->parentWidget()->width(), screen->width());
}

// Saves a picture of the screen for each gallery look at two widths, and checks along the way that
// no control is left without a name. The Arabic rows and the large amount put realistic lengths
// into the pictures.
TEST_F(RunsheetCreationTest, GalleryImages) {
    couriers[4] = {branchCourier(u"c1"_s, u"هاني عادل"_s, false, u"01001234567"_s)};
    ready[4] = {readyShipment(u"a"_s, R"({"status":"in_warehouse","current_hub_id":4,"amount_to_collect":1250,
                                          "city":"الجيزة","customer_area":"الدقي","merchant_store_name":"متجر النيل"})"),
                readyShipment(u"b"_s, R"({"status":"in_warehouse","current_hub_id":4,"amount_to_collect":0,
                                          "city":"القاهرة"})")};
    // The scan finds the same shipment that is already listed, so it ticks that tile and the list
    // stays at two.
    lookup.shipments[u"AWB-a"_s] = ready[4][0];
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        for (const int width : {1200, 760}) {
            open(4);
            window->resize(width, 860);
            screen->resize(window->size());
            ASSERT_TRUE(showsReady(2));
            scanInto(scanField(), u"AWB-a"_s);
            // Compares only the final digit, because the words before it change with the language
            // of the look.
            ASSERT_TRUE(waitUntil([&] { return selected().endsWith(u'1'); }));
            QCoreApplication::processEvents();  // the bar lays out its new texts
            EXPECT_TRUE(unnamedControls(screen).isEmpty()) << unnamedControls(screen).join(u", "_s).toStdString();
            // The width and the look are both part of the file name, so the pictures do not
            // overwrite each other.
            EXPECT_TRUE(grabToPng(screen, galleryImagePath(u"runsheet_creation_%1_%2"_s.arg(width).arg(
                                                   QString::fromLatin1(look.name)))));
        }
    }
    // The theme and the layout direction belong to the whole application and would carry over into
    // the tests that run after this one, so both are set back here.
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
