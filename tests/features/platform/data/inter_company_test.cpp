/*
 * Checks the rules for partnerships and transfers between companies, then the requests that carry
 * them. The record tests work on plain JSON rows: the directory is indexed by id, withCompanies
 * attaches both companies to each agreement, and the partner and carrier functions read the joined
 * rows. The repository test gives every call the same canned reply and compares the one request it
 * sends.
 */
#include "features/platform/data/models/inter_company_records.h"
#include "features/platform/data/repositories/inter_company_repository.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"

#include <gmock/gmock.h>
#include <functional>

using namespace tarvo;

namespace {

// The text must hold a JSON array. Each element is copied, so the rows outlive the parsed
// document.
QList<Json> rowsOf(const char* json) {
    QList<Json> rows;
    for (const Json& row : Json::parse(json)) rows.append(row);
    return rows;
}

// A row whose id is not text shows as "?" instead of vanishing, so the expected lists can account
// for it.
QStringList idsOf(const QList<Json>& rows) {
    QStringList ids;
    for (const Json& row : rows) ids << exchangeText(row, "id", u"?"_s);
    return ids;
}

// "me" is the company whose view the tests take. The last row has a number as its id, which the
// lookup by id skips but the list of available carriers must still handle.
const char* const directory = R"([
    {"id":"me","name":"Our Express","code":"OUR"},{"id":"a","name":"Alpha","code":"ALP"},{"id":"b","name":"Bravo","code":"BRV"},
    {"id":"c","name":"Charlie","code":"CHR"},{"id":"d","name":"Delta","code":"DLT"},{"id":"e","name":"Echo","code":"ECH"},
    {"id":"f","name":"Foxtrot","code":"FOX"},{"id":7,"name":"Numeric id"}])";

class InterCompanyRepositoryTest : public ShipmentBackendTest {
protected:
    InterCompanyRepository repository;
};

}  // namespace

// An admin may act whatever the scope. Operation staff need exactly "company": a missing scope,
// "branch" and the capitalised "Company" are refused. For the other roles listed, even that scope
// is not enough.
TEST(InterCompanyRecords, OnlyAdminsAndCompanyWideOperationStaffActOnIncomingTransfers) {
    const struct Case {
        UserRole role;
        std::optional<QString> scope;
        bool mayAct;
    } cases[] = {
        {UserRole::admin, std::nullopt, true},
        {UserRole::admin, u"branch"_s, true},
        {UserRole::operation, u"company"_s, true},
        {UserRole::operation, u"branch"_s, false},
        {UserRole::operation, std::nullopt, false},
        {UserRole::operation, u"Company"_s, false},
        {UserRole::hubManager, u"company"_s, false},
        {UserRole::customerService, u"company"_s, false},
        {UserRole::platformOwner, u"company"_s, false},
        {UserRole::merchant, u"company"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.role));
        UserProfile profile;
        profile.role = c.role;
        profile.staffScope = c.scope;
        profile.companyId = u"me"_s;
        EXPECT_EQ(mayActOnIncomingTransfers(profile), c.mayAct) << c.scope.value_or(u"(none)"_s).toStdString();
    }
    // Without a profile the answer is no, not an error.
    EXPECT_FALSE(mayActOnIncomingTransfers(std::nullopt));
}

TEST(InterCompanyRecords, ACompanyNamedInAnyAgreementOnEitherSideIsNoLongerAvailable) {
    const QHash<QString, Json> companies = companiesById(rowsOf(directory));
    EXPECT_EQ(companies.size(), 7) << "a company without a text id is not looked up";
    // The inner call attaches the requester and the outer one the target, each found by its id
    // key. Rows keep their order, which the indexes below rely on. The "ghost" requester is not in
    // the directory, so that agreement stays in the list but has no partner to show.
    const QList<Json> agreements = withCompanies(
        withCompanies(rowsOf(R"([
            {"id":"g1","requester_company_id":"me","target_company_id":"a","status":"pending"},
            {"id":"g2","requester_company_id":"b","target_company_id":"me","status":"pending"},
            {"id":"g3","requester_company_id":"me","target_company_id":"c","status":"active"},
            {"id":"g4","requester_company_id":"d","target_company_id":"me","status":"suspended"},
            {"id":"g5","requester_company_id":"me","target_company_id":"e","status":"terminated"},
            {"id":"g6","requester_company_id":"ghost","target_company_id":"me","status":"active"},
            {"id":"g7","requester_company_id":"f","target_company_id":"me","status":"active"},
            {"id":"g8","requester_company_id":7,"target_company_id":"me","status":"renegotiating"}])"),
                      "requester_company_id", "requester", companies),
        "target_company_id", "target", companies);
    // Our own company drops out as well, because "me" is a side of every agreement here.
    EXPECT_EQ(idsOf(availableCarriers(rowsOf(directory), agreements)), QStringList{})
        << "every status counts, and a numeric id too";
    // With g1 and g2 alone, "a" and "b" are taken. The numeric row is free again and appears as
    // "?".
    EXPECT_EQ(idsOf(availableCarriers(rowsOf(directory), agreements.mid(0, 2))),
              (QStringList{u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"?"_s}));

    // The partner is whichever side is not "me": the target in g1, the requester in g2. Approval
    // is awaited from us when the agreement is pending and the other side asked, so g2 qualifies,
    // while g1 is our own request and g4 is suspended.
    const struct Side {
        int agreement;
        bool askedByUs;
        const char* partner;  // nullptr: not in the directory
        bool awaitsUs;
    } sides[] = {{0, true, "a", false}, {1, false, "b", true}, {2, true, "c", false}, {3, false, "d", false},
                 {5, false, nullptr, false}, {6, false, "f", false}};
    for (const Side& side : sides) {
        SCOPED_TRACE(side.agreement);
        const Json& agreement = agreements[side.agreement];
        EXPECT_EQ(askedBy(agreement, u"me"_s), side.askedByUs);
        const std::optional<Json> partner = agreementPartner(agreement, u"me"_s);
        EXPECT_EQ(partner ? exchangeText(*partner, "id") : QString(), side.partner ? QString::fromLatin1(side.partner) : QString());
        EXPECT_EQ(awaitsApprovalOf(agreement, u"me"_s), side.awaitsUs);
    }
    // g3, g6 and g7 are active, but the requester of g6 is unknown, which leaves "c" and "f".
    EXPECT_EQ(idsOf(activePartners(agreements, u"me"_s)), (QStringList{u"c"_s, u"f"_s}))
        << "active only, partners outside the directory dropped, in agreement order";
    // A missing status and a numeric one count as not pending and raise no error.
    EXPECT_EQ(pendingTransfers(rowsOf(R"([{"status":"pending"},{"status":"accepted"},{"status":"pending"},{},{"status":1}])")), 2);
}

// A comma is read by what surrounds it: "1,500" groups thousands and gives 1500, "12,5" is a
// decimal and gives 12.5, and in "1.234,56" the dot groups and the comma is the decimal. "1,50,0"
// fits neither pattern and is refused. Signs, exponents, "NaN" and "Infinity" are refused too,
// although common number parsers accept them.
TEST(InterCompanyRecords, TheSendFormsNumbersReadAsTypedOrPastedABlankKeepsItsDefaultAndTheRestReadsAsNothing) {
    const struct Case {
        const char* text;
        std::optional<double> number;  // nothing: the form refuses it
    } cases[] = {{"250", 250}, {" 7 ", 7}, {"12.5", 12.5}, {".5", 0.5}, {"1,500", 1500}, {"١٥٠٠", 1500},
                 {"٢٫٥", 2.5}, {"12,5", 12.5}, {"1.234,56", 1234.56}, {"0", 0}, {"", 9}, {"   ", 9},
                 {"abc", std::nullopt}, {"12abc", std::nullopt}, {"-3", std::nullopt}, {"1e5", std::nullopt},
                 {"1,50,0", std::nullopt}, {"NaN", std::nullopt}, {"Infinity", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The default is 9 and not 0, so a blank field can be told from a typed "0". The texts are
        // decoded as UTF-8 because some hold Arabic digits.
        EXPECT_EQ(transferNumber(QString::fromUtf8(c.text), 9), c.number);
    }
    // Text fields are trimmed, and notes made of blanks go out as an empty string; the key is not
    // left out.
    EXPECT_THAT(transferBody({.targetCompanyId = u"c"_s, .trackingNumber = u" TRK-1 "_s, .customerName = u" Mona "_s,
                              .customerPhone = u" +201001234567 "_s, .customerAddress = u" 5 Nile St "_s, .city = u" Giza "_s,
                              .amountToCollect = 1500, .weight = 2.5, .notes = u"  "_s}),
                JsonIs(R"({"target_company_id":"c","tracking_number":"TRK-1","customer_name":"Mona","customer_phone":"+201001234567",
                           "customer_address":"5 Nile St","city":"Giza","amount_to_collect":1500,"weight":2.5,"notes":""})"))
        << "a whole number goes as an integer";
}

TEST_F(InterCompanyRepositoryTest, EachCallSendsItsRequestAndReadsTheListsObjects) {
    // One reply serves lists and changes alike. The text "junk" is no object, so the directory
    // call must return one row out of two.
    backend.onPrefix("*", u"/api/v1/platform/inter-company/"_s).reply(200, R"({"data":[{"id":"x"},"junk"]})");
    const struct Case {
        const char* name;
        // The calls are stored, not run, so the loop can count the requests around each one.
        std::function<void()> call;
        const char* method;
        const char* rawPathAndQuery;
        const char* body;  // nullptr: none looked at
    } cases[] = {
        {"directory", [&] { EXPECT_EQ(waitForTask(repository.directory()).size(), 1); }, "GET",
         "/api/v1/platform/inter-company/directory", nullptr},
        {"agreements", [&] { waitForTask(repository.agreements()); }, "GET", "/api/v1/platform/inter-company/agreements", nullptr},
        {"outgoing", [&] { waitForTask(repository.transfers(u"outgoing"_s)); }, "GET",
         "/api/v1/platform/inter-company/transfers?direction=outgoing", nullptr},
        {"incoming", [&] { waitForTask(repository.transfers(u"incoming"_s)); }, "GET",
         "/api/v1/platform/inter-company/transfers?direction=incoming", nullptr},
        {"ask for a partnership", [&] { waitForTask(repository.requestAgreement(u"c 1"_s)); }, "POST",
         "/api/v1/platform/inter-company/agreements", R"({"target_company_id":"c 1","default_fee":0,"fee_type":"flat"})"},
        {"accept an agreement", [&] { waitForTask(repository.acceptAgreement(u"g/1"_s)); }, "POST",
         "/api/v1/platform/inter-company/agreements/g%2F1/accept", "{}"},
        {"send a transfer",
         [&] { waitForTask(repository.sendTransfer({.targetCompanyId = u"c"_s, .amountToCollect = 99.5, .weight = 2})); },
         "POST", "/api/v1/platform/inter-company/transfers",
         R"({"target_company_id":"c","tracking_number":"","customer_name":"","customer_phone":"","customer_address":"",
             "city":"","amount_to_collect":99.5,"weight":2,"notes":""})"},
        {"accept a transfer", [&] { waitForTask(repository.acceptTransfer(u"t1"_s)); }, "POST",
         "/api/v1/platform/inter-company/transfers/t1/accept", "{}"},
        {"reject with an empty reason", [&] { waitForTask(repository.rejectTransfer(u"t1"_s, QString())); }, "POST",
         "/api/v1/platform/inter-company/transfers/t1/reject", R"({"reason":""})"},
    };
    // Ids in a path are percent-encoded: "g/1" must leave as g%2F1, or the slash would split it
    // into two segments. In a body the id "c 1" stays as it is.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = backend.requests().size();
        c.call();
        ASSERT_EQ(backend.requests().size(), before + 1);
        const RecordedRequest& request = backend.requests().last();
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.rawTarget, c.rawPathAndQuery);
        if (c.body) EXPECT_THAT(jsonOf(request.body), JsonIs(c.body));
        // Holds for the POST calls too: none of them sends this header.
        EXPECT_FALSE(request.headers.contains("Idempotency-Key"));
    }
}
