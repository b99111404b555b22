#include "laravel_backend_fixture.h"

#include "core/utils/format_error.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"

using namespace tarvo;

TEST_F(LaravelBackendTest, SuccessBodiesBecomeOneObject) {
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        const char* expected;
    };
    const Case cases[] = {
        {"object unchanged, key order and number kinds kept", 200, R"({"z":1,"a":1.0,"m":{"b":[1,"x"]}})",
         R"({"z":1,"a":1.0,"m":{"b":[1,"x"]}})"},
        {"empty 204", 204, "", "{}"},
        {"empty 200", 200, "", "{}"},
        {"bare list wrapped", 200, R"([{"id":1},{"id":2}])", R"({"data":[{"id":1},{"id":2}]})"},
        {"bare text wrapped", 201, R"("ok")", R"({"data":"ok"})"},
        {"bare number wrapped", 200, "42", R"({"data":42})"},
        {"bare truth value wrapped", 200, "true", R"({"data":true})"},
        {"bare null wrapped", 200, "null", R"({"data":null})"},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        backend.on("GET", casePath("answer", i)).reply(c.status, c.body);
        EXPECT_THAT(waitForTask(client.get(casePath("answer", i))), JsonIs(c.expected));
    }
}

TEST_F(LaravelBackendTest, BodyTextIsReadInTheNamedCharacterSetAndUtf8WithoutOne) {
    struct Case {
        const char* name;
        QByteArray contentType;
        QByteArray body;
        QString name_;
    };
    const QByteArray utf8Cafe = R"({"name":"caf)" "\xC3\xA9" R"("})";
    const QByteArray latin1Cafe = R"({"name":"caf)" "\xE9" R"("})";
    const Case cases[] = {
        {"utf-8 named", "application/json; charset=utf-8", utf8Cafe, u"café"_s},
        {"the same bytes read as Latin-1", "application/json; charset=iso-8859-1", utf8Cafe, u"cafÃ©"_s},
        {"Latin-1 byte", "application/json;charset=ISO-8859-1", latin1Cafe, u"café"_s},
        {"latin1 alias", "application/json; charset=latin1", latin1Cafe, u"café"_s},
        {"quoted, upper case", "application/json; charset=\"UTF-8\"", utf8Cafe, u"café"_s},
        {"ascii", "application/json; charset=us-ascii", R"({"name":"cafe"})", u"cafe"_s},
        {"no charset is UTF-8", "application/json", "{\"name\":\"\xD8\xAA\xD8\xB1\xD9\x81\xD9\x88\"}",
         u"ترفو"_s},
        {"no Content-Type at all is UTF-8", "", utf8Cafe, u"café"_s},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        backend.on("GET", casePath("text", i)).reply(200, c.body, c.contentType);
        const Json answer = waitForTask(client.get(casePath("text", i)));
        EXPECT_EQ(QString::fromStdString(answer.at("name").get<std::string>()), c.name_);
    }
}

TEST_F(LaravelBackendTest, BytesInvalidInTheirCharacterSetAreAFormatError) {
    struct Case {
        const char* name;
        int status;
        QByteArray contentType;
        QByteArray body;
    };
    const Case cases[] = {
        {"stray byte in UTF-8", 200, "application/json; charset=utf-8", "{\"a\":\"\xFF\"}"},
        {"sequence cut off at the end", 200, "application/json", "\"\xD8"},
        {"high byte in ASCII", 200, "application/json; charset=ascii", "{\"a\":\"\xE9\"}"},
        {"error answers are decoded the same way", 422, "application/json", "{\"message\":\"\xFF\"}"},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        backend.on("GET", casePath("bytes", i)).reply(c.status, c.body, c.contentType);
        EXPECT_THROW(waitForTask(client.get(casePath("bytes", i))), FormatError);
    }
}

TEST_F(LaravelBackendTest, NonJsonSuccessIsAnInvalidResponse) {
    struct Case {
        const char* name;
        FakeReply reply;
        std::optional<QString> requestId;
    };
    const Case cases[] = {
        {"HTML with a request id", FakeReply(200, "<html><body>Welcome</body></html>", "text/html")
                                       .withHeader("x-request-id", "srv-1"),
         u"srv-1"_s},
        {"truncated JSON without one", FakeReply(201, R"({"data":)"), std::nullopt},
        {"blank text", FakeReply(200, "  \n"), std::nullopt},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        backend.on("POST", casePath("invalid", i)).reply(c.reply);
        const auto error = failureOf(client.post(casePath("invalid", i)));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(*error, BackendApiException::invalidResponse(c.reply.status, c.requestId));
    }
}

TEST_F(LaravelBackendTest, ErrorAnswersAreMappedWithTheServersWords) {
    using FieldErrors = BackendApiException::FieldErrors;
    struct Case {
        const char* name;
        FakeReply reply;
        QString message;
        std::optional<FieldErrors> fieldErrors;
        std::optional<QString> requestId;
    };
    const Case cases[] = {
        {"validation keeps the server's field order",
         FakeReply(422, R"({"message":"The given data was invalid.","errors":{"phone":["taken","too short"],)"
                        R"("email":"invalid","skipped":null,"count":[3]}})"),
         u"The given data was invalid."_s,
         FieldErrors{{"phone", {"taken", "too short"}}, {"email", {"invalid"}}, {"count", {"3"}}}, std::nullopt},
        {"missing message gets the status's text", FakeReply(404, R"({"request_id":"body-9"})"),
         u"اللي بتدور عليه مش موجود."_s, std::nullopt, u"body-9"_s},
        {"header request id wins over the body's",
         FakeReply(409, R"({"message":"","request_id":"body-9"})").withHeader("X-REQUEST-ID", "hdr-1"),
         u"البيانات اتغيرت. حدث الصفحة وجرب تاني."_s, std::nullopt, u"hdr-1"_s},
        {"HTML error page", FakeReply(500, "<html>Server Error</html>", "text/html").withHeader("X-Request-ID", "r-5"),
         u"حصلت مشكلة. جرب تاني."_s, std::nullopt, u"r-5"_s},
        {"message kept as sent, errors not an object", FakeReply(400, R"({"message":"  spaced ","errors":["x"]})"),
         u"  spaced "_s, std::nullopt, std::nullopt},
        {"bare JSON value reads as no message", FakeReply(403, R"(["denied"])"), u"مش معاك صلاحية تعمل ده."_s,
         std::nullopt, std::nullopt},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        backend.on("PUT", casePath("error", i)).reply(c.reply);
        const auto error = failureOf(client.put(casePath("error", i), Json::object()));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(*error, BackendApiException(c.reply.status, u"http_%1"_s.arg(c.reply.status), c.message,
                                              c.fieldErrors, c.requestId, false, false));
    }
}

TEST_F(LaravelBackendTest, DeleteIgnoresASuccessBodyButNotAnError) {
    backend.on("DELETE", "/api/v1/a").reply(200, "<html>gone</html>", "text/html");
    backend.on("DELETE", "/api/v1/b").reply(204);
    backend.on("DELETE", "/api/v1/c").reply(404, "{}");
    waitForTask(client.deleteResource("/api/v1/a"));
    waitForTask(client.deleteResource("/api/v1/b"));
    const auto error = failureOf(client.deleteResource("/api/v1/c"));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->code(), "http_404");
    EXPECT_EQ(backend.requests().size(), 3);
}
