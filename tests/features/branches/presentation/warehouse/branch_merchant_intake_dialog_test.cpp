/*
 * Runs the dialog that takes in shipments from a merchant at hub 7 and checks its results, its
 * requests and the refreshes it asks for. A test opens the dialog over an empty page, fills in the
 * numbers and presses receive; the numbers then go to the scan route one by one, with replies
 * queued in the same order. Where a run must be caught midway, a gate holds the reply until the
 * test releases it. The refresh callback merely counts, which tells a run that received something
 * from one that did not.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/branch_screen_fixture.h"
#include "features/branches/presentation/warehouse/branch_merchant_intake_dialog.h"
#include "framework/async/launch.h"
#include "framework/view/lazy_list.h"

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

const QString scanPath = u"/api/v1/shipments/scan-by-code"_s;

// The intake dialog of hub 7 over a page of its own, counting the refreshes it asks for.
class BranchMerchantIntakeDialogTest : public BranchScreenTest {
protected:
    // Raised by the callback handed to the dialog; a test with several cases sets it back to 0 for
    // each.
    int refreshed = 0;

    void SetUp() override {
        BranchScreenTest::SetUp();
        signInAs(branchUser(UserRole::admin));
        show(new QWidget, {900, 800});
    }
    // Starts the dialog without waiting for its task to end and returns as soon as it is open, so
    // the test can work in it.
    AppDialog* openIntake() {
        launch(BranchMerchantIntakeDialog::show(page_.get(), Hub::fromJson(hubRow(7)), [this] { ++refreshed; }),
               "Opening the intake");
        return waitForOpenDialog(*page_);
    }
    static BranchMerchantIntakeDialog* form(AppDialog* dialog) {
        return findByKey<BranchMerchantIntakeDialog>(dialog, u"merchant-intake-dialog"_s);
    }
    // Reads the lines as drawn in the list, not the results behind them, so the wording is tested
    // as well.
    static QStringList shownResults(BranchMerchantIntakeDialog* intake) {
        QStringList lines;
        forEachRow(intake->resultList(),
                   [&](QWidget* row, int) { lines << findByKey<ThemedText>(row, u"intake-result-text"_s)->text(); });
        return lines;
    }
};

}  // namespace

TEST_F(BranchMerchantIntakeDialogTest, AReceiptClearsTheNumbersAndRefreshesWhileAllFailingKeepsThem) {
    const struct {
        const char* name;
        // One reply for each number, used in order: the first answers AWB1 and the second AWB2.
        QList<std::pair<int, QByteArray>> answers;
        QStringList lines;
        bool cleared;
    } cases[] = {
        {"one already received, one failing",
         {{200, R"({"data":{"result":"already_received"}})"}, {404, R"({"message":"nope"})"}},
         {u"AWB1: في المخزن أصلا"_s, u"AWB2: "_s},
         true},
        {"all failing", {{500, R"({})"}, {500, R"({})"}}, {u"AWB1: "_s, u"AWB2: "_s}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.on("POST", scanPath).clear();
        for (const auto& [status, body] : c.answers) backend.on("POST", scanPath).reply(status, body);
        refreshed = 0;
        // Closing may delete the dialog, so a guarded pointer is kept; the wait at the end of the
        // case takes either a deleted or a hidden dialog as closed.
        QPointer<AppDialog> dialog = openIntake();
        BranchMerchantIntakeDialog* intake = form(dialog);
        // Three entries but two shipments: the numbers are put in capitals, split at commas and
        // line breaks, and awb1 and AWB1 count as one.
        intake->numbersField()->setPlainText(u"awb1 ,awb2\nAWB1"_s);
        typeText(intake->notesField(), u"desk 2"_s);
        click(dialog, u"merchant-intake-receive"_s);
        ASSERT_TRUE(waitUntil([&] { return !intake->isSubmitting() && intake->results().size() == 2; }));
        const QStringList lines = shownResults(intake);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i].startsWith(c.lines[i])) << lines[i].toStdString();
        EXPECT_EQ(intake->numbersField()->toPlainText().isEmpty(), c.cleared);
        EXPECT_EQ(intake->notesField()->text(), u"desk 2"_s) << "the notes stay";
        // One number received is enough for a refresh, and a shipment already in the warehouse
        // counts as received; when all fail, the numbers stay for another try.
        EXPECT_EQ(refreshed, c.cleared ? 1 : 0);
        QTest::keyClick(dialog, Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    }
}

TEST_F(BranchMerchantIntakeDialogTest, APressWhileARunIsUnderWayStartsNothingAndAnEmptyFieldSendsNothing) {
    ReplyGate gate;
    backend.on("POST", scanPath).reply(FakeReply(200, R"({"data":{}})").heldBy(gate));
    AppDialog* dialog = openIntake();
    BranchMerchantIntakeDialog* intake = form(dialog);
    click(dialog, u"merchant-intake-receive"_s);
    // Blank, semicolon, Arabic comma and line break are all separators, so nothing is left to
    // send.
    intake->numbersField()->setPlainText(u" ;،\n"_s);
    click(dialog, u"merchant-intake-receive"_s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(backend.requests().isEmpty()) << "separators alone are no numbers";

    typeText(intake->numbersField(), u"x1"_s, Typing::replace);
    click(dialog, u"merchant-intake-receive"_s);
    ASSERT_TRUE(backend.waitForRequest(1));
    EXPECT_TRUE(intake->isSubmitting());
    EXPECT_FALSE(findByKey(dialog, u"merchant-intake-close"_s)->isEnabled());
    // Calls submit directly, past the button, so the form's own guard against a second run is
    // tested and not just the button's state.
    launch(intake->submit(), "A second press");
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return !intake->isSubmitting(); }));
    EXPECT_EQ(backend.requests().size(), 1);
    // An answer without a result counts as newly received, and x1 is shown in capitals with the
    // hub's name.
    EXPECT_EQ(shownResults(intake), QStringList{u"X1: اتستلمت في مخزن Hub 7"_s});
}

TEST_F(BranchMerchantIntakeDialogTest, APressOutsideClosesItMidRunWithoutARefresh) {
    ReplyGate gate;
    backend.on("POST", scanPath).reply(FakeReply(200, R"({"data":{}})").heldBy(gate));
    QPointer<AppDialog> dialog = openIntake();
    typeText(form(dialog)->numbersField(), u"a1 a2 a3"_s);
    click(dialog, u"merchant-intake-receive"_s);
    ASSERT_TRUE(backend.waitForRequest(1));
    // The press outside still closes the dialog during a run. The held answer arrives after that
    // and must not ask for a refresh any more.
    pressOutsideCard(dialog);
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    gate.release();
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshed, 0);
}

TEST_F(BranchMerchantIntakeDialogTest, GalleryImages) {
    backend.on("POST", scanPath).reply(200, R"({"data":{"result":"already_received"}})").reply(500, R"({})");
    galleryOf(u"branch_merchant_intake"_s, [&]() -> QWidget* {
        // Dialogs left from an earlier picture are dismissed first, so the open one is the one
        // just filled.
        for (AppDialog* open : page_->findChildren<AppDialog*>()) open->dismiss();
        AppDialog* dialog = openIntake();
        form(dialog)->numbersField()->setPlainText(u"AWB001\nAWB002"_s);
        click(dialog, u"merchant-intake-receive"_s);
        auto* intake = form(dialog);
        EXPECT_TRUE(waitUntil([&] { return !intake->isSubmitting() && intake->results().size() == 2; }));
        return dialog->card();
    });
}
