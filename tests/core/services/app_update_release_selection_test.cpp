/*
 * Checks two steps of finding an app update: choosing one release from a list of rows, and turning
 * a JSON manifest into such a row. The selection tests build rows with row(), hand them to
 * VersionService::selectLatestRelease and compare only the id of the winner. The manifest tests
 * give manifestCandidate a manifest and a variant name, then look at the fields of the result or
 * just at whether there is one. The cases sit in tables and share no changing state, so their
 * order does not matter.
 */
#include "core/services/release_manifest.h"
#include "core/services/version_service.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// The build number is a Json so that a case can pass a number, a text such as "97" or null. A
// creation time left out becomes a JSON null under its key, not a missing key.
Json row(const char* id, const char* version, Json build, const char* address, Json createdAt = nullptr) {
    return Json{{"id", id},
                {"version", version},
                {"build_number", std::move(build)},
                {"download_url", address},
                {"created_at", std::move(createdAt)}};
}

std::string chosenId(const QList<Json>& candidates) {
    const auto chosen = VersionService::selectLatestRelease(candidates);
    return chosen ? chosen->value("id", std::string()) : std::string("<none>");
}

TEST(AppUpdateReleaseSelection, PicksTheNewestUsableCandidate) {
    const char* url = "https://example.com/setup.exe";
    struct Case {
        const char* what;
        QList<Json> candidates;
        std::string expected;
    };
    // The order of the rows counts. The first row that parses is held even without an address:
    // 1.3.0 with "" stays ahead of 1.2.0. A later row takes its place only with an https address
    // and a higher rank. Version ranks before build, so 1.2.50 build 96 beats 1.2.49 build 200,
    // and "1.2.50+96" with a null build counts as build 96. On a full tie the later creation wins,
    // compared as instants: 11:30+02:00 is 09:30Z, earlier than 10:00Z, although its text sorts
    // higher.
    const Case cases[] = {
        {"nothing", {}, "<none>"},
        {"nothing parses", {row("a", "1.2", 1, url), row("b", "latest", 1, url)}, "<none>"},
        {"newer build wins", {row("a", "1.2.50", 95, url), row("b", "1.2.50", 96, url)}, "b"},
        {"older is skipped", {row("a", "1.2.50", 96, url), row("b", "1.2.49", 200, url)}, "a"},
        {"build read from text", {row("a", "1.2.50", 95, url), row("b", "1.2.50+96", nullptr, url)}, "b"},
        {"build as text", {row("a", "1.2.50", "97", url), row("b", "1.2.50", 96, url)}, "a"},
        {"unparsable skipped", {row("a", "bad", 1, url), row("b", "1.0.0", 1, url)}, "b"},
        {"newer without address skipped", {row("a", "1.2.50", 95, url), row("b", "1.3.0", 1, "")}, "a"},
        {"newer with plain http skipped", {row("a", "1.2.50", 95, url), row("b", "1.3.0", 1, "http://example.com/s.exe")}, "a"},
        {"address-less first loses to a later one", {row("a", "1.3.0", 1, ""), row("b", "1.3.1", 1, url)}, "b"},
        {"address-less first kept when nothing newer", {row("a", "1.3.0", 1, ""), row("b", "1.2.0", 1, url)}, "a"},
        {"equal: later creation wins",
         {row("a", "1.2.50", 96, url, "2026-01-01T10:00:00Z"), row("b", "1.2.50", 96, url, "2026-01-02T10:00:00Z")}, "b"},
        {"equal: earlier creation loses",
         {row("a", "1.2.50", 96, url, "2026-01-02T10:00:00Z"), row("b", "1.2.50", 96, url, "2026-01-01T10:00:00Z")}, "a"},
        {"equal: same creation keeps the first",
         {row("a", "1.2.50", 96, url, "2026-01-01T10:00:00Z"), row("b", "1.2.50", 96, url, "2026-01-01T10:00:00Z")}, "a"},
        {"equal: an unreadable date never replaces",
         {row("a", "1.2.50", 96, url), row("b", "1.2.50", 96, url, "yesterday")}, "a"},
        {"equal: a readable date beats none",
         {row("a", "1.2.50", 96, url), row("b", "1.2.50", 96, url, "2026-01-01T10:00:00.000000Z")}, "b"},
        {"equal: time zones compared as instants",
         {row("a", "1.2.50", 96, url, "2026-01-01T10:00:00Z"), row("b", "1.2.50", 96, url, "2026-01-01T11:30:00+02:00")}, "a"},
    };
    // EXPECT lets the loop go on after a failure, so the case name has to be in the message to
    // tell which row failed.
    for (const Case& c : cases) EXPECT_EQ(chosenId(c.candidates), c.expected) << c.what;
}

Json windowsManifest(Json apps) { return Json{{"apps", std::move(apps)}}; }

// Nests the release under platforms and windows, the path manifestCandidate follows inside an app
// entry.
Json windowsApp(Json release) { return Json{{"platforms", {{"windows", std::move(release)}}}}; }

TEST(AppUpdateReleaseManifest, ReadsTheWindowsReleaseOfTheVariant) {
    // The blanks around the address and the version must be gone from the result.
    const Json full = windowsApp({{"url", " https://example.com/full.zip "},
                                  {"version", " 1.3.0 "},
                                  {"build", 120},
                                  {"is_mandatory", true},
                                  {"release_notes", "Faster"},
                                  {"sha256", "ab12"},
                                  {"package_type", "portable_zip"}});
    // The root has its own build, 7, to show that the release's 120 goes first. The creation time
    // can only come from the root's updated_at, as the release has none.
    const Json manifest = {{"apps", {{"full", full}}}, {"updated_at", "2026-02-01T00:00:00Z"}, {"build", 7}};
    const auto candidate = manifestCandidate(manifest, u"full"_s);
    ASSERT_TRUE(candidate);
    // Compares the whole object, so an extra key in the candidate fails the test just as a missing
    // or changed one does.
    EXPECT_EQ(*candidate, (Json{{"version", "1.3.0"},
                                {"build_number", 120},
                                {"is_mandatory", true},
                                {"download_url", "https://example.com/full.zip"},
                                {"release_notes", "Faster"},
                                {"created_at", "2026-02-01T00:00:00Z"},
                                {"sha256", "ab12"},
                                {"package_type", "portable_zip"}}));
}

TEST(AppUpdateReleaseManifest, FallsBackToTheRootAndRefusesIncompleteEntries) {
    const Json bare = windowsApp({{"url", "https://example.com/a.exe"}});
    // The entry brings only an address, so the root has to supply the version, here under the key
    // "release", as well as the build and the notes. The build is passed on as the text "9", not
    // converted to a number.
    const Json rooted = {{"apps", {{"full", bare}}}, {"release", "1.4.0"}, {"build", "9"}, {"release_notes", "Root notes"}};
    const auto fromRoot = manifestCandidate(rooted, u"full"_s);
    ASSERT_TRUE(fromRoot);
    EXPECT_EQ(fromRoot->at("version"), "1.4.0");
    EXPECT_EQ(fromRoot->at("build_number"), "9");
    EXPECT_EQ(fromRoot->at("release_notes"), "Root notes");
    EXPECT_EQ(fromRoot->at("is_mandatory"), false);
    // at() throws on a missing key, so created_at has to be present and null when the root has no
    // updated_at.
    EXPECT_TRUE(fromRoot->at("created_at").is_null());

    const Json good = windowsApp({{"url", "https://example.com/a.exe"}, {"version", "1.0.0"}});
    struct Case {
        const char* what;
        Json manifest;
        const char* variant;
        bool expected;
    };
    // Only "full" may fall back to "admin", and only when its own key is absent: {"full": 1} is
    // present but unusable and ends the search. An address or version made of blanks counts as
    // missing. Wrong JSON types at any level of the path must give no candidate rather than throw.
    const Case cases[] = {
        {"own variant", windowsManifest({{"merchant", good}}), "merchant", true},
        {"full falls back to admin", windowsManifest({{"admin", good}}), "full", true},
        {"other variants do not fall back", windowsManifest({{"admin", good}}), "merchant", false},
        {"full without admin", windowsManifest({{"courier", good}}), "full", false},
        {"present but not an object: no fallback", windowsManifest({{"full", 1}, {"admin", good}}), "full", false},
        {"root not an object", Json::array({1}), "full", false},
        {"apps not an object", Json{{"apps", Json::array()}}, "full", false},
        {"platforms missing", windowsManifest({{"full", Json::object()}}), "full", false},
        {"windows not an object", windowsManifest({{"full", {{"platforms", {{"windows", "x"}}}}}}), "full", false},
        {"no url", windowsManifest({{"full", windowsApp({{"version", "1.0.0"}})}}), "full", false},
        {"blank url", windowsManifest({{"full", windowsApp({{"url", "  "}, {"version", "1.0.0"}})}}), "full", false},
        {"no version anywhere", windowsManifest({{"full", windowsApp({{"url", "https://e.com/a"}})}}), "full", false},
        {"blank version", windowsManifest({{"full", windowsApp({{"url", "https://e.com/a"}, {"version", " "}})}}), "full", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(manifestCandidate(c.manifest, QString::fromUtf8(c.variant)).has_value(), c.expected) << c.what;
}

TEST(AppUpdateReleaseManifest, OnlyTheBooleanTrueMakesAManifestReleaseMandatory) {
    // 1 and "true" are the values a loose conversion would take for true. The boolean true itself
    // is covered by the full release above.
    for (const Json& flag : {Json(1), Json("true"), Json(false), Json(nullptr)}) {
        const Json manifest = windowsManifest(
            {{"full", windowsApp({{"url", "https://e.com/a"}, {"version", "1.0.0"}, {"is_mandatory", flag}})}});
        // The optional is used without a check because this manifest has an address and a version
        // and so must give a candidate.
        EXPECT_EQ(manifestCandidate(manifest, u"full"_s)->at("is_mandatory"), false) << flag.dump();
    }
}

}  // namespace
}  // namespace tarvo
