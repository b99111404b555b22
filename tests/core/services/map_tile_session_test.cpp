/*
 * Checks how a map tile session builds its tile address, decides whether it is still usable, and
 * passes to and from its stored JSON. One sample session serves the address, freshness and storing
 * tests, and times are measured against one fixed expiry, so no result depends on the real clock.
 * The reading test parses literals of its own instead, since it needs shapes that a session would
 * not write itself.
 */
#include "core/services/google_tile_session.h"

#include "core/services/map_tile_session_printer.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// The same number stands in the JSON literal of the round-trip test, so the two have to change
// together.
const QDateTime kExpiry = QDateTime::fromMSecsSinceEpoch(1'900'000'000'000);

// The space and plus in the key and the slash in the session id need escaping in a query; the
// address test expects them as %20, %2B and %2F.
GoogleTileSession sampleSession() {
    return GoogleTileSession(u"K 1+"_s, u"S/1"_s, kExpiry, u"ar-EG"_s,
                             {{u"Referer"_s, u"https://tarvo.app/"_s}},
                             u"Map data ©2026 Google"_s);
}

}  // namespace

TEST(MapTileSession, UrlTemplateLeavesTheTileNumbersToTheLayerAndEncodesTheQuery) {
    EXPECT_EQ(sampleSession().urlTemplate(),
              u"https://tile.googleapis.com/v1/2dtiles/{z}/{x}/{y}?session=S%2F1&key=K%201%2B"_s);
}

TEST(MapTileSession, IsFreshOnlyWithMoreThanAnHourLeft) {
    struct Case {
        qint64 secondsLeft;
        bool fresh;
    };
    // The limit itself is stale: 3601 seconds left is fresh, 3600 is not.
    const Case cases[] = {{86400, true}, {3601, true}, {3600, false}, {3540, false}, {0, false}, {-60, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        // The moment asked about is the expiry minus the seconds left, so -60 asks one minute
        // after the session ran out.
        EXPECT_EQ(sampleSession().isFresh(kExpiry.addSecs(-c.secondsLeft)), c.fresh);
    }
}

TEST(MapTileSession, StoredFormRoundTrips) {
    const Json stored = sampleSession().toJson();
    EXPECT_THAT(stored, JsonIs(R"({"key": "K 1+", "session": "S/1", "expires_at": 1900000000000, "language": "ar-EG",
                                  "headers": {"Referer": "https://tarvo.app/"}, "copyright": "Map data ©2026 Google"})"));
    EXPECT_EQ(GoogleTileSession::fromJson(stored), sampleSession());
}

// A missing or wrongly typed key, session, expiry or language refuses the whole session, while
// unusable headers only read as none. The expiry must be an integer: 5.0 is refused although its
// value equals 5.
TEST(MapTileSession, ReadingTheStoredFormAcceptsOnlyTheRequiredKinds) {
    struct Case {
        const char* name;
        const char* json;
        bool reads;
        QMap<QString, QString> headers;
        QString copyright;
    };
    const QMap<QString, QString> referer{{u"Referer"_s, u"x"_s}};
    const Case cases[] = {
        {"complete", R"({"key": "k", "session": "s", "expires_at": 5, "language": "en-US", "headers": {"Referer": "x"}, "copyright": "c"})",
         true, referer, u"c"_s},
        {"without headers and copyright", R"({"key": "k", "session": "s", "expires_at": 5, "language": "en-US"})", true, {}, {}},
        {"headers not an object read as none", R"({"key": "k", "session": "s", "expires_at": 5, "language": "en-US", "headers": ["Referer"]})",
         true, {}, {}},
        {"header values turned into text", R"({"key": "k", "session": "s", "expires_at": 5, "language": "en-US", "headers": {"n": 7}})",
         true, {{u"n"_s, u"7"_s}}, {}},
        {"expiry as text", R"({"key": "k", "session": "s", "expires_at": "5", "language": "en-US"})", false, {}, {}},
        {"expiry as a real number", R"({"key": "k", "session": "s", "expires_at": 5.0, "language": "en-US"})", false, {}, {}},
        {"expiry missing", R"({"key": "k", "session": "s", "language": "en-US"})", false, {}, {}},
        {"key as a number", R"({"key": 1, "session": "s", "expires_at": 5, "language": "en-US"})", false, {}, {}},
        {"session missing", R"({"key": "k", "expires_at": 5, "language": "en-US"})", false, {}, {}},
        {"language null", R"({"key": "k", "session": "s", "expires_at": 5, "language": null})", false, {}, {}},
        {"not an object", R"(["k", "s", 5, "en-US"])", false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<GoogleTileSession> read = GoogleTileSession::fromJson(Json::parse(c.json));
        ASSERT_EQ(read.has_value(), c.reads);
        // A refused row has nothing to compare, and the empty optional must not be dereferenced
        // below.
        if (!read) continue;
        EXPECT_EQ(read->key(), u"k"_s);
        EXPECT_EQ(read->expiresAt().toMSecsSinceEpoch(), 5);
        EXPECT_EQ(read->language(), u"en-US"_s);
        EXPECT_EQ(read->headers(), c.headers);
        EXPECT_EQ(read->copyright(), c.copyright);
    }
}
