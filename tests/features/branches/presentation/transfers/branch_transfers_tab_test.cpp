/*
 * Drives the transfers tab of one branch against a fake backend and checks what its cards, pager,
 * banner and dialogs show and which requests they send. The open helper sets the list answer,
 * signs a user in, shows a new tab and waits until the query shown has loaded; tests then click or
 * type and call settle again after a change of query. Requests pile up in the backend's log for a
 * whole test, so most checks of traffic take a count first and compare against it. Receiving and
 * cancelling are followed through to the snackbar, the reloaded list and the shipment detail
 * counter.
 */
#include "core/providers/refresh_counters.h"
#include "core/theme/app_palette.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/data_table/app_pager.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/branches/branch_screen_fixture.h"
#include "features/branches/presentation/transfers/branch_manifest_card.h"
#include "features/branches/presentation/transfers/branch_transfers_tab.h"
#include "framework/async/wait_for_task.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"

#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

// The hub the tab is opened for; it is also the origin in each row unless a test overrides it, and
// the hub of the target answered in SetUp.
constexpr qint64 kTransfersHub = 3;

// Makes one list row that is complete by default, with the number DSP- followed by the id. Keys in
// extra replace the defaults or add to them, and a null in extra replaces a value too, which is
// how a row loses its origin hub.
Json manifestRow(const char* id, const char* status, const Json& extra = Json::object()) {
    Json row{{"id", id},
             {"manifest_number", std::string("DSP-") + id},
             {"status", status},
             {"origin_hub_id", kTransfersHub},
             {"origin_hub_name", "Hub 3"},
             {"total_shipments", 2},
             {"created_at", "2026-09-01T08:05:00"},
             {"target", {{"hub_id", 7}, {"name", "Hub 7"}}}};
    for (const auto& [key, value] : extra.items()) row[key] = value;
    return row;
}

// The total is given apart from the rows, so a test can claim 21 manifests while sending 20.
QByteArray manifestsAnswer(const Json& rows, qint64 total) {
    return QByteArray::fromStdString(Json{{"data", rows}, {"meta", {{"total", total}}}}.dump());
}

// Two items held by m1, with shipments s1 and s2; the second comes without shipment details, so it
// has no tracking number.
QByteArray heldItemsAnswer() {
    return R"({"data":{"id":"m1","items":[{"id":"i1","manifest_id":"m1","shipment_id":"s1","status":"out",
               "shipment":{"tracking_number":"T1"}},{"id":"i2","manifest_id":"m1","shipment_id":"s2","status":"out"}]}})";
}

// The transfers tab of branch 3 over the fake backend; the branch's own target is 5, and no
// reconciliation count answers, so every manifest keeps the counts of its list row.
class BranchTransfersTabTest : public BranchScreenTest {
protected:
    void SetUp() override {
        BranchScreenTest::SetUp();
        // Target 5 belongs to hub 3, which lets the tab find the branch's own target. It is set up
        // here because it holds for each test, whereas the list answer changes with every open.
        backend.on("GET", u"/api/v1/dispatch-targets"_s)
            .reply(200, R"({"data":[{"id":5,"target_type":"branch","hub_id":3}]})");
    }
    // Shows a fresh tab over the given rows. The list route is cleared first, so a second open in
    // the same test is answered with its own rows and not with those of the one before. The access
    // argument goes to the tab alone, while the provider's decision stays authorized.
    BranchTransfersTab& open(UserProfile profile, const Json& rows, qint64 total,
                             BranchAccessStatus access = BranchAccessStatus::authorized, QSize size = {1000, 900}) {
        backend.on("GET", u"/api/v1/manifests"_s).clear().reply(200, manifestsAnswer(rows, total));
        signInAs(std::move(profile), {branchAccessDecisionProvider.overrideWith(
                                         [](Ref&, const std::optional<qint64>&) -> QCoro::Task<BranchAccessDecision> {
                                             co_return BranchAccessDecision{.status = BranchAccessStatus::authorized};
                                         })});  // the list loads; the tab decides by the decision it is given
        auto& tab = show(
            new BranchTransfersTab(Hub::fromJson(hubRow(kTransfersHub)), BranchAccessDecision{.status = access}), size);
        settle(tab);
        return tab;
    }
    // Waits for the query shown at each poll, not the one shown at the start, so it follows a
    // filter, page or search that changes meanwhile. The events handled afterwards let the widgets
    // catch up with the loaded data.
    void settle(BranchTransfersTab& tab) {
        EXPECT_TRUE(waitUntil([&] { return !root().read(branchTransfersProvider(tab.shownQuery())).isLoading(); }));
        QCoreApplication::processEvents();
    }
    // Asks whether a widget is there at all, for buttons and chips that are left out and not
    // merely hidden.
    static bool has(QWidget* root, const QString& key) { return !root->findChildren<QWidget*>(key).isEmpty(); }
    static BranchManifestCard* card(QWidget* tab, const char* id) {
        return findByKey<BranchManifestCard>(tab, u"manifest-card-"_s + QString::fromLatin1(id));
    }
    // Reads the shared counter that is raised when shipment details have to be refreshed as a
    // whole; tests compare it before and after an action.
    int detailCounter() { return root().read(shipmentDetailRefreshProvider); }
};

}  // namespace

TEST_F(BranchTransfersTabTest, WhoMayReceiveAndWhoMayCancelFollowTheBranchAndTheCancelRule) {
    // The rows differ in creator and status: two are open, by u1 and by someone else, and the
    // third is already received and so offers neither action to anyone here.
    const Json rows = Json::array({manifestRow("mine", "created", {{"created_by", "u1"}}),
                                   manifestRow("theirs", "in_transit", {{"created_by", "other"}}),
                                   manifestRow("done", "received", {{"created_by", "u1"}})});
    const auto denied = BranchAccessStatus::accessDenied;
    const struct {
        const char* name;
        UserProfile profile;
        // Only the tab gets this decision, so a refused branch still loads its list. That shows
        // the administrator's rights do not hang on it, while the hub manager loses both actions.
        BranchAccessStatus access;
        QStringList receive;  // incoming cards with receive
        QStringList cancel;   // outgoing cards with cancel
    } cases[] = {
        {"a hub manager",
         branchUser(UserRole::hubManager),
         BranchAccessStatus::authorized,
         {u"mine"_s, u"theirs"_s},
         {u"mine"_s}},
        {"branch operation staff",
         branchUser(UserRole::operation, u"co1"_s, u"branch"_s),
         BranchAccessStatus::authorized,
         {u"mine"_s, u"theirs"_s},
         {u"mine"_s}},
        {"an administrator, refused branch",
         branchUser(UserRole::admin),
         denied,
         {u"mine"_s, u"theirs"_s},
         {u"mine"_s, u"theirs"_s}},
        {"a hub manager, refused branch", branchUser(UserRole::hubManager), denied, {}, {}},
        {"customer service", branchUser(UserRole::customerService), BranchAccessStatus::authorized, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BranchTransfersTab& tab = open(c.profile, rows, 3, c.access);
        QStringList receive;
        QStringList cancel;
        // The tab opens on the incoming direction, so receive buttons are gathered first and
        // cancel buttons after the switch to outgoing.
        for (const char* id : {"mine", "theirs", "done"}) {
            if (has(card(&tab, id), u"manifest-card-receive"_s)) receive << QString::fromLatin1(id);
            EXPECT_FALSE(has(card(&tab, id), u"manifest-card-cancel"_s)) << "never on incoming cards";
        }
        click(&tab, u"branch-transfers-outgoing"_s);
        // The switch forms a new query, so its cards must have loaded before they are looked up.
        settle(tab);
        EXPECT_FALSE(tab.shownQuery().incoming);
        for (const char* id : {"mine", "theirs", "done"}) {
            if (has(card(&tab, id), u"manifest-card-cancel"_s)) cancel << QString::fromLatin1(id);
            EXPECT_FALSE(has(card(&tab, id), u"manifest-card-receive"_s)) << "never on outgoing cards";
        }
        EXPECT_EQ(receive, c.receive);
        EXPECT_EQ(cancel, c.cancel);
    }
}

TEST_F(BranchTransfersTabTest, ThePagerShowsOnlyPastTwentyManifestsAndItsNextReadsPageTwo) {
    // Twenty rows fill exactly one page. With a total of 20 there is nothing to turn to; with 21
    // over the same rows a second page exists and the pager appears.
    Json rows = Json::array();
    for (int i = 0; i < 20; ++i) rows.push_back(manifestRow(("m" + std::to_string(i)).c_str(), "created"));
    BranchTransfersTab& twenty = open(branchUser(UserRole::admin), rows, 20);
    EXPECT_EQ(findByKey<ThemedText>(&twenty, u"branch-transfers-total"_s)->text(), u"العدد الإجمالي: 20 منافيست"_s);
    EXPECT_FALSE(has(&twenty, u"branch-transfers-pager"_s));

    BranchTransfersTab& more = open(branchUser(UserRole::admin), rows, 21);
    auto* pager = findByKey<AppPager>(&more, u"branch-transfers-pager"_s);
    click(pager->nextButton());
    settle(more);
    EXPECT_EQ(more.shownQuery().page, 2);
    // The backend gives the same rows for either page, so the proof lies in the page parameter of
    // the last request and not in the cards.
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/manifests"_s).last().queryValue(u"page"_s), u"2"_s);
}

TEST_F(BranchTransfersTabTest, AClosedManifestShowsItsStateItsCountsAboveZeroAndAnUnknownStatusIsGrey) {
    // Three closed looks side by side: a received manifest with counts, a cancelled one without
    // them, and one with an unknown status and no origin. The missing count of 0 is there to prove
    // that its chip is left out.
    const Json rows = Json::array({
        manifestRow("got", "received",
                    {{"received_count", 5},
                     {"missing_count", 0},
                     {"damaged_count", 2},
                     {"received_at", "2026-09-02T10:30:00"},
                     {"created_by", "abc"},
                     {"received_by", "0f8fad5b-d9cb-469f-a165-70867728950e"}}),
        manifestRow("gone", "cancelled"),
        manifestRow("odd", "on_hold", {{"origin_hub_name", nullptr}, {"origin_hub_id", nullptr}}),
    });
    BranchTransfersTab& tab = open(branchUser(UserRole::admin), rows, 3);
    BranchManifestCard* got = card(&tab, "got");
    EXPECT_EQ(findByKey<AppStatusChip>(got, u"manifest-card-closed"_s)->label(), u"مكتمل - تم الاستلام"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(got, u"manifest-card-received"_s)->label(), u"مستلمة: 5"_s);
    EXPECT_FALSE(has(got, u"manifest-card-missing"_s));
    EXPECT_EQ(findByKey<AppStatusChip>(got, u"manifest-card-damaged"_s)->label(), u"تالفة: 2"_s);
    EXPECT_EQ(findByKey<ThemedText>(got, u"manifest-card-dates"_s)->text(),
              u"تاريخ الإنشاء: 2026/09/01 08:05 · تم الاستلام: 2026/09/02 10:30"_s);
    // People are named by shortened ids: abc is short enough to stay whole, while the long
    // receiver id is cut to its first 8 characters.
    EXPECT_EQ(findByKey<ThemedText>(got, u"manifest-card-people"_s)->text(), u"أنشأ: abc · استلم: 0f8fad5b"_s);

    BranchManifestCard* gone = card(&tab, "gone");
    EXPECT_FALSE(has(gone, u"manifest-card-counts"_s)) << "no received count, no chips";
    EXPECT_FALSE(has(gone, u"manifest-card-people"_s));

    BranchManifestCard* odd = card(&tab, "odd");
    // A bare chip given slate500 supplies the colours to compare with, so the check follows the
    // chip's own derivation of colours from a tone instead of repeating it.
    AppStatusChip grey;
    grey.setColor(AppPalette::slate500);
    auto* badge = findByKey<AppStatusChip>(odd, u"manifest-card-status"_s);
    EXPECT_EQ(badge->label(), u"on_hold"_s);
    EXPECT_EQ(badge->colours(), grey.colours());
    // The unknown status is closed for editing as well: the badge keeps the raw on_hold, while
    // this chip carries the cancelled wording.
    EXPECT_EQ(findByKey<AppStatusChip>(odd, u"manifest-card-closed"_s)->label(), u"ملغي - غير قابل للتعديل"_s);
    EXPECT_TRUE(findByKey<ThemedText>(odd, u"manifest-card-route"_s)->text().startsWith(u"من: فرع #-"_s));
    // Details stay available on closed manifests, whatever the status.
    for (BranchManifestCard* each : {got, gone, odd}) EXPECT_TRUE(has(each, u"manifest-card-details"_s));
}

TEST_F(BranchTransfersTabTest, TheBannerFollowsTheChipsAndAnySearchCharacterWinsTheEmptyTextWhileBlanksSendNoSearch) {
    BranchTransfersTab& tab = open(branchUser(UserRole::admin), Json::array(), 0);
    EXPECT_EQ(emptyTitle(&tab), u"مفيش تحويلات جاية دلوقتي"_s);
    // Counted before the typing, to show that two blanks change the empty text but send no
    // request.
    const qsizetype reads = backend.requestsTo("GET", u"/api/v1/manifests"_s).size();
    typeText(tab.searchField(), u"  "_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(emptyTitle(&tab), u"مفيش منافيستات بالبحث ده"_s);
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/manifests"_s).size(), reads) << "the same query";

    click(&tab, u"branch-transfers-status-received"_s);
    settle(tab);
    EXPECT_EQ(emptyTitle(&tab), u"مفيش منافيستات بالبحث ده"_s) << "the filter does not change it";
    EXPECT_TRUE(findByKey<TintedNotice>(&tab, u"branch-transfers-banner"_s)
                    ->text()
                    .startsWith(u"سجل تحويلات هذا الفرع (المستلمة)"_s));
    // The blanks are still in the field when the filter changes, so this request shows both rules
    // at once: the status is sent and the search is not.
    const RecordedRequest last = backend.requestsTo("GET", u"/api/v1/manifests"_s).last();
    EXPECT_EQ(last.queryValue(u"statuses"_s), u"received"_s);
    EXPECT_TRUE(last.queryValue(u"manifest_number"_s).isNull());

    // The field is emptied first, because any character left in it would keep the search wording
    // and hide the one for the outgoing direction.
    typeText(tab.searchField(), QString(), Typing::replace);
    click(&tab, u"branch-transfers-outgoing"_s);
    click(&tab, u"branch-transfers-status-active"_s);
    settle(tab);
    EXPECT_EQ(emptyTitle(&tab), u"مفيش تحويلات خارجة دلوقتي"_s);
    EXPECT_TRUE(
        findByKey<TintedNotice>(&tab, u"branch-transfers-banner"_s)->text().startsWith(u"منافيستات خارجة من الفرع"_s));
}

TEST_F(BranchTransfersTabTest, AReceiveShowsTheCountsAndRefreshesWithTheShipmentsOfTheItemsItHeld) {
    // The dialog reads the held items from here, and their shipment ids decide what is refreshed
    // after the receipt.
    backend.on("GET", u"/api/v1/manifests/m1"_s).reply(200, heldItemsAnswer());
    // The snackbar's numbers come from this answer: 2 received, 0 missing and 0 damaged.
    backend.on("POST", u"/api/v1/manifests/m1/reconcile"_s)
        .reply(200, R"({"data":{"received_count":2,"missing_count":0,"damaged_count":0}})");
    BranchTransfersTab& tab = open(branchUser(UserRole::admin), Json::array({manifestRow("m1", "in_transit")}), 1);
    const qsizetype listReads = backend.requestsTo("GET", u"/api/v1/manifests"_s).size();

    click(card(&tab, "m1"), u"manifest-card-receive"_s);
    AppDialog* dialog = waitForOpenDialog(tab);
    // Confirming makes sense once the items are loaded, since the submission is built from them;
    // the events handled next let the dialog show them.
    ASSERT_TRUE(waitUntil([&] { return root().read(branchManifestItemsProvider(u"m1"_s)).hasValue(); }));
    QCoreApplication::processEvents();
    click(dialog, u"reconciliation-confirm"_s);

    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"تم استلام المنافيست DSP-m1: 2 مستلمة، 0 مفقودة، 0 تالفة"_s; }))
        << lastSnack().toStdString();
    EXPECT_TRUE(waitUntil([&] { return backend.requestsTo("GET", u"/api/v1/manifests"_s).size() == listReads + 1; }))
        << "the list shown reloads";
    // With the items known, the whole-detail counter stays at 0. In the cancel test, where no
    // items were loaded, it goes up by one instead.
    EXPECT_EQ(detailCounter(), 0) << "the two shipments held are refreshed one by one";
    (void)waitForTask(root().read(branchManifestItemsProvider(u"m1"_s).future()));
    // The first read filled the dialog and the second follows the receipt, so the items kept from
    // before are not served again.
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/manifests/m1"_s).size(), 2) << "the items are read anew";
}

TEST_F(BranchTransfersTabTest, ACancelSendsItsTrimmedReasonOrNoneAndOnlyASuccessRefreshes) {
    const struct {
        const char* name;
        // A null reason means the dialog is left by its back button; an empty one means it is
        // confirmed with nothing typed.
        const char* reason;
        int status;
        const char* sent;  // none when nothing is sent
        const char* snack;
    } cases[] = {
        {"blank", "   ", 200, R"({"notes":null})", "تم إلغاء المنافيست بنجاح"},
        {"trimmed", " late truck ", 200, R"({"notes":"late truck"})", "تم إلغاء المنافيست بنجاح"},
        {"refused", "", 422, R"({"notes":null})", "المنافيست متلغاش: "},
        {"backed out", nullptr, 200, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own status, so the reply of the case before is cleared. The message
        // in the body matters to the refused case, whose snackbar is checked by its opening words.
        backend.on("POST", u"/api/v1/manifests/m2/cancel"_s).clear().reply(c.status, R"({"message":"closed"})");
        BranchTransfersTab& tab =
            open(branchUser(UserRole::admin), Json::array({manifestRow("m2", "created", {{"created_by", "u1"}})}), 1);
        click(&tab, u"branch-transfers-outgoing"_s);
        settle(tab);
        // The log still holds the requests of earlier cases, so each case compares with counts
        // taken just before its cancel.
        const qsizetype cancels = backend.requestsTo("POST", u"/api/v1/manifests/m2/cancel"_s).size();
        const qsizetype listReads = backend.requestsTo("GET", u"/api/v1/manifests"_s).size();
        const int counter = detailCounter();
        click(card(&tab, "m2"), u"manifest-card-cancel"_s);
        AppDialog* dialog = waitForOpenDialog(tab);
        // Backing out must leave the number of cancel requests as it was; the checks of body and
        // refresh below do not apply, so the case ends here.
        if (!c.reason) {
            click(dialog, u"manifest-cancel-back"_s);
            QCoreApplication::processEvents();
            EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/manifests/m2/cancel"_s).size(), cancels);
            continue;
        }
        typeText(findByKey<QWidget>(dialog, u"manifest-cancel-reason"_s), QString::fromUtf8(c.reason));
        click(dialog, u"manifest-cancel-confirm"_s);
        ASSERT_TRUE(waitUntil([&] { return lastSnack().startsWith(QString::fromUtf8(c.snack)); }))
            << lastSnack().toStdString();
        const auto sent = backend.requestsTo("POST", u"/api/v1/manifests/m2/cancel"_s);
        ASSERT_EQ(sent.size(), cancels + 1);
        // The whole body is compared as JSON: blanks alone become a null note, and the blanks
        // around late truck are cut off.
        EXPECT_THAT(jsonOf(sent.last().body), JsonIs(c.sent));
        const bool refreshed = c.status == 200;
        QCoreApplication::processEvents();
        EXPECT_EQ(detailCounter(), counter + (refreshed ? 1 : 0)) << "no items held: the detail counter once";
        // The list is read again over the loopback, which a busy machine answers a few turns later.
        if (refreshed) {
            EXPECT_TRUE(
                waitUntil([&] { return backend.requestsTo("GET", u"/api/v1/manifests"_s).size() > listReads; }));
        } else {
            // A refused cancel changed nothing on the server, so neither the list nor the counter
            // may move.
            EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/manifests"_s).size(), listReads);
        }
    }
}

// The counts of a list are read one after another, m1 before m2 and m3. Holding the answer for m1
// stops the run halfway, which leaves time to change the search while two reads are still to come.
TEST_F(BranchTransfersTabTest, AQueryTheSearchHasLeftSendsNoneOfItsRemainingCountReads) {
    const Json rows =
        Json::array({manifestRow("m1", "created"), manifestRow("m2", "created"), manifestRow("m3", "created")});
    BranchTransfersTab& tab = open(branchUser(UserRole::admin), rows, 3);
    const auto counts = [&](const char* id) {
        return backend.requestsTo("GET", u"/api/v1/manifests/"_s + QString::fromLatin1(id) + u"/reconciliation"_s)
            .size();
    };
    // Taken after opening, as the incoming list may already have asked for counts; the checks
    // below look at the increase alone.
    const qsizetype m1 = counts("m1");
    const qsizetype m2 = counts("m2");
    const qsizetype m3 = counts("m3");
    ReplyGate firstCount;
    // Both queries get stuck on this one gate: first the outgoing list, then the same list
    // searched for D. Releasing it lets both go on at once.
    backend.on("GET", u"/api/v1/manifests/m1/reconciliation"_s)
        .reply(FakeReply(200, R"({"received_count":1})").heldBy(firstCount));
    // These two are answered without delay, so if the left query read on, its requests would show
    // in the log.
    backend.onPattern("GET", u"/api/v1/manifests/m[23]/reconciliation"_s).reply(200, R"({"received_count":2})");

    click(&tab, u"branch-transfers-outgoing"_s);  // no target read in between
    ASSERT_TRUE(waitUntil([&] { return counts("m1") == m1 + 1; }));
    typeText(tab.searchField(), u"D"_s);
    ASSERT_TRUE(waitUntil([&] { return counts("m1") == m1 + 2; }));  // the new query's first count, held too
    // Lets the change of query take effect before the held answers arrive.
    QCoreApplication::processEvents();
    firstCount.release();
    settle(tab);
    EXPECT_EQ(tab.shownQuery().search, u"D"_s);
    // One more read and not two: the outgoing query stopped after m1, and the search for D went on
    // to m2 and m3.
    EXPECT_EQ(counts("m2"), m2 + 1) << "only the query shown read on; the one left stopped";
    EXPECT_EQ(counts("m3"), m3 + 1);
}

// Pictures one card in each of three states: on its way, received with a missing shipment, and
// cancelled. The tab is built inside the callback, so each picture asked for starts from a fresh
// one.
TEST_F(BranchTransfersTabTest, TheTabInTheGallery) {
    const Json rows = Json::array({manifestRow("m1", "in_transit", {{"created_by", "u1"}}),
                                   manifestRow("m2", "received",
                                               {{"received_count", 10},
                                                {"missing_count", 1},
                                                {"received_at", "2026-09-02T10:30:00"},
                                                {"created_by", "u1"}}),
                                   manifestRow("m3", "cancelled")});
    galleryOf(u"branch_transfers_tab"_s,
              [&]() -> QWidget* { return &open(branchUser(UserRole::hubManager), rows, 3); });
}
