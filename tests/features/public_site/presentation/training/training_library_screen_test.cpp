/*
 * Tests the training library from loading its catalogue to handing a lesson's link to the
 * platform. The fixture keeps the screen, its provider scope and the two backend routes; a test
 * queues answers, calls open and waits with showing until the catalogue area reaches the wanted
 * state. Searching or changing the language redraws the lesson groups, so the helpers fetch the
 * drawn content anew on each call. Pressing play asks the session route for a link, and a gate can
 * hold that answer to look at the state in between.
 */
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/public_site/presentation/training/training_lesson_card.h"
#include "features/public_site/presentation/training/training_library_screen.h"
#include "framework/state/root_container.h"
#include "support/auth_fixture.h"
#include "support/fake_link_opener.h"
#include "support/gallery.h"
#include "support/reply_gate.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

using Showing = AsyncValueFrame::Showing;

// The 34 lessons under the seven categories the backend uses; lesson 21 has a release note.
QByteArray catalogue() {
    const char* categories[] = {"البداية وإدارة الشركة", "الشحنات والمخزن والتوزيع", "المندوب والتاجر",
                                "الحسابات والتسويات",    "الموظفون وخدمة العملاء",   "واتساب والتقارير والمساعدة",
                                "البداية"};
    QByteArray rows;
    for (int n = 1; n <= 34; ++n) {
        // Splits the numbers into 1-5, 6-16, 17-20, 21-26, 27-30, 31-33 and 34 alone. Lessons 23
        // and 26 therefore share the finance group and 33 falls into the reports group, which the
        // search test relies on.
        const int c = n <= 5 ? 0 : n <= 16 ? 1 : n <= 20 ? 2 : n <= 26 ? 3 : n <= 30 ? 4 : n <= 33 ? 5 : 6;
        if (!rows.isEmpty()) rows += ',';
        // The first arg fills both places marked %1. The note has no quotes in the template, so
        // that it can be either a JSON null or a string that brings its own quotes.
        rows += QStringLiteral(R"({"number":%1,"title":"الدرس رقم %1 في ترفو","category":"%2","durationSeconds":%3,"updateNote":%4})")
                    .arg(n)
                    .arg(QString::fromUtf8(categories[c]))
                    .arg(n * 61)
                    .arg(n == 21 ? u"\"v2\""_s : u"null"_s)
                    .toUtf8();
    }
    return "{\"data\":[" + rows + "]}";
}

// A link the screen accepts. The failure test sets it against one on another host, which must be
// refused.
const QByteArray viewingLink = R"({"data":{"url":"https://127.0.0.1/api/v1/training/open/t-7"}})";

class TrainingLibraryScreenTest : public AuthTest {
protected:
    // Sets English for each test and restores the language afterwards, so a test may switch it
    // freely in between.
    ScopedLanguage english{u"en"_s};
    ScopedFakePlatform platform;
    std::unique_ptr<ProviderScope> scope = std::make_unique<ProviderScope>();
    FakeRoute& catalog = backend.on("GET", u"/api/v1/training/catalog"_s);
    FakeRoute& session = backend.on("POST", u"/api/v1/training/session"_s);
    std::unique_ptr<TrainingLibraryScreen> screen;

    // The screen goes first because it works on the scope, and both must be gone before the base
    // fixture takes down what they use. Leaving this to the destructors would be too late, as they
    // run after TearDown.
    void TearDown() override {
        screen.reset();
        scope.reset();
        AuthTest::TearDown();
    }
    // The new screen is built before the assignment destroys the old one, so a test that opens
    // several should reset the pointer first.
    TrainingLibraryScreen& open() {
        screen = std::make_unique<TrainingLibraryScreen>();
        screen->resize(900, 1200);
        screen->show();
        return *screen;
    }
    // Looks the area up again at each try and gives false on a time-out, so callers can assert on
    // it.
    bool showing(Showing expected) {
        return waitUntil([&] {
            auto* area = findByKey<AsyncValueFrame>(screen.get(), u"training-catalogue"_s);
            return area && area->showing() == expected;
        });
    }
    // The content is replaced on a redraw, so a pointer from here must not be kept across a search
    // or a change of language.
    QWidget* drawn() { return findByKey<RebuiltRegion>(screen.get(), u"training-groups"_s)->content(); }
    QStringList shownLessons() {
        QStringList numbers;
        QWidget* drawn = findByKey<RebuiltRegion>(screen.get(), u"training-groups"_s)->content();
        // The number is what follows the prefix in the card's name: "training-lesson-23" gives
        // "23".
        for (auto* card : drawn->findChildren<TrainingLessonCard*>())
            numbers << card->objectName().mid(QStringLiteral("training-lesson-").size());
        return numbers;
    }
    QStringList headings() {
        QStringList shown;
        QWidget* drawn = findByKey<RebuiltRegion>(screen.get(), u"training-groups"_s)->content();
        for (auto* label : drawn->findChildren<QLabel*>(u"training-group-heading"_s)) shown << label->text();
        return shown;
    }
    void search(const QString& text) { findByKey<QLineEdit>(screen.get(), u"training-search"_s)->setText(text); }
    // Goes through the card first, because the play buttons of all cards share one name.
    AppIconButton* play(int lesson) {
        return findByKey<AppIconButton>(findByKey<QWidget>(drawn(), u"training-lesson-%1"_s.arg(lesson)),
                                        u"training-lesson-play"_s);
    }
    // Searches the whole window, since toasts need not be children of the screen, and gives an
    // empty string while there are none.
    QString lastToast() {
        const QList<SnackbarToast*> toasts = screen->window()->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    }
};

}  // namespace

TEST_F(TrainingLibraryScreenTest, GroupsTheCatalogueAndSearchesBothLanguagesWhileTheCountStays) {
    catalog.reply(200, catalogue());
    ScopedLanguage::set(u"ar"_s);
    open();
    ASSERT_TRUE(showing(Showing::data));
    EXPECT_EQ(shownLessons().size(), 34);
    EXPECT_TRUE(findByKey<QLabel>(screen.get(), u"training-count"_s)->text().startsWith(u"34 درس عملي"_s));
    // An English word typed while the screen is Arabic; the titles shown contain no such word, so
    // the hits come from the other language. Groups without a hit lose their heading as well.
    search(u"audit"_s);
    EXPECT_EQ(shownLessons(), (QStringList{u"23"_s, u"26"_s, u"33"_s}));
    EXPECT_EQ(headings(), (QStringList{u"الحسابات والتسويات"_s, u"واتساب والتقارير والمساعدة"_s}));
    EXPECT_TRUE(findByKey<QLabel>(screen.get(), u"training-count"_s)->text().startsWith(u"34 "_s));
    EXPECT_EQ(findByKey<ThemedText>(drawn(), u"training-lesson-title"_s)->text(), u"الدرس رقم 23 في ترفو"_s);

    // The search text stays in place, so the same groups must come back with English headings.
    ScopedLanguage::set(u"en"_s);
    EXPECT_EQ(headings(), (QStringList{u"Finance & Settlements"_s, u"WhatsApp, Reports & Support"_s}));
    EXPECT_EQ(findByKey<ThemedText>(drawn(), u"training-lesson-title"_s)->text(),
              u"Recording & Auditing Operating Expenses"_s);
    search(u"nothing like this"_s);
    EXPECT_TRUE(shownLessons().isEmpty());
    // With no hits the drawn content is itself a label and no longer a container of groups.
    EXPECT_EQ(qobject_cast<QLabel*>(drawn())->text(), u"No training videos match your search."_s);
    search(u"   "_s);
    EXPECT_EQ(shownLessons().size(), 34);
    search(u"21"_s);  // the number is not searched, the titles are
    // Lesson 21 lasts 21 * 61 = 1281 seconds, that is 21 minutes and 21 seconds, and shows as 22
    // because minutes are rounded up. The ending comes from its update note.
    EXPECT_EQ(findByKey<ThemedText>(findByKey<QWidget>(drawn(), u"training-lesson-21"_s), u"training-lesson-subtitle"_s)
                  ->text(),
              u"22 min · Includes current release updates"_s);
}

TEST_F(TrainingLibraryScreenTest, AFailedLoadShowsTheErrorThenRetryReadsAgain) {
    // Holding the first answer keeps the loading state in place long enough to be seen.
    ReplyGate held;
    catalog.reply(FakeReply(503, R"({"message":"down"})").heldBy(held)).reply(200, R"({"data":{"not":"a list"}})")
        .reply(200, catalogue());
    open();
    EXPECT_TRUE(showing(Showing::loading));
    held.release();
    ASSERT_TRUE(showing(Showing::error));
    click(findByKey<QWidget>(screen.get(), u"app_error_retry"_s));
    // The error of the first load can still be showing right after the click, so the second
    // request is awaited before the state is read.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", u"/api/v1/training/catalog"_s).size() == 2; }));
    ASSERT_TRUE(showing(Showing::error)) << "a catalogue that is no list is a failed load";
    click(findByKey<QWidget>(screen.get(), u"app_error_retry"_s));
    ASSERT_TRUE(showing(Showing::data));
    EXPECT_EQ(shownLessons().size(), 34);
}

TEST_F(TrainingLibraryScreenTest, OneLessonOpensAtATimeAndItsLinkGoesToTheBrowser) {
    catalog.reply(200, catalogue());
    ReplyGate held;
    session.reply(FakeReply(200, viewingLink).heldBy(held));
    open();
    ASSERT_TRUE(showing(Showing::data));
    click(play(7));
    // The catalogue was the first request, so the second one is the session for lesson 7, whose
    // answer is still held.
    ASSERT_TRUE(backend.waitForRequest(2));
    EXPECT_EQ(screen->lessonBeingOpened(), 7);
    EXPECT_TRUE(play(7)->isLoading());
    EXPECT_FALSE(play(8)->isEnabled());
    // Tries both the card and its button, as either could start a lesson.
    click(findByKey<QWidget>(drawn(), u"training-lesson-8"_s));
    click(play(8));
    held.release();
    ASSERT_TRUE(waitUntil([&] { return !screen->lessonBeingOpened(); }));
    // Counted after the held answer has been handled, so a request started by those clicks has had
    // time to arrive.
    EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/training/session"_s).size(), 1) << "the second tap did nothing";
    EXPECT_EQ(platform.linkOpener().openedUrls(), QList<QUrl>{QUrl(u"https://127.0.0.1/api/v1/training/open/t-7"_s)});
    EXPECT_TRUE(play(8)->isEnabled());
    EXPECT_FALSE(play(7)->isLoading());
}

TEST_F(TrainingLibraryScreenTest, AFailedOpenShowsOneSnackbarAndFreesTheCards) {
    catalog.reply(200, catalogue());
    const struct {
        // In the first case the platform would open the link, so the failure can only come from
        // the screen refusing it. In the second the link is accepted and the platform declines.
        const char* name;
        FakeReply answer;
        bool opens;
        QString message;
    } cases[] = {
        {"a link on another host", FakeReply(200, R"({"data":{"url":"https://evil.example/api/v1/training/open/x"}})"),
         true, u"Unable to open training video."_s},
        {"the platform cannot open it", FakeReply(200, viewingLink), false, u"Unable to launch video player"_s},
    };
    for (const auto& c : cases) session.reply(c.answer);  // one each, in order
    open();
    ASSERT_TRUE(showing(Showing::data));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.linkOpener().setOpens(c.opens);
        // Uses the same lesson in both cases, so the second press works only if the first failure
        // has freed its card.
        click(play(3));
        // The two messages differ, so the toast of the first case cannot satisfy the wait of the
        // second.
        ASSERT_TRUE(waitUntil([&] { return lastToast() == c.message; })) << lastToast().toStdString();
        EXPECT_FALSE(screen->lessonBeingOpened());
        EXPECT_TRUE(play(3)->isEnabled());
    }
    // The one recorded link is from the second case: the opener notes what it is given even when
    // it reports failure.
    EXPECT_EQ(platform.linkOpener().openedUrls(), QList<QUrl>{QUrl(u"https://127.0.0.1/api/v1/training/open/t-7"_s)})
        << "a refused link is never handed on";
}

TEST_F(TrainingLibraryScreenTest, ALinkArrivingAfterTheScreenClosedOpensNothing) {
    catalog.reply(200, catalogue());
    ReplyGate held;
    session.reply(FakeReply(200, viewingLink).heldBy(held));
    open();
    ASSERT_TRUE(showing(Showing::data));
    click(play(1));
    // The request must be under way before the screen is destroyed, and its answer is released
    // only afterwards; in another order the test would not cover a late link.
    ASSERT_TRUE(backend.waitForRequest(2));
    screen.reset();
    held.release();
    settleLayouts();
    EXPECT_TRUE(platform.linkOpener().openedUrls().isEmpty());
}

TEST_F(TrainingLibraryScreenTest, Gallery) {
    // One catalogue for each language, as the loop opens a new screen for both.
    catalog.reply(200, catalogue()).reply(200, catalogue());
    for (const char* language : {"ar", "en"}) {
        ScopedLanguage::set(QString::fromLatin1(language));
        open();
        ASSERT_TRUE(showing(Showing::data));
        settleLayouts();
        // Texts differ in length between the languages, so both are checked for cut text before
        // the image is taken.
        EXPECT_TRUE(cutTexts(screen.get()).isEmpty());
        EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"training_library_"_s + QString::fromLatin1(language))));
        // Closes the screen before the language changes, so the old one is not redrawn and never
        // overlaps with the next.
        screen.reset();
    }
}
