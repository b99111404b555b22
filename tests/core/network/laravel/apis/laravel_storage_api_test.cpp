/*
 * Checks how LaravelStorageApi turns uploads, signing and display addresses into HTTP requests,
 * and how it reports the answers. A test scripts replies on a fake backend, passes the call's task
 * to outcomeOf, which waits for it and flattens result or error into one text, and then reads the
 * requests the backend recorded. Replies are registered before the call that needs them. The
 * fixture's backend keeps one growing request list for a whole test, so tables that need a
 * different reply per case start their own server for each.
 */
#include "core/network/laravel/apis/laravel_storage_api.h"
#include "core/network/laravel/laravel_backend_fixture.h"
#include "core/utils/format_error.h"
#include "core/utils/state_error.h"
#include "support/qt_printers.h"

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

// How a storage call ended, in one comparable text: its result, or the kind and text of its error.
QString outcomeOf(QCoro::Task<QString> task) {
    // The wait has to sit inside the try, because an error held by the task surfaces here and not
    // where the task was made. An exception of a type not caught below escapes and fails the test.
    try {
        return u"ok: "_s + waitForTask(std::move(task));
    } catch (const StateError& error) {
        return u"StateError: "_s + QString::fromUtf8(error.what());
    } catch (const FormatError&) {
        // The error's text is dropped, so cases that expect a FormatError compare only its kind.
        return u"FormatError"_s;
    } catch (const BackendApiException& error) {
        // Timeout and offline shrink to one word; other backend errors show their code, status and
        // request id through toString.
        return error.isTimeout() ? u"timeout"_s : error.isOffline() ? u"offline"_s : error.toString();
    }
}

// Headers that belong to the REST client's JSON requests and never to storage requests.
void expectNoJsonClientHeaders(const RecordedRequest& sent) {
    EXPECT_FALSE(sent.headers.contains("X-Request-ID"));
    EXPECT_FALSE(sent.headers.contains("Idempotency-Key"));
    EXPECT_NE(sent.headers.value("Content-Type"), "application/json");
}

class LaravelStorageApiTest : public LaravelBackendTest {
protected:
    // Built from the base class's client, which exists before this initializer runs. Both share
    // the fixture's backend and token store.
    LaravelStorageApi storage{client};
};

}  // namespace

TEST_F(LaravelStorageApiTest, UploadSendsTheBytesAsOneFilePartWithOnlyAcceptAndAuthorization) {
    backend.on("POST", "/api/v1/storage/proof photos/upload").reply(201, R"({"data":{"path":"pod/2026/a.jpg"}})");
    // The length is given because the data holds a zero byte: without it the array would end after
    // the first 8 of 18 bytes. The line break followed by two dashes resembles a multipart
    // boundary and must still arrive as data.
    const QByteArray bytes("\x89PNG\r\n\x1a\n\0\xff\r\n--tail", 18);

    EXPECT_EQ(outcomeOf(storage.upload("proof photos", bytes, "صورة 1.jpg")), "ok: pod/2026/a.jpg");

    ASSERT_EQ(backend.requests().size(), 1);
    const RecordedRequest& sent = backend.requests().front();
    EXPECT_EQ(sent.method, "POST");
    // The bucket's space has to be percent-encoded in the raw target, although the reply above is
    // registered under the decoded path.
    EXPECT_EQ(sent.rawTarget, "/api/v1/storage/proof%20photos/upload");
    // values() returns a list, so this also fails when the header is sent twice.
    EXPECT_EQ(sent.headers.values("Accept"), QList<QByteArray>{"application/json"});
    EXPECT_EQ(sent.headers.values("Authorization"), QList<QByteArray>{"Bearer tok"});
    EXPECT_TRUE(sent.headers.value("Content-Type").startsWith("multipart/form-data; boundary="));
    expectNoJsonClientHeaders(sent);
    ASSERT_EQ(sent.parts.size(), 1);
    EXPECT_EQ(sent.parts[0].name, "file");
    EXPECT_EQ(sent.parts[0].fileName, "صورة 1.jpg");
    EXPECT_EQ(sent.parts[0].body, bytes);
}

TEST_F(LaravelStorageApiTest, UploadReadsThePathOrFailsWithTheAnswer) {
    struct Case {
        const char* name;
        FakeReply reply;
        QString outcome;
    };
    // A failed status puts both status and body into the error text. With status 200 the path must
    // sit under "data": the number 12 is accepted and read as "12", while null counts as missing.
    // An empty body is reported as a missing path, but a body that is not JSON is a FormatError.
    const Case cases[] = {
        {"too large", FakeReply(413, "Payload Too Large", "text/plain"), "StateError: upload failed: 413 Payload Too Large"},
        {"refused", FakeReply(403, R"({"message":"forbidden"})"), R"(StateError: upload failed: 403 {"message":"forbidden"})"},
        {"numeric path", FakeReply(200, R"({"data":{"path":12}})"), "ok: 12"},
        {"empty path", FakeReply(200, R"({"data":{"path":""}})"), "StateError: upload: missing path"},
        {"null path", FakeReply(200, R"({"data":{"path":null}})"), "StateError: upload: missing path"},
        {"path outside data", FakeReply(200, R"({"path":"a.jpg"})"), "StateError: upload: missing path"},
        {"empty body", FakeReply(200, ""), "StateError: upload: missing path"},
        {"not JSON", FakeReply(200, "<html>", "text/html"), "FormatError"},
        {"unreachable", FakeReply::dropped(), "offline"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server per case starts with no requests, so the count of 1 below belongs to this
        // case alone.
        FakeBackend server;
        server.on("POST", "/api/v1/storage/docs/upload").reply(c.reply);
        LaravelTarvoBackend rest(server.baseUrl(), store);
        // The temporary API object lives until the end of this full expression, and outcomeOf
        // waits within it, so the object outlasts its task.
        EXPECT_EQ(outcomeOf(LaravelStorageApi(rest).upload("docs", "x", "a.txt")), c.outcome);
        EXPECT_EQ(server.requests().size(), 1) << "an upload reaches the server once, a lost answer included";
    }
}

TEST_F(LaravelStorageApiTest, UploadQuotesTheFileNameAndRefusesLineBreaks) {
    struct Case {
        const char* name;
        QString fileName;
        QByteArray disposition;  // empty: refused before any request
    };
    // Quotes and backslashes are escaped with a backslash, so c:\x.png travels as c:\\x.png. A
    // carriage return or a line feed, alone or together, is refused, since either could end the
    // header line.
    const Case cases[] = {
        {"quotes", R"(a "b".png)", R"(form-data; name="file"; filename="a \"b\".png")"},
        {"backslash", R"(c:\x.png)", R"(form-data; name="file"; filename="c:\\x.png")"},
        {"header injection", "a.png\r\nX-Evil: 1", {}},
        {"line feed", "a\n.png", {}},
        {"carriage return", "a\r.png", {}},
    };
    backend.on("POST", "/api/v1/storage/docs/upload").reply(200, R"({"data":{"path":"p"}})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one backend, so each compares the request count with its value before
        // the call.
        const auto before = backend.requests().size();
        const QString outcome = outcomeOf(storage.upload("docs", "x", c.fileName));
        if (c.disposition.isEmpty()) {
            EXPECT_EQ(outcome, "FormatError");
            EXPECT_EQ(backend.requests().size(), before);
            continue;
        }
        EXPECT_EQ(outcome, "ok: p");
        ASSERT_EQ(backend.requests().size(), before + 1);
        ASSERT_EQ(backend.requests().last().parts.size(), 1);
        const MultipartPart& part = backend.requests().last().parts[0];
        EXPECT_EQ(part.headers.value("Content-Disposition"), c.disposition);
        // Once parsed, the escaped name must give back exactly the name that was passed in.
        EXPECT_EQ(part.fileName, c.fileName);
    }
}

TEST_F(LaravelStorageApiTest, SignedUrlAsksForThePathAndExpiryAndReadsTheUrl) {
    backend.on("GET", "/api/v1/storage/feedback files/sign").reply(200, R"({"data":{"url":"https://cdn.test/a?sig=1"}})");

    EXPECT_EQ(outcomeOf(storage.signedUrl("feedback files", "u/a b+c.png", 600)), "ok: https://cdn.test/a?sig=1");
    // Leaves out the expiry to exercise the default, which the second recorded query shows as
    // 3600.
    EXPECT_EQ(outcomeOf(storage.signedUrl("feedback files", "x.png")), "ok: https://cdn.test/a?sig=1");

    ASSERT_EQ(backend.requests().size(), 2);
    const RecordedRequest& sent = backend.requests()[0];
    EXPECT_EQ(sent.method, "GET");
    // In the query a slash becomes %2F, a space becomes + and a real plus becomes %2B, so "u/a
    // b+c.png" is sent as "u%2Fa+b%2Bc.png". The bucket, being part of the path, uses %20 for its
    // space.
    EXPECT_EQ(sent.rawTarget, "/api/v1/storage/feedback%20files/sign?path=u%2Fa+b%2Bc.png&expires=600");
    EXPECT_EQ(sent.headers.values("Accept"), QList<QByteArray>{"application/json"});
    EXPECT_EQ(sent.headers.values("Authorization"), QList<QByteArray>{"Bearer tok"});
    expectNoJsonClientHeaders(sent);
    EXPECT_EQ(backend.requests()[1].rawQueryString, "path=x.png&expires=3600");
}

TEST_F(LaravelStorageApiTest, SignedUrlFailsWithTheStatusOrAMissingUrl) {
    struct Case {
        const char* name;
        FakeReply reply;
        QString outcome;
    };
    // Unlike a failed upload, a failed signing reports the status without the body: "sign failed:
    // 403".
    const Case cases[] = {
        {"refused", FakeReply(403, R"({"message":"forbidden"})"), "StateError: sign failed: 403"},
        {"no url", FakeReply(200, R"({"data":{}})"), "StateError: sign: missing url"},
        {"empty url", FakeReply(200, R"({"data":{"url":""}})"), "StateError: sign: missing url"},
        {"url outside data", FakeReply(200, R"({"url":"https://cdn.test/a"})"), "StateError: sign: missing url"},
        {"not JSON", FakeReply(200, "oops", "text/plain"), "FormatError"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend server;
        server.on("GET", "/api/v1/storage/docs/sign").reply(c.reply);
        LaravelTarvoBackend rest(server.baseUrl(), store);
        EXPECT_EQ(outcomeOf(LaravelStorageApi(rest).signedUrl("docs", "a.pdf")), c.outcome);
    }
}

TEST_F(LaravelStorageApiTest, WithoutATokenNoAuthorizationIsSent) {
    backend.on("POST", "/api/v1/storage/docs/upload").reply(200, R"({"data":{"path":"p"}})");
    backend.on("GET", "/api/v1/storage/docs/sign").reply(200, R"({"data":{"url":"u"}})");
    // Covers a store with no token and one holding a default-constructed string; neither may
    // produce an Authorization header.
    for (const std::optional<QString>& token : {std::optional<QString>(), std::optional<QString>(QString())}) {
        if (token)
            waitForTask(store->writeToken(*token));
        else
            waitForTask(store->clearToken());
        EXPECT_EQ(outcomeOf(storage.upload("docs", "x", "a.txt")), "ok: p");
        EXPECT_EQ(outcomeOf(storage.signedUrl("docs", "p")), "ok: u");
    }
    // Two token states with two calls each give 4 requests. Checking the count first keeps the
    // loop below from passing on an empty list.
    ASSERT_EQ(backend.requests().size(), 4);
    for (const RecordedRequest& sent : backend.requests()) EXPECT_FALSE(sent.headers.contains("Authorization"));
}

TEST_F(LaravelStorageApiTest, DisplayUrlPassesAddressesThroughAndSignsStoredPaths) {
    backend.on("GET", "/api/v1/storage/feedback_attachments/sign").reply(200, R"({"data":{"url":"https://cdn.test/s"}})");

    EXPECT_EQ(outcomeOf(storage.displayUrl("https://files.test/a.png")), "ok: https://files.test/a.png");
    EXPECT_EQ(outcomeOf(storage.displayUrl("http://files.test/b.png")), "ok: http://files.test/b.png");
    // Full http and https addresses come back unchanged without any request to the backend.
    EXPECT_TRUE(backend.requests().isEmpty());

    EXPECT_EQ(outcomeOf(storage.displayUrl("tickets/7/a.png")), "ok: https://cdn.test/s");
    ASSERT_EQ(backend.requests().size(), 1);
    EXPECT_EQ(backend.requests()[0].rawQueryString, "path=tickets%2F7%2Fa.png&expires=3600");

    // Beginning with "http" does not make an address: such values are stored paths too.
    EXPECT_EQ(outcomeOf(storage.displayUrl("http_uploads/c.png")), "ok: https://cdn.test/s");
    // This value has a scheme but no host, so it is signed like a stored path.
    EXPECT_EQ(outcomeOf(storage.displayUrl("https:no-host.png")), "ok: https://cdn.test/s");
    ASSERT_EQ(backend.requests().size(), 3);
    EXPECT_EQ(backend.requests()[1].rawQueryString, "path=http_uploads%2Fc.png&expires=3600");
}

TEST_F(LaravelStorageApiTest, EachExchangeEndsWithinItsTimeLimits) {
    struct Case {
        const char* name;
        StorageTimeLimits limits;
        bool upload;
        FakeReply reply;
    };
    // Nothing in this test opens the gate, so a reply held by it can end only through the client's
    // own limit.
    ReplyGate neverOpened;
    // The body has both a path and a url, so it would satisfy either call if it arrived in full;
    // only the time limit can turn it into a timeout.
    const FakeReply trickling = FakeReply(200, R"({"data":{"path":"p","url":"u"}})").trickled(2, 10s);
    // Each case shortens a single limit to 50ms and leaves the others at their defaults, which
    // ties the timeout to that limit.
    const Case cases[] = {
        {"upload head", {.uploadHead = 50ms}, true, FakeReply(200, "{}").heldBy(neverOpened)},
        {"upload body", {.uploadBody = 50ms}, true, trickling},
        {"sign", {.sign = 50ms}, false, trickling},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend server;
        // Matches whatever method and path is asked for, so one line serves uploads and signing
        // alike.
        server.onPrefix("*", "/").reply(c.reply);
        LaravelTarvoBackend rest(server.baseUrl(), store);
        LaravelStorageApi limited(rest, c.limits);
        EXPECT_EQ(outcomeOf(c.upload ? limited.upload("docs", "x", "a.txt") : limited.signedUrl("docs", "p")), "timeout");
    }
}

TEST_F(LaravelStorageApiTest, ARedirectToAnotherOriginIsNotFollowed) {
    FakeBackend elsewhere;
    // This answer would be a valid signed url, so following the redirect would give "ok: u" and
    // leave a request here.
    elsewhere.onPrefix("*", "/").reply(200, R"({"data":{"url":"u"}})");
    backend.on("GET", "/api/v1/storage/docs/sign")
        .reply(FakeReply(302, "").withHeader("Location", elsewhere.url("/sign").toEncoded()));

    // The unfollowed redirect is reported as offline, not as a failed signing with status 302.
    EXPECT_EQ(outcomeOf(storage.signedUrl("docs", "p")), "offline");
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}
