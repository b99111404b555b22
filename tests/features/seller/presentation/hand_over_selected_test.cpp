#include "features/seller/presentation/hand_over_selected.h"

#include "features/seller/presentation/seller_dialog_fixture.h"

#include "core/widgets/print/print_preview_scaffold.h"
#include "features/seller/presentation/providers/seller_providers.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

constexpr const char* twoCarriers =
    R"({"data":{"carriers":[{"id":"c2","name":"Old","is_active":false},{"id":"c1","name":"Aramex"}]}})";

class HandOverSelectedTest : public SellerDialogTest {
protected:
    FakeRoute& handovers = backend.on("POST", u"/api/v1/seller/handovers"_s);

    QCoro::Task<bool> start(QStringList ids = {u"s1"_s, u"s2"_s, u"s3"_s}) {
        return handOverSelected(window.get(), container(), std::move(ids));
    }
    static QStringList lines(AppDialog* dialog, const QString& key) {
        QStringList texts;
        for (QLabel* label : dialog->findChildren<QLabel*>(key)) texts << label->text();
        return texts;
    }
};

}  // namespace

TEST_F(HandOverSelectedTest, TheResultNamesWhatWasHandedAndWhyEachSkippedOrderWasNot) {
    const struct {
        const char* name;
        const char* answer;
        QString title;
        QStringList skipped;
        bool print;
        bool handed;
    } cases[] = {
        {"all handed", R"({"data":{"runsheet_id":77,"handed":3}})", u"3 orders handed to Aramex"_s, {}, true, true},
        {"one skipped",
         R"({"data":{"handed":2,"missing":["zz"],"skipped":[{"tracking_number":"AWB-3","reason":"on_other_sheet"}]}})",
         u"2 orders handed to Aramex"_s,
         {u"1 not handed over:"_s, u"• AWB-3: On another handover sheet"_s},
         false,
         true},
        {"none handed, every reason",
         R"({"data":{"runsheet_id":"8","handed":0,"skipped":[
            {"tracking_number":"A1","reason":"delivered"},{"tracking_number":"A2","reason":"returned"},
            {"tracking_number":"A3","reason":"closed"},{"tracking_number":"A4","reason":"already_with_carrier"},
            {"tracking_number":"A5","reason":"with_other_carrier"},{"tracking_number":"A6","reason":"other_branch"},
            {"tracking_number":"A7","reason":"Delivered"},{"tracking_number":"A8"}]}})",
         u"No orders were handed over"_s,
         {u"8 not handed over:"_s, u"• A1: Already delivered"_s, u"• A2: Already returned"_s,
          u"• A3: Closed (lost or damaged)"_s, u"• A4: Already with this carrier"_s, u"• A5: With another carrier"_s,
          u"• A6: At another branch"_s, u"• A7: Its status does not allow a handover now"_s,
          u"• A8: Its status does not allow a handover now"_s},
         true,
         false},
    };
    carriers.reply(200, twoCarriers);
    for (const auto& c : cases) handovers.reply(200, c.answer);  // queued at once: a route's last answer repeats
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto task = start();
        AppDialog* chooser = dialog();
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(titleOf(chooser), u"Hand 3 orders to which carrier?"_s);
        EXPECT_EQ(chooser->findChild<QWidget*>(u"carrier-choice-c2"_s), nullptr) << "a stopped carrier is not offered";
        click(chooser, u"carrier-choice-c1"_s);
        AppDialog* result = dialogTitled(c.title);
        ASSERT_NE(result, nullptr);
        EXPECT_THAT(lastBodyTo("POST", u"/api/v1/seller/handovers"_s),
                    JsonIs(R"({"carrier_id":"c1","shipment_ids":["s1","s2","s3"]})"));
        QStringList shown = lines(result, u"handover-result-skipped-heading"_s);
        shown << lines(result, u"handover-result-skipped"_s);
        EXPECT_EQ(shown, c.skipped);
        EXPECT_EQ(result->findChild<QWidget*>(u"handover-result-print"_s) != nullptr, c.print);
        click(result, u"handover-result-done"_s);
        EXPECT_EQ(waitForTask(std::move(task)), c.handed);
    }
    EXPECT_TRUE(backend.requestsTo("GET", u"/api/v1/runsheets/77"_s).isEmpty()) << "Done prints nothing";
}

TEST_F(HandOverSelectedTest, FailuresShowTheirMessageAndHandNothingOver) {
    handovers.reply(422, R"({"message":"handover refused"})");
    const struct {
        const char* name;
        bool carriersRead;
        QString snack;
        qsizetype handovers;
    } cases[] = {
        {"carriers read fails", false, u"carriers down"_s, 0},
        {"handover refused", true, u"handover refused"_s, 1},
    };
    carriers.reply(422, R"({"message":"carriers down"})").reply(200, twoCarriers);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        container().invalidate(sellerCarriersProvider);
        auto task = start();
        if (c.carriersRead) {
            AppDialog* chooser = dialog();
            ASSERT_NE(chooser, nullptr);
            click(chooser, u"carrier-choice-c1"_s);
        }
        EXPECT_FALSE(waitForTask(std::move(task)));
        EXPECT_EQ(windowSnack(), c.snack);
        EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/seller/handovers"_s).size(), c.handovers);
        for (AppDialog* open : window->findChildren<AppDialog*>()) EXPECT_FALSE(open->isVisible()) << "no result";
    }
}

TEST_F(HandOverSelectedTest, NoIdsOrADismissedChooserHandNothingOver) {
    EXPECT_FALSE(waitForTask(start({})));
    EXPECT_TRUE(backend.requests().isEmpty());

    carriers.reply(200, twoCarriers);
    auto task = start();
    AppDialog* chooser = dialog();
    ASSERT_NE(chooser, nullptr);
    pressOutsideCard(chooser);
    EXPECT_FALSE(waitForTask(std::move(task)));
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/seller/handovers"_s).isEmpty());
}

TEST_F(HandOverSelectedTest, ANewCarrierAddedFromTheChooserTakesTheOrders) {
    carriers.reply(200, R"({"data":{"carriers":[{"id":"c1","name":"أرامكس"},{"id":"c2","name":"R2S","is_active":false}]}})");
    backend.on("POST", u"/api/v1/seller/carriers"_s).reply(200, R"({"data":{"id":"c9","name":"J&T"}})");
    handovers.reply(200, R"({"data":{"handed":1}})");
    auto task = start({u"s1"_s});
    AppDialog* chooser = dialog();
    ASSERT_NE(chooser, nullptr);

    click(chooser, u"carrier-choice-new"_s);
    AppDialog* add = dialogTitled(u"Add a carrier"_s);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->findChild<QWidget*>(u"add-carrier-suggestion-أرامكس"_s), nullptr) << "an active carrier's name";
    EXPECT_NE(add->findChild<QWidget*>(u"add-carrier-suggestion-R2S"_s), nullptr) << "the stopped one is not listed";
    click(add, u"add-carrier-cancel"_s);
    ASSERT_TRUE(waitUntil([&] { return !add->isVisible(); }));
    EXPECT_TRUE(chooser->isVisible()) << "a cancelled add leaves the chooser open";

    click(chooser, u"carrier-choice-new"_s);
    add = dialogTitled(u"Add a carrier"_s);
    ASSERT_NE(add, nullptr);
    click(add, u"add-carrier-suggestion-J&T"_s);
    click(add, u"add-carrier-save"_s);
    AppDialog* result = dialogTitled(u"1 orders handed to J&T"_s);
    ASSERT_NE(result, nullptr);
    EXPECT_THAT(lastBodyTo("POST", u"/api/v1/seller/carriers"_s), JsonIs(R"({"name":"J&T"})"));
    EXPECT_THAT(lastBodyTo("POST", u"/api/v1/seller/handovers"_s), JsonIs(R"({"carrier_id":"c9","shipment_ids":["s1"]})"));
    click(result, u"handover-result-done"_s);
    EXPECT_TRUE(waitForTask(std::move(task)));
}

TEST_F(HandOverSelectedTest, PrintingTheSheetReadsItsRunsheetAndShipmentsNamingTheCarrier) {
    carriers.reply(200, twoCarriers);
    handovers.reply(200, R"({"data":{"runsheet_id":77,"handed":1}})");
    FakeRoute& runsheet = backend.on("GET", u"/api/v1/runsheets/77"_s);
    runsheet.reply(200, R"({"data":{"id":77,"courier_id":"c1","created_at":"2024-05-01T10:00:00Z"}})");
    backend.on("GET", u"/api/v1/shipments"_s).reply(200, QByteArray::fromStdString(
                                                          Json{{"data", Json::array({shipmentRow(u"s1"_s)})}}.dump()));
    auto task = start({u"s1"_s});
    AppDialog* chooser = dialog();
    ASSERT_NE(chooser, nullptr);
    click(chooser, u"carrier-choice-c1"_s);
    AppDialog* result = dialogTitled(u"1 orders handed to Aramex"_s);
    ASSERT_NE(result, nullptr);
    click(result, u"handover-result-print"_s);
    EXPECT_TRUE(waitForTask(std::move(task)));
    ASSERT_TRUE(waitUntil([&] { return window->findChild<PrintPreviewScaffold*>() != nullptr; }));
    const QList<RecordedRequest> pages = backend.requestsTo("GET", u"/api/v1/shipments"_s);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].queryValue(u"runsheet_id"_s), u"77"_s);
    EXPECT_EQ(pages[0].queryValue(u"per_page"_s), u"300"_s);
}

TEST_F(HandOverSelectedTest, ASentHandoverReadsTheWatchedReportAgainBeforeTheResultAndARefusedOneDoesNot) {
    const struct {
        const char* name;
        QString result;  // the result's title; empty when the handover is refused
    } cases[] = {
        {"handed", u"1 orders handed to Aramex"_s},
        {"none handed", u"No orders were handed over"_s},
        {"refused", {}},
    };
    carriers.reply(200, twoCarriers);
    handovers.reply(200, R"({"data":{"handed":1}})")
        .reply(200, R"({"data":{"handed":0}})")
        .reply(422, R"({"message":"handover refused"})");
    const ProviderSubscription report = watchedReport();
    waitForTask(container().read(sellerCarriersProvider.future()));  // the chooser's list reads no more
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = carriers.hits();
        auto task = start({u"s1"_s});
        AppDialog* chooser = dialog();
        ASSERT_NE(chooser, nullptr);
        click(chooser, u"carrier-choice-c1"_s);
        if (c.result.isEmpty()) {
            waitForTask(std::move(task));
            EXPECT_FALSE(reportState().isLoading());
            EXPECT_EQ(carriers.hits(), before);
            continue;
        }
        AppDialog* result = dialogTitled(c.result);
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(waitUntil([&] { return carriers.hits() == before + 1 && !reportState().isLoading(); }))
            << "read again while the result is still open";
        click(result, u"handover-result-done"_s);
        waitForTask(std::move(task));
        EXPECT_EQ(carriers.hits(), before + 1);
    }
}
