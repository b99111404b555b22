/*
 * Checks how pasted tracking numbers are split and then received one by one into a hub's
 * warehouse. Each number is one POST, its result is handed to a callback as the answer comes, and
 * a failure does not stop the numbers after it. The hub's views are refreshed after the run if
 * something was received, unless the dialog was closed meanwhile. The fixture logs the reads of
 * those views, so tests can tell a refresh from none.
 */
#include "features/branches/branch_view_builds.h"
#include "features/branches/branch_workspace_fixture.h"
#include "features/branches/presentation/providers/branch_merchant_intake.h"
#include "framework/async/wait_for_task.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

constexpr const char* scanPath = "/api/v1/shipments/scan-by-code";

// A merchant intake at hub 7 over the fake backend, with the hub's views logging when they are read.
class MerchantIntake : public BranchWorkspaceTest {
protected:
    BranchViewBuilds views;
    // Built from the overrides of `views`, so it must stay declared after it.
    std::unique_ptr<ProviderContainer> container = std::make_unique<ProviderContainer>(views.overrides());
    Hub branch{.id = 7, .name = u"Nasr City"_s, .city = u"Cairo"_s};

    void SetUp() override {
        BranchWorkspaceTest::SetUp();
        // The views have to be watched, since the tests recognise a refresh by a watched view
        // being built again.
        views.watchEveryView(*container);
    }
    // The container goes first, while the base fixture that its requests depend on is still set
    // up.
    void TearDown() override {
        container.reset();
        BranchWorkspaceTest::TearDown();
    }

    struct Run {
        int received = 0;
        QList<MerchantIntakeResult> results;
    };
    // Waits for the whole intake before returning, which is why the result callback may fill the
    // local `run` by reference.
    Run receive(
        const QStringList& numbers, std::optional<QString> notes = std::nullopt,
        std::function<bool()> stillShown = [] { return true; }) {
        Run run;
        run.received = waitForTask(receiveMerchantIntake(
            *container, branch, std::move(notes), numbers,
            [&run](const MerchantIntakeResult& result) { run.results << result; }, std::move(stillShown)));
        return run;
    }
    // Reads the numbers from the recorded bodies, so it shows what reached the backend, not what
    // was reported to the dialog.
    QStringList sentNumbers() const {
        QStringList sent;
        for (const RecordedRequest& request : backend.requestsTo("POST", QString::fromLatin1(scanPath)))
            sent << QString::fromStdString(
                Json::parse(request.body.toStdString())["tracking_number"].get<std::string>());
        return sent;
    }
};

}  // namespace

// Spaces, line breaks, tabs, semicolons, Latin and Arabic commas all separate. Upper-casing comes
// before the comparison, so "trv-9 TRV-9 Trv-10" gives TRV-9 and TRV-10, in order of first
// appearance.
TEST(MerchantIntakeNumbers, PastedNumbersAreSplitUpperCasedAndKeptOnce) {
    const struct {
        const char* name;
        QString text;
        QStringList numbers;
    } cases[] = {
        {"mixed separators and a repeat", u"awb1, AWB1;awb2،awb3\n  awb2  "_s, {u"AWB1"_s, u"AWB2"_s, u"AWB3"_s}},
        {"only separators", u" ,;،\n\t "_s, {}},
        {"a first lower-case form is sent upper-cased", u"trv-9 TRV-9 Trv-10"_s, {u"TRV-9"_s, u"TRV-10"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(merchantIntakeNumbers(c.text), c.numbers);
    }
}

TEST_F(MerchantIntake, EachNumberIsListedAsItsAnswerComesAndAnyReceiptRefreshesTheWarehouse) {
    // A parcel already received counts as a success with its own message. A 200 without a result,
    // or with the number 7 as result, still counts as received with the ordinary message, so the
    // mixed case comes to 2.
    const struct {
        const char* name;
        QList<std::pair<int, QByteArray>> answers;  // one a number, in order
        QList<MerchantIntakeResult> results;
        int received;
    } cases[] = {
        {"all failing",
         {{500, R"({"message":"down"})"}, {404, R"({"message":"not found"})"}},
         {{u"A1"_s, false, {}}, {u"A2"_s, false, {}}},
         0},
        {"one already received",
         {{200, R"({"data":{"result":"already_received"}})"}, {422, R"({"message":"bad"})"}},
         {{u"A1"_s, true, u"في المخزن أصلا"_s}, {u"A2"_s, false, {}}},
         1},
        {"mixed, an answer without a result and one not text",
         {{200, R"({"data":{"id":"s1"}})"}, {500, R"({})"}, {200, R"({"data":{"result":7}})"}},
         {{u"A1"_s, true, u"اتستلمت في مخزن Nasr City"_s},
          {u"A2"_s, false, {}},
          {u"A3"_s, true, u"اتستلمت في مخزن Nasr City"_s}},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the answers of the case before, so that each number meets the answer listed for
        // it.
        backend.on("POST", QString::fromLatin1(scanPath)).clear();
        for (const auto& [status, body] : c.answers)
            backend.on("POST", QString::fromLatin1(scanPath)).reply(status, body);
        // Forgets the builds logged so far, so rebuilt() reports only what this run causes.
        views.forget();
        QStringList numbers;
        for (const MerchantIntakeResult& result : c.results) numbers << result.trackingNumber;
        const int before = int(backend.requests().size());

        const Run run = receive(numbers, u"  handed at the desk "_s);

        EXPECT_EQ(run.received, c.received);
        ASSERT_EQ(run.results.size(), c.results.size());
        for (qsizetype i = 0; i < run.results.size(); ++i) {
            EXPECT_EQ(run.results[i].trackingNumber, c.results[i].trackingNumber);
            EXPECT_EQ(run.results[i].success, c.results[i].success);
            if (c.results[i].success)
                EXPECT_EQ(run.results[i].message, c.results[i].message);
            else
                EXPECT_FALSE(run.results[i].message.isEmpty()) << "the friendly message of the failure";
        }
        EXPECT_EQ(backend.requests().size() - before, c.results.size()) << "one request a number, the failures too";
        const Json body = Json::parse(backend.requests().last().body.toStdString());
        // The notes were passed with spaces around them and are sent trimmed.
        EXPECT_EQ(body["notes"], "handed at the desk");
        EXPECT_EQ(body["hub_id"], 7);
        // Two receipts give the same list as one, with each view named a single time.
        EXPECT_EQ(views.rebuilt(), c.received > 0 ? QStringList({u"overview 7"_s, u"summary 7"_s}) : QStringList())
            << "counters read again only after a receipt";
    }
}

TEST_F(MerchantIntake, ADialogClosedMidRunSendsNothingMoreAndRefreshesNothing) {
    backend.on("POST", QString::fromLatin1(scanPath)).reply(200, R"({"data":{"result":"received"}})");
    int answered = 0;
    // The check runs once after each answer: true after A1, false after A2. So A1 is listed, A2
    // was sent but is not listed, and A3 is never sent.
    const Run run = receive({u"A1"_s, u"A2"_s, u"A3"_s}, std::nullopt, [&answered] { return ++answered < 2; });
    EXPECT_EQ(sentNumbers(), (QStringList{u"A1"_s, u"A2"_s}));
    EXPECT_EQ(run.results.size(), 1) << "the answer that came after the close is not listed";
    EXPECT_TRUE(views.rebuilt().isEmpty()) << "not even for the number already received";
    // Without notes the key is left out of the body rather than sent empty.
    EXPECT_FALSE(Json::parse(backend.requests().first().body.toStdString()).contains("notes"));
}
