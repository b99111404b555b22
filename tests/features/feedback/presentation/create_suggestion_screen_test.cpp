/*
 * Drives the suggestion form through a fake backend, a fake file picker and a typing pause that is
 * ended by hand. Where a test depends on a backend reply, it queues that reply before opening the
 * screen, then edits or clicks and judges the result by the requests recorded, the last snack
 * message and the router location. Work that finishes later is awaited with a condition; where
 * nothing should happen, a short fixed wait gives a wrong request or navigation time to show up.
 */
#include "features/feedback/presentation/screens/create_suggestion_screen.h"

#include "core/widgets/buttons/app_button.h"
#include "core/widgets/fields/chunked_text_edit.h"
#include "core/widgets/text/themed_text.h"
#include "features/feedback/presentation/widgets/feedback_chip.h"
#include "features/platform/presentation/providers/current_company_provider.h"
#include "feedback_screen_fixture.h"
#include "framework/async/wait_for_task.h"
#include "support/fake_file_selection.h"
#include "support/json_assertions.h"
#include "support/manual_wait.h"
#include "support/png_bytes.h"
#include "support/reply_gate.h"
#include "support/scoped_fake_platform.h"

#include <gmock/gmock.h>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

inline const QString similarPath = u"/api/v1/feedback/suggestions/similar"_s;

// The title pause runs on titleWait, so it ends when a test calls elapse() and not by the clock.
// The temporary directory holds the files offered to the picker and is deleted together with the
// fixture.
class CreateSuggestionScreenTest : public FeedbackScreenTest {
protected:
    ScopedFakePlatform platform;
    ManualWait titleWait;
    QTemporaryDir files;

    // Signs in a merchant whose current shipping company is overridden with an empty optional,
    // which is why the preview later names "Your Company" instead of a real one. The returned
    // reference is good only while the screen is the one being shown.
    CreateSuggestionScreen& open() {
        signInAs(branchUser(UserRole::merchant),
                 {currentShippingCompanyProvider.overrideWithValue(std::optional<ShippingCompany>())});
        return show(new CreateSuggestionScreen(titleWait.make()), {1280, 1000});
    }
    QList<RecordedRequest> lookUps() const { return backend.requestsTo("GET", similarPath); }
    void fill(CreateSuggestionScreen& screen, const QString& title, const QString& description) {
        screen.titleField()->setText(title);
        screen.descriptionField()->setPlainText(description);
    }
    // Writes the bytes under the given name and returns the path. The file is flushed and closed
    // when the local QFile goes out of scope, so the content is complete before the screen reads
    // it. The check is an EXPECT because gtest's ASSERT macros can't be used in a function that
    // returns a value.
    QString picked(const QString& name, const QByteArray& bytes) {
        const QString path = files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
};

}  // namespace

TEST_F(CreateSuggestionScreenTest, ABurstOfEditsLooksUpOnceAndShortTitlesNever) {
    // One row with votes_count set to 1, so that the box has to use the singular "1 vote".
    backend.on("GET", similarPath)
        .reply(200, QByteArray(R"({"data":[)") + QByteArray::fromStdString(suggestionRow("s7", R"({"votes_count":1})").dump()) +
                        "]}");
    auto& screen = open();
    QLineEdit* title = screen.titleField();

    typeText(title, u"ab"_s);
    titleWait.elapse();
    // The debounced title does change to "ab", which shows that the pause ended and that the
    // length alone held the look-up back.
    EXPECT_EQ(screen.debouncedTitle(), u"ab"_s);
    QTest::qWait(30);
    EXPECT_TRUE(lookUps().isEmpty()) << "2 characters ask nothing";
    EXPECT_EQ(screen.findChild<QWidget*>(u"suggestion_similar_box"_s), nullptr);

    // Three typed characters and one cursor move make at least four restarts. The count is taken
    // relative to the earlier value because typing "ab" has already restarted the wait.
    const int before = titleWait.restarts();
    typeText(title, u"c  "_s);
    title->setCursorPosition(1);  // a mere cursor move restarts the wait too
    EXPECT_GE(titleWait.restarts(), before + 4);
    EXPECT_TRUE(lookUps().isEmpty()) << "nothing before the pause";
    titleWait.elapse();
    // An ASSERT, since the next line indexes the list and would read past its end if no request
    // had come.
    ASSERT_TRUE(waitUntil([&] { return lookUps().size() == 1; }));
    EXPECT_EQ(lookUps()[0].queryValue(u"q"_s), u"abc"_s) << "trimmed";
    auto* box = shownByKey(&screen, u"suggestion_similar_box"_s);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(findByKey<ThemedText>(box, u"suggestion_similar_votes"_s)->text(), u"1 vote • Planned"_s);

    // The field goes from "abc" with two trailing blanks to "abc" with one. The raw text differs
    // but the trimmed text doesn't, so the ended pause must leave the request count at 1.
    title->setCursorPosition(3);
    title->setText(u"abc "_s);
    titleWait.elapse();
    QTest::qWait(50);
    EXPECT_EQ(lookUps().size(), 1) << "the same trimmed title is not looked up again";

    // The box found before the repeated edit is used again here, so it has to survive an edit that
    // leaves the trimmed title unchanged.
    click(findByKey<AppButton>(box, u"suggestion_similar_open_s7"_s));
    EXPECT_TRUE(waitUntil([&] { return location() == u"/feedback/suggestions/s7"_s; }));
}

TEST_F(CreateSuggestionScreenTest, AttachmentsAreCheckedByTheirBytesAndCountedToFive) {
    auto& screen = open();
    const QByteArray png = pngBytes(Qt::red, {4, 4});
    // The length 16 is spelled out because the literal contains zero bytes; without it QByteArray
    // would stop at the first one and keep only 5 bytes.
    const QByteArray webp = QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16) + QByteArray(32, 'x');
    const QByteArray gif = QByteArray("GIF89a") + QByteArray(40, '\0');
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* type;   // the type it is held with, empty when refused
        const char* snack;  // the message of a refusal
    };
    // The order matters, because attachments pile up from case to case. Screen.WEBP, small.png,
    // picture.jpeg, three.png and four.png fill the five places, so six.png meets a full list. The
    // bytes decide and not the name: photo.jpg holds GIF data and is refused. huge.png is padded
    // to exactly one byte over the maximum.
    const std::vector<Case> cases{
        {"Screen.WEBP", webp, "image/webp", ""},
        {"photo.jpg", gif, "", "Unsupported file type. Allowed formats: JPG, PNG, WEBP images and PDF files."},
        {"small.png", QByteArray(png).append(QByteArray(500 - png.size(), '\0')), "image/png", ""},
        {"picture.jpeg", QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(1532, 'j'), "image/jpeg", ""},
        {"empty.png", QByteArray(), "", "Attached file is empty."},
        {"huge.png", QByteArray(png).append(QByteArray(FeedbackAttachment::maximumBytes + 1 - png.size(), '\0')), "",
         "File size exceeds the maximum limit (5 MB)."},
        {"three.png", png, "image/png", ""},
        {"four.png", png, "image/png", ""},
        {"six.png", png, "", "Maximum 5 attachments per submission."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before each pick, so a case is judged by what it adds and not by an absolute
        // count.
        const qsizetype held = screen.attachments().size();
        // The fake picker needs its answer before the pick starts, as the task asks for it while
        // running.
        platform.fileSelection().setOpenFile(picked(QString::fromLatin1(c.name), c.bytes));
        waitForTask(screen.pickImageAttachment());
        if (*c.type) {
            ASSERT_EQ(screen.attachments().size(), held + 1);
            EXPECT_EQ(screen.attachments().last().contentType, QString::fromLatin1(c.type));
        } else {
            EXPECT_EQ(screen.attachments().size(), held);
            EXPECT_EQ(lastSnack(), QString::fromUtf8(c.snack));
        }
    }
    // Nine cases give eight picker calls, because six.png is turned down before a picker is
    // opened.
    EXPECT_EQ(platform.fileSelection().calls().size(), cases.size() - 1) << "a full list opens no picker";
    const QString filter = platform.fileSelection().calls().first().request.nameFilters.join(u';');
    EXPECT_EQ(filter, u"Images (*.jpg *.jpeg *.png *.webp)"_s);
    // Refused files take no index, so small.png is at 1 although it was the third case. Its 500
    // bytes are 0.49 KB and round to 0; the 1536 bytes of picture.jpeg are 1.5 KB and round up to
    // 2.
    EXPECT_EQ(findByKey<ThemedText>(&screen, u"suggestion_attachment_1_text"_s)->text(), u"small.png (0 KB)"_s);
    EXPECT_EQ(findByKey<ThemedText>(&screen, u"suggestion_attachment_2_text"_s)->text(), u"picture.jpeg (2 KB)"_s);

    // The number in the key is the position in the list. After a removal the next file moves to 0,
    // so the same key can be clicked again further down.
    click(shownByKey(&screen, u"suggestion_attachment_0_remove"_s));
    EXPECT_EQ(screen.attachments().size(), 4);
    platform.fileSelection().setOpenFile(picked(u"again.png"_s, png));
    waitForTask(screen.pickImageAttachment());
    EXPECT_EQ(screen.attachments().size(), 5) << "a removed file makes room";

    platform.fileSelection().setOpenFile(std::nullopt);
    // The last snack can still hold the text of an earlier refusal, so silence is checked by
    // comparing with this value and not with an empty string.
    const QString before = lastSnack();
    click(shownByKey(&screen, u"suggestion_attachment_0_remove"_s));
    waitForTask(screen.pickImageAttachment());
    EXPECT_EQ(screen.attachments().size(), 4) << "a cancel adds nothing";
    EXPECT_EQ(lastSnack(), before) << "and says nothing";
}

TEST_F(CreateSuggestionScreenTest, TheBugTypeOffersTheIssueFormAndStaysChosen) {
    auto& screen = open();
    click(shownByKey<FeedbackChip>(&screen, u"suggestion_type_bug_report"_s));
    EXPECT_EQ(screen.selectedType(), SuggestionType::bugReport);
    // The message only points to the other form: the type stays on bug report, and the chip,
    // looked up afresh, is still selected.
    EXPECT_EQ(lastSnack(), u"For private technical issues requiring support follow-up, use Report an Issue."_s);
    EXPECT_TRUE(shownByKey<FeedbackChip>(&screen, u"suggestion_type_bug_report"_s)->isSelected());
}

TEST_F(CreateSuggestionScreenTest, ThePreviewOpensOnlyOnAValidFormAndPublishesWhatItShows) {
    backend.on("POST", feedbackBoardPath).reply(201, R"({"data":{"id":"s42"}})");
    auto& screen = open();
    // The raw title has six characters but only three once trimmed, which is below the minimum of
    // four. The nine characters of the description are too few as well, so both errors must appear
    // at once.
    fill(screen, u"  abc "_s, u"123456789"_s);
    click(findByKey<AppButton>(&screen, u"suggestion_preview"_s));
    EXPECT_FALSE(screen.isPreviewing());
    EXPECT_EQ(findByKey<QLabel>(&screen, u"suggestion_title_error"_s)->text(),
              u"Please enter a clear title (at least 4 characters)."_s);
    EXPECT_TRUE(findByKey<QLabel>(&screen, u"suggestion_description_error"_s)->isVisibleTo(&screen));

    // The outer blanks must be gone both from the preview and from the body that is posted later.
    fill(screen, u"  Bulk labels  "_s, u"  Print them all at once  "_s);
    click(findByKey<AppButton>(&screen, u"suggestion_preview"_s));
    ASSERT_TRUE(screen.isPreviewing());
    auto* submitter = shownByKey<ThemedText>(&screen, u"suggestion_preview_submitter"_s);
    // Only the start is compared, because the text after "Created: " depends on when the test
    // runs.
    EXPECT_THAT(submitter->text().toStdString(), testing::StartsWith("Submitted by: Nour (Your Company) • Created: "));
    EXPECT_EQ(findByKey<ThemedText>(&screen, u"suggestion_preview_title"_s)->text(), u"Bulk labels"_s);

    // Confirming publishes straight from the preview, and the id in the reply, s42, becomes the
    // last part of the new location.
    click(shownByKey<AppButton>(&screen, u"suggestion_confirm"_s));
    ASSERT_TRUE(waitUntil([&] { return location() == u"/feedback/suggestions/s42"_s; }));
    const QList<RecordedRequest> sent = backend.requestsTo("POST", feedbackBoardPath);
    ASSERT_EQ(sent.size(), 1);
    // The test chose neither a type nor a section, so feature_request and shipments are the form's
    // defaults.
    EXPECT_THAT(jsonOf(sent[0].body), JsonIs(R"({"title":"Bulk labels","description":"Print them all at once",
                                               "type":"feature_request","section_slug":"shipments"})"));
    EXPECT_EQ(lastSnack(), u"Suggestion submitted. Thank you for helping improve Tarvo."_s);
}

TEST_F(CreateSuggestionScreenTest, AFailureKeepsTheFormAndAReplyWithoutAnIdLeadsToTheBoard) {
    // The replies are used in order: the first publish fails with 500, the second succeeds but
    // carries no id.
    backend.on("POST", feedbackBoardPath)
        .reply(500, R"({"message":"down"})")
        .reply(201, R"({"data":{}})");
    auto& screen = open();
    fill(screen, u"Bulk labels"_s, u"Print them all at once"_s);
    click(findByKey<AppButton>(&screen, u"suggestion_publish"_s));
    // Both conditions are needed. Not publishing is also true before the request has started, so
    // the snack proves that the attempt has really ended.
    ASSERT_TRUE(waitUntil([&] { return !screen.isPublishing() && !lastSnack().isEmpty(); }));
    EXPECT_THAT(lastSnack().toStdString(), testing::StartsWith("Failed to submit suggestion: "));
    EXPECT_EQ(screen.titleField()->text(), u"Bulk labels"_s);
    EXPECT_TRUE(findByKey<AppButton>(&screen, u"suggestion_publish"_s)->isEnabled());

    // Publishes again without retyping, which works only if the failure left the fields filled.
    // With no id to open, the screen goes to the board.
    click(findByKey<AppButton>(&screen, u"suggestion_publish"_s));
    EXPECT_TRUE(waitUntil([&] { return location() == u"/feedback"_s; }));
}

TEST_F(CreateSuggestionScreenTest, LeavingWhilePublishingStillCreatesItAndSaysNothing) {
    // Holds the reply back until release(), so the state during publishing can be examined for as
    // long as needed.
    ReplyGate held;
    backend.on("POST", feedbackBoardPath).reply(FakeReply(201, R"({"data":{"id":"s5"}})").heldBy(held));
    auto& screen = open();
    fill(screen, u"Bulk labels"_s, u"Print them all at once"_s);
    click(findByKey<AppButton>(&screen, u"suggestion_publish"_s));
    // The request must have gone out before the screen is taken away, or the test would not cover
    // leaving in the middle of publishing.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", feedbackBoardPath).size() == 1; }));
    auto* publish = findByKey<AppButton>(&screen, u"suggestion_publish"_s);
    EXPECT_FALSE(publish->isEnabled());
    EXPECT_EQ(publish->text(), u"Publishing..."_s);
    EXPECT_TRUE(screen.titleField()->isEnabled()) << "only the publish buttons wait";
    const QString before = location();
    // Another widget takes the screen's place while the reply is still held. From here on neither
    // screen nor publish may be used.
    show(new QWidget);
    held.release();
    QTest::qWait(100);
    EXPECT_EQ(location(), before) << "no navigation after the screen went";
    EXPECT_NE(lastSnack(), u"Suggestion submitted. Thank you for helping improve Tarvo."_s);
}

TEST_F(CreateSuggestionScreenTest, GalleryImages) {
    backend.on("GET", similarPath)
        .reply(200, QByteArray(R"({"data":[)") + QByteArray::fromStdString(suggestionRow("s7").dump()) + "]}");
    galleryOf(u"create_suggestion_screen"_s, [&]() -> QWidget* {
        auto& screen = open();
        typeText(screen.titleField(), u"Print labels"_s);
        // Ends the pause by hand; otherwise no look-up would start and the picture would lack the
        // box of similar suggestions.
        titleWait.elapse();
        shownByKey(&screen, u"suggestion_similar_box"_s);
        return &screen;
    });
    galleryOf(u"create_suggestion_preview"_s, [&]() -> QWidget* {
        auto& screen = open();
        // Both texts have to pass validation, since the preview doesn't open on an invalid form.
        fill(screen, u"Automated WhatsApp notification to the merchant upon invoice settlement"_s,
             u"When an invoice is settled the merchant should get a WhatsApp message with the amount and the date."_s);
        click(findByKey<AppButton>(&screen, u"suggestion_preview"_s));
        shownByKey(&screen, u"suggestion_confirm"_s);
        return &screen;
    });
}
