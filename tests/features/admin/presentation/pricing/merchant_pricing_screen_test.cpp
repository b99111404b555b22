/*
 * Checks the merchant pricing screen from choosing a merchant to saving its rules, against a fake
 * backend. open() loads the merchants, choosing one reads its rules into the table, and typing,
 * uniform prices and copying put unsaved changes into edits(), keyed by row. Saving posts one rule
 * for each edit in turn and, after full success, reads the rules again if the same merchant is
 * still chosen. Several tests hold an answer back with a gate to fix what happens when answers and
 * choices overlap. Rules answers are used in the order they were queued, so the order of choices
 * in a test matters.
 */
#include "features/admin/presentation/screens/merchant_pricing_screen.h"

#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/courier_fleet_fixture.h"
#include "features/admin/presentation/pricing/merchant_pricing_sidebar.h"
#include "features/admin/presentation/pricing/merchant_pricing_table.h"
#include "features/shipment/presentation/providers/zone_providers.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

const QString rulesPath = u"/api/v1/pricing/rules"_s;
// m1 has a store name and is titled by it, while m2 has none and is titled by the full name.
const char* const twoMerchants = R"({"data":[
    {"id":"m1","full_name":"Mona Ali","store_name":"Blue Shop","phone":"01001234567"},
    {"id":"m2","full_name":"Omar Saleh","phone":"01119998888"}]})";

// Wraps a list of rules as an answer whose first page is also the last, so one read gets them all.
QByteArray rulesAnswer(const char* rules) {
    return QByteArray::fromStdString(Json{{"data", Json::parse(rules)}, {"last_page", 1}}.dump());
}

class MerchantPricingScreenTest : public CourierFleetTest {
protected:
    MerchantPricingScreen* page = nullptr;

    // The zones are supplied through a provider override at sign-in, so no answer for them is
    // queued. The wait covers the merchants only, because no rules are read until one is chosen.
    void open(const char* merchants = twoMerchants,
              QList<Zone> zones = {{.id = 1, .name = u"Nasr City"_s, .baseCost = 45.5}, {.id = 2, .name = u"Giza"_s}}) {
        backend.on("GET", u"/api/v1/profiles"_s).reply(200, merchants);
        signInAs(branchUser(UserRole::admin), {zonesProvider.overrideWithValue(std::move(zones))});
        // The clock is fixed, so the starts_at sent by a save can be compared exactly.
        page = &show(new MerchantPricingScreen([] { return QDateTime(QDate(2026, 3, 7), QTime(9, 30)); }), {1300, 900});
        ASSERT_TRUE(waitUntil([&] { return !page->isLoadingMerchants(); }));
    }
    // Returns while the rules are still being read, which the tests about late answers rely on.
    void choose(const char* id) {
        click(findByKey<QWidget>(page->sidebar(), u"merchant-tile-"_s + QString::fromLatin1(id)));
    }
    // Ends on a failed read as well, since it waits only for the loading to stop.
    void chooseAndWait(const char* id) {
        choose(id);
        ASSERT_TRUE(waitUntil([&] { return !page->isLoadingRules(); }));
    }
    // The key is a zone id as text, or "default" for the row that belongs to no zone. The result
    // is null while that row has not been built.
    QLineEdit* cell(const QString& key, const char* field) const { return page->table()->cell(key, field); }
    // The marker is present in a row whether or not it is shown, so its visibility is what counts.
    bool marked(const QString& key) const {
        return findByKey<QWidget>(page->table(), u"merchant-pricing-row-"_s + key)
            ->findChild<QWidget*>(u"merchant-pricing-marker"_s)
            ->isVisibleTo(page);
    }
    QList<RecordedRequest> posts() const { return backend.requestsTo("POST", rulesPath); }
    QList<RecordedRequest> ruleReads() const { return backend.requestsTo("GET", rulesPath); }
    AppButton* button(const char* key) const { return findByKey<AppButton>(page, QString::fromLatin1(key)); }
};

}  // namespace

TEST_F(MerchantPricingScreenTest, AMerchantsTableShowsItsRulesAndTypingMarksTheRowWithoutLosingTheCell) {
    backend.on("GET", rulesPath)
        .reply(200, rulesAnswer(R"([{"id":"r1","merchant_id":"m1","zone_id":1,"base_cost_override":50,"return_fee":4.5},
            {"id":"r2","merchant_id":"m1","zone_id":2,"base_cost_override":99,"is_active":false}])"));
    open();
    EXPECT_TRUE(findByKey<QWidget>(page, u"merchant-pricing-empty"_s)->isVisible());
    chooseAndWait("m1");
    EXPECT_EQ(ruleReads()[0].queryValue(u"merchant_id"_s), u"m1"_s);
    EXPECT_EQ(findByKey<ThemedText>(page, u"merchant-pricing-title"_s)->text(), u"Pricing: Blue Shop"_s);
    EXPECT_EQ(findByKey<ThemedText>(page, u"merchant-pricing-phone"_s)->text(), u"01001234567"_s);
    // The inactive rule counts nowhere.
    EXPECT_EQ(findByKey<AppStatusChip>(page->sidebar(), u"merchant-tile-count"_s)->label(), u"1"_s);
    // Three rows, the default and two zones, with eight cells each.
    EXPECT_EQ(page->table()->cellCount(), 24);
    EXPECT_EQ(cell(u"1"_s, "base_cost_override")->text(), u"50"_s);
    EXPECT_EQ(cell(u"1"_s, "return_fee")->text(), u"4.5"_s);
    // Rule r2 is inactive, so its 99 does not appear: the row stands as if it had no rule, with an
    // empty base cost and the default weight of 1.
    EXPECT_EQ(cell(u"2"_s, "base_cost_override")->text(), QString());
    EXPECT_EQ(cell(u"2"_s, "included_weight_kg")->text(), u"1"_s);
    EXPECT_FALSE(button("merchant-pricing-save")->isEnabled());

    // The pointer is kept to show that typing leaves the same cell in place. A rebuilt cell would
    // lose the focus and the cursor in the middle of a number.
    QLineEdit* typed = cell(u"2"_s, "min_shipping_cost");
    typed->setFocus();
    typeText(typed, u"12"_s);
    EXPECT_EQ(cell(u"2"_s, "min_shipping_cost"), typed) << "the cell is not made again";
    EXPECT_EQ(QApplication::focusWidget(), typed);
    EXPECT_EQ(typed->text(), u"12"_s);
    // The edit holds a number, not the typed text.
    EXPECT_EQ((*page->edits().entry(u"2"_s))["min_shipping_cost"], 12);
    EXPECT_TRUE(marked(u"2"_s));
    EXPECT_FALSE(marked(u"1"_s));
    EXPECT_TRUE(button("merchant-pricing-save")->isEnabled());
    typeText(typed, u"x"_s);
    EXPECT_TRUE((*page->edits().entry(u"2"_s))["min_shipping_cost"].is_null()) << "a text that is no number stores none";
}

TEST_F(MerchantPricingScreenTest, ASaveStoppedByAFailureKeepsEveryEditMarkedAndTheNextSaveSendsThemAll) {
    backend.on("GET", rulesPath).reply(200, rulesAnswer("[]"));
    // The second answer fails, so the first save stops after two requests. The last answer then
    // serves the whole second save.
    backend.on("POST", rulesPath)
        .reply(200, R"({"data":{}})")
        .reply(500, R"({"message":"down"})")
        .reply(200, R"({"data":{}})");
    open();
    chooseAndWait("m1");
    // Edits are sent in the order in which the rows were first changed: zone 2, default, zone 1.
    typeText(cell(u"2"_s, "return_fee"), u"7"_s);
    typeText(cell(u"default"_s, "base_cost_override"), u"30"_s);
    // A weight of 0 is not sent as such: the body checked below carries 1.
    typeText(cell(u"1"_s, "included_weight_kg"), u"0"_s, Typing::replace);
    click(button("merchant-pricing-save"));
    EXPECT_TRUE(page->isSaving());
    EXPECT_FALSE(button("merchant-pricing-save")->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !page->isSaving(); }));
    ASSERT_EQ(posts().size(), 2) << "the third edit is not sent after the failure";
    EXPECT_TRUE(lastSnack().startsWith(u"Failed to save pricing rules: "_s));
    // Zone 2 was already accepted by the server, yet it stays marked, because edits are cleared
    // only when the whole save succeeds.
    for (const QString& key : {u"2"_s, u"default"_s, u"1"_s}) EXPECT_TRUE(marked(key)) << key.toStdString();
    EXPECT_EQ(page->edits().size(), 3);

    click(button("merchant-pricing-save"));
    // Two requests from the stopped save and three from this one make five. The wait includes
    // isLoadingRules() because a successful save starts a new read.
    ASSERT_TRUE(waitUntil([&] { return !page->isSaving() && !page->isLoadingRules() && posts().size() == 5; }));
    const QList<RecordedRequest> sent = posts();
    QList<Json> zones;
    for (const RecordedRequest& request : sent) zones << jsonOf(request.body)["zone_id"];
    // Zone 2 is therefore sent twice. The default row goes out with a null zone_id.
    EXPECT_EQ(zones, (QList<Json>{2, nullptr, 2, nullptr, 1}));
    // A save sends the complete rule and not just the changed field: charges never filled in go as
    // 0, but an empty base cost goes as null, which keeps "no override" apart from a price of
    // zero.
    EXPECT_THAT(sent[4].body, JsonIs(R"({"merchant_id":"m1","zone_id":1,"service_type":null,"base_cost_override":null,
        "min_shipping_cost":0,"included_weight_kg":1,"extra_kg_cost":0,"cod_fee_fixed":0,"cod_fee_percent":0,
        "return_fee":0,"remote_area_fee":0,"discount_type":"fixed","discount_value":0,"is_remote_area":false,
        "is_active":true,"starts_at":"2026-03-07T09:30:00.000","company_id":"co1"})"));
    EXPECT_EQ(lastSnack(), u"Pricing rules saved successfully"_s);
    EXPECT_EQ(ruleReads().size(), 2) << "the rules are read again after the save";
    EXPECT_TRUE(page->edits().isEmpty());
    EXPECT_FALSE(marked(u"2"_s));
}

TEST_F(MerchantPricingScreenTest, ALateRulesAnswerForAnEarlierChoiceIsDropped) {
    ReplyGate slow;
    backend.on("GET", rulesPath)
        .reply(FakeReply(200, rulesAnswer(R"([{"merchant_id":"m1","zone_id":1,"return_fee":111}])")).heldBy(slow))
        .reply(200, rulesAnswer(R"([{"merchant_id":"m2","zone_id":1,"return_fee":222}])"));
    open();
    choose("m1");
    // The merchants and m1's rules make two requests. Waiting for both makes sure that m1 takes
    // the held answer before m2 is chosen; otherwise the two answers could be swapped.
    ASSERT_TRUE(backend.waitForRequest(2));
    choose("m2");
    ASSERT_TRUE(waitUntil([&] { return ruleReads().size() == 2 && !page->isLoadingRules(); }));
    EXPECT_EQ(cell(u"1"_s, "return_fee")->text(), u"222"_s);
    // Released only once m2's rules are in the table, so m1's answer is certain to arrive last.
    slow.release();
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", rulesPath).size() == 2; }));
    // A dropped answer leaves no sign to wait for, so the event loop runs for a short while to
    // give a wrong update the chance to show.
    QTest::qWait(50);
    EXPECT_EQ(page->selectedMerchantId(), u"m2"_s);
    EXPECT_EQ(cell(u"1"_s, "return_fee")->text(), u"222"_s);
    // One rule is left, so the late answer was neither put in place of m2's rules nor added to
    // them.
    EXPECT_EQ(page->rules().size(), 1);
    EXPECT_EQ(page->rules()[0]["return_fee"], 222);
    EXPECT_EQ(findByKey<ThemedText>(page, u"merchant-pricing-title"_s)->text(), u"Pricing: Omar Saleh"_s);
}

TEST_F(MerchantPricingScreenTest, ASaveKeepsItsMerchantWhenAnotherIsChosenMeanwhile) {
    ReplyGate slow;
    backend.on("GET", rulesPath)
        .reply(200, rulesAnswer("[]"))
        .reply(200, rulesAnswer(R"([{"merchant_id":"m2","zone_id":2,"return_fee":5}])"));
    // The first POST is held, which keeps the save of m1 running while m2 is chosen and edited.
    backend.on("POST", rulesPath).reply(FakeReply(200, R"({"data":{}})").heldBy(slow)).reply(200, R"({"data":{}})");
    open();
    chooseAndWait("m1");
    typeText(cell(u"1"_s, "return_fee"), u"3"_s);
    typeText(cell(u"2"_s, "return_fee"), u"4"_s);
    click(button("merchant-pricing-save"));
    ASSERT_TRUE(waitUntil([&] { return posts().size() == 1; }));
    chooseAndWait("m2");
    EXPECT_TRUE(page->edits().isEmpty()) << "a new choice clears the edits at once";
    EXPECT_EQ(cell(u"2"_s, "return_fee")->text(), u"5"_s);
    // This edit belongs to m2 and must neither join the running save nor be cleared when that save
    // ends.
    typeText(cell(u"default"_s, "return_fee"), u"9"_s);
    slow.release();
    ASSERT_TRUE(waitUntil([&] { return !page->isSaving(); }));
    // m1's second edit is still sent although the choice of m2 has emptied edits(): the save works
    // on the merchant and the changes it started with.
    ASSERT_EQ(posts().size(), 2);
    for (const RecordedRequest& request : posts()) EXPECT_EQ(jsonOf(request.body)["merchant_id"], "m1");
    EXPECT_EQ(lastSnack(), u"Pricing rules saved successfully"_s);
    QTest::qWait(50);
    // Two reads are one for each choice. The usual read after a save is left out here, as it would
    // put m1's rules under m2's title.
    EXPECT_EQ(ruleReads().size(), 2) << "the first merchant's rules are not read over the second's";
    EXPECT_EQ(page->edits().keys(), QStringList{u"default"_s}) << "the second merchant's edit stays";
}

TEST_F(MerchantPricingScreenTest, UnreadRulesShowTheirFailureWithARetryAndLeaveNothingToEdit) {
    backend.on("GET", rulesPath).reply(500, R"({"message":"down"})").reply(200, rulesAnswer("[]"));
    open();
    chooseAndWait("m1");
    EXPECT_TRUE(lastSnack().startsWith(u"Failed to load pricing rules: "_s));
    EXPECT_TRUE(findByKey<QWidget>(page, u"merchant-pricing-rules-error"_s)->isVisible());
    // Without the rules the table would look like a merchant with no prices of its own, and
    // uniform prices or a copy would then build on that wrong picture.
    EXPECT_FALSE(page->table()->isVisible());
    EXPECT_FALSE(button("merchant-pricing-uniform")->isEnabled());
    EXPECT_FALSE(button("merchant-pricing-copy")->isEnabled());
    // The retry is searched for inside the rules error, so no other error view's button can be
    // pressed by mistake.
    click(findByKey<QWidget>(page, u"merchant-pricing-rules-error"_s), u"app_error_retry"_s);
    ASSERT_TRUE(waitUntil([&] { return ruleReads().size() == 2 && !page->isLoadingRules(); }));
    EXPECT_TRUE(page->table()->isVisible());
    EXPECT_TRUE(button("merchant-pricing-uniform")->isEnabled());
}

TEST_F(MerchantPricingScreenTest, UniformPricingFillsEveryRowAtOnceAndACopyMergesAnotherMerchantsRules) {
    // The first answer is for m1's own rules, the second for m2's, which are read only when the
    // copy is made.
    backend.on("GET", rulesPath)
        .reply(200, rulesAnswer(R"([{"id":"own","merchant_id":"m1","zone_id":1,"included_weight_kg":3}])"))
        .reply(200, rulesAnswer(R"([{"id":"s1","merchant_id":"m2","zone_id":2,"return_fee":6},
            {"id":"s2","merchant_id":"m2","zone_id":null,"return_fee":2}])"));
    open();
    chooseAndWait("m1");
    // Kept to show that filling all rows changes the cells in place.
    QLineEdit* before = cell(u"1"_s, "base_cost_override");
    click(button("merchant-pricing-uniform"));
    AppDialog* dialog = waitForOpenDialog(*page->window());
    ASSERT_TRUE(dialog);
    typeText(findByKey<QLineEdit>(dialog, u"uniform-base_cost_override"_s), u"30"_s);
    click(dialog, u"uniform-apply"_s);
    // One edit for each row: the default and the two zones.
    ASSERT_TRUE(waitUntil([&] { return page->edits().size() == 3; }));
    EXPECT_EQ(cell(u"1"_s, "base_cost_override"), before) << "no row is made again";
    for (const QString& key : {u"default"_s, u"1"_s, u"2"_s}) {
        EXPECT_EQ(cell(key, "base_cost_override")->text(), u"30"_s);
        // A price left empty in the dialog is applied as 0 and does not keep the row's earlier
        // value.
        EXPECT_EQ(cell(key, "cod_fee_fixed")->text(), u"0"_s);
        EXPECT_TRUE(marked(key));
    }
    // The weight is not among the uniform prices, so the 3 from the merchant's own rule stays.
    EXPECT_EQ(cell(u"1"_s, "included_weight_kg")->text(), u"3"_s);

    click(button("merchant-pricing-copy"));
    dialog = waitForOpenDialog(*page->window());
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->findChild<QWidget*>(u"copy-source-m1"_s)) << "the selected merchant is no source";
    click(shownByKey(dialog, u"copy-source-m2"_s));
    ASSERT_TRUE(waitUntil([&] { return lastSnack().startsWith(u"Copied"_s); }));
    // The copy only fills the table. Nothing is stored until Save is pressed, which is why the
    // message says so.
    EXPECT_EQ(lastSnack(), u"Copied 2 pricing rules from Omar Saleh. Press Save Changes to keep them."_s);
    EXPECT_EQ(ruleReads().last().queryValue(u"merchant_id"_s), u"m2"_s);
    EXPECT_EQ(cell(u"2"_s, "return_fee")->text(), u"6"_s);
    EXPECT_EQ(cell(u"2"_s, "base_cost_override")->text(), QString()) << "the copied rule replaces the row's entry";
    EXPECT_EQ(cell(u"1"_s, "base_cost_override")->text(), u"30"_s) << "a zone the source has no rule for is kept";
    EXPECT_EQ(cell(u"default"_s, "return_fee")->text(), u"2"_s);
}

TEST_F(MerchantPricingScreenTest, ALongZoneListIsBuiltADozenRowsATurnInOrderAndANewListReplacesItWhole) {
    backend.on("GET", rulesPath)
        .reply(200, rulesAnswer(R"([{"id":"r30","merchant_id":"m1","zone_id":30,"return_fee":7}])"));
    // Makes zones with the ids 1 to last. Each list gets a name of its own, so a row's text tells
    // which list it came from.
    const auto zonesUpTo = [](int last, const QString& name) {
        QList<Zone> zones;
        for (int id = 1; id <= last; ++id) zones << Zone{.id = id, .name = name.arg(id)};
        return zones;
    };
    open(twoMerchants, zonesUpTo(39, u"Zone %1"_s));
    chooseAndWait("m1");
    MerchantPricingTable* table = page->table();
    ASSERT_TRUE(waitUntil([&] { return !table->isBuilding(); }));
    // 39 zones and the default row give 40 rows, so 320 cells.
    ASSERT_EQ(table->cellCount(), 40 * 8);
    EXPECT_EQ(cell(u"30"_s, "return_fee")->text(), u"7"_s);
    // Starts below zero because the first row may stand at 0. Rows are added in several turns, so
    // their order on screen is checked against the order of the list.
    int above = -1;
    for (const PricingRow& row : table->rows()) {
        const int y = findByKey<QWidget>(table, u"merchant-pricing-row-"_s + row.key())->y();
        EXPECT_GT(y, above) << qPrintable(row.key()) << " stands below the row before it";
        above = y;
    }
    // A row from the last turn takes edits just like one from the first.
    typeText(cell(u"39"_s, "return_fee"), u"5"_s);
    EXPECT_TRUE(marked(u"39"_s));

    // A new list while the last is still being built: the rows of the first dozen only, then the newest list
    // whole, each row showing what was applied while it waited.
    // The rows of an earlier list wait hidden for their turn to go; none shows beside the new ones.
    const auto shownZones = [&] {
        QStringList shown;
        for (const ThemedText* zone : table->findChildren<ThemedText*>(u"merchant-pricing-zone"_s))
            if (zone->isVisibleTo(table)) shown << zone->text();
        return shown;
    };
    // The filter leaves the default row out, so 39 remain of the 40 rows.
    ASSERT_EQ(shownZones().filter(u"Zone "_s).size(), 39);
    table->setRows(pricingRows(zonesUpTo(30, u"Other %1"_s)));
    EXPECT_TRUE(table->isBuilding());
    // setRows() builds the first dozen rows before it returns, 96 cells in all, so zone 20 has no
    // cell yet.
    EXPECT_EQ(table->cellCount(), 12 * 8);
    EXPECT_FALSE(cell(u"20"_s, "return_fee"));
    EXPECT_EQ(shownZones().filter(u"Zone "_s), QStringList());
    table->setRows(pricingRows(zonesUpTo(25, u"Last %1"_s)));
    // Applied while rows 13 and 25 do not exist yet. They must still show 40 once built, so a new
    // row has to take its values from the current edits and not only from the rules.
    page->applyUniformPrices(UniformPrices{.baseCostOverride = 40});
    ASSERT_TRUE(waitUntil([&] { return !table->isBuilding(); }));
    // 25 zones and the default row make 26. Rows still due from the "Other" list must not be added
    // to these.
    EXPECT_EQ(table->cellCount(), 26 * 8);
    const QList<QWidget*> lines = table->findChildren<QWidget*>(QRegularExpression(u"^merchant-pricing-row-"_s));
    EXPECT_EQ(lines.size(), 26) << "no row of an earlier list is left";
    for (const QString& key : {u"default"_s, u"1"_s, u"13"_s, u"25"_s})
        EXPECT_EQ(cell(key, "base_cost_override")->text(), u"40"_s) << qPrintable(key);
    // Zone 25 is in all three lists, so its name proves that the row came from the newest one.
    EXPECT_EQ(findByKey<ThemedText>(table->findChild<QWidget*>(u"merchant-pricing-row-25"_s), u"merchant-pricing-zone"_s)
                  ->text(),
              u"Last 25"_s);
}

TEST_F(MerchantPricingScreenTest, WithNoOtherMerchantACopySaysSo) {
    backend.on("GET", rulesPath).reply(200, rulesAnswer("[]"));
    // m1 is the only merchant, and the chosen merchant cannot be a source, so there is nothing to
    // pick from. The message is raised by the click itself, hence no wait.
    open(R"({"data":[{"id":"m1","full_name":"Mona Ali"}]})");
    chooseAndWait("m1");
    click(button("merchant-pricing-copy"));
    EXPECT_EQ(lastSnack(), u"No other merchants available to copy from"_s);
}

TEST_F(MerchantPricingScreenTest, GalleryImages) {
    backend.on("GET", rulesPath)
        .reply(200, rulesAnswer(R"([{"merchant_id":"m1","zone_id":1,"base_cost_override":50,"return_fee":4.5}])"));
    galleryOf(u"merchant_pricing_screen"_s, [&]() -> QWidget* {
        open();
        chooseAndWait("m1");
        // An unsaved edit is left in place, so the picture includes a marked row and an enabled
        // save button.
        typeText(cell(u"2"_s, "return_fee"), u"7"_s);
        return page;
    });
}
