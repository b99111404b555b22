/*
 * Pins how the readers turn Laravel answers of varying shape into objects, row lists, counts, ids
 * and row limits. List readers take rows from a data list or a bare list and drop elements that
 * are no objects; the profile readers also flatten each row, and the UpTo readers stop at a given
 * number, such as askedRows() derives from a request's filters. Unexpected shapes fall back to the
 * whole answer, an empty value or no bound, but a count of the wrong kind throws a TypeError.
 */
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/utils/type_error.h"

#include "support/json_assertions.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <limits>

using namespace tarvo;

namespace {
// Starts from an explicit array so that an empty list compares as [] and not as null.
Json arrayOf(const QList<Json>& rows) {
    auto array = Json::array();
    for (const auto& row : rows) array.push_back(row);
    return array;
}
}  // namespace

TEST(LaravelAnswerShapes, ObjectAndListReadersFallBackByShape) {
    struct Case {
        const char* name;
        const char* answer;
        const char* dataOrWhole;
        const char* dataOrEmpty;
        const char* list;
    };
    // For a data object the first two readers agree; for the other shapes objectOrWhole hands back
    // the complete answer, last_page included, and objectOrEmpty gives {}. In the mixed list the
    // inner array is dropped like the text, the number and the null: its object {"x": 1} is not
    // lifted out.
    const Case cases[] = {
        {"data object", R"({"data": {"id": 1}, "meta": 2})", R"({"id": 1})", R"({"id": 1})", "[]"},
        {"no data", R"({"id": 7, "name": "x"})", R"({"id": 7, "name": "x"})", "{}", "[]"},
        {"data list", R"({"data": [{"a": 1}, {"b": 2}], "last_page": 1})",
         R"({"data": [{"a": 1}, {"b": 2}], "last_page": 1})", "{}", R"([{"a": 1}, {"b": 2}])"},
        {"bare list as the client wraps it", R"({"data": [{"a": 1}, {"b": 2}]})", R"({"data": [{"a": 1}, {"b": 2}]})",
         "{}", R"([{"a": 1}, {"b": 2}])"},
        {"bare list as it is", R"([{"a": 1}, {"b": 2}])", R"([{"a": 1}, {"b": 2}])", "{}", R"([{"a": 1}, {"b": 2}])"},
        {"mixed list keeps the objects only", R"({"data": [{"a": 1}, "text", 3, null, [{"x": 1}], {"b": 2}]})",
         R"({"data": [{"a": 1}, "text", 3, null, [{"x": 1}], {"b": 2}]})", "{}", R"([{"a": 1}, {"b": 2}])"},
        {"data null", R"({"data": null})", R"({"data": null})", "{}", "[]"},
        {"data text", R"({"data": "ok"})", R"({"data": "ok"})", "{}", "[]"},
        {"a number wrapped", R"({"data": 5})", R"({"data": 5})", "{}", "[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = Json::parse(c.answer);
        EXPECT_THAT(objectOrWhole(answer), JsonIs(c.dataOrWhole));
        EXPECT_THAT(objectOrEmpty(answer), JsonIs(c.dataOrEmpty));
        EXPECT_THAT(arrayOf(objectList(answer)), JsonIs(c.list));
        // Hands over a temporary copy, so that answer itself is not emptied by the move.
        EXPECT_THAT(arrayOf(takeObjectList(Json(answer))), JsonIs(c.list)) << "moving the rows reads the same";
    }
}

TEST(LaravelAnswerShapes, TheAccountOfAProfileAnswerIsItsUserObjectElseTheWholeAnswer) {
    struct Case {
        const char* name;
        const char* me;
        const char* account;
    };
    // user counts only when it is an object; as text or null it stays an ordinary field of the
    // answer. In the nested case the company beside it is left out.
    const Case cases[] = {
        {"nested user", R"({"user": {"id": "u1"}, "company": {"id": "c1"}})", R"({"id": "u1"})"},
        {"flat profile", R"({"id": "u1", "name": "x"})", R"({"id": "u1", "name": "x"})"},
        {"user as text", R"({"id": "u1", "user": "u1"})", R"({"id": "u1", "user": "u1"})"},
        {"user null", R"({"id": "u1", "user": null})", R"({"id": "u1", "user": null})"},
        {"no object", "[1, 2]", "[1, 2]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(accountOf(Json::parse(c.me)), JsonIs(c.account));
    }
}

TEST(LaravelAnswerShapes, CountFieldTruncatesNumbersAndRefusesOtherKinds) {
    struct Case {
        const char* object;
        qint64 count;
    };
    // Fractions are cut toward zero, so 3.9 gives 3 and -3.9 gives -3, and an absent or null field
    // counts as 0. Values past the signed 64-bit range stop at its maximum: 18446744073709551615
    // is 2^64 - 1, which a plain cast would turn into -1.
    const Case counts[] = {
        {R"({"n": 3.9})", 3},
        {R"({"n": -3.9})", -3},
        {R"({"n": 7})", 7},
        {R"({"n": 0.0})", 0},
        {R"({})", 0},
        {R"({"n": null})", 0},
        {R"({"n": 1e30})", std::numeric_limits<qint64>::max()},
        {R"({"n": 18446744073709551615})", std::numeric_limits<qint64>::max()},
    };
    for (const auto& c : counts) {
        SCOPED_TRACE(c.object);
        EXPECT_EQ(countField(Json::parse(c.object), "n"), c.count);
    }
    // A count sent as text fails the call, as do the other kinds.
    for (const auto* object : {R"({"n": "3"})", R"({"n": true})", R"({"n": [1]})", R"({"n": {"v": 1}})"}) {
        SCOPED_TRACE(object);
        EXPECT_THROW(countField(Json::parse(object), "n"), TypeError);
    }
    // EXPECT_THROW would not show the message, which has to name both the field and the kind of
    // value found.
    try {
        countField(Json::parse(R"({"deleted": "3"})"), "deleted");
        ADD_FAILURE() << "no exception";
    } catch (const TypeError& e) {
        EXPECT_STREQ(e.what(), "The count \"deleted\" must be a number, found string");
    }
}

TEST(LaravelAnswerShapes, IdFieldIsTheTextFormOfTheField) {
    struct Case {
        const char* object;
        QString id;
    };
    // Numbers and booleans become their JSON text, so an id sent as 42 can be compared with one
    // sent as "42". An absent field and a null both give no text.
    const Case cases[] = {
        {R"({"id": "b7f3"})", u"b7f3"_s}, {R"({"id": 42})", u"42"_s},
        {R"({"id": 2.5})", u"2.5"_s},     {R"({"id": true})", u"true"_s},
        {R"({})", QString()},                          {R"({"id": null})", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        EXPECT_EQ(idField(Json::parse(c.object), "id"), c.id);
    }
}

TEST(LaravelAnswerShapes, ProfileFieldsAreWrittenOverTheRowButTheRowKeepsItsId) {
    struct Case {
        const char* name;
        const char* row;
        const char* flat;
    };
    // The profile's role admin replaces courier and its name is added, but p1 does not replace m1,
    // and the nested profile stays in place. A row without an id gets a null one, so the profile's
    // id cannot pass for the row's.
    const Case cases[] = {
        {"nested profile",
         R"({"id": "m1", "role": "courier", "profile": {"id": "p1", "name": "Ali", "role": "admin"}})",
         R"({"id": "m1", "role": "admin", "profile": {"id": "p1", "name": "Ali", "role": "admin"}, "name": "Ali"})"},
        {"no profile", R"({"id": "m1", "role": "courier"})", R"({"id": "m1", "role": "courier"})"},
        {"profile of another kind", R"({"id": 3, "profile": "p1"})", R"({"id": 3, "profile": "p1"})"},
        {"the row's missing id wins too", R"({"profile": {"id": "p1"}})", R"({"profile": {"id": "p1"}, "id": null})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(flattenProfileRow(Json::parse(c.row)), JsonIs(c.flat));
    }
}

TEST(LaravelAnswerShapes, ProfileRowsAreTheFlattenedObjectsOfTheList) {
    const auto answer = Json::parse(R"({"data": [{"id": "m1", "profile": {"id": "p1", "phone": "05"}}, "x", {"id": "m2"}]})");
    EXPECT_THAT(arrayOf(profileRowsOf(answer)),
                JsonIs(R"([{"id": "m1", "profile": {"id": "p1", "phone": "05"}, "phone": "05"}, {"id": "m2"}])"));
}

TEST(LaravelAnswerShapes, ARowReaderStopsAtTheRowsItAskedFor) {
    struct Case {
        const char* name;
        const char* answer;
        qsizetype asked;
        const char* list;
    };
    // asked counts the objects kept, not the elements read: with 2 asked, the text between the
    // rows is skipped and b still gets in. Asking for more than there are gives what is there, and
    // 0 gives an empty list.
    const Case cases[] = {
        {"the first objects of a longer list", R"({"data": [{"a": 1}, "x", {"b": 2}, {"c": 3}]})", 2,
         R"([{"a": 1}, {"b": 2}])"},
        {"a bare list", R"([{"a": 1}, {"b": 2}, {"c": 3}])", 1, R"([{"a": 1}])"},
        {"fewer than asked", R"({"data": [{"a": 1}, 7]})", 200, R"([{"a": 1}])"},
        {"none asked", R"({"data": [{"a": 1}]})", 0, "[]"},
        {"no list", R"({"data": {"a": 1}})", 5, "[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = Json::parse(c.answer);
        EXPECT_THAT(arrayOf(objectListUpTo(answer, c.asked)), JsonIs(c.list));
        EXPECT_THAT(arrayOf(takeObjectListUpTo(Json(answer), c.asked)), JsonIs(c.list));
        EXPECT_EQ(objectRowsUpTo(answer, c.asked).size(), Json::parse(c.list).size());
    }
    const auto profiles = Json::parse(R"({"data": [{"id": 1, "profile": {"name": "n"}}, {"id": 2}]})");
    EXPECT_THAT(arrayOf(profileRowsUpTo(profiles, 1)), JsonIs(R"([{"id": 1, "profile": {"name": "n"}, "name": "n"}])"));
    EXPECT_EQ(firstAsked(QList<int>{1, 2, 3}, 2), (QList<int>{1, 2}));
    EXPECT_EQ(firstAsked(QList<int>{1}, 2), QList<int>{1});
}

TEST(LaravelAnswerShapes, TheRowsARequestAsksForAreItsPerPageElseItsLimit) {
    // The largest qsizetype stands for no limit: a list cannot hold more rows than that, so a
    // reader given it does not stop early.
    constexpr qsizetype noBound = std::numeric_limits<qsizetype>::max();
    struct Case {
        const char* filters;
        qsizetype asked;
    };
    // per_page wins over limit, and a null per_page counts as absent, so limit 9 applies. Digits
    // sent as text are read as numbers, while 0, negative, fractional and non-numeric values give
    // no bound rather than cutting off rows.
    const Case cases[] = {
        {R"({"per_page": 200})", 200},
        {R"({"per_page": "500"})", 500},
        {R"({"limit": "20", "offset": 40})", 20},
        {R"({"per_page": 2, "limit": 9})", 2},
        {R"({"per_page": null, "limit": 9})", 9},
        {R"({"per_page": 0})", noBound},
        {R"({"per_page": -5})", noBound},
        {R"({"per_page": "many"})", noBound},
        {R"({"per_page": 2.5})", noBound},
        {R"({"role": "courier"})", noBound},
        {"null", noBound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filters);
        EXPECT_EQ(askedRows(Json::parse(c.filters)), c.asked);
    }
    // Query parameters follow the same rules, and their order does not matter: per_page 100 wins
    // although limit 80 comes first.
    EXPECT_EQ(askedRows(QueryParams{{u"q"_s, u"x"_s}, {u"limit"_s, u"80"_s}}), 80);
    EXPECT_EQ(askedRows(QueryParams{{u"limit"_s, u"80"_s}, {u"per_page"_s, u"100"_s}}), 100);
    EXPECT_EQ(askedRows(QueryParams{{u"per_page"_s, u"all"_s}}), noBound);
    EXPECT_EQ(askedRows(QueryParams{}), noBound);
}
