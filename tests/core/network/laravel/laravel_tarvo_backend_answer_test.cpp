/*
 * Serves prepared answers from a fake server and checks what the client makes of their status,
 * headers, character set, size and nesting. A readable success becomes one JSON object, with
 * anything that is not an object wrapped under data. Bytes that do not fit their character set
 * raise a FormatError on a success, while other unreadable successes become an invalid response
 * that keeps the status and request id. Error statuses are mapped to a message, field errors and a
 * request id, even when their body cannot be read. Most tests walk a table and give each row its
 * own path.
 */
#include "core/network/laravel/laravel_backend_fixture.h"

#include "core/network/laravel/map_laravel_error.h"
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
    // The row number goes into the path, so each row has its own route and cannot pick up the
    // answer prepared for another.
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
    // The accented byte sequences sit in ordinary literals between the raw ones, because a raw
    // literal would keep the backslash escapes as plain characters.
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
        // The bytes C3 A9 are one letter in UTF-8 but two characters in Latin-1, so reading the
        // same body under both names shows that the charset parameter is really used.
        EXPECT_EQ(QString::fromStdString(answer.at("name").get<std::string>()), c.name_);
    }
}

TEST_F(LaravelBackendTest, SuccessBytesInvalidInTheirCharacterSetAreAFormatErrorInTheUsersWords) {
    struct Case {
        const char* name;
        int status;
        QByteArray contentType;
        QByteArray body;
    };
    // The second row is an opening quote followed by D8, which starts a two-byte sequence whose
    // second byte never comes. The third is a byte above 7F, which ASCII does not have.
    const Case cases[] = {
        {"stray byte in UTF-8", 200, "application/json; charset=utf-8", "{\"a\":\"\xFF\"}"},
        {"sequence cut off at the end", 200, "application/json", "\"\xD8"},
        {"high byte in ASCII", 201, "application/json; charset=ascii", "{\"a\":\"\xE9\"}"},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        backend.on("GET", casePath("bytes", i)).reply(c.status, c.body, c.contentType);
        // Caught by hand because the expected type here is FormatError, while failureOf reports a
        // BackendApiException.
        try {
            waitForTask(client.get(casePath("bytes", i)));
            ADD_FAILURE() << "read without a failure";
        } catch (const FormatError& error) {
            // A screen shows this text as it is: the user's words, not a decoder's English.
            EXPECT_EQ(QString::fromUtf8(error.what()), BackendApiException::invalidResponse(c.status, {}).message());
        }
    }
}

// Answers this large are decoded away from the window's thread; what comes back must not change.
TEST_F(LaravelBackendTest, LargeAnswersReadAndFailAsSmallOnesDo) {
    QByteArray rows = "[";
    // Adds rows until the text reaches the off-thread size, so the test follows that constant if
    // it changes. Only the first row goes without a leading comma.
    for (int i = 0; rows.size() < LaravelTarvoBackend::offThreadAnswerBytes; ++i)
        rows +=
            (i ? ",{\"id\":" : "{\"id\":") + QByteArray::number(i) + ",\"name\":\"\xD8\xAA\xD8\xB1\xD9\x81\xD9\x88\"}";
    rows += "]";

    backend.on("GET", "/large/list").reply(200, rows);
    const Json wrapped = waitForTask(client.get("/large/list"));
    ASSERT_TRUE(wrapped.at("data").is_array());
    // Guards the test itself: a small list would mean that the large path was not exercised.
    EXPECT_GT(wrapped.at("data").size(), 1000u);
    EXPECT_EQ(QString::fromStdString(wrapped.at("data").back().at("name").get<std::string>()), u"ترفو"_s);

    // Dropping just the closing bracket leaves valid UTF-8 that is broken JSON, and the loop above
    // has already made what remains long enough for the off-thread path.
    backend.on("GET", "/large/cut").reply(200, rows.left(rows.size() - 1));
    const auto cut = failureOf(client.get("/large/cut"));
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(*cut, BackendApiException::invalidResponse(200, std::nullopt));

    // The list itself is complete and FF can never occur in UTF-8, so this must fail at decoding,
    // with a FormatError rather than an invalid response.
    backend.on("GET", "/large/byte").reply(200, rows + "\xFF", "application/json; charset=utf-8");
    try {
        waitForTask(client.get("/large/byte"));
        ADD_FAILURE() << "read without a failure";
    } catch (const FormatError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), BackendApiException::invalidResponse(200, {}).message());
    }
}

TEST_F(LaravelBackendTest, NonJsonSuccessIsAnInvalidResponse) {
    struct Case {
        const char* name;
        FakeReply reply;
        std::optional<QString> requestId;
    };
    // The blank row differs from an empty body: zero bytes read as an empty object, but white
    // space alone is not JSON and is refused.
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
    // In the first row a single text becomes a list of one, the number 3 becomes the text "3", and
    // the field whose value is null disappears. An empty message counts as missing and gets the
    // status's text, while one with spaces around it is left untrimmed.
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
        {"body not valid UTF-8 keeps its status", FakeReply(422, "{\"message\":\"\xFF\"}"),
         u"راجع الخانات المطلوبة وجرب تاني."_s, std::nullopt, std::nullopt},
        {"body not valid ASCII keeps its status",
         FakeReply(500, "{\"message\":\"\xE9\"}", "application/json; charset=ascii").withHeader("X-Request-ID", "r-6"),
         u"حصلت مشكلة. جرب تاني."_s, std::nullopt, u"r-6"_s},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        backend.on("PUT", casePath("error", i)).reply(c.reply);
        const auto error = failureOf(client.put(casePath("error", i), Json::object()));
        ASSERT_TRUE(error.has_value());
        // The code is derived from the status, so 422 expects http_422. Rows without a request id
        // expect none, which shows that the client does not make one up.
        EXPECT_EQ(*error, BackendApiException(c.reply.status, u"http_%1"_s.arg(c.reply.status), c.message,
                                              c.fieldErrors, c.requestId, false, false));
    }
}

TEST_F(LaravelBackendTest, AnAnswerNestedTooDeeplyIsRefusedBeforeAnythingCopiesOrPrintsIt) {
    // The brackets are balanced, so the text is well-formed JSON and depth is the only ground for
    // refusing it. Copying or printing a value 100,000 levels deep by recursion could exhaust the
    // stack.
    const QByteArray deep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
    backend.on("GET", "/api/v1/list").reply(200, R"({"data":[{"id":)" + deep + "}]}");
    backend.on("GET", "/api/v1/error").reply(500, R"({"message":)" + deep + "}");
    // An optional compared with a plain value is unequal when empty, so a call that did not fail
    // is caught here without a separate has_value check.
    EXPECT_EQ(failureOf(client.get("/api/v1/list")), BackendApiException::invalidResponse(200, std::nullopt));
    // An error answer that cannot be read still fails with its status and the status's text.
    EXPECT_EQ(failureOf(client.get("/api/v1/error")), mapLaravelError(Json::object(), std::nullopt, 500));
}

TEST_F(LaravelBackendTest, AnAnswerPastTheSizeLimitFailsAsItArrives) {
    constexpr qint64 limit = 1024;
    // A client of its own with a limit of 1024 bytes, so the overrun can be tested with small
    // bodies.
    LaravelTarvoBackend capped{backend.baseUrl(), store, std::chrono::seconds(30), limit};
    // The wrapping text takes 9 bytes before the value and 2 after it, so 1024 - 11 = 1013 letters
    // bring the body to exactly the limit, which must still be accepted.
    const QByteArray atTheLimit = R"({"data":")" + QByteArray(limit - 11, 'x') + R"("})";
    ASSERT_EQ(atTheLimit.size(), limit);
    backend.on("GET", "/api/v1/fits").reply(200, atTheLimit);
    EXPECT_EQ(waitForTask(capped.get("/api/v1/fits"))["data"].get<std::string>().size(), size_t(limit - 11));

    struct Case {
        const char* name;
        FakeReply reply;
        std::optional<QString> requestId;
    };
    // The added space makes 1025 bytes and leaves the JSON valid, so size alone decides. The last
    // row sends 4096 bytes against a promised 1,000,000,000.
    const Case cases[] = {
        {"one byte past it", FakeReply(200, atTheLimit + ' '), std::nullopt},
        {"an error answer past it", FakeReply(422, atTheLimit + ' ').withHeader("X-Request-ID", "r-7"), u"r-7"_s},
        // Never finished: only a check while the body arrives ends it before the time limit.
        {"an endless answer", FakeReply(200, QByteArray(4 * limit, ' ')).withHeader("Content-Length", "1000000000"),
         std::nullopt},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        backend.on("GET", casePath("large", i)).reply(c.reply);
        // The status survives the refusal: the 422 row gives an invalid response with status 422
        // and its request id, not a mapped validation error.
        EXPECT_EQ(failureOf(capped.get(casePath("large", i))),
                  BackendApiException::invalidResponse(c.reply.status, c.requestId));
    }
}

// The HTML body would be an invalid response to a get or a post. A delete returns no value, so a
// success status is enough, while a 404 still goes through the error mapping.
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
