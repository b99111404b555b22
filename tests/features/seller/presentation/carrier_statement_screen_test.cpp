/*
 * Runs the carrier statement screen against scripted backend answers and real files written to a
 * temporary folder. A test queues its answers, opens the page, picks a file, asks for a preview
 * and in some cases applies it, then checks both what the page shows and what it sent. The order
 * counts, because the preview needs a file that has been read with a column that finds orders, and
 * the apply needs a preview and a chosen carrier. Preview and apply post to the same route, so
 * queued answers are used up in the order the page asks.
 */
#include "features/seller/presentation/screens/carrier_statement_screen.h"

#include "features/seller/presentation/seller_dialog_fixture.h"

#include "core/spreadsheets/workbook.h"
#include "core/spreadsheets/xlsx_writer.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/seller/presentation/widgets/outcome_choice.h"
#include "features/seller/presentation/widgets/statement_columns_card.h"
#include "features/seller/presentation/widgets/statement_result_cards.h"
#include "features/seller/presentation/widgets/statement_status_card.h"
#include "support/fake_file_selection.h"
#include "support/gallery.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

// With two carriers and none named by the route nothing is chosen, while a list of one is chosen
// by itself. Tests that must apply without picking a carrier use the list of one.
constexpr const char* twoStatementCarriers = R"({"data":{"carriers":[{"id":"c1","name":"Aramex"},{"id":"c2","name":"Bosta"}]}})";
constexpr const char* oneStatementCarrier = R"({"data":{"carriers":[{"id":"c1","name":"Aramex"}]}})";

QByteArray statementPreviewAnswer(int problems, int fine) {
    Json rows = Json::array();
    for (int i = 0; i < problems; ++i) rows.push_back({{"row", i + 2}, {"action", i % 2 ? "unmatched" : "error"}});
    for (int i = 0; i < fine; ++i)
        rows.push_back({{"row", problems + i + 2}, {"action", "deliver"},
                        {"shipment", {{"tracking_number", "AWB-" + std::to_string(i)}, {"customer_name", "Mona"}}},
                        {"matched_by", "phone"}});
    return QByteArray::fromStdString(
        Json{{"data", {{"summary", {{"deliver", fine}, {"return", 0}, {"already", 1}, {"no_change", 2},
                                    {"collected", 1250.5}, {"fees", 45}}},
                       {"rows", rows}}}}
            .dump());
}

// Holds the statement route, the page under test and the helpers that take it from opening to
// preview. The helpers work on the page opened last, so open() must come before the others.
class CarrierStatementScreenTest : public SellerDialogTest {
protected:
    QTemporaryDir files;
    // Bound while the fixture is being built, which works because backend belongs to the base
    // class and so exists before this member.
    FakeRoute& statements = backend.on("POST", u"/api/v1/seller/statements"_s);
    CarrierStatementScreen* screen = nullptr;

    // Returns once the carriers have been read and the file button is on view, so a test can check
    // the chosen carrier at once. The wait uses EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    CarrierStatementScreen* open(std::optional<QString> carrier = std::nullopt, QSize size = QSize(1000, 800)) {
        screen = showPage(new CarrierStatementScreen(std::move(carrier)), size);
        EXPECT_TRUE(waitUntil([&] {
            return !container().read(sellerCarriersProvider).isLoading() &&
                   findByKey<QWidget>(screen, u"statement-choose-file"_s)->isVisible();
        }));
        return screen;
    }
    // The file is closed, and its bytes flushed, when out goes out of scope, so the page finds the
    // whole content by the time a caller hands it the path.
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = files.filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return path;
    }
    // The answer to the file dialog is set before the click that asks for it. The wait wants at
    // least one sheet, so this suits files that should read. When nothing has been read yet, a bad
    // file would leave the sheets empty and the wait would fail, so tests of bad files make the
    // click themselves.
    bool pick(const QString& path) {
        platform.fileSelection().setOpenFile(path);
        clickShown(screen, u"statement-choose-file"_s);
        return waitUntil([&] { return !findByKey<AppButton>(screen, u"statement-choose-file"_s)->isLoading() &&
                                      !screen->sheets().isEmpty(); });
    }
    AppButton* button(const char* key) const { return findByKey<AppButton>(screen, QString::fromLatin1(key)); }
    // isVisible() also needs the parents to be shown, so the button counts as gone when the card
    // around it is hidden.
    bool applyShown() const { return button("statement-apply")->isVisible(); }
    // Needs a picked file with a column that finds orders, or the button is disabled. It waits for
    // the card as well as the answer, since the tests go on to read and click what is drawn.
    bool preview() {
        clickShown(screen, u"statement-preview-button"_s);
        return waitUntil([&] { return screen->preview().has_value() && screen->previewCard()->isVisible(); });
    }
    // Gives the number of rows in each post to the statement route, oldest first. Previews post
    // there too, so they are in the list along with the chunks of an apply.
    QList<int> chunkSizes() const {
        QList<int> sizes;
        for (const RecordedRequest& request : backend.requestsTo("POST", u"/api/v1/seller/statements"_s))
            sizes << int(jsonOf(request.body)["rows"].size());
        return sizes;
    }
};

}  // namespace

TEST_F(CarrierStatementScreenTest, TheCarrierComesFromTheRouteWhenListedAndALoneCarrierIsChosen) {
    const struct {
        const char* name;
        const char* answer;
        std::optional<QString> route;
        // What the page should have chosen after the list is read. An id from the route counts
        // only if the list holds it: zz with two carriers gives no choice, and zz with Aramex
        // alone falls back to c1.
        std::optional<QString> chosen;
    } cases[] = {
        {"from a carrier's card", twoStatementCarriers, u"c2"_s, u"c2"_s},
        {"an unknown carrier", twoStatementCarriers, u"zz"_s, std::nullopt},
        {"an unknown carrier and only one", oneStatementCarrier, u"zz"_s, u"c1"_s},
        {"none and only one", oneStatementCarrier, std::nullopt, u"c1"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        carriers.clear().reply(200, c.answer);
        // The container outlives the page of the case before, so the carriers it already read must
        // be dropped or this case would not see its own list.
        container().invalidate(sellerCarriersProvider);
        open(c.route);
        EXPECT_EQ(screen->chosenCarrier(), c.chosen);
        // The hint asking for a carrier stands exactly when none is chosen. isHidden() looks at
        // the hint's own state, not at whether its parents are on view.
        EXPECT_EQ(!findByKey<QWidget>(screen, u"statement-carrier-hint"_s)->isHidden(), !c.chosen);
        EXPECT_FALSE(findByKey<QWidget>(screen, u"statement-columns"_s)->isVisibleTo(screen)) << "no file yet";
    }
}

TEST_F(CarrierStatementScreenTest, AFileThatDoesNotReadIsToldAndLeavesThePageAsItWas) {
    carriers.reply(200, twoStatementCarriers);
    open();
    // Two ways of failing to read: bytes that begin like a zip archive, as xlsx files do, but hold
    // no workbook, and a CSV with a header and no rows under it. Both get the same message.
    for (const auto& [name, bytes] : std::vector<std::pair<QString, QByteArray>>{
             {u"broken.xlsx"_s, "PK\x03\x04 not really a workbook"}, {u"empty.csv"_s, "AWB,Status\n"}}) {
        platform.fileSelection().setOpenFile(file(name, bytes));
        clickShown(screen, u"statement-choose-file"_s);
        EXPECT_TRUE(waitUntil([&] {
            return !button("statement-choose-file")->isLoading() &&
                   windowSnack() == u"We could not read this file. Save it as Excel (xlsx) or CSV and try again."_s;
        })) << name.toStdString();
        EXPECT_TRUE(screen->sheets().isEmpty());
    }
    ASSERT_TRUE(pick(file(u"orders.csv"_s, "AWB,Status,Phone\nA-1,Delivered,0100\n")));
    // The name sits between the Unicode isolate marks U+2068 and U+2069, which keep its direction
    // from reordering the rest of the line when one is Arabic and the other is not. The header is
    // not counted, so the two lines of this file make 1 row.
    EXPECT_EQ(findByKey<ThemedText>(screen, u"statement-file-line"_s)->text(), u"\u2068orders.csv\u2069 · 1 rows"_s);
    EXPECT_EQ(button("statement-choose-file")->text(), u"Choose another file"_s);
    platform.fileSelection().setOpenFile(file(u"bad.xlsx"_s, "nope"));
    clickShown(screen, u"statement-choose-file"_s);
    ASSERT_TRUE(waitUntil([&] { return !button("statement-choose-file")->isLoading(); }));
    EXPECT_EQ(screen->sheets().size(), 1) << "the file read before stays";
}

TEST_F(CarrierStatementScreenTest, ColumnsAreDetectedAndAnyChangeAfterAPreviewHidesApply) {
    carriers.reply(200, twoStatementCarriers);
    // One queued answer serves the four previews of this test, so the same reply is repeated once
    // the queue has nothing further.
    statements.reply(200, statementPreviewAnswer(1, 2));
    open();
    ASSERT_TRUE(pick(file(u"sheet.csv"_s, "Order No,Tracking,Status,COD,Fees\nR1,A-1,Delivered,150,20\n"
                                           "R2,A-2,Out for delivery,90,10\nR3,A-3,Delivered,75,5\n")));
    EXPECT_EQ(screen->columns().reference, 0);
    EXPECT_EQ(screen->columns().carrierAwb, 1);
    EXPECT_EQ(screen->columns().status, 2);
    // A status that means neither delivered nor returned still gets an entry, with the outcome
    // other.
    EXPECT_EQ(screen->statusChoices().value(u"Out for delivery"_s), CarrierOutcome::other);
    // The sample shows the column's values in row order and keeps repeats, which is why Delivered
    // appears twice.
    EXPECT_EQ(findByKey<ThemedText>(screen, u"statement-column-status-sample"_s)->text(),
              u"Delivered  ·  Out for delivery  ·  Delivered"_s);
    EXPECT_EQ(findByKey<ThemedText>(screen, u"statement-column-phone-sample"_s)->text(), u"Used when no number matches"_s);
    EXPECT_FALSE(applyShown());

    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"another carrier",
         [&] {
             auto* box = findByKey<QComboBox>(screen, u"statement-carrier-box"_s);
             box->setCurrentIndex(1);
             // Qt emits activated() for a choice made by the user and not for setCurrentIndex(),
             // so the signal is sent by hand after the index is set. The other boxes here are
             // driven the same way.
             emit box->activated(1);
         }},
        {"another column",
         [&] {
             QComboBox* fees = screen->columnsCard()->picker(SheetRole::fees);
             // Index 0 of a column picker stands for no column, so this gives up the fees.
             fees->setCurrentIndex(0);
             emit fees->activated(0);
         }},
        {"another meaning of a status",
         [&] {
             OutcomeChoice* delivered = nullptr;
             // The choice and its label are found through their common parent, as the choices
             // share one object name. The label is the status, two spaces and its number of rows:
             // R1 and R3 are delivered, hence (2). A failed ASSERT leaves only this lambda. The
             // preview would then still stand, and the checks after the change would fail too.
             ASSERT_TRUE(waitUntil([&] {
                 for (OutcomeChoice* choice : screen->findChildren<OutcomeChoice*>(u"statement-status-choice"_s)) {
                     auto* text = choice->parentWidget()->findChild<ThemedText*>(u"statement-status-text"_s);
                     if (choice->isVisible() && text && text->text() == u"Delivered  (2)"_s) delivered = choice;
                 }
                 return delivered != nullptr;
             }));
             click(delivered->segment(CarrierOutcome::returned));
             EXPECT_EQ(screen->statusChoices().value(u"Delivered"_s), CarrierOutcome::returned);
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(preview());
        EXPECT_TRUE(waitUntil([&] { return applyShown(); }));
        // The checks follow with no wait, so the page must drop its preview during the change
        // itself and not on a later event. The changes add up from case to case, so the preview
        // after the loop carries the new carrier, no fees column and Delivered read as returned.
        c.change();
        EXPECT_FALSE(screen->preview().has_value());
        EXPECT_FALSE(applyShown());
    }
    ASSERT_TRUE(preview());
    // R1 is row 2 because the header is row 1. Its keys are the values of the columns that can
    // find an order, the reference first and then the carrier's number.
    EXPECT_THAT(jsonOf(backend.requests().last().body)["rows"][0],
                JsonIs(R"({"row":2,"outcome":"returned","keys":["R1","A-1"],"status_text":"Delivered","carrier_awb":"A-1"})"))
        << "the chosen meaning is sent, without the fees column given up";

    // Without any column that finds an order, there is nothing to preview.
    for (const SheetRole role : {SheetRole::reference, SheetRole::carrierAwb}) {
        QComboBox* box = screen->columnsCard()->picker(role);
        box->setCurrentIndex(0);
        emit box->activated(0);
    }
    // This sheet has no phone column, so giving up the reference and the carrier's number leaves
    // nothing to find an order by.
    EXPECT_FALSE(button("statement-preview-button")->isEnabled());
    QComboBox* status = screen->columnsCard()->picker(SheetRole::status);
    status->setCurrentIndex(0);
    emit status->activated(0);
    EXPECT_TRUE(screen->statusCard()->sheetWideChoice()->isVisibleTo(screen)) << "no status column: one meaning for all";
}

TEST_F(CarrierStatementScreenTest, ADryRunNeedsNoCarrierAndShowsTheProblemsFirst) {
    carriers.reply(200, twoStatementCarriers);
    // The card draws what the server answered, so 370 answered rows can stand against a file of
    // two.
    statements.reply(200, statementPreviewAnswer(350, 20));
    open();
    ASSERT_TRUE(pick(file(u"phones.csv"_s, "Mobile,Status\n0100,Delivered\n0111,Delivered\n")));
    EXPECT_EQ(screen->columns().phone, 0) << "the phone alone finds orders";
    ASSERT_TRUE(preview());
    EXPECT_FALSE(jsonOf(backend.requests().last().body).contains("carrier_id"));
    EXPECT_FALSE(button("statement-apply")->isEnabled()) << "applying needs the carrier";
    EXPECT_TRUE(findByKey<QWidget>(screen, u"statement-carrier-hint"_s)->isVisible());

    StatementPreviewCard* card = screen->previewCard();
    // The card starts with problems only and draws at most 300 lines. Of 350 problems it shows 300
    // and tells of the other 50.
    EXPECT_EQ(card->shownLines().size(), 300);
    EXPECT_TRUE(card->shownLines().first().isProblem());
    EXPECT_EQ(findByKey<ThemedText>(card, u"statement-preview-remainder"_s)->text(), u"And 50 more rows."_s);
    EXPECT_EQ(findByKey<AppStatusChip>(card, u"statement-chip-problems"_s)->label(), u"350 need a look"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(card, u"statement-chip-deliver"_s)->label(), u"20 marked delivered"_s);
    // The amount keeps the decimals it has, 1,250.5 and not 1,250.50, and a no-break space keeps
    // it on one line with its currency.
    EXPECT_EQ(findByKey<ThemedText>(card, u"statement-preview-money"_s)->text(),
              u"Collected 1,250.5\u00A0EGP and fees 45\u00A0EGP will be recorded."_s);
    // The switch is on when there are problems, so this click turns it off. All 370 rows now
    // count, and with 300 drawn the remainder grows from 50 to 70.
    click(card->onlyProblemsSwitch());
    EXPECT_EQ(card->shownLines().size(), 300);
    EXPECT_EQ(findByKey<ThemedText>(card, u"statement-preview-remainder"_s)->text(), u"And 70 more rows."_s);
}

TEST_F(CarrierStatementScreenTest, AnApplyFailingAfterTwoAnsweredChunksRefreshesTheReport) {
    carriers.reply(200, oneStatementCarrier);
    QByteArray csv = "AWB,Status\n";
    for (int i = 0; i < 400; ++i) csv += "A-" + QByteArray::number(i) + ",Delivered\n";
    ReplyGate third;
    // The first answer is for the preview and the next three are for the chunks of the apply. The
    // gate holds the third chunk, which keeps the page in the middle of its run for as long as the
    // test needs to look at it.
    statements.reply(200, statementPreviewAnswer(0, 1))
        .reply(200, R"({"data":{"summary":{"deliver":150}}})")
        .reply(200, R"({"data":{"summary":{"deliver":150}}})")
        .reply(FakeReply(422, R"({"message":"carrier sheet locked"})").heldBy(third));
    const ProviderSubscription report = watchedReport();
    open();
    ASSERT_TRUE(pick(file(u"big.csv"_s, csv)));
    ASSERT_TRUE(preview());
    EXPECT_EQ(chunkSizes(), (QList<int>{400}));
    // Counted after the page has opened and shown its preview, so a higher number later can come
    // only from a read that followed the apply.
    const int reads = carriers.hits();
    clickShown(screen, u"statement-apply"_s);
    auto* progress = findByKey<ThemedText>(screen, u"statement-progress"_s);
    // Progress counts answered rows, not sent ones. The third chunk is already on its way, yet the
    // text stays at 150 + 150 = 300.
    ASSERT_TRUE(waitUntil([&] { return progress->isVisible() && progress->text() == u"Working on 300 of 400…"_s; }));
    for (const char* key : {"statement-choose-file", "statement-preview-button", "statement-apply"})
        EXPECT_FALSE(button(key)->isEnabled()) << key << ": one run at a time";
    third.release();
    ASSERT_TRUE(waitUntil([&] { return windowSnack() == u"carrier sheet locked"_s; }));
    EXPECT_FALSE(progress->isVisible());
    // The preview sends the 400 rows in one post, while the apply cuts them into chunks of 150,
    // which leaves 100 for the last.
    EXPECT_EQ(chunkSizes(), (QList<int>{400, 150, 150, 100}));
    EXPECT_TRUE(waitUntil([&] { return carriers.hits() > reads; })) << "the applied chunks show in the figures";
    EXPECT_TRUE(screen->preview().has_value()) << "the form comes back with its preview";
    EXPECT_TRUE(button("statement-apply")->isEnabled());
}

TEST_F(CarrierStatementScreenTest, AnotherSheetStartsAfreshAndANewCarrierBecomesTheChoice) {
    // The first list is read when the page opens. The second holds c9 as well and answers the read
    // that follows the adding of a carrier.
    carriers.reply(200, twoStatementCarriers)
        .reply(200, R"({"data":{"carriers":[{"id":"c1","name":"Aramex"},{"id":"c2","name":"Bosta"},{"id":"c9","name":"Mylerz"}]}})");
    backend.on("POST", u"/api/v1/seller/carriers"_s).reply(200, R"({"data":{"id":"c9","name":"Mylerz"}})");
    statements.reply(200, statementPreviewAnswer(0, 2));
    open(std::nullopt, QSize(1000, 1600));  // the status list in view
    std::deque<Sheet> written;
    // The smaller sheet is written first, so the order in the box below cannot simply be the order
    // in the file.
    written.emplace_back(u"Returns"_s);
    written.back().appendRow({u"Barcode"_s, u"Mobile"_s});
    written.back().appendRow({u"B-1"_s, u"0100"_s});
    written.emplace_back(u"Delivered"_s);
    for (const QList<CellValue>& row : QList<QList<CellValue>>{{u"AWB"_s, u"Status"_s},
                                                               {u"A-1"_s, u"Delivered"_s},
                                                               {u"A-2"_s, u"Out for delivery"_s}})
        written.back().appendRow(row);
    ASSERT_TRUE(pick(file(u"december.xlsx"_s, writeXlsxWorkbook(Workbook::ofSheets(std::move(written))))));

    auto* sheetBox = findByKey<QComboBox>(screen, u"statement-sheet"_s);
    EXPECT_TRUE(sheetBox->isVisible());
    EXPECT_EQ(sheetBox->itemText(0), u"Delivered (2)"_s) << "most rows first";
    EXPECT_EQ(sheetBox->itemText(1), u"Returns (1)"_s);
    EXPECT_EQ(sheetBox->accessibleName(), u"Sheet"_s);
    EXPECT_EQ(screen->columns().status, 1);
    OutcomeChoice* delivered = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (OutcomeChoice* choice : screen->findChildren<OutcomeChoice*>(u"statement-status-choice"_s)) {
            auto* text = choice->parentWidget()->findChild<ThemedText*>(u"statement-status-text"_s);
            if (choice->isVisible() && text && text->text() == u"Delivered  (1)"_s) delivered = choice;
        }
        return delivered != nullptr;
    }));
    click(delivered->segment(CarrierOutcome::returned));
    ASSERT_EQ(screen->statusChoices().value(u"Delivered"_s), CarrierOutcome::returned);

    // Returns has no status column. Barcode is taken as the carrier's number and Mobile as the
    // phone, and the page asks for one meaning for the whole sheet.
    sheetBox->setCurrentIndex(1);
    emit sheetBox->activated(1);
    EXPECT_EQ(screen->columns().carrierAwb, 0);
    EXPECT_EQ(screen->columns().phone, 1);
    EXPECT_EQ(screen->columns().status, std::nullopt);
    EXPECT_TRUE(screen->statusCard()->sheetWideChoice()->isVisibleTo(screen));
    EXPECT_EQ(findByKey<ThemedText>(screen, u"statement-file-line"_s)->text(), u"\u2068december.xlsx\u2069 · 1 rows"_s);
    // Going back to the first sheet detects its columns and meanings again, so Delivered is
    // delivered once more and not the returned chosen above.
    sheetBox->setCurrentIndex(0);
    emit sheetBox->activated(0);
    EXPECT_EQ(screen->statusChoices().value(u"Delivered"_s), CarrierOutcome::delivered)
        << "the meanings chosen for a sheet are forgotten";

    // A preview has to stand here so that its loss can be seen when the carrier is added.
    ASSERT_TRUE(preview());
    clickShown(screen, u"statement-carrier-new"_s);
    AppDialog* adding = dialog();
    ASSERT_NE(adding, nullptr);
    typeText(findByKey<QLineEdit>(adding, u"add-carrier-name"_s), u"Mylerz"_s);
    click(adding, u"add-carrier-save"_s);
    // The choice is checked before and after the second read of the list, since that read must not
    // replace or clear it.
    EXPECT_TRUE(waitUntil([&] { return screen->chosenCarrier() == u"c9"_s; }));
    EXPECT_FALSE(screen->preview().has_value()) << "a new carrier is a change";
    EXPECT_FALSE(applyShown());
    EXPECT_TRUE(waitUntil([&] { return carriers.hits() >= 2; }));
    EXPECT_EQ(screen->chosenCarrier(), u"c9"_s) << "the new carrier stays chosen once the list reads it";
}

TEST_F(CarrierStatementScreenTest, TheAppliedCardListsTheFirstProblemsAndLeadsOn) {
    carriers.reply(200, oneStatementCarrier);
    // The first answer is the preview and the second the apply. The single row of the file fits in
    // one chunk, so one answer ends the run.
    statements.reply(200, statementPreviewAnswer(0, 1)).reply(200, statementPreviewAnswer(350, 3));
    open();
    ASSERT_TRUE(pick(file(u"sheet.csv"_s, "AWB,Status\nA-1,Delivered\n")));
    ASSERT_TRUE(preview());
    clickShown(screen, u"statement-apply"_s);
    ASSERT_TRUE(waitUntil([&] { return screen->appliedCard()->isVisible(); }));
    StatementAppliedCard* card = screen->appliedCard();
    // This card draws at most 200 problems, fewer than the 300 lines of the preview, but its
    // heading gives the full number of 350.
    EXPECT_EQ(card->shownLines().size(), 200);
    EXPECT_EQ(findByKey<ThemedText>(card, u"statement-applied-problems"_s)->text(), u"350 rows need a look:"_s);
    EXPECT_FALSE(findByKey<QWidget>(screen, u"statement-file"_s)->isVisibleTo(screen)) << "the card replaces the form";
    // Starting over drops the sheets and puts the first label back on the file button, while the
    // carrier stays chosen.
    clickShown(card, u"statement-upload-another"_s);
    EXPECT_TRUE(waitUntil([&] { return findByKey<QWidget>(screen, u"statement-file"_s)->isVisible(); }));
    EXPECT_TRUE(screen->sheets().isEmpty());
    EXPECT_EQ(screen->chosenCarrier(), u"c1"_s);
    EXPECT_EQ(button("statement-choose-file")->text(), u"Choose file"_s);
}

TEST_F(CarrierStatementScreenTest, GalleryImages) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        carriers.clear().reply(200, twoStatementCarriers);
        statements.clear().reply(200, statementPreviewAnswer(4, 6));
        container().invalidate(sellerCarriersProvider);
        for (const QSize size : {QSize(1200, 1800), QSize(420, 2400)}) {
            open(u"c1"_s, size);
            // The headers are Arabic, so the preview works only if at least one of the columns
            // that find orders is recognised in that language too.
            ASSERT_TRUE(pick(file(u"aramex-december.csv"_s,
                                  "رقم البوليصة,الحالة,المبلغ المحصل,مصاريف الشحن,موبايل العميل\n"
                                  "AX-1,تم التسليم,1250.50,45,01001234567\nAX-2,مرتجع,0,30,01117654321\n"
                                  "AX-3,خرج للتوصيل,300,25,01005550001\n")));
            ASSERT_TRUE(preview());
            // The look and the width are both in the name, so the wide and the narrow image of a
            // look do not overwrite each other.
            EXPECT_TRUE(grabToPng(window.get(), galleryImagePath(u"carrier_statement_"_s + QString::fromLatin1(look.name) +
                                                                  u'_' + QString::number(size.width()))));
        }
    }
    // The theme belongs to the whole application and would otherwise carry over into the tests
    // that run after this one.
    applyThemeToApplication(AppTheme::lightTheme());
}
