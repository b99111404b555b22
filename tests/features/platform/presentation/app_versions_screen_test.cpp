/*
 * Drives the release management page over the fake backend, from reading and drawing the list to
 * deleting a release and publishing one through the dialog. Most tests queue their replies first,
 * then open the page, then look widgets up by key and wait for the asynchronous result to appear.
 * The list area moves between loading, data, empty and error, and both a deletion and a publish
 * act on it as well as on their own dialog. The form checks and text helpers are also tested
 * directly, without opening a page.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/platform/platform_screen_fixture.h"
#include "features/platform/presentation/versions/add_version_dialog.h"
#include "features/platform/presentation/versions/app_version_card.h"
#include "features/platform/presentation/versions/app_version_texts.h"
#include "features/platform/presentation/versions/app_versions_management_screen.h"
#include "framework/async/launch.h"
#include "support/dialog_helpers.h"
#include "support/json_assertions.h"
#include "support/scoped_language.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

const QString releasesPath = u"/api/v1/platform/versions"_s;

// The two entries differ in what they leave out. r1 has every field; r2 has no mandatory flag,
// download address or notes, and its creation time has no zone mark. The tests expect r2 to read
// as optional and to show no link.
const char* const twoReleases = R"({"data":[
    {"id":"r1","platform":"windows","app_variant":"full","version":"1.4.0","build_number":12,"is_mandatory":true,
     "download_url":"https://cdn.example.com/tarvo-1.4.0.msix","release_notes":"Faster start","created_at":"2026-03-05T09:07:00Z"},
    {"id":"r2","platform":"android","app_variant":"courier","version":"2.1.0","build_number":7,"created_at":"2026-02-01T18:30:00"}]})";

// The helpers work on the page stored in screen, which is null until open() has run, so each page
// test calls open() before any of them.
class AppVersionsScreenTest : public PlatformScreenTest {
protected:
    // Signing in comes before the page is built, so the page starts under the given role. Calling
    // it again, as the role test does, points screen at the new page.
    AppVersionsManagementScreen& open(UserRole role = UserRole::platformOwner) {
        signInPlatform(role);
        screen = &show(new AppVersionsManagementScreen, {1200, 900});
        return *screen;
    }
    AsyncValueFrame* area() { return findByKey<AsyncValueFrame>(screen, u"app-versions-area"_s); }
    AppVersionCard* card(const QString& id) { return shownByKey<AppVersionCard>(screen, u"app-version-card-"_s + id); }
    // Callers check the result for null before using it, so a dialog that fails to open ends the
    // test there instead of crashing it.
    AppDialog* openDialog() {
        click(screen->newReleaseButton());
        return waitForOpenDialog(*screen->window());
    }
    // The platform is picked by its item data, such as "windows", not by the text on display; an
    // unknown value would give index -1 and clear the selection. The other texts go in untouched,
    // so surrounding spaces reach the form.
    static void fill(AppDialog* dialog, const char* platform, const char* version, const char* build, const char* url) {
        auto* platforms = findByKey<QComboBox>(dialog, u"add-version-platform"_s);
        platforms->setCurrentIndex(platforms->findData(QString::fromLatin1(platform)));
        findByKey<QLineEdit>(dialog, u"add-version-version"_s)->setText(QString::fromLatin1(version));
        findByKey<QLineEdit>(dialog, u"add-version-build"_s)->setText(QString::fromLatin1(build));
        findByKey<QLineEdit>(dialog, u"add-version-url"_s)->setText(QString::fromLatin1(url));
    }

    AppVersionsManagementScreen* screen = nullptr;
};

}  // namespace

TEST_F(AppVersionsScreenTest, AnyOtherRoleSeesOnlyTheRestrictionAndNothingIsRead) {
    // A good reply stands ready, so a page that did read the list would have data to show; the
    // zero count below is the page's own restraint.
    backend.on("GET", releasesPath).reply(200, twoReleases);
    for (UserRole role : {UserRole::admin, UserRole::operation, UserRole::merchant}) {
        open(role);
        EXPECT_TRUE(shownByKey(screen, u"app-versions-restricted"_s));
        // The normal content must not exist in the widget tree at all; merely hiding it would fail
        // here.
        EXPECT_EQ(screen->findChild<QWidget*>(u"app-versions-screen"_s), nullptr);
    }
    // Gives a late request time to arrive before the count, since checking at once could pass too
    // early.
    QTest::qWait(30);
    EXPECT_EQ(requestsTo("GET", releasesPath), 0);
}

TEST_F(AppVersionsScreenTest, EachReleaseIsACardInListOrderWithItsChipsVariantAndAddress) {
    backend.on("GET", releasesPath).reply(200, twoReleases);
    open();
    AppVersionCard* windows = card(u"r1"_s);
    AppVersionCard* courier = card(u"r2"_s);
    // Compares the card objects themselves, so it proves order and number together: r1 then r2,
    // and no third card.
    ASSERT_EQ(screen->shownCards(), (QList<AppVersionCard*>{windows, courier}));
    const struct Case {
        AppVersionCard* card;
        const char* platform;
        AppStatusKind platformKind;
        const char* variant;
        const char* version;
        const char* mandatory;
        AppStatusKind mandatoryKind;
        const char* created;
        bool link;
    } cases[] = {
        {windows, "WINDOWS", AppStatusKind::info, "Full Suite", "v1.4.0 · build 12", "Mandatory", AppStatusKind::danger,
         "2026/03/05 09:07", true},
        {courier, "ANDROID", AppStatusKind::success, "Courier App", "v2.1.0 · build 7", "Optional", AppStatusKind::success,
         "2026/02/01 18:30", false},
    };
    // Both creation times are expected at the clock time that was sent, with or without the zone
    // mark: 09:07 for r1 and 18:30 for r2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        auto* platform = findByKey<AppStatusChip>(c.card, u"app-version-platform"_s);
        EXPECT_EQ(platform->label(), QString::fromUtf8(c.platform));
        EXPECT_EQ(platform->kind(), c.platformKind);
        EXPECT_EQ(findByKey<ThemedText>(c.card, u"app-version-variant"_s)->text(), QString::fromUtf8(c.variant));
        EXPECT_EQ(findByKey<ThemedText>(c.card, u"app-version-number"_s)->text(), QString::fromUtf8(c.version));
        auto* mandatory = findByKey<AppStatusChip>(c.card, u"app-version-mandatory"_s);
        EXPECT_EQ(mandatory->label(), QString::fromUtf8(c.mandatory));
        EXPECT_EQ(mandatory->kind(), c.mandatoryKind);
        EXPECT_EQ(findByKey<ThemedText>(c.card, u"app-version-created"_s)->text(), QString::fromUtf8(c.created));
        // The link widget exists on both cards and is hidden when there is no address. isVisibleTo
        // asks about the card alone, so the state of the windows around it does not matter.
        EXPECT_EQ(findByKey<QWidget>(c.card, u"app-version-link"_s)->isVisibleTo(c.card), c.link);
    }
    EXPECT_EQ(findByKey<ThemedText>(windows, u"app-version-address"_s)->text(), u"https://cdn.example.com/tarvo-1.4.0.msix"_s);
    EXPECT_EQ(findByKey<QWidget>(windows, u"app-version-delete"_s)->toolTip(), u"Delete"_s);
}

TEST_F(AppVersionsScreenTest, AnEmptyListAndAMalformedOneShowTheirViewsAndRetryReadsAgain) {
    // The first reply is a 200, but its build number is the text "12" instead of a number. That
    // one field is enough to turn the whole list into the error view; the second reply serves the
    // retry.
    backend.on("GET", releasesPath)
        .reply(200, R"({"data":[{"id":"r1","platform":"windows","version":"1.4.0","build_number":"12","created_at":"2026-03-05T09:07:00Z"}]})")
        .reply(200, R"({"data":[]})");
    open();
    ASSERT_TRUE(waitUntil([&] { return area()->showing() == AsyncValueFrame::Showing::error; }));
    EXPECT_EQ(errorTitle(area()), u"Failed to load releases"_s);
    click(findByKey<QWidget>(area(), u"app_error_retry"_s));
    ASSERT_TRUE(waitUntil([&] { return area()->showing() == AsyncValueFrame::Showing::empty; }));
    EXPECT_EQ(emptyTitle(area()), u"No release versions published"_s);
    EXPECT_EQ(emptyMessage(area()), u"Click \"New Release\" to publish an app version"_s);
    EXPECT_EQ(requestsTo("GET", releasesPath), 2);
}

TEST_F(AppVersionsScreenTest, OnlyAConfirmedDeleteSendsItAndTheListIsReadAgain) {
    // The second reply is for the read after the deletion, so the empty view can appear only once
    // the list has been fetched again.
    backend.on("GET", releasesPath).reply(200, twoReleases).reply(200, R"({"data":[]})");
    backend.on("DELETE", releasesPath + u"/r1"_s).reply(200, R"({"data":{}})");
    open();
    // Cancel has to come first: it leaves r1 in place for the second round, while accepting
    // removes the card that the loop looks up.
    for (const char* answer : {"app_confirm_cancel", "app_confirm_accept"}) {
        SCOPED_TRACE(answer);
        click(findByKey<QWidget>(card(u"r1"_s), u"app-version-delete"_s));
        AppDialog* dialog = waitForOpenDialog(*screen->window());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(findByKey<ClampedText>(dialog, u"app_confirm_message"_s)->text(),
                  u"Are you sure you want to delete windows (Full Suite) release v1.4.0?"_s);
        click(findByKey<QWidget>(dialog, QString::fromLatin1(answer)));
        // Leaves time for a request wrongly sent by the cancelled round to be recorded, and for
        // the dialog to go before the next one is awaited.
        QTest::qWait(30);
    }
    ASSERT_TRUE(waitUntil([&] { return area()->showing() == AsyncValueFrame::Showing::empty; }));
    // One request over both rounds shows that cancelling sent none.
    EXPECT_EQ(requestsTo("DELETE", releasesPath + u"/r1"_s), 1);
    EXPECT_EQ(requestsTo("GET", releasesPath), 2) << "the first read and the one after the deletion";
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Release deleted"_s; }));
}

// No page is opened: the checks take text and return a message, and the fixture is needed for its
// English interface.
TEST_F(AppVersionsScreenTest, TheFormChecksEachFieldInTheInterfaceLanguage) {
    const struct Case {
        // Returns the message to show, or an empty string when the text is accepted.
        std::function<QString(const QString&)> check;
        const char* text;
        const char* message;
    } cases[] = {
        {AddVersionForm::versionCheck, "  ", "Required"},
        {AddVersionForm::versionCheck, " 1.2.3 ", ""},
        {AddVersionForm::versionCheck, "v1.2.3", "Version must follow semantic format 1.2.3"},
        {AddVersionForm::versionCheck, "1.2", "Version must follow semantic format 1.2.3"},
        {AddVersionForm::versionCheck, "1.2.3-beta", "Version must follow semantic format 1.2.3"},
        {AddVersionForm::versionCheck, "1.2.3+4", "Version must follow semantic format 1.2.3"},
        {AddVersionForm::buildNumberCheck, "", "Required"},
        {AddVersionForm::buildNumberCheck, " 7 ", ""},
        {AddVersionForm::buildNumberCheck, "0", "Must be a positive integer"},
        {AddVersionForm::buildNumberCheck, "-1", "Must be a positive integer"},
        {AddVersionForm::buildNumberCheck, "abc", "Must be a positive integer"},
        {AddVersionForm::downloadUrlCheck, "", ""},
        {AddVersionForm::downloadUrlCheck, "https://cdn.example.com/a.msix", ""},
        {AddVersionForm::downloadUrlCheck, "cdn.example.com/a.msix", "Invalid URL"},
        {AddVersionForm::downloadUrlCheck, "http://cdn.example.com/a.msix", "The download link must be an https address"},
        {AddVersionForm::downloadUrlCheck, "ftp://cdn.example.com/a.msix", "The download link must be an https address"},
    };
    // Spaces around a version or build number are ignored, but blank text counts as missing. A
    // version is exactly three numbers, so "v1.2.3", "1.2" and "1.2.3-beta" all fail. The address
    // may be left empty; one without a scheme is invalid, while http and ftp get the separate
    // https message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.check(QString::fromLatin1(c.text)), QString::fromUtf8(c.message));
    }
}

TEST_F(AppVersionsScreenTest, TheVariantIsChosenOnlyForAndroidAndResetsForAnyOtherPlatform) {
    backend.on("GET", releasesPath).reply(200, twoReleases);
    open();
    // The card is looked up for the sake of having the list on screen before the dialog opens; its
    // result is not needed.
    card(u"r1"_s);
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    auto* platforms = findByKey<QComboBox>(dialog, u"add-version-platform"_s);
    auto* variants = findByKey<QComboBox>(dialog, u"add-version-variant"_s);
    EXPECT_EQ(platforms->currentData().toString(), u"windows"_s);
    EXPECT_FALSE(variants->isEnabled());
    platforms->setCurrentIndex(platforms->findData(u"android"_s));
    EXPECT_TRUE(variants->isEnabled());
    variants->setCurrentIndex(variants->findData(u"courier"_s));
    EXPECT_EQ(variants->currentText(), u"Courier App"_s);
    // Each round goes back to Android and picks another variant first. Without that the variant
    // would already be "full" from the round before, and the reset would have nothing to undo.
    for (const QString& other : {u"web"_s, u"windows"_s}) {
        platforms->setCurrentIndex(platforms->findData(u"android"_s));
        variants->setCurrentIndex(variants->findData(u"employee"_s));
        platforms->setCurrentIndex(platforms->findData(other));
        EXPECT_EQ(variants->currentData().toString(), u"full"_s);
        // The dialog uses a longer name for the full variant than the cards, which say "Full
        // Suite".
        EXPECT_EQ(variants->currentText(), u"Full Enterprise Suite"_s);
        EXPECT_FALSE(variants->isEnabled());
    }
}

TEST_F(AppVersionsScreenTest, PublishingIsBusyWhileItRunsThenClosesWithItsSnackbar) {
    // Holds back the answer to the publish so that the busy state lasts long enough to be checked.
    // Nothing after the publish can finish until it is released.
    ReplyGate held;
    backend.on("GET", releasesPath).reply(200, twoReleases);
    backend.on("POST", releasesPath).reply(FakeReply(201, R"({"data":{}})").heldBy(held));
    open();
    card(u"r1"_s);
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // The spaces around the version and build number, and the blank address and notes, are
    // deliberate input for the body check below.
    fill(dialog, "web", " 0.3.0 ", " 7 ", "  ");
    findByKey<QPlainTextEdit>(dialog, u"add-version-notes"_s)->setPlainText(u"   "_s);
    auto* publish = findByKey<AppButton>(dialog, u"add-version-publish"_s);
    click(publish);
    ASSERT_TRUE(waitUntil([&] { return requestsTo("POST", releasesPath) == 1; }));
    EXPECT_TRUE(publish->isLoading());
    EXPECT_FALSE(findByKey<AppButton>(dialog, u"add-version-cancel"_s)->isEnabled());
    // A second click while the first publish is still running must do nothing; the request count
    // after closing is still 1.
    click(publish);
    EXPECT_EQ(area()->showing(), AsyncValueFrame::Showing::loading) << "the page behind waits for the publish";
    held.release();
    // The dialog may be deleted as it closes, so the wait uses a guarded pointer that turns null
    // instead of reading a dead object. Gone and hidden both count as closed.
    const QPointer<AppDialog> shown(dialog);
    ASSERT_TRUE(waitUntil([&] { return !shown || !shown->isVisible(); }));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Release published successfully"_s; }));
    EXPECT_EQ(requestsTo("POST", releasesPath), 1);
    // The version is sent trimmed and " 7 " becomes the number 7. The blank address and notes are
    // left out of the body altogether, and the untouched checkbox is sent as false.
    EXPECT_THAT(jsonOf(backend.requestsTo("POST", releasesPath)[0].body),
                JsonIs(R"({"platform":"web","app_variant":"full","version":"0.3.0","build_number":7,"is_mandatory":false})"));
    EXPECT_TRUE(waitUntil([&] { return area()->showing() == AsyncValueFrame::Showing::data; }));
}

TEST_F(AppVersionsScreenTest, AFailedPublishKeepsTheDialogWithItsEntriesAndTurnsThePageIntoTheError) {
    backend.on("GET", releasesPath).reply(200, twoReleases);
    open();
    card(u"r1"_s);
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // Repeats r1 exactly: windows, 1.4.0, build 12. Each field is valid by itself, so the form
    // lets it through and the refusal comes from the comparison with the current release, where an
    // equal version and build is not newer.
    fill(dialog, "windows", "1.4.0", "12", "https://cdn.example.com/a.msix");
    findByKey<QCheckBox>(dialog, u"add-version-mandatory"_s)->setChecked(true);
    click(findByKey<AppButton>(dialog, u"add-version-publish"_s));
    ASSERT_TRUE(waitUntil([&] {
        return lastSnack() == u"Error publishing release: Release 1.4.0+12 must be newer than current 1.4.0+12 for windows"_s;
    }));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"add-version-version"_s)->text(), u"1.4.0"_s);
    EXPECT_TRUE(findByKey<QCheckBox>(dialog, u"add-version-mandatory"_s)->isChecked());
    EXPECT_TRUE(findByKey<AppButton>(dialog, u"add-version-publish"_s)->isEnabled());
    // The refusal happens before anything is posted, although the user sees it as a publishing
    // error.
    EXPECT_EQ(requestsTo("POST", releasesPath), 0);
    EXPECT_TRUE(waitUntil([&] { return area()->showing() == AsyncValueFrame::Showing::error; }));

    // Now the version is newer, but the plain http address fails the field check. The message is
    // expected right after the click, without a wait, because no request is involved.
    fill(dialog, "windows", "1.5.0", "1", "http://cdn.example.com/a.msix");
    click(findByKey<AppButton>(dialog, u"add-version-publish"_s));
    EXPECT_EQ(findByKey<QLabel>(dialog, u"add-version-url-error"_s)->text(), u"The download link must be an https address"_s);
    QTest::qWait(30);
    EXPECT_EQ(requestsTo("POST", releasesPath), 0);
}

TEST(AppVersionTexts, TheTextsMadeFromAReleaseInBothLanguages) {
    // "beta" is a variant the text helpers do not know, which lets the delete message test the
    // fallback; the copy below covers a known one.
    const AppVersionModel release{.id = u"r"_s, .platform = u"windows"_s, .appVariant = u"beta"_s, .version = u"1.4.0"_s,
                                  .buildNumber = 12};
    AppVersionModel courier = release;
    courier.appVariant = u"courier"_s;
    const struct Case {
        const char* language;
        QString deleteMessage;
        QString fullLabel;
        QString courierLabel;
        QString fullDialogLabel;
    } cases[] = {
        {"ar", u"متأكد إنك عايز تمسح تحديث windows (التطبيق الشامل) إصدار 1.4.0؟"_s, u"التطبيق الشامل"_s, u"تطبيق المندوب"_s,
         u"التطبيق الشامل"_s},
        {"en", u"Are you sure you want to delete windows (Full Suite) release v1.4.0?"_s, u"Full Suite"_s, u"Courier App"_s,
         u"Full Enterprise Suite"_s},
    };
    // The language guard lives for one round, so each row is checked in its own language. The
    // version line is the same in both, while the full variant has a separate dialog name in
    // English and shares one name in Arabic.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ScopedLanguage language(QString::fromLatin1(c.language));
        EXPECT_EQ(appVersionDeleteMessage(release), c.deleteMessage) << "an unknown variant reads as the full suite";
        EXPECT_EQ(appVariantLabel(u"full"_s), c.fullLabel);
        EXPECT_EQ(appVariantLabel(u"courier"_s), c.courierLabel);
        EXPECT_EQ(appVariantDialogLabel(u"full"_s), c.fullDialogLabel);
        EXPECT_EQ(appVersionLine(courier), u"v1.4.0 · build 12"_s);
    }
    const struct Chip {
        const char* platform;
        const char* text;
        AppStatusKind kind;
    } chips[] = {{"windows", "WINDOWS", AppStatusKind::info}, {"Android", "ANDROID", AppStatusKind::success},
                 {"web", "WEB", AppStatusKind::warning}, {"ios", "IOS", AppStatusKind::warning}};
    // The chip text is the platform in capitals, and the colour ignores case: "Android" still gets
    // the success kind. "ios" gets the same warning kind as "web".
    for (const Chip& chip : chips) {
        EXPECT_EQ(appPlatformChipText(QString::fromLatin1(chip.platform)), QString::fromLatin1(chip.text));
        EXPECT_EQ(appPlatformChipKind(QString::fromLatin1(chip.platform)), chip.kind) << chip.platform;
    }
}

TEST_F(AppVersionsScreenTest, ALanguageSwitchRedrawsTheCardsTextsMadeFromData) {
    backend.on("GET", releasesPath).reply(200, twoReleases);
    open();
    // The same card pointer is used before and after both switches, so the card has to update its
    // texts in place; replacing it with a new card would leave this pointer stale.
    AppVersionCard* courier = card(u"r2"_s);
    {
        // The inner block ends the Arabic guard before the English one below is created, so the
        // two never overlap.
        ScopedLanguage arabic(u"ar"_s);
        EXPECT_EQ(findByKey<ThemedText>(courier, u"app-version-variant"_s)->text(), u"تطبيق المندوب"_s);
        // This text comes from a flag that r2 does not carry, so the default, optional, must be
        // translated too.
        EXPECT_EQ(findByKey<AppStatusChip>(courier, u"app-version-mandatory"_s)->label(), u"اختياري"_s);
        EXPECT_EQ(findByKey<QWidget>(courier, u"app-version-delete"_s)->toolTip(), u"حذف"_s);
    }
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(findByKey<ThemedText>(courier, u"app-version-variant"_s)->text(), u"Courier App"_s);
}
