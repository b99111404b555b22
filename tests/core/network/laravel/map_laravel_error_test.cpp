/*
 * Checks how an error answer becomes a `BackendApiException`, given its JSON body, an optional
 * request id from the header and the HTTP status. The mapping gets all its input as arguments, so
 * the tests need no backend or fixture. Message, field errors and request id are each read
 * separately: a missing message falls back to a text chosen by status, while missing field errors
 * or a missing id stay without a value.
 */
#include "core/network/laravel/map_laravel_error.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(MapLaravelError, EachStatusWithoutAMessageGetsItsOwnDefaultText) {
    struct Case {
        int status;
        const char* message;
    };
    // The first seven statuses have texts of their own. The remaining five share one general text,
    // including 302, which is not an error status at all.
    const Case cases[] = {
        {400, "فيه حاجة غلط في البيانات. راجعها وجرب تاني."},
        {401, "انتهت الجلسة. سجل دخول تاني."},
        {403, "مش معاك صلاحية تعمل ده."},
        {404, "اللي بتدور عليه مش موجود."},
        {409, "البيانات اتغيرت. حدث الصفحة وجرب تاني."},
        {422, "راجع الخانات المطلوبة وجرب تاني."},
        {429, "طلبات كتير ورا بعض. استنى شوية وجرب تاني."},
        {402, "حصلت مشكلة. جرب تاني."},
        {405, "حصلت مشكلة. جرب تاني."},
        {419, "حصلت مشكلة. جرب تاني."},
        {503, "حصلت مشكلة. جرب تاني."},
        {302, "حصلت مشكلة. جرب تاني."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // An absent, a null and an empty message all count as no message, so each status is tried
        // with all three.
        for (const Json& body : {Json::object(), Json{{"message", nullptr}}, Json{{"message", ""}}}) {
            const BackendApiException error = mapLaravelError(body, std::nullopt, c.status);
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
            EXPECT_EQ(error.code(), u"http_%1"_s.arg(c.status));
            EXPECT_EQ(error.status(), c.status);
            EXPECT_FALSE(error.isOffline());
            EXPECT_FALSE(error.isTimeout());
        }
    }
}

TEST(MapLaravelError, FieldErrorsKeepTheServersOrderAndReadEveryValueAsTexts) {
    // The first key would come last if the fields were sorted. A single value becomes a list of
    // one text, so 5 turns into {"5"}; a null drops its field, which is why "gone" is not expected
    // below; an empty list keeps its field with no texts.
    const Json body = Json::parse(R"({"errors": {"z_last_alphabetically": ["a", "b"], "amount": 5, "flag": false,
        "gone": null, "mixed": [1, 2.5, true, "t"], "empty": []}})");
    const BackendApiException error = mapLaravelError(body, std::nullopt, 422);
    // Stops the test here, because the optional is dereferenced below.
    ASSERT_TRUE(error.fieldErrors().has_value());
    const BackendApiException::FieldErrors expected{{"z_last_alphabetically", {"a", "b"}},
                                                    {"amount", {"5"}},
                                                    {"flag", {"false"}},
                                                    {"mixed", {"1", "2.5", "true", "t"}},
                                                    {"empty", {}}};
    EXPECT_EQ(*error.fieldErrors(), expected);
    EXPECT_EQ(error.message(), u"راجع الخانات المطلوبة وجرب تاني."_s);
}

TEST(MapLaravelError, FieldErrorsAreAbsentUnlessTheServerSentAnObject) {
    // A missing key, a null, a list and a plain string are all treated as no field errors, without
    // throwing.
    for (const char* body : {"{}", R"({"errors": null})", R"({"errors": ["x"]})", R"({"errors": "x"})"}) {
        SCOPED_TRACE(body);
        EXPECT_FALSE(mapLaravelError(Json::parse(body), std::nullopt, 422).fieldErrors().has_value());
    }
    // An empty object still counts as sent: the result holds a value with no fields in it, unlike
    // the bodies above.
    EXPECT_EQ(mapLaravelError(Json::parse(R"({"errors": {}})"), std::nullopt, 422).fieldErrors(),
              BackendApiException::FieldErrors{});
}

TEST(MapLaravelError, RequestIdComesFromTheHeaderElseTheBody) {
    struct Case {
        const char* name;
        const char* body;
        std::optional<QString> header;
        std::optional<QString> requestId;
    };
    // The header is preferred even when the body names another id. A number in the body is turned
    // into text, so 77 gives "77", and a null gives no id instead of the text "null".
    const Case cases[] = {
        {"header wins", R"({"request_id": "body"})", u"header"_s, u"header"_s},
        {"body when no header", R"({"request_id": "body"})", std::nullopt, u"body"_s},
        {"a numeric body id as text", R"({"request_id": 77})", std::nullopt, u"77"_s},
        {"null body id is none", R"({"request_id": null})", std::nullopt, std::nullopt},
        {"neither", "{}", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mapLaravelError(Json::parse(c.body), c.header, 500).requestId(), c.requestId);
    }
}

TEST(MapLaravelError, TheServersMessageIsUsedAsSent) {
    // The spaces at both ends must survive, so the message may not be trimmed on its way through.
    EXPECT_EQ(mapLaravelError(Json{{"message", " رقم الهاتف مستخدم "}}, std::nullopt, 422).message(),
              u" رقم الهاتف مستخدم "_s);
    // A message that is a number is shown as its text and does not fall back to the default for
    // 400.
    EXPECT_EQ(mapLaravelError(Json{{"message", 12}}, std::nullopt, 400).message(), u"12"_s);
}
