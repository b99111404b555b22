/*
 * Tests the screen that takes in returned orders: codes go to the backend in batches, and the
 * answers pile up as results with the newest batch on top. One request runs at a time, and codes
 * that come meanwhile wait, each once, to leave together in the next batch. A refused batch shows
 * its message and adds no results. Once a batch has been answered the report is read again, which
 * the tests see as a rise in hits on the carriers route. A ReplyGate holds an answer back so that
 * a test can scan while a request is under way.
 */
#include "features/seller/presentation/screens/carrier_returns_screen.h"

#include "features/seller/presentation/seller_dialog_fixture.h"

#include "core/theme/app_palette.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/scanner/scan_code_field.h"
#include "core/widgets/text/themed_text.h"
#include "features/seller/presentation/widgets/return_result_tile.h"
#include "support/gallery.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

// Builds an answer in which every given code was received, numbering each shipment AWB- plus the
// code. Results keep the order of the codes, so the order on screen can be checked against it.
QByteArray receivedAnswer(const QStringList& codes) {
    Json results = Json::array();
    for (const QString& code : codes)
        results.push_back({{"code", code}, {"result", "received"}, {"shipment", {{"tracking_number", "AWB-" + code.toStdString()},
                                                                                  {"customer_name", "Mona"}}}});
    return QByteArray::fromStdString(Json{{"data", {{"results", results}}}}.dump());
}

class CarrierReturnsScreenTest : public SellerDialogTest {
protected:
    FakeRoute& returns = backend.on("POST", u"/api/v1/seller/returns"_s);
    CarrierReturnsScreen* screen = nullptr;

    // The carriers reply is queued before the page is shown, so a read of the report has an answer
    // from the start. Tests then begin on an open screen without results.
    void SetUp() override {
        SellerDialogTest::SetUp();
        carriers.reply(200, R"({"data":{"carriers":[]}})");
        screen = showPage(new CarrierReturnsScreen);
    }
    // Acts as a scanner that types a code and ends it with Return. The Return commits: text
    // without a line break stays in the field until then.
    void scan(const QString& code) {
        typeText(screen->scanField()->edit(), code);
        QTest::keyClick(screen->scanField()->edit(), Qt::Key_Return);
    }
    // Gives one inner list for each request, in the order sent, so a comparison checks both how
    // codes were grouped and when they went.
    QList<QStringList> batches() const {
        QList<QStringList> sent;
        for (const RecordedRequest& request : backend.requestsTo("POST", u"/api/v1/seller/returns"_s)) {
            QStringList codes;
            const Json body = jsonOf(request.body);
            for (const Json& code : body["codes"]) codes << QString::fromStdString(code.get<std::string>());
            sent << codes;
        }
        return sent;
    }
    QStringList resultCodes() const {
        QStringList codes;
        for (const SellerReturnResult& result : screen->results()) codes << result.code;
        return codes;
    }
    // The heading is taken to be the first ThemedText found in the card, so a text placed ahead of
    // it would change what this returns.
    QString title() const { return findByKey<AppSectionCard>(screen, u"carrier-returns-card"_s)->findChild<ThemedText*>()->text(); }
};

}  // namespace

TEST_F(CarrierReturnsScreenTest, CodesThatComeWhileABatchRunsGoTogetherEachOnceAndNewestOnTop) {
    ReplyGate first;
    // The gate keeps the first answer back until release(), which leaves room to scan more codes
    // while A1 is in flight.
    returns.reply(FakeReply(200, receivedAnswer({u"A1"_s})).heldBy(first)).reply(200, receivedAnswer({u"A2"_s, u"A3"_s}));
    const ProviderSubscription report = watchedReport();
    const int reads = carriers.hits();
    EXPECT_EQ(title(), u"Scan the return"_s);
    scan(u"A1"_s);
    // A1 has to be on its way before the next scans, or they could join its batch.
    ASSERT_TRUE(waitUntil([&] { return batches().size() == 1; }));
    EXPECT_TRUE(findByKey<QWidget>(screen, u"carrier-returns-busy"_s)->isVisible());
    scan(u"A2"_s);
    scan(u"A3"_s);
    scan(u"A2"_s);
    EXPECT_TRUE(screen->scanField()->edit()->isEnabled()) << "the field stays usable while a batch is sent";
    EXPECT_EQ(batches().size(), 1) << "one request in flight";
    first.release();
    ASSERT_TRUE(waitUntil([&] { return batches().size() == 2 && screen->results().size() == 3; }));
    EXPECT_EQ(batches(), (QList<QStringList>{{u"A1"_s}, {u"A2"_s, u"A3"_s}}));
    // The newer batch goes on top, but inside it the codes keep their order: A2 and A3, then A1.
    // The second scan of A2 was dropped while it waited.
    EXPECT_EQ(resultCodes(), (QStringList{u"A2"_s, u"A3"_s, u"A1"_s}));
    EXPECT_TRUE(waitUntil([&] { return carriers.hits() > reads; })) << "the report reads again";
    EXPECT_TRUE(waitUntil([&] { return !findByKey<QWidget>(screen, u"carrier-returns-busy"_s)->isVisible(); }));
    EXPECT_EQ(title(), u"3 returns received"_s);

    returns.clear().reply(200, receivedAnswer({u"A1"_s}));
    // Repeats are dropped only among waiting codes. A1 has been answered by now, so it is sent
    // again and adds a fourth result.
    scan(u"A1"_s);
    ASSERT_TRUE(waitUntil([&] { return screen->results().size() == 4; }));
    EXPECT_EQ(title(), u"4 returns received"_s) << "the same code in a later batch counts again";
}

TEST_F(CarrierReturnsScreenTest, APasteGoesInOneRequestAndBlanksSendNothing) {
    // The answer has no results, only missing numbers, and each of these still becomes a result on
    // screen.
    returns.reply(200, R"({"data":{"results":[],"missing":["A1","A2","A3","A4"]}})");
    // Blanks empty the field without sending anything, so the first batch recorded below is the
    // paste.
    scan(u"   "_s);
    EXPECT_TRUE(screen->scanField()->edit()->text().isEmpty());
    screen->scanField()->edit()->insert(u"A1, A2;A3\u060CA4"_s);
    QTest::keyClick(screen->scanField()->edit(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return screen->results().size() == 4; }));
    EXPECT_EQ(batches(), (QList<QStringList>{{u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s}}));
    // The line breaks commit this paste by themselves, whereas the one above had none and needed
    // Return.
    screen->scanField()->edit()->insert(u"B1\nB2\n"_s);
    ASSERT_TRUE(waitUntil([&] { return batches().size() == 2; }));
    EXPECT_EQ(batches().last(), (QStringList{u"B1"_s, u"B2"_s}));
}

TEST_F(CarrierReturnsScreenTest, AFailedBatchDropsTheWaitingCodesYetTheAnsweredOnesRefreshTheReport) {
    ReplyGate first;
    returns.reply(FakeReply(200, receivedAnswer({u"A1"_s})).heldBy(first)).reply(422, R"({"message":"returns down"})");
    const ProviderSubscription report = watchedReport();
    const int reads = carriers.hits();
    scan(u"A1"_s);
    ASSERT_TRUE(waitUntil([&] { return batches().size() == 1; }));
    scan(u"A2"_s);
    first.release();
    ASSERT_TRUE(waitUntil([&] { return windowSnack() == u"returns down"_s; }));
    // The refused batch held A2, which leaves no result, while A1 stays from the batch before it.
    EXPECT_EQ(resultCodes(), (QStringList{u"A1"_s}));
    EXPECT_TRUE(waitUntil([&] { return carriers.hits() > reads; })) << "A1 was received";
    // Focus has to come back after the failure, or the scanner's next keys would not reach the
    // field.
    EXPECT_TRUE(waitUntil([&] { return screen->scanField()->edit()->hasFocus(); }));

    returns.clear().reply(422, R"({"message":"returns down"})");
    const int before = carriers.hits();
    scan(u"B1"_s);
    ASSERT_TRUE(waitUntil([&] { return batches().size() == 3; }));
    // That nothing happens cannot be waited for, so a stray read gets 100 ms to turn up before the
    // counts are compared.
    QTest::qWait(100);
    EXPECT_EQ(carriers.hits(), before) << "nothing answered, nothing to refresh";
}

TEST_F(CarrierReturnsScreenTest, EachOutcomeHasItsLook) {
    // An error text from the backend takes the place of the title, as with A5, and an unknown
    // result such as odd falls back to Not recorded in red. The subtitle joins tracking number,
    // customer and city, or shows the scanned code when there is no shipment.
    const struct {
        const char* answer;
        quint32 colour;
        QString title;
        QString subtitle;
    } cases[] = {
        {R"({"code":"A1","result":"received","shipment":{"tracking_number":"AWB-1","customer_name":"Mona","customer_city":"Giza"}})",
         AppPalette::emerald500, u"Back in stock"_s, u"AWB-1 · Mona · Giza"_s},
        {R"({"code":"A2","result":"already"})", AppPalette::sky500, u"Already received"_s, u"A2"_s},
        {R"({"code":"A3","result":"not_returned"})", AppPalette::amber500,
         u"Not a return (delivered or never handed over)"_s, u"A3"_s},
        {R"({"code":"A4","result":"missing"})", AppPalette::red500, u"Number not found"_s, u"A4"_s},
        {R"({"code":"A5","result":"locked","error":"Held by customs"})", AppPalette::red500, u"Held by customs"_s, u"A5"_s},
        {R"({"code":"A6","result":"odd"})", AppPalette::red500, u"Not recorded"_s, u"A6"_s},
    };
    for (const auto& c : cases) {
        const SellerReturnResult result = SellerReturnResult::fromJson(Json::parse(c.answer));
        const ReturnOutcomeLook look = returnOutcomeLook(result);
        EXPECT_EQ(look.colour, c.colour) << c.answer;
        EXPECT_EQ(look.title, c.title);
        EXPECT_EQ(returnResultSubtitle(result), c.subtitle);
    }
}

TEST_F(CarrierReturnsScreenTest, GalleryImages) {
    // Three results and one missing number make four entries on screen, which is the count the
    // waits below look for.
    returns.reply(200, R"({"data":{"results":[
        {"code":"RT-100200300","result":"received","shipment":{"tracking_number":"AWB-100200300","customer_name":"Christopher Montgomery-Fairweather","customer_city":"Cairo"}},
        {"code":"AWB-7","result":"already"},{"code":"AWB-8","result":"not_returned"}],"missing":["ZZ-404"]}})");
    scan(u"RT-100200300 AWB-7 AWB-8 ZZ-404"_s);
    ASSERT_TRUE(waitUntil([&] { return screen->results().size() == 4; }));
    const QList<SellerReturnResult> shown = screen->results();
    for (const GalleryLook& look : galleryLooks) {
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        for (const QSize size : {QSize(1100, 800), QSize(420, 800)}) {
            // Results belong to their screen, so each image needs a new one that receives the
            // codes again. receive() hands them over directly, without typing in the field.
            screen = showPage(new CarrierReturnsScreen, size);
            screen->receive(u"RT-100200300 AWB-7 AWB-8 ZZ-404"_s);
            ASSERT_TRUE(waitUntil([&] { return screen->results().size() == 4; }));
            EXPECT_TRUE(grabToPng(window.get(), galleryImagePath(u"carrier_returns_"_s + QString::fromLatin1(look.name) +
                                                                  u'_' + QString::number(size.width()))));
        }
    }
    // Undoes the last look's theme, which would otherwise stay in force for the application.
    applyThemeToApplication(AppTheme::lightTheme());
}
