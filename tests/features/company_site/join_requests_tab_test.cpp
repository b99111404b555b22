/*
 * Drives the join requests tab against a scripted backend and checks both what it shows and what
 * it sends. The tab tests register their replies first, open the tab through the fixture, which
 * waits for the first read, then click widgets by key and look at the recorded requests. The
 * fixture also counts the tab's change callbacks, which tells a review that went through from one
 * that was cancelled or refused. The text helpers are tested on their own, without a tab or a
 * backend.
 */
#include "features/company_site/presentation/widgets/join_request_texts.h"
#include "features/company_site/presentation/widgets/join_requests_tab.h"
#include "support/auth_fixture.h"
#include "support/dialog_helpers.h"
#include "support/json_assertions.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

// r1 has all the fields and can be reviewed. r2 has no store or city and carries a status the
// program does not name, so one reply covers both kinds of card.
const char* const twoRequests = R"({"data":[
    {"id":"r1","full_name":"Ali","store_name":"Ali Shop","phone":"0100","city":"Giza","status":"pending"},
    {"id":"r2","full_name":"Mona","phone":"0111","status":"archived"}]})";

class JoinRequestsTabTest : public AuthTest {
protected:
    // As a member it is set before the test body runs and lasts until the fixture goes, so texts
    // compared in a test are the English ones.
    ScopedLanguage english{u"en"_s};
    // Raised by the callback that open() gives the tab. The callback holds this fixture's address,
    // so a tab must not outlive the test that opened it.
    int changes = 0;

    // The GET reply has to be registered before this call, since it waits for the first read to
    // end. The wait is an EXPECT because an ASSERT cannot be used in a function that returns a
    // value. Without a companyId the tab has no company scope.
    std::unique_ptr<JoinRequestsTab> open(std::optional<QString> companyId = std::nullopt) {
        auto tab = std::make_unique<JoinRequestsTab>(std::move(companyId), [this] { ++changes; });
        tab->resize(900, 700);
        tab->show();
        EXPECT_TRUE(waitUntil([&] { return !tab->isLoading(); }));
        QCoreApplication::processEvents();  // the cards are shown from the event loop
        return tab;
    }
    // Matches the start of the raw target, so query strings and longer paths count too: the prefix
    // ending in join-requests also finds a POST to join-requests/r1/approve.
    int requestsTo(const QByteArray& method, const QByteArray& prefix) const {
        int count = 0;
        for (const RecordedRequest& sent : backend.requests())
            if (sent.method == method && sent.rawTarget.startsWith(prefix)) ++count;
        return count;
    }
};

}  // namespace

TEST(JoinRequestTexts, LabelsAndLines) {
    ScopedLanguage english{u"en"_s};
    EXPECT_EQ(joinRequestStatusLabel(u"approved"_s), u"Approved"_s);
    EXPECT_EQ(joinRequestStatusLabel(u"rejected"_s), u"Rejected"_s);
    EXPECT_EQ(joinRequestStatusLabel(u"archived"_s), u"Pending"_s);
    MerchantJoinRequestRow row;
    row.fullName = u"Ali"_s;
    row.phone = u"0100"_s;
    EXPECT_EQ(joinRequestTitle(row), u"Ali"_s);
    // U+2066 and U+2069 are the left-to-right isolate and its end. They keep the number's reading
    // order when it stands in right-to-left text.
    EXPECT_EQ(joinRequestDetails(row), QChar(0x2066) + u"0100"_s + QChar(0x2069));
    row.storeName = u"Shop"_s;
    row.city = u"Giza"_s;
    EXPECT_EQ(joinRequestTitle(row), u"Ali · Shop"_s);
    EXPECT_TRUE(joinRequestDetails(row).endsWith(u"  ·  Giza"_s));
}

TEST_F(JoinRequestsTabTest, ListsPendingFirstAndAllOnRequestWithTheScope) {
    backend.on("GET", u"/api/v1/company-site/join-requests"_s).reply(200, twoRequests);
    auto tab = open(u"c9"_s);
    EXPECT_EQ(backend.requests().last().rawTarget, "/api/v1/company-site/join-requests?status=pending&company_id=c9");
    // The read asked for pending requests only, yet r2 is listed as well: the tab shows what the
    // backend returns and does not filter it again.
    ASSERT_EQ(tab->rows().size(), 2);
    // A status the program does not name reads as pending but cannot be reviewed.
    EXPECT_EQ(findByKey<QWidget>(tab.get(), u"join-request-r2"_s)->findChild<QWidget*>(u"join-request-approve"_s), nullptr);
    EXPECT_NE(findByKey<QWidget>(tab.get(), u"join-request-r1"_s)->findChild<QWidget*>(u"join-request-approve"_s), nullptr);

    click(tab.get(), u"join-requests-all"_s);
    EXPECT_TRUE(waitUntil([&] { return !tab->isLoading(); }));
    EXPECT_FALSE(tab->pendingOnly());
    // All requests are asked for by leaving the status out, not by another value, while the
    // company scope has to stay.
    EXPECT_EQ(backend.requests().last().rawTarget, "/api/v1/company-site/join-requests?company_id=c9");
}

TEST_F(JoinRequestsTabTest, ShowsEmptyAndFailedReadsWithARetry) {
    // The replies are used in this order: the 500 answers the read made on opening, the 200 the
    // one made by the retry.
    backend.on("GET", u"/api/v1/company-site/join-requests"_s)
        .reply(500, R"({"message":"down"})")
        .reply(200, R"({"data":[]})");
    auto tab = open();
    QCoreApplication::processEvents();
    click(tab.get(), u"join-requests-retry"_s);
    EXPECT_TRUE(waitUntil([&] { return tab->findChild<QLabel*>(u"join-requests-empty"_s) != nullptr; }));
    EXPECT_EQ(findByKey<QLabel>(tab.get(), u"join-requests-empty"_s)->text(), u"No join requests right now."_s);
}

TEST_F(JoinRequestsTabTest, AReviewSendsItsNoteThenReloadsAndTellsTheEditor) {
    struct Case {
        const char* name;
        const char* button;
        const char* note;
        bool confirm;
        const char* target;  // nullptr: nothing is sent
        const char* body;
    };
    // The note is trimmed before it is sent, so " welcome " arrives as "welcome". One of blanks
    // only leaves review_note out of the body altogether, and company_id is there in both.
    const Case cases[] = {
        {"approve with a note", "join-request-approve", " welcome ", true,
         "/api/v1/company-site/join-requests/r1/approve", R"({"review_note":"welcome","company_id":"c9"})"},
        {"reject with a blank note", "join-request-reject", "   ", true, "/api/v1/company-site/join-requests/r1/reject",
         R"({"company_id":"c9"})"},
        {"cancelled", "join-request-reject", "no", false, nullptr, nullptr},
    };
    backend.on("GET", u"/api/v1/company-site/join-requests"_s).reply(200, twoRequests);
    backend.on("POST", u"/api/v1/company-site/join-requests/r1/approve"_s).reply(200, "{}");
    backend.on("POST", u"/api/v1/company-site/join-requests/r1/reject"_s).reply(200, "{}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The three cases share one fixture, so the count left by the case before has to be
        // cleared.
        changes = 0;
        auto tab = open(u"c9"_s);
        // The backend keeps its record across the cases, so the checks below compare with these
        // starting counts. Each confirmed case adds an opening read and a reload: reads is 1, 3
        // and 5, and reviews 0, 1 and 2.
        const int reads = requestsTo("GET", "/api/v1/company-site/join-requests");
        const int reviews = requestsTo("POST", "/api/v1/company-site/join-requests");
        click(findByKey<QWidget>(tab.get(), u"join-request-r1"_s), QString::fromLatin1(c.button));
        AppDialog* dialog = waitForOpenDialog(*tab);
        ASSERT_NE(dialog, nullptr);
        auto* note = findByKey<QLineEdit>(dialog, u"join-review-note"_s);
        EXPECT_EQ(note->maxLength(), 300);
        note->setText(QString::fromLatin1(c.note));
        click(dialog, c.confirm ? u"join-review-confirm"_s : u"join-review-cancel"_s);
        if (c.target) {
            EXPECT_TRUE(waitUntil([&] { return changes == 1; }));
            // The reload may already be recorded when the change is noticed. The review is then
            // the last request but one instead of the last.
            const RecordedRequest& sent = backend.requests().last().method == "POST"
                                              ? backend.requests().last()
                                              : backend.requests()[backend.requests().size() - 2];
            EXPECT_EQ(sent.rawTarget, QByteArray(c.target));
            EXPECT_THAT(sent.body, JsonIs(c.body));
            EXPECT_TRUE(waitUntil([&] { return requestsTo("GET", "/api/v1/company-site/join-requests") == reads + 1; }));
        } else {
            EXPECT_TRUE(waitUntil([&] { return !dialog->isVisible(); }));
            EXPECT_EQ(requestsTo("POST", "/api/v1/company-site/join-requests"), reviews);
            EXPECT_EQ(changes, 0);
        }
    }
}

TEST_F(JoinRequestsTabTest, AFailedReviewKeepsTheListAndItsButtons) {
    backend.on("GET", u"/api/v1/company-site/join-requests"_s).reply(200, twoRequests);
    backend.on("POST", u"/api/v1/company-site/join-requests/r1/approve"_s).reply(500, R"({"message":"down"})");
    auto tab = open();
    click(findByKey<QWidget>(tab.get(), u"join-request-r1"_s), u"join-request-approve"_s);
    AppDialog* dialog = waitForOpenDialog(*tab);
    ASSERT_NE(dialog, nullptr);
    click(dialog, u"join-review-confirm"_s);
    EXPECT_TRUE(waitUntil([&] { return requestsTo("POST", "/api/v1/company-site/join-requests") == 1; }));
    // A failed review changes nothing the test could wait for, hence a fixed pause before checking
    // that nothing happened.
    QTest::qWait(20);  // let the failure reach the tab
    EXPECT_EQ(changes, 0);
    // The one read is the one made on opening, so a failure must not start a reload.
    EXPECT_EQ(requestsTo("GET", "/api/v1/company-site/join-requests"), 1);
    EXPECT_NE(findByKey<QWidget>(tab.get(), u"join-request-r1"_s)->findChild<QWidget*>(u"join-request-approve"_s), nullptr);
}
