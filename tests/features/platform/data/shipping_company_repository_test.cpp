/*
 * Runs the shipping company repository against a fake HTTP backend and checks what each answer
 * turns into: a value, nothing, or an exception of a given type. Replies queued on a route are
 * used up one per request, so the calls in a test must follow the order in which its replies were
 * queued. A logo upload takes two requests, a POST that stores the file and then a GET that signs
 * its address.
 */
#include "features/platform/data/repositories/shipping_company_repository.h"

#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/state_error.h"
#include "core/utils/type_error.h"
#include "features/shipment/shipment_backend_fixture.h"

#include <gmock/gmock.h>

using namespace tarvo;

namespace {

class ShippingCompanyRepositoryTest : public ShipmentBackendTest {
protected:
    ShippingCompanyRepository repository;
};

}  // namespace

TEST_F(ShippingCompanyRepositoryTest, ACompanyByIdIsTheDetailsCompanyOrNothingButNeverABackendFailure) {
    const struct Case {
        const char* name;
        int status;
        const char* answer;
        // Empty here means that the lookup must give no company, whether the answer was unusable
        // or the request failed.
        std::optional<QString> companyName;
    } cases[] = {
        {"nested under company", 200, R"({"data":{"company":{"id":"c-1","name":"Nested"},"counts":{}}})", u"Nested"_s},
        {"flat", 200, R"({"data":{"id":"c-1","name":"Flat"}})", u"Flat"_s},
        {"no data object", 200, R"({"id":"c-1","name":"Whole"})", u"Whole"_s},
        {"an id that is no text", 200, R"({"data":{"id":1,"name":"Numeric"}})", std::nullopt},
        {"an empty answer", 200, R"({"data":{}})", std::nullopt},
        {"not found", 404, R"({"message":"not found"})", std::nullopt},
        {"server failure", 500, R"({"message":"down"})", std::nullopt},
    };
    // The table's replies are queued first and the mistyped one last. Each case must use exactly
    // one request, or every later case would be compared with its neighbour's answer.
    FakeRoute& detail = backend.on("GET", u"/api/v1/platform/companies/c-1/detail"_s);
    for (const Case& c : cases) detail.reply(c.status, c.answer);
    detail.reply(200, R"({"data":{"id":"c-1","is_active":"yes"}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ShippingCompany> company = waitForTask(repository.getCompanyById(u"c-1"_s));
        EXPECT_EQ(company ? std::optional(company->name) : std::nullopt, c.companyName);
    }
    // Here is_active is text. The 404 and 500 cases above end as no company, but this error must
    // pass through to the caller.
    EXPECT_THROW(waitForTask(repository.getCompanyById(u"c-1"_s)), TypeError) << "a mistyped field is no backend failure";
    EXPECT_EQ(waitForTask(repository.getCompanyById(u".."_s)), std::nullopt) << "an unusable id sends nothing";
}

TEST_F(ShippingCompanyRepositoryTest, TheDirectoryKeepsItsOrderAndFailsWholeOnOneUnreadableEntry) {
    backend.on("GET", u"/api/v1/platform/companies/directory"_s)
        .reply(200, R"({"data":[{"id":"b","name":"B"},7,{"id":"a","name":"A"}]})")
        .reply(200, R"({"data":{"id":"a"}})")
        .reply(200, R"({"data":[{"id":"a"},{"name":"no id"}]})")
        .reply(503, R"({"message":"down"})");
    // The bare 7 in the list is skipped without an error, so three entries give two companies, b
    // still before a because nothing sorts them.
    const QList<ShippingCompany> companies = waitForTask(repository.listCompanies());
    ASSERT_EQ(companies.size(), 2);
    EXPECT_EQ(companies[0].id, u"b"_s);
    EXPECT_EQ(companies[1].id, u"a"_s);
    EXPECT_TRUE(waitForTask(repository.listCompanies()).isEmpty()) << "an object is no list";
    // An entry that is an object but cannot be read is not skipped like the 7 was: the whole call
    // throws and the caller gets no partial list.
    EXPECT_THROW(waitForTask(repository.listCompanies()), TypeError);
    // Unlike the lookup by id, the directory lets a backend failure reach the caller, so a 503
    // cannot be mistaken for an empty list.
    EXPECT_THROW(waitForTask(repository.listCompanies()), BackendApiException);
}

TEST(ShippingCompanyLogo, TheObjectNameIsTheUpperCasedCodeAndAnAllowedExtension) {
    const struct Case {
        const char* code;
        const char* fileName;
        std::optional<QString> objectName;
    } cases[] = {
        {"abc", "Logo.JPG", u"ABC-logo.jpg"_s},
        {"dlv", "logo", u"DLV-logo.png"_s},
        {"dlv", "x.svg", u"DLV-logo.png"_s},
        {"dlv", "a.b.WEBP", u"DLV-logo.webp"_s},
        {"dlv", "photo.jpeg", u"DLV-logo.jpeg"_s},
        {"dlv", "trailing.", u"DLV-logo.png"_s},
        {"co-x1_2", "l.png", u"CO-X1_2-logo.png"_s},
        {"../x", "l.png", std::nullopt},
        {"a/b", "l.png", std::nullopt},
        {"", "l.png", std::nullopt},
    };
    // The extension is the text after the last dot, lower-cased: "a.b.WEBP" gives webp. A missing,
    // empty or unlisted one, such as svg, becomes png. The code is upper-cased and may hold
    // hyphens and underscores, but an empty code or one with a slash gives no name at all.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + std::string(" ") + c.fileName);
        EXPECT_EQ(ShippingCompanyRepository::logoObjectName(QString::fromUtf8(c.code), QString::fromUtf8(c.fileName)),
                  c.objectName);
    }
}

TEST_F(ShippingCompanyRepositoryTest, ALogoIsStoredInItsBucketAndItsYearLongSignedAddressComesBack) {
    // The first upload takes the 200 and the second takes the 500, so the successful call has to
    // come first.
    backend.on("POST", u"/api/v1/storage/company_logos/upload"_s)
        .reply(200, R"({"data":{"path":"company_logos/DLV-logo.webp"}})")
        .reply(500, "disk full", "text/plain");
    backend.on("GET", u"/api/v1/storage/company_logos/sign"_s).reply(200, R"({"data":{"url":"https://files.example/s"}})");
    EXPECT_EQ(waitForTask(repository.uploadCompanyLogo("webp-bytes", u"dlv"_s, u"c-1"_s, u"a.b.WEBP"_s)),
              u"https://files.example/s"_s);
    const QList<RecordedRequest> uploads = backend.requestsTo("POST", u"/api/v1/storage/company_logos/upload"_s);
    ASSERT_EQ(uploads.size(), 1);
    const MultipartPart* file = uploads[0].part(u"file"_s);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->fileName, u"DLV-logo.webp"_s);
    EXPECT_EQ(file->body, QByteArray("webp-bytes"));
    // Signing follows the upload, which makes it the last request recorded at this point.
    const RecordedRequest sign = backend.requests().last();
    EXPECT_EQ(sign.queryValue(u"path"_s), u"company_logos/DLV-logo.webp"_s);
    // The lifetime is in seconds: 365 × 24 × 60 × 60 = 31536000.
    EXPECT_EQ(sign.queryValue(u"expires"_s), u"31536000"_s);

    EXPECT_THROW(waitForTask(repository.uploadCompanyLogo("b", u"dlv"_s, u"c-1"_s, u"l.png"_s)), StateError)
        << "the storage failure reaches the caller";
    // The count covers all routes, so it would show a sign request as well as an upload.
    const qsizetype before = backend.requests().size();
    EXPECT_THROW(waitForTask(repository.uploadCompanyLogo("b", u"../x"_s, u"c-1"_s, u"l.png"_s)), StateError);
    EXPECT_EQ(backend.requests().size(), before) << "a code that cannot name the logo sends nothing";
}
