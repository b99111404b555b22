/*
 * Drives the digital collections section against a fake HTTP backend and checks what it draws,
 * what it posts and when it reads again. A case queues its replies first, because show() signs in
 * and builds the section in a new window, and that sets off the read. loaded() then waits for the
 * read to settle before widgets are looked up by object name. The callback handed to the section
 * only adds to a counter, which stands in for the settlement's reload: an accepted decision raises
 * it, a refused one leaves it alone.
 */
#include "core/localization/app_currency.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/money_screen_fixture.h"
#include "features/finance/presentation/custody/digital_collections_review_section.h"
#include "support/dialog_helpers.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"
#include "support/view_helpers.h"

#include <QtCore/QPointer>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

using namespace tarvo;

namespace {

// The 7 is the runsheet id that show() passes to the section, so the two must change together.
const QString collectionsPath = u"/api/v1/runsheets/7/digital-collections"_s;
// The 41 is the id in onePending; a decision on another transfer would go to another path.
const QString verifyPath = u"/api/v1/courier-collections/41/verify-digital"_s;

// Without a digital_verification_status the transfer counts as pending, which is what gives it its
// approve and reject buttons.
const QByteArray onePending = R"({"data":[{"id":41,"collection_method":"instapay","transfer_reference":"TX-9",
                                           "amount":"150.5"}]})";

// The section inside a window of its own, over the fake backend, counting the settlement's reloads.
class DigitalCollectionsReviewTest : public MoneyScreenTest {
protected:
    int changes = 0;
    DigitalCollectionsReviewSection* section = nullptr;

    // May be called twice in one case: screen.reset() deletes the earlier window and the section
    // in it, and the pointer moves on to the new one.
    DigitalCollectionsReviewSection* show() {
        signIn(moneyProfile(UserRole::finance));
        auto* window = new QWidget;
        screen.reset(window);
        section = new DigitalCollectionsReviewSection(7, [this] { ++changes; }, scope->container());
        auto* layout = new QVBoxLayout(window);
        // The layout makes the section a child of the window, so it is deleted together with
        // screen.
        layout->addWidget(section);
        layout->addStretch();
        window->resize(700, 500);
        window->show();
        return section;
    }
    // Read, and what the read shows is on screen (or nothing is).
    bool loaded() {
        // The end of loading is not enough, as the new content may not be visible yet. Null
        // content also counts as settled, since an empty list draws nothing.
        return waitUntil([&] {
            QWidget* shown = section->findChild<RebuiltRegion*>()->content();
            return !section->isLoading() && (!shown || shown->isVisible());
        });
    }
    // Keeps only headlines and details, so the title and the button texts stay out and the result
    // reads as one pair for each transfer.
    QStringList rowTexts() {
        QStringList texts;
        for (auto* text : section->findChildren<ThemedText*>())
            if (text->objectName() == u"digital_collection_headline" || text->objectName() == u"digital_collection_detail")
                texts << text->text();
        return texts;
    }
};

}  // namespace

TEST_F(DigitalCollectionsReviewTest, EachTransferShowsItsMethodAmountAndStatusAndOnlyPendingOnesCanBeDecided) {
    backend.on("GET", collectionsPath).reply(200, R"({"data":[
        {"id":1,"collection_method":"instapay","transfer_reference":"TX-1","amount":"150.5"},
        {"id":2,"collection_method":"","digital_verification_status":"approved","amount":"abc"},
        {"id":3,"digital_verification_status":"rejected","amount":80},
        {"id":4,"collection_method":"vodafone_cash","digital_verification_status":"on_hold","amount":10}]})");
    show();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(findByKey<ThemedText>(section, u"digital_collections_title"_s)->text(),
              u"InstaPay & Vodafone Cash Transfers (4)"_s);
    const auto money = [](double amount) { return AppCurrency::format(amount, {.isEn = true}); };
    // Row 2 has an empty method and row 3 none, and both read as Vodafone Cash. The amount "abc"
    // becomes 0, a missing reference becomes a dash, and the unknown status on_hold is shown as it
    // came.
    EXPECT_EQ(rowTexts(), (QStringList{u"InstaPay • "_s + money(150.5), u"Ref: TX-1 • Status: Pending"_s,
                                       u"Vodafone Cash • "_s + money(0), u"Ref: - • Status: Approved"_s,
                                       u"Vodafone Cash • "_s + money(80), u"Ref: - • Status: Rejected"_s,
                                       u"Vodafone Cash • "_s + money(10), u"Ref: - • Status: on_hold"_s}));
    for (const char* id : {"1", "2", "3", "4"}) {
        SCOPED_TRACE(id);
        // Row 4 matters here too: a status the section does not know must not offer a decision.
        const bool pending = QByteArray(id) == "1";
        EXPECT_EQ(section->findChild<AppButton*>(u"digital_collection_approve_"_s + QString::fromLatin1(id)) != nullptr,
                  pending);
        EXPECT_EQ(section->findChild<AppButton*>(u"digital_collection_reject_"_s + QString::fromLatin1(id)) != nullptr,
                  pending);
    }
}

TEST_F(DigitalCollectionsReviewTest, NothingToReviewTakesNoRoomAndAFailedReadShowsItsMessage) {
    // The replies are used in order, the empty list by the first show() and the 500 by the second.
    backend.on("GET", collectionsPath).reply(200, R"({"data":[]})").reply(500, R"({"message":"down"})");
    show();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(section->findChild<RebuiltRegion*>()->content(), nullptr);
    show();
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(findByKey<ThemedText>(section, u"digital_collections_error"_s)->isVisible());
}

TEST_F(DigitalCollectionsReviewTest, ApprovingSendsOneDecisionWithoutAReasonThenReadsTheListAndTheSettlementAgain) {
    ReplyGate gate;
    backend.on("GET", collectionsPath)
        .reply(200, onePending)
        .reply(200, R"({"data":[{"id":41,"digital_verification_status":"approved","amount":150.5}]})");
    // Held back so that the buttons can be looked at while the decision is still on its way.
    backend.on("POST", verifyPath).reply(FakeReply(200, R"({"data":{}})").heldBy(gate));
    show();
    ASSERT_TRUE(loaded());
    auto* approve = findByKey<AppButton>(section, u"digital_collection_approve_41"_s);
    click(approve);
    // The first request was the read of the list, so the second is the decision.
    ASSERT_TRUE(backend.waitForRequest(2));
    EXPECT_TRUE(approve->isLoading());
    EXPECT_FALSE(findByKey<AppButton>(section, u"digital_collection_reject_41"_s)->isEnabled());
    click(approve);  // a second press while the first is out
    gate.release();
    // The read count and the new status are checked below without another wait, so the list must
    // be in place by the time the callback runs.
    ASSERT_TRUE(waitUntil([&] { return changes == 1; }));
    EXPECT_EQ(backend.requestsTo("POST", verifyPath).size(), 1);
    EXPECT_THAT(backend.requestsTo("POST", verifyPath).first().body, JsonIs(R"({"decision":"approve"})"));
    EXPECT_EQ(lastSnack(), u"Digital transfer verified"_s);
    EXPECT_EQ(backend.requestsTo("GET", collectionsPath).size(), 2);
    EXPECT_EQ(section->items().first().status, u"approved"_s);
}

TEST_F(DigitalCollectionsReviewTest, ARejectionNeedsAReasonSentTrimmedAndAFailureChangesNothing) {
    backend.on("GET", collectionsPath).reply(200, onePending);
    backend.on("POST", verifyPath).reply(422, R"({"message":"already verified"})").reply(200, R"({"data":{}})");
    show();
    ASSERT_TRUE(loaded());
    const auto reject = [&](const QString& reason, bool confirm) {
        click(findByKey<AppButton>(section, u"digital_collection_reject_41"_s));
        QPointer<AppDialog> dialog = waitForOpenDialog(*screen);
        ASSERT_NE(dialog, nullptr);
        typeText(findByKey<QPlainTextEdit>(dialog, u"reject_transfer_reason"_s), reason);
        click(dialog, confirm ? u"reject_transfer_confirm"_s : u"reject_transfer_cancel"_s);
        // A closed dialog may be deleted or only hidden; the QPointer turns null in the first
        // case.
        ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    };
    // Neither a blank reason that is confirmed nor a real reason that is cancelled may reach the
    // backend.
    reject(u"   "_s, true);
    reject(u"no money"_s, false);
    // Gives a request sent by mistake a chance to go out before the check that there is none.
    QCoreApplication::processEvents();
    EXPECT_TRUE(backend.requestsTo("POST", verifyPath).isEmpty());

    reject(u"  not received  "_s, true);
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"already verified"_s; })) << lastSnack().toStdString();
    // After a refusal the callback is not called and the list is not read again, so the row stays
    // and can be rejected once more below.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(backend.requestsTo("GET", collectionsPath).size(), 1);
    EXPECT_THAT(backend.requestsTo("POST", verifyPath).first().body,
                JsonIs(R"({"decision":"reject","reason":"not received"})"));

    reject(u"not received"_s, true);
    ASSERT_TRUE(waitUntil([&] { return changes == 1; }));
    EXPECT_EQ(lastSnack(), u"Transfer rejected and charged to courier cash custody"_s);
}
