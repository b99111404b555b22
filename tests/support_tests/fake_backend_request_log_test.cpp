/*
 * Checks that the FakeBackend's log holds a request as the client sent it, both raw and decoded.
 * One test sends an encoded query with headers and a JSON body and compares the fields of the
 * RecordedRequest; the other posts a multipart form and looks up its parts by position and by
 * name. The log is read only after the exchange has finished, so the record is complete by then.
 */
#include "support/fake_backend.h"
#include "support/json_assertions.h"
#include "support/wait_until.h"
#include "support_tests/fetch.h"

#include <QtNetwork/QHttpMultiPart>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkRequest>
#include <gmock/gmock.h>

namespace tarvo {
namespace {

using RawPairs = QList<std::pair<QByteArray, QByteArray>>;
using Pairs = QList<std::pair<QString, QString>>;

TEST(FakeBackendRequestLog, KeepsQueryOrderRawAndDecodedWithHeadersAndBody) {
    FakeBackend backend;
    backend.on("POST", "/api/v1/search").reply(200, "{}");
    QNetworkAccessManager manager;
    // fromEncoded() takes the text as already encoded, so escapes such as %2B and %26 reach the
    // wire as written and the raw query can be compared with them.
    QNetworkRequest request(QUrl::fromEncoded(
        "http://127.0.0.1:" + QByteArray::number(backend.port()) +
        "/api/v1/search?q=a+b&tag=%2B1&tag=two&empty=&flag&name=%D8%B9%D9%84%D9%8A&amp=x%26y"));
    request.setRawHeader("X-Device-Name", "desk 1");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const QByteArray body = R"({"b":1,"a":[1.5,"ع"]})";
    ASSERT_EQ(fetch(manager, request, "POST", body).status, 200);

    ASSERT_EQ(backend.requests().size(), 1);
    const RecordedRequest& logged = backend.requests().first();
    EXPECT_EQ(logged.method, "POST");
    EXPECT_EQ(logged.path, "/api/v1/search");
    EXPECT_EQ(logged.rawQuery, (RawPairs{{"q", "a+b"}, {"tag", "%2B1"}, {"tag", "two"}, {"empty", ""},
                                         {"flag", ""}, {"name", "%D8%B9%D9%84%D9%8A"}, {"amp", "x%26y"}}));
    // Pairs are split before they are decoded: "amp=x%26y" stays one pair with the value "x&y". A
    // bare + becomes a space, while %2B becomes a real plus sign.
    EXPECT_EQ(logged.query, (Pairs{{"q", "a b"}, {"tag", "+1"}, {"tag", "two"}, {"empty", ""}, {"flag", ""},
                                   {"name", "علي"}, {"amp", "x&y"}}));
    // With a repeated key the first value is returned, here "+1" and not "two".
    EXPECT_EQ(logged.queryValue("tag"), "+1");
    // A missing key gives a null string, while a key without a value gives an empty one that is
    // not null. Callers can therefore tell "flag" from an absent parameter.
    EXPECT_TRUE(logged.queryValue("missing").isNull());
    EXPECT_FALSE(logged.queryValue("flag").isNull());
    // Lookups ignore case in both directions: the name was sent as X-Device-Name and is asked for
    // in lower case.
    EXPECT_EQ(logged.headers.value("x-device-name"), "desk 1");
    EXPECT_EQ(logged.headers.value("CONTENT-TYPE"), "application/json");
    EXPECT_EQ(logged.body, body);
    EXPECT_THAT(logged.body, JsonIs(R"({"b": 1, "a": [1.5, "ع"]})"));
    EXPECT_THAT(logged.body, ::testing::Not(JsonIs(R"({"a":[1.5,"ع"],"b":1})")));  // order counts
    EXPECT_THAT(logged.body, ::testing::Not(JsonIs(R"({"b":1.0,"a":[1.5,"ع"]})")));  // so does 1 vs 1.0
}

TEST(FakeBackendRequestLog, SplitsMultipartFormDataIntoParts) {
    FakeBackend backend;
    backend.on("POST", "/api/v1/uploads").reply(201, "{}");
    QNetworkAccessManager manager;

    // Binary bytes that look like a delimiter line must stay inside the part.
    const QByteArray photo = QByteArray("\x89PNG\r\n\x1a\n\0\0\r\n--not-a-boundary\r\n", 29) + QByteArray(3000, '\x7f');
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart note;
    note.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="note")");
    note.setBody("مرحبا");
    QHttpPart file;
    file.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="photo"; filename="proof 1.png")");
    file.setHeader(QNetworkRequest::ContentTypeHeader, "image/png");
    file.setBody(photo);
    QHttpPart empty;
    // No body is set for this part, which checks that a part made of headers alone is still
    // recorded, with an empty body.
    empty.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="empty")");
    multipart->append(note);
    multipart->append(file);
    multipart->append(empty);

    QNetworkReply* reply = manager.post(QNetworkRequest(backend.url("/api/v1/uploads")), multipart);
    // The reply reads from the multipart object while uploading, so it must live as long as the
    // reply. As its child it is deleted together with it.
    multipart->setParent(reply);
    ASSERT_TRUE(waitUntil([reply] { return reply->isFinished(); }));
    // Deletion waits for control to return to the event loop, so the error check on the next line
    // still has a live reply.
    reply->deleteLater();
    ASSERT_EQ(reply->error(), QNetworkReply::NoError);

    const RecordedRequest& logged = backend.requests().first();
    ASSERT_EQ(logged.parts.size(), 3);
    EXPECT_EQ(logged.parts[0].name, "note");
    // A part without a file name or Content-Type yields empty strings for them.
    EXPECT_EQ(logged.parts[0].fileName, "");
    EXPECT_EQ(logged.parts[0].contentType, "");
    EXPECT_EQ(QString::fromUtf8(logged.parts[0].body), "مرحبا");
    // part() returns a pointer that is null for an unknown name, so it is checked before the lines
    // below dereference it.
    ASSERT_NE(logged.part("photo"), nullptr);
    EXPECT_EQ(logged.part("photo")->fileName, "proof 1.png");
    EXPECT_EQ(logged.part("photo")->contentType, "image/png");
    EXPECT_EQ(logged.part("photo")->headers.value("content-disposition"),
              R"(form-data; name="photo"; filename="proof 1.png")");
    EXPECT_EQ(logged.part("photo")->body, photo);
    EXPECT_EQ(logged.part("empty")->body, "");
    EXPECT_EQ(logged.part("absent"), nullptr);
}

}  // namespace
}  // namespace tarvo
