/*
 * Turns JSON filter text into query parameters through each of three encoders and compares the
 * result pair by pair, order included. The cases pin where the encoders differ: a list becomes one
 * compact JSON value or one indexed key per element, and a boolean becomes a word or a digit. The
 * later tests cover input that is not an object, keys numbered by position, and replacing a value
 * in an existing query.
 */
#include "core/network/laravel/laravel_query_encoding.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <stdexcept>

using namespace tarvo;

namespace {
using Encoder = QueryParams (*)(const Json&);

// One row of the table: the filters are kept as JSON text and parsed when the row runs. The
// encoder is a plain function pointer, so one loop can drive all three functions.
struct EncodingCase {
    const char* name;
    Encoder encode;
    const char* filters;
    QueryParams query;
};
}  // namespace

TEST(LaravelQueryEncoding, FiltersTravelAsTextInTheirOrder) {
    const EncodingCase cases[] = {
        {"plain: no filters", &filtersToQuery, "null", {}},
        {"plain: empty filters", &filtersToQuery, "{}", {}},
        {"plain: kinds, nulls left out, order kept",
         &filtersToQuery,
         R"({"zone": null, "limit": 120, "active": true, "archived": false, "ratio": 2.0, "half": 1.5,
             "tenth": 0.1, "city": "جدة", "offset": -3, "note": ""})",
         {{"limit", "120"},
          {"active", "true"},
          {"archived", "false"},
          {"ratio", "2.0"},
          {"half", "1.5"},
          {"tenth", "0.1"},
          {"city", "جدة"},
          {"offset", "-3"},
          {"note", ""}}},
        {"plain: nested values as compact JSON",
         &filtersToQuery,
         R"({"statuses": ["created", "in_warehouse"], "range": {"from": 1, "to": 2.0}})",
         {{"statuses", R"(["created","in_warehouse"])"}, {"range", R"({"from":1,"to":2.0})"}}},
        {"list: indexed keys",
         &filtersToIndexedQuery,
         R"({"q": "x", "statuses": ["created", "in_warehouse"], "page": 2})",
         {{"q", "x"}, {"statuses[0]", "created"}, {"statuses[1]", "in_warehouse"}, {"page", "2"}}},
        {"list: an empty list adds nothing", &filtersToIndexedQuery, R"({"statuses": [], "q": "x"})", {{"q", "x"}}},
        {"list: elements in their text form",
         &filtersToIndexedQuery,
         R"({"ids": [7, 2.0, true, null, {"a": 1}], "gone": null})",
         {{"ids[0]", "7"}, {"ids[1]", "2.0"}, {"ids[2]", "true"}, {"ids[3]", ""}, {"ids[4]", R"({"a":1})"}}},
        {"quote: booleans as digits",
         &filtersToQuoteQuery,
         R"({"cod": true, "fragile": false, "weight": 2.0, "zone": "z1", "insured": null})",
         {{"cod", "1"}, {"fragile", "0"}, {"weight", "2.0"}, {"zone", "z1"}}},
        {"plain: the same booleans as words",
         &filtersToQuery,
         R"({"cod": true, "fragile": false})",
         {{"cod", "true"}, {"fragile", "false"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Order counts in this comparison. A top-level null is dropped with its key, but a null
        // inside a list keeps its place: ids [7, 2.0, true, null, ...] gives ids[3] with empty
        // text, so later elements keep their index.
        EXPECT_EQ(c.encode(Json::parse(c.filters)), c.query);
    }
}

TEST(LaravelQueryEncoding, FiltersThatAreNoObjectAreRefused) {
    for (const auto encode : {&filtersToQuery, &filtersToIndexedQuery, &filtersToQuoteQuery}) {
        // A list, a JSON string (the inner quotes belong to the text) and a number all parse well,
        // so the exception comes from the encoder and not from the parser.
        for (const auto* filters : {R"(["a"])", R"("status=1")", "3"})
            EXPECT_THROW(encode(Json::parse(filters)), std::invalid_argument) << filters;
    }
}

TEST(LaravelQueryEncoding, IndexedQueryKeysEveryValueByItsPosition) {
    // AWB1 is given twice and stays twice, under numbers[0] and numbers[2]; repeated values are
    // not merged.
    EXPECT_EQ(indexedQuery(u"numbers"_s, {u"AWB1"_s, u"AWB2"_s, u"AWB1"_s}),
              (QueryParams{{"numbers[0]", "AWB1"}, {"numbers[1]", "AWB2"}, {"numbers[2]", "AWB1"}}));
    EXPECT_TRUE(indexedQuery(u"numbers"_s, {}).isEmpty());
}

TEST(LaravelQueryEncoding, SetQueryValueReplacesInPlaceOrAppends) {
    struct Case {
        const char* name;
        QueryParams query;
        const char* key;
        QueryParams expected;
    };
    const Case cases[] = {
        {"replaced where it stands", {{"per_page", "5"}, {"status", "x"}}, "per_page", {{"per_page", "9"}, {"status", "x"}}},
        {"appended when missing", {{"status", "x"}}, "page", {{"status", "x"}, {"page", "9"}}},
        {"repeats folded into the first", {{"page", "1"}, {"q", "y"}, {"page", "2"}}, "page", {{"page", "9"}, {"q", "y"}}},
        {"an empty query", {}, "page", {{"page", "9"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row is const and setQueryValue edits its argument, so the call works on a copy. With
        // page=1, q=y, page=2 the first page becomes 9 and the second is removed, leaving page=9,
        // q=y.
        auto query = c.query;
        setQueryValue(query, QString::fromLatin1(c.key), u"9"_s);
        EXPECT_EQ(query, c.expected);
    }
}
