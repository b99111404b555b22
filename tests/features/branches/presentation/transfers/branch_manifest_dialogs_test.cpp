/*
 * Tests the two dialogs opened on a branch transfer manifest: the read-only details, and the
 * reconciliation in which each item gets an outcome and the result is posted. Each dialog is
 * awaited by a small coroutine that writes its ending into state shared with the fixture. The open
 * helpers set the items answer, launch that coroutine, then wait for the dialog and for its items
 * to finish loading. From there the tests press and type through the widgets, then check the
 * recorded requests and how the dialog ended. Rows sit in a lazy list, so they are reached through
 * a helper that scrolls to them and waits for the layout to settle.
 */
#include "core/theme/app_palette.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/fields/chunked_text_edit.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/branch_screen_fixture.h"
#include "features/branches/presentation/transfers/branch_manifest_detail_dialog.h"
#include "features/branches/presentation/transfers/branch_manifest_reconciliation_dialog.h"
#include "features/branches/presentation/transfers/manifest_item_parts.h"
#include "framework/async/launch.h"
#include "framework/view/lazy_list.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"

#include <QtTest/QTest>

using namespace tarvo;

namespace {

// The row's own id ("i-s1") differs from its shipment_id ("s1"); the reconcile request is expected
// to carry the latter. The defaults describe a shipment without customer or city and with nothing
// to collect.
Json itemRow(const char* shipmentId, const char* status, const char* tracking, const char* customer = "",
             const char* city = "", double amount = 0) {
    return {
        {"id", std::string("i-") + shipmentId},
        {"manifest_id", "m1"},
        {"shipment_id", shipmentId},
        {"status", status},
        {"shipment",
         {{"tracking_number", tracking}, {"customer_name", customer}, {"city", city}, {"amount_to_collect", amount}}}};
}

// Wraps the items as the manifest endpoint answers, under "data". The id m1 matches openManifest()
// and the paths registered on the backend.
QByteArray itemsAnswer(const Json& items) {
    return QByteArray::fromStdString(Json{{"data", {{"id", "m1"}, {"items", items}}}}.dump());
}

// Absent notes (nullopt) and empty notes (an empty string) are different inputs and both are used
// below. The total of 3 is fixed and does not follow the number of items a test serves.
BranchTransferManifest openManifest(std::optional<QString> notes = std::nullopt) {
    BranchTransferManifest manifest;
    manifest.id = u"m1"_s;
    manifest.manifestNumber = u"DSP-1"_s;
    manifest.status = u"in_transit"_s;
    manifest.originHubName = u"Hub 3"_s;
    manifest.targetName = u"Hub 7"_s;
    manifest.totalShipments = 3;
    manifest.notes = std::move(notes);
    manifest.createdAt = QDateTime(QDate(2026, 9, 1), QTime(8, 5));
    return manifest;
}

using Received = std::optional<std::optional<ManifestReconciliationResult>>;

// Shared with the test, so a dialog that ends after the test is still written to safely.
QCoro::Task<> receiveInto(QWidget* context, BranchTransferManifest manifest, std::shared_ptr<Received> ended) {
    *ended = co_await BranchManifestReconciliationDialog::show(context, std::move(manifest));
}

// The parameters are taken by value because the coroutine outlives the call that launches it, and
// references to temporaries would dangle once it suspends. The flag is set after the await, so it
// turns true when the dialog has really ended.
QCoro::Task<> detailsUntilClosed(QWidget* context, BranchTransferManifest manifest, std::shared_ptr<bool> closed) {
    co_await BranchManifestDetailDialog::show(context, std::move(manifest));
    *closed = true;
}

// How a dialog is left: a press beside its card, Escape, or its close button.
enum class Leave { pressOutside, escape, closeButton };

// Goes through the input a user would give, not through dismiss(), so a dialog that refuses to be
// left can be seen to stay open.
void leave(AppDialog* dialog, Leave how) {
    switch (how) {
    case Leave::pressOutside:
        pressOutsideCard(dialog);
        break;
    case Leave::escape:
        QTest::keyClick(dialog, Qt::Key_Escape);
        break;
    case Leave::closeButton:
        click(dialog, u"app_dialog_close"_s);
        break;
    }
}

// Both dialogs over a page of their own, for an administrator.
class BranchManifestDialogsTest : public BranchScreenTest {
protected:
    // Two levels of optional tell three states apart. The outer one is empty while the dialog is
    // open; once it has ended, the inner one is empty if nothing was received and holds the counts
    // if the receive went through.
    std::shared_ptr<Received> receivedState = std::make_shared<Received>();
    // Refers to the shared object itself, so received.reset() clears the value and leaves the
    // coroutine's pointer valid. It must stay declared after receivedState, because members are
    // initialised in order of declaration.
    Received& received = *receivedState;
    std::shared_ptr<bool> closedState = std::make_shared<bool>(false);
    bool& detailsClosed = *closedState;

    void SetUp() override {
        BranchScreenTest::SetUp();
        signInAs(branchUser(UserRole::admin));
        // An empty page is enough: the dialogs need a widget as their context, and page_ has to
        // exist before either open helper runs.
        show(new QWidget, {1100, 900});
    }
    // The answer must be registered before the launch, which starts the items read. The launched
    // coroutine stays suspended until the dialog ends, so the dialog is looked up on the page
    // instead of being returned by it. The last wait also ends on a failed read, which is no
    // longer loading. An earlier value in received is not cleared here.
    AppDialog* openReconciliation(const QByteArray& items, int status = 200) {
        backend.on("GET", u"/api/v1/manifests/m1"_s).clear().reply(status, items);
        launch(receiveInto(page_.get(), openManifest(), receivedState), "Receiving in a test");
        AppDialog* dialog = waitForOpenDialog(*page_);
        EXPECT_TRUE(waitUntil([&] { return !root().read(branchManifestItemsProvider(u"m1"_s)).isLoading(); }));
        return dialog;
    }
    AppDialog* openDetails(const QByteArray& items, BranchTransferManifest manifest, int status = 200) {
        backend.on("GET", u"/api/v1/manifests/m1"_s).clear().reply(status, items);
        // Cleared on each call, so a test that opens the dialog several times does not take the
        // previous close for the new one.
        detailsClosed = false;
        launch(detailsUntilClosed(page_.get(), std::move(manifest), closedState), "Showing details in a test");
        AppDialog* dialog = waitForOpenDialog(*page_);
        EXPECT_TRUE(waitUntil([&] { return !root().read(branchManifestItemsProvider(u"m1"_s)).isLoading(); }));
        return dialog;
    }
    // The row of that place (from 0) in view, once the list has stopped laying it out anew (a row
    // redrawn taller can bring the scroll bar, which narrows the list and lays it out again).
    static QWidget* stableRow(LazyList* list, int index) {
        // Holds the widget and place seen by the previous poll. The row counts as settled when two
        // polls in a row find the same visible widget at the same geometry, so the first poll can
        // never succeed.
        QWidget* made = nullptr;
        QRect at;
        EXPECT_TRUE(waitUntil([&] {
            list->scrollToRow(index);
            QWidget* now = list->rowWidget(index);
            const bool same = now && now == made && now->isVisible() && now->geometry() == at;
            made = now;
            at = now ? now->geometry() : QRect();
            return same;
        }));
        // After a timeout the failure is already recorded, and this is the last widget seen, which
        // may be null.
        return made;
    }
    // Looks the row up anew on each call, so callers need not hold a row pointer across a change
    // that lays the list out again.
    static QWidget* row(AppDialog* dialog, int index) {
        return stableRow(findByKey<LazyList>(dialog, u"reconciliation-items"_s), index);
    }
    void choose(AppDialog* dialog, int index, const char* outcome) {
        click(row(dialog, index), u"reconciliation-outcome-"_s + QString::fromLatin1(outcome));
    }
    // The reason field must be showing, so an outcome that asks for a reason has to be chosen
    // first. A failed ASSERT leaves this helper but not the calling test.
    void typeReason(AppDialog* dialog, int index, const QString& reason) {
        auto* field = findByKey<ChunkedTextEdit>(row(dialog, index), u"reconciliation-item-reason"_s);
        ASSERT_TRUE(field->isVisible());
        typeText(field, reason);
    }
};

// Three degrees of detail: a full shipment, one with a tracking number alone, and one without even
// that, which has to be named by the start of its shipment id.
const Json threeItems = Json::array(
    {itemRow("s1", "out", "T1", "Mona", "Giza", 150), itemRow("s2", "out", "T2"), itemRow("s3-abcdefghij", "out", "")});

}  // namespace

TEST_F(BranchManifestDialogsTest, TheDetailDialogClosesByAPressOutsideEscapeOrItsButton) {
    // The dialogs open one after another on the same page, so each way of leaving must really end
    // its dialog.
    for (const Leave how : {Leave::pressOutside, Leave::escape, Leave::closeButton}) {
        SCOPED_TRACE(int(how));
        AppDialog* dialog = openDetails(itemsAnswer(threeItems), openManifest());
        leave(dialog, how);
        EXPECT_TRUE(waitUntil([&] { return detailsClosed; }));
    }
}

TEST_F(BranchManifestDialogsTest, TheDetailDialogNumbersItsItemsAndShowsEachWithItsChipCustomerAndAmount) {
    Json items = Json::array({itemRow("s1", "damaged", "T1", "Mona", "", 150),
                              itemRow("abcdefghijkl", "received", "", "", "", 150), itemRow("s3", "missing", "T3")});
    // Seven more rows bring the list to ten, enough to need scrolling. The temporary strings live
    // until the end of the statement, by which time the JSON holds its own copies.
    for (int i = 4; i <= 10; ++i)
        items.push_back(itemRow(("s" + std::to_string(i)).c_str(), "out", ("T" + std::to_string(i)).c_str()));
    AppDialog* dialog = openDetails(itemsAnswer(items), openManifest(u"x"_s));
    EXPECT_EQ(findByKey<ThemedText>(dialog, u"manifest-detail-notes-value"_s)->text(), u"x"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(dialog, u"manifest-detail-status"_s)->label(), u"في الطريق"_s);

    // A chip coloured by hand serves as the reference for grey, so the rows are compared by
    // resulting colours and not by colour values repeated here.
    AppStatusChip grey;
    grey.setColor(AppPalette::slate500);
    auto* list = findByKey<LazyList>(dialog, u"manifest-detail-items"_s);
    ASSERT_NE(stableRow(list, 9), nullptr);  // the scroll bar has come: the width stays
    QStringList lines;
    // Folds each row into one text of position, name, status, tone, customer and amount. Amounts
    // are reduced to "amount" or "-", which leaves their number format out of this test.
    forEachRow(list, [&](QWidget* row, int) {
        const auto* chip = findByKey<AppStatusChip>(row, u"manifest-detail-item-status"_s);
        const auto* details = row->findChild<ManifestItemDetails*>();
        lines << QStringList{findByKey<PositionBadge>(row, u"manifest-item-position"_s)->accessibleName(),
                             findByKey<ThemedText>(row, u"manifest-detail-item-name"_s)->text(),
                             chip->label(),
                             chip->colours() == grey.colours() ? u"grey"_s : u"toned"_s,
                             details->customerText(),
                             details->amountText().isEmpty() ? u"-"_s : u"amount"_s}
                     .join(u'|');
    });
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], u"1|T1|تالف|grey|Mona|amount"_s);
    // Without a tracking number the name is the first eight characters of the shipment id:
    // "abcdefghijkl" becomes "abcdefgh". The empty customer leaves nothing between its bars, while
    // the 150 still shows an amount.
    EXPECT_EQ(lines[1], u"2|abcdefgh|تم الاستلام|toned||amount"_s);
    // An amount of 0 is shown as no amount at all.
    EXPECT_EQ(lines[2], u"3|T3|مفقود|toned||-"_s);
    EXPECT_TRUE(lines[9].startsWith(u"10|T10|خرج من الفرع"_s));
    dialog->dismiss();
}

TEST_F(BranchManifestDialogsTest, TheDetailDialogShowsNoNotesFieldForEmptyNotesAndOnlyTheFriendlyTextOnFailure) {
    // The notes are present but empty here, and must be treated like absent ones.
    AppDialog* dialog = openDetails(R"({"message":"boom"})", openManifest(u""_s), 500);
    EXPECT_TRUE(dialog->findChildren<QWidget*>(u"manifest-detail-notes"_s).isEmpty());
    auto* error = shownByKey<ThemedText>(dialog, u"manifest-detail-error"_s);
    ASSERT_NE(error, nullptr);
    EXPECT_FALSE(error->text().isEmpty());
    EXPECT_TRUE(dialog->findChildren<QWidget*>(u"app_error_retry"_s).isEmpty()) << "no retry inside the dialog";
    EXPECT_TRUE(findByKey<QWidget>(dialog, u"manifest-detail-box"_s)->isVisible());
    dialog->dismiss();
}

// Covers the three ways an item reaches the request: a missing one with its trimmed reason, one
// switched back to received that keeps its reason, and an untouched one that goes out as received
// without a note.
TEST_F(BranchManifestDialogsTest, ReconciliationSendsEveryItemInListOrderWithItsNoteAndClosesWithTheCounts) {
    backend.on("POST", u"/api/v1/manifests/m1/reconcile"_s)
        .reply(200, R"({"data":{"manifest_id":"m1","received_count":2,"missing_count":1,"damaged_count":0}})");
    AppDialog* dialog = openReconciliation(itemsAnswer(threeItems));
    choose(dialog, 0, "missing");
    typeReason(dialog, 0, u"  lost box  "_s);
    // Damaged is chosen first because it brings up the reason field; choosing received afterwards
    // hides the field again.
    choose(dialog, 1, "damaged");
    typeReason(dialog, 1, u"late"_s);
    choose(dialog, 1, "received");  // the reason typed stays and is sent
    EXPECT_FALSE(findByKey<ChunkedTextEdit>(row(dialog, 1), u"reconciliation-item-reason"_s)->isVisible());
    typeText(findByKey<ChunkedTextEdit>(dialog, u"reconciliation-notes"_s), u" dock 4 "_s);
    click(dialog, u"reconciliation-confirm"_s);

    ASSERT_TRUE(waitUntil([&] { return received.has_value(); }));
    ASSERT_EQ(backend.requestsTo("POST", u"/api/v1/manifests/m1/reconcile"_s).size(), 1);
    // The items must come in list order, and the last one has no "note" key at all rather than an
    // empty note. The general notes are trimmed as well, from " dock 4 " to "dock 4".
    EXPECT_THAT(jsonOf(backend.requestsTo("POST", u"/api/v1/manifests/m1/reconcile"_s)[0].body),
                JsonIs(R"({"items":[{"shipment_id":"s1","outcome":"missing","note":"lost box"},
                                    {"shipment_id":"s2","outcome":"received","note":"late"},
                                    {"shipment_id":"s3-abcdefghij","outcome":"received"}],"notes":"dock 4"})"));
    // These counts, in the order received, missing, damaged, are the ones from the server's answer
    // above.
    EXPECT_EQ(*received, (ManifestReconciliationResult{2, 1, 0}));
}

TEST_F(BranchManifestDialogsTest, AReasonTooShortIsRefusedNamingTheItemAndSendsNothing) {
    AppDialog* dialog = openReconciliation(itemsAnswer(threeItems));
    choose(dialog, 2, "damaged");
    // With its spaces the text has five characters, but trimmed it has three, one below the
    // minimum of four. The message names the shipment "s3-abcde", since it has no tracking number.
    typeReason(dialog, 2, u" abc "_s);
    click(dialog, u"reconciliation-confirm"_s);
    EXPECT_TRUE(waitUntil([&] { return !lastSnack().isEmpty(); }));
    EXPECT_EQ(lastSnack(), u"سبب إجباري (4 أحرف على الأقل) للشحنة s3-abcde"_s);
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/manifests/m1/reconcile"_s).isEmpty());
    EXPECT_TRUE(dialog->isVisible());
    dialog->dismiss();
}

TEST_F(BranchManifestDialogsTest, WhileTheReceiveRunsNothingClosesOrEditsTheDialogAndAFailureKeepsEveryChoice) {
    ReplyGate gate;
    backend.on("POST", u"/api/v1/manifests/m1/reconcile"_s)
        .reply(FakeReply(422, R"({"message":"closed"})").heldBy(gate));
    AppDialog* dialog = openReconciliation(itemsAnswer(threeItems));
    choose(dialog, 0, "missing");
    typeReason(dialog, 0, u"lost box"_s);
    click(dialog, u"reconciliation-confirm"_s);
    // The first request was the read of the items and the second is the receive, which the gate
    // now keeps unanswered.
    ASSERT_TRUE(backend.waitForRequest(2));

    EXPECT_TRUE(findByKey<PaintedButton>(dialog, u"reconciliation-confirm"_s)->isLoading());
    for (const char* key : {"app_dialog_close", "reconciliation-back", "reconciliation-items", "reconciliation-notes"})
        EXPECT_FALSE(findByKey<QWidget>(dialog, QString::fromLatin1(key))->isEnabled()) << key;
    // isEnabledTo() looks at the field and its parents below the dialog, so the disabled list is
    // what counts here, whatever the state of the dialog itself.
    EXPECT_FALSE(findByKey<ChunkedTextEdit>(row(dialog, 0), u"reconciliation-item-reason"_s)->isEnabledTo(dialog));
    // The close button is left out because the loop above has already found it disabled.
    for (const Leave how : {Leave::pressOutside, Leave::escape}) leave(dialog, how);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());

    gate.release();
    EXPECT_TRUE(waitUntil([&] { return lastSnack().startsWith(u"المنافيست ماتستلمش: "_s); }))
        << lastSnack().toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(findByKey<QWidget>(dialog, u"reconciliation-items"_s)->isEnabled());
    EXPECT_EQ(findByKey<ChunkedTextEdit>(row(dialog, 0), u"reconciliation-item-reason"_s)->toPlainText(),
              u"lost box"_s);
    EXPECT_TRUE(findByKey<AppButton>(row(dialog, 0), u"reconciliation-outcome-missing"_s)->isChecked());
    // The coroutine is still waiting: a failed receive does not end the dialog, so the user can
    // correct the entry and try again.
    EXPECT_FALSE(received.has_value());

    leave(dialog, Leave::escape);  // Escape acts as the close button again
    ASSERT_TRUE(waitUntil([&] { return received.has_value(); }));
    // Leaving after a failure ends the dialog without a result, which is the outer optional set
    // and the inner one empty.
    EXPECT_EQ(*received, std::nullopt);
}

TEST_F(BranchManifestDialogsTest, ItemsThatFailOrAreNoneLeaveNothingToConfirmAndAPressOutsideDoesNothing) {
    const struct {
        const char* name;
        QByteArray answer;
        int status;
        const char* shownKey;
    } cases[] = {
        {"failed", R"({"message":"boom"})", 500, "reconciliation-error"},
        {"empty", itemsAnswer(Json::array()), 200, "app_empty_title"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // openReconciliation() does not clear this, and the value left by the first pass would end
        // the second pass's wait too early.
        received.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the last dialog's list gone
        // Drops the items result kept from the previous pass; otherwise the "empty" case could be
        // given the earlier failure instead of reading its own answer.
        root().invalidate(branchManifestItemsProvider(u"m1"_s));
        AppDialog* dialog = openReconciliation(c.answer, c.status);
        auto* shown = shownByKey(dialog, QString::fromLatin1(c.shownKey));
        ASSERT_NE(shown, nullptr);
        if (c.status == 200) EXPECT_EQ(emptyTitle(dialog), u"مفيش شحنات على المنافيست ده"_s);
        // Neither the confirm button nor a press beside the card may do anything here: no request
        // goes out and the dialog stays open until its back button is used.
        click(dialog, u"reconciliation-confirm"_s);
        pressOutsideCard(dialog);
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/manifests/m1/reconcile"_s).isEmpty());
        click(dialog, u"reconciliation-back"_s);
        ASSERT_TRUE(waitUntil([&] { return received.has_value(); }));
        EXPECT_EQ(*received, std::nullopt);
    }
}

TEST_F(BranchManifestDialogsTest, BothDialogsInTheGallery) {
    const Json items =
        Json::array({itemRow("s1", "damaged", "T1", "Mona", "Giza", 150), itemRow("s2", "received", "T2"),
                     itemRow("s3", "missing", "T3", "Karim", "Tanta", 90)});
    // Clears away what an earlier picture left behind. findChildren() returns a list of its own,
    // so dismissing while looping is fine, and the deferred deletes are carried out at once so
    // that no old dialog remains on the page for waitForOpenDialog() to find.
    const auto closeOpenDialogs = [this] {
        for (AppDialog* dialog : page_->findChildren<AppDialog*>()) dialog->dismiss();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    galleryOf(u"branch_manifest_detail_dialog"_s, [&]() -> QWidget* {
        closeOpenDialogs();
        AppDialog* dialog = openDetails(itemsAnswer(items), openManifest(u"Fragile"_s));
        QCoreApplication::processEvents();
        return dialog;
    });
    galleryOf(u"branch_manifest_reconciliation_dialog"_s, [&]() -> QWidget* {
        closeOpenDialogs();
        AppDialog* dialog = openReconciliation(itemsAnswer(items));
        // Choosing damaged brings the reason field into the picture; the events processed next let
        // the taller row be laid out before it is taken.
        choose(dialog, 0, "damaged");
        QCoreApplication::processEvents();
        return dialog;
    });
}
