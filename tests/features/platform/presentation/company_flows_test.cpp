/*
 * Checks the requests that creating and editing a company send, in which order, and what the user
 * sees when a step fails. The fixture opens the management screen on a fake backend and replaces
 * its dialog with one that records its inputs and returns a prepared answer. Creation flows get
 * their result passed in directly, while edit flows first read the company's detail and then take
 * the result from that dialog. Tests compare the recorded requests, the busy flag during each
 * write, the snackbar and the cached region. Call openScreen before using page, and answerWrites
 * before a flow that writes.
 */
#include "features/platform/data/models/platform_company_region_cache.h"
#include "features/platform/presentation/companies/company_flows.h"
#include "features/platform/presentation/companies/company_management_screen.h"
#include "features/platform/presentation/providers/shipping_companies_provider.h"
#include "features/platform/platform_screen_fixture.h"
#include "support/json_assertions.h"

using namespace tarvo;

namespace {

const QString createPath = u"/api/v1/platform/companies"_s;
const QString uploadPath = u"/api/v1/storage/company_logos/upload"_s;
const QString signPath = u"/api/v1/storage/company_logos/sign"_s;

// A complete result without logo, phone or custom domain. Tests add those where they matter, so by
// default a flow skips the upload and signing requests.
CompanyDialogResult creation() {
    return {.name = u"Nile Express"_s,
            .code = u"NILEEX-AB12"_s,
            .primaryColor = u"#0F5E9C"_s,
            .slug = u"nileex-ab12"_s,
            .countryCode = u"SA"_s,
            .currencyCode = u"SAR"_s,
            .adminEmail = u"admin@nile.example"_s,
            .adminPassword = u"s3cret pass"_s,
            .adminName = u"Mona"_s};
}

const PlatformCompanySummary nile{.companyId = u"c-9"_s, .name = u"Nile"_s, .code = u"NILE"_s, .slug = u"nile"_s};

class CompanyFlowsTest : public PlatformScreenTest {
protected:
    // Returns only after the screen's first list request has gone out. Without that wait the
    // request could arrive later and be mistaken for a reload by tests that count reads.
    CompanyManagementScreen& openScreen() {
        backend.on("GET", directoryPath).reply(200, R"({"data":[]})");
        signInPlatform();
        CompanyManagementScreen& screen = show(new CompanyManagementScreen);
        const int reads = requestsTo("GET", directoryPath);
        EXPECT_TRUE(waitUntil([&] { return requestsTo("GET", directoryPath) > reads; }));
        // Stands in for the real dialog: keeps the inputs it was given, notes whether the screen
        // was busy at that moment, and returns a copy of answer. An answer of nullopt acts as a
        // form closed without saving. The lambda reads page only when called, so assigning page
        // just below is early enough.
        screen.setDialogOpenerForTests([this](CompanyDialogInputs inputs) -> QCoro::Task<std::optional<CompanyDialogResult>> {
            opened.append(inputs);
            busyWhenOpened = page->isBusy();
            co_return answer;
        });
        page = &screen;
        return screen;
    }
    // The requests of the flow, after the screen's own reads.
    QStringList sent() const {
        QStringList lines;
        for (const RecordedRequest& request : backend.requests())
            if (request.path != directoryPath) lines << QString::fromLatin1(request.method) + u' ' + request.path;
        return lines;
    }
    // Answers every write of the flow, the one numbered `failingStep` (from 1) with a failure, each one
    // recording whether the screen was busy as it came.
    void answerWrites(int failingStep) {
        // One counter is shared by all the routes, so a step number is the order of arrival and
        // not a fixed route. A creation with a logo runs creation 1, domains 2, upload 3, signing
        // 4, company update 5; an edit without a logo runs domains 1, update 2. Zero matches no
        // step, because the counter is raised before it is compared.
        writeStep = 0;
        // Captures the reply as a bare pointer, which holds because the callers pass string
        // literals. The inner lambda outlives this call and uses the fixture through this.
        const auto respond = [this, failingStep](const char* ok) {
            return [this, ok, failingStep](const RecordedRequest&) {
                busyDuring.append(page->isBusy());
                return ++writeStep == failingStep ? FakeReply(500, R"({"message":"down"})") : FakeReply(200, ok);
            };
        };
        backend.on("POST", createPath).answerWith(respond(R"({"data":{"id":"c-new","code":"NILEEX-SRV"}})"));
        backend.on("POST", uploadPath).answerWith(respond(R"({"data":{"path":"company_logos/NILEEX-SRV-logo.png"}})"));
        backend.on("GET", signPath).answerWith(respond(R"({"data":{"url":"https://files.example/logo"}})"));
        // c-new is the id that the creation reply hands out, c-9 the existing company that the
        // edit tests use.
        for (const QString id : {u"c-new"_s, u"c-9"_s}) {
            backend.on("POST", u"/api/v1/platform/companies/"_s + id + u"/domains"_s).answerWith(respond("{}"));
            backend.on("PATCH", u"/api/v1/platform/companies/"_s + id).answerWith(respond(R"({"data":{}})"));
        }
    }

    CompanyManagementScreen* page = nullptr;
    QList<CompanyDialogInputs> opened;
    std::optional<CompanyDialogResult> answer;
    bool busyWhenOpened = false;
    QList<bool> busyDuring;
    int writeStep = 0;
};

}  // namespace

TEST_F(CompanyFlowsTest, ACreationSendsItsStepsInOrderWithTheCodeTheBackendReturned) {
    openScreen();
    answerWrites(0);
    CompanyDialogResult result = creation();
    // Both logo sources are set on purpose, to show which one ends up in the company update.
    result.logoBytes = QByteArray("png-bytes");
    result.logoUrl = u"https://typed.example/logo.png"_s;
    waitForTask(createCompanyWithAdmin(page->flowHost(), result));
    EXPECT_EQ(sent(), (QStringList{u"POST /api/v1/platform/companies"_s, u"POST /api/v1/platform/companies/c-new/domains"_s,
                                   u"POST /api/v1/storage/company_logos/upload"_s, u"GET /api/v1/storage/company_logos/sign"_s,
                                   u"PATCH /api/v1/platform/companies/c-new"_s}));
    // The creation body carries only the name, code, region and administrator. The slug goes out
    // with the domains request, and the colour and logo with the final update.
    EXPECT_THAT(jsonOf(backend.requestsTo("POST", createPath).value(0).body),
                JsonIs(R"({"name":"Nile Express","code":"NILEEX-AB12","country_code":"SA","currency_code":"SAR",
                           "admin":{"name":"Mona","email":"admin@nile.example","password":"s3cret pass"}})"));
    // The request asked for NILEEX-AB12 but the reply says NILEEX-SRV, so the file name proves
    // that the flow continues with the code from the reply.
    EXPECT_EQ(backend.requestsTo("POST", uploadPath).value(0).part(u"file"_s)->fileName, u"NILEEX-SRV-logo.png"_s)
        << "the logo is stored under the code the backend returned, named logo.png without a name";
    // last() is the company update only as long as the list reload has not gone out, so this check
    // must stay ahead of the wait at the end of the test.
    EXPECT_THAT(jsonOf(backend.requests().last().body),
                JsonIs(R"({"name":"Nile Express","logo_url":"https://files.example/logo","primary_color":"#0F5E9C",
                           "country_code":"SA","currency_code":"SAR"})"))
        << "no phone keys for an empty phone; the stored logo wins over the typed one";
    // With no custom domain in the result, its key is left out instead of being sent empty.
    EXPECT_THAT(jsonOf(backend.requestsTo("POST", u"/api/v1/platform/companies/c-new/domains"_s).value(0).body),
                JsonIs(R"({"slug":"nileex-ab12"})"));
    EXPECT_EQ(busyDuring, (QList<bool>{true, true, true, true, true}));
    EXPECT_FALSE(page->isBusy());
    EXPECT_EQ(lastSnack(), u"Company Nile Express and administrator account created successfully"_s);
    // The region is stored under the new id and under the returned code, so a later lookup by
    // either one finds it.
    EXPECT_EQ(platformGetCachedCompanyRegion(u"c-new"_s), (CachedCompanyRegion{u"SA"_s, u"SAR"_s}));
    EXPECT_EQ(platformGetCachedCompanyRegion(u"NILEEX-SRV"_s), (CachedCompanyRegion{u"SA"_s, u"SAR"_s}));
    EXPECT_EQ(store.getString(u"tarvo.company.currency.NILEEX-SRV"_s), u"SAR"_s);
    EXPECT_TRUE(waitUntil([&] { return requestsTo("GET", directoryPath) == 2; })) << "the list reloads";
}

TEST_F(CompanyFlowsTest, ACreationThatFailsStopsAtItsStepAndSaysSo) {
    const struct Case {
        const char* name;
        int failingStep;
        int sent;
    } cases[] = {{"the creation", 1, 1}, {"the domains", 2, 2}, {"the upload", 3, 3}, {"the identity", 5, 5}};
    // The backend keeps its requests from one case to the next, so each case takes its counts
    // beforehand and compares differences. The failing request itself is counted: a failure at
    // step 3 means three sent and nothing after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        busyDuring.clear();
        openScreen();
        const qsizetype before = sent().size();
        const int reads = requestsTo("GET", directoryPath);
        answerWrites(c.failingStep);
        CompanyDialogResult result = creation();
        result.logoBytes = QByteArray("png");
        waitForTask(createCompanyWithAdmin(page->flowHost(), result));
        EXPECT_EQ(sent().size() - before, c.sent);
        EXPECT_TRUE(lastSnack().startsWith(u"Failed to create company: "_s)) << lastSnack().toStdString();
        // The password was part of the creation request, so this makes sure that the error text
        // does not repeat it.
        EXPECT_FALSE(lastSnack().contains(u"s3cret"_s));
        EXPECT_FALSE(page->isBusy());
        // Gives a queued reload the chance to run; otherwise the next check could pass merely
        // because the reload had not started yet.
        QCoreApplication::processEvents();
        EXPECT_EQ(requestsTo("GET", directoryPath), reads) << "no reload after a failure";
    }
}

TEST_F(CompanyFlowsTest, ACreationAnswerWithoutItsIdOrCodeEndsTheFlowThere) {
    openScreen();
    // The reply has an id but no code. Every later step would need both, so even a 201 status is
    // treated as a failure here.
    backend.on("POST", createPath).reply(201, R"({"data":{"id":"c-new"}})");
    waitForTask(createCompanyWithAdmin(page->flowHost(), creation()));
    EXPECT_EQ(sent(), QStringList{u"POST /api/v1/platform/companies"_s});
    EXPECT_TRUE(lastSnack().startsWith(u"Failed to create company: "_s));
}

TEST_F(CompanyFlowsTest, TheEditFormStartsFromTheDetailNestedOrFlatAndStopsReadingAtAMistypedKey) {
    const struct Case {
        const char* name;
        const char* detail;
        std::optional<QString> slug;
        std::optional<QString> phone;
        std::optional<QString> country;
        std::optional<QString> currency;
    } cases[] = {
        {"nested", R"({"company":{"slug":"nile-x","support_phone":"+201000000","country_code":"SA","currency_code":"SAR"}})",
         u"nile-x"_s, u"+201000000"_s, u"SA"_s, u"SAR"_s},
        {"flat, the contact phone", R"({"slug":"nile-y","contact_phone":"+202000000"})", u"nile-y"_s, u"+202000000"_s,
         u"KW"_s, u"KWD"_s},
        {"a mistyped colour stops the reading", R"({"slug":"nile-z","primary_color":12,"country_code":"SA"})", u"nile-z"_s,
         std::nullopt, u"KW"_s, u"KWD"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // KW and KWD are the fallback region, used when the detail gives none. In the third case
        // the number in primary_color ends the reading: the slug read before it is kept, while
        // country_code "SA" after it is ignored and KW is used.
        const std::optional<CompanyDialogInputs> inputs = companyEditInputs(nile, Json::parse(c.detail), u"KW"_s, u"KWD"_s);
        ASSERT_TRUE(inputs);
        EXPECT_EQ(inputs->slugOverride, c.slug);
        EXPECT_EQ(inputs->phoneOverride, c.phone);
        EXPECT_EQ(inputs->countryCodeOverride, c.country);
        EXPECT_EQ(inputs->currencyCodeOverride, c.currency);
        EXPECT_EQ(inputs->company, nile);
    }
    // A detail without any fields gives no inputs at all, instead of a form filled with blanks.
    EXPECT_EQ(companyEditInputs(nile, Json::parse(R"({"company":{}})"), std::nullopt, std::nullopt), std::nullopt);
    EXPECT_EQ(companyEditInputs(nile, Json::object(), std::nullopt, std::nullopt), std::nullopt);
}

TEST_F(CompanyFlowsTest, AnEditWhoseDetailFailsShowsOnlyItsSnackbar) {
    openScreen();
    backend.on("GET", u"/api/v1/platform/companies/c-9/detail"_s).reply(500, R"({"message":"down"})");
    // The answer is filled in so that a dialog opened by mistake would lead on to write requests,
    // which the check of sent() would reveal.
    answer = creation();
    waitForTask(editCompany(page->flowHost(), nile));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(lastSnack(), u"Could not load the current company details. Please try again."_s);
    EXPECT_EQ(sent(), QStringList{u"GET /api/v1/platform/companies/c-9/detail"_s});
    EXPECT_FALSE(page->isBusy());
}

TEST_F(CompanyFlowsTest, AnEditPrefersTheCachedRegionThenTheCompanyListAndSendsLogoBeforeDomains) {
    openScreen();
    backend.on("GET", u"/api/v1/platform/companies/c-9/detail"_s).reply(200, R"({"data":{"company":{"slug":"nile"}}})");
    answer = std::nullopt;
    waitForTask(editCompany(page->flowHost(), nile));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].countryCodeOverride, std::nullopt) << "nothing cached and no list loaded";
    EXPECT_FALSE(busyWhenOpened);
    EXPECT_EQ(sent().size(), 1) << "a closed form sends nothing";

    // Cached under the code, whereas the company's id is c-9, so the lookup has to try the code as
    // well.
    platformCacheCompanyRegion(u"NILE"_s, u"AE"_s, u"AED"_s);
    waitForTask(editCompany(page->flowHost(), nile));
    EXPECT_EQ(opened.last().countryCodeOverride, u"AE"_s) << "found by code";

    answerWrites(0);
    CompanyDialogResult result = creation();
    result.code = u"NILE"_s;
    result.logoBytes = QByteArray("png");
    // Only the extension of the picked name survives: the upload is called NILE-logo.webp, from
    // the company's code.
    result.logoFileName = u"brand.webp"_s;
    result.phone = u"+201000000"_s;
    result.customDomain = u"portal.nile.com"_s;
    answer = result;
    // The two earlier edits each left a detail request behind, so the comparison starts after
    // them.
    const qsizetype before = sent().size();
    waitForTask(editCompany(page->flowHost(), nile));
    EXPECT_EQ(sent().mid(before), (QStringList{u"GET /api/v1/platform/companies/c-9/detail"_s,
                                               u"POST /api/v1/storage/company_logos/upload"_s,
                                               u"GET /api/v1/storage/company_logos/sign"_s,
                                               u"POST /api/v1/platform/companies/c-9/domains"_s,
                                               u"PATCH /api/v1/platform/companies/c-9"_s}));
    EXPECT_EQ(backend.requestsTo("POST", uploadPath).last().part(u"file"_s)->fileName, u"NILE-logo.webp"_s);
    // One phone in the form is sent under both the contact and the support key.
    EXPECT_THAT(jsonOf(backend.requests().last().body),
                JsonIs(R"({"name":"Nile Express","logo_url":"https://files.example/logo","contact_phone":"+201000000",
                           "support_phone":"+201000000","primary_color":"#0F5E9C","country_code":"SA","currency_code":"SAR"})"));
    EXPECT_EQ(lastSnack(), u"Company details updated successfully"_s);
    EXPECT_FALSE(page->isBusy());
}

TEST_F(CompanyFlowsTest, AnEditThatFailsPartWayKeepsItsStepAndSaysSo) {
    openScreen();
    backend.on("GET", u"/api/v1/platform/companies/c-9/detail"_s).reply(200, R"({"data":{"slug":"nile"}})");
    answer = creation();
    // Without a logo the domains request is the first write, hence step 1.
    answerWrites(1);  // the domains
    waitForTask(editCompany(page->flowHost(), nile));
    EXPECT_EQ(sent().last(), u"POST /api/v1/platform/companies/c-9/domains"_s);
    EXPECT_TRUE(lastSnack().startsWith(u"Failed to update company: "_s));
    // A single entry shows that the company update was never sent after the domains failed.
    EXPECT_EQ(busyDuring, QList<bool>{true});
    EXPECT_FALSE(page->isBusy());
}
