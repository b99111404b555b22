/*
 * Fills in the complaint screen, presses submit and checks what reaches the fake backend and what
 * stays in the fields. Bad input must leave an error label and no request, a success empties part
 * of the form, and a refusal empties nothing. The tests share openScreen(), fill() and error(),
 * which find widgets by key, and waitUntil() bridges the gap between a click and its reply. The
 * last test saves pictures of the screen in two widths.
 */
#include "core/widgets/buttons/app_button.h"
#include "features/public_site/presentation/customer_portal/complaint_portal_screen.h"
#include "support/gallery.h"
#include "support/json_assertions.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include "features/public_site/public_site_fixture.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

class ComplaintPortalTest : public PublicSiteTest {
protected:
    // The screen is shown at a fixed size before it is handed over, so fill() and click() work on
    // a laid-out window. The caller owns it.
    std::unique_ptr<ComplaintPortalScreen> openScreen() {
        scope(std::nullopt, true);
        auto screen = std::make_unique<ComplaintPortalScreen>();
        screen->resize(800, 900);
        screen->show();
        return screen;
    }
    // The three single-line fields go through typeText(), which the "letters cannot be typed" row
    // depends on. The description is a QPlainTextEdit and has its text set directly.
    static void fill(QWidget* screen, const QString& tracking, const QString& digits, const QString& subject,
                     const QString& description) {
        typeText(findByKey(screen, u"complaint-tracking"_s), tracking, Typing::replace);
        typeText(findByKey(screen, u"complaint-digits"_s), digits, Typing::replace);
        typeText(findByKey(screen, u"complaint-subject"_s), subject, Typing::replace);
        findByKey<QPlainTextEdit>(screen, u"complaint-description"_s)->setPlainText(description);
    }
    // isHidden() looks at the label's own hidden state, so the result does not depend on whether
    // its parents are on screen.
    static QString error(QWidget* root, const QString& key) {
        auto* line = findByKey<QLabel>(root, key);
        return line->isHidden() ? QString() : line->text();
    }
};

}  // namespace

TEST_F(ComplaintPortalTest, FieldsAreCheckedOnlyOnSending) {
    struct Case {
        const char* name;
        const char* tracking;
        const char* digits;
        const char* subject;
        const char* description;
        const char* key;      // the field that fails; nullptr: all pass
        const char* message;
    };
    // Lengths count after trimming: "  Hi " is 2 characters and fails, "Hey" is 3 and passes; "
    // abcd " is 4 and fails, "abcde" is 5 and passes. An empty subject gets the required message,
    // not the one for a short subject. "12ab" ends in the same error as three digits, since its
    // letters do not count.
    const Case cases[] = {
        {"no tracking number", "  ", "1234", "Late", "Never came", "complaint-tracking-error", "This field is required"},
        {"three digits", "AWB1", "123", "Late", "Never came", "complaint-digits-error", "Enter the last 4 digits of the phone number"},
        {"letters cannot be typed", "AWB1", "12ab", "Late", "Never came", "complaint-digits-error", "Enter the last 4 digits of the phone number"},
        {"a subject of two", "AWB1", "1234", "  Hi ", "Never came", "complaint-subject-error", "Subject is too short"},
        {"an empty subject", "AWB1", "1234", "", "Never came", "complaint-subject-error", "This field is required"},
        {"a description of four", "AWB1", "1234", "Late", " abcd ", "complaint-description-error", "Please provide more details about the issue"},
        {"three and five pass", "AWB1", "1234", "Hey", "abcde", nullptr, nullptr},
    };
    backend.on("POST", u"/api/v1/public/complaints"_s).reply(201, R"({"data":{"id":"c-1"}})");
    ScopedLanguage english(u"en"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = openScreen();
        fill(screen.get(), QString::fromUtf8(c.tracking), QString::fromUtf8(c.digits), QString::fromUtf8(c.subject),
             QString::fromUtf8(c.description));
        // The fields already hold the row's bad input here, yet the labels must stay empty until
        // submit is pressed.
        for (const char* key : {"complaint-tracking-error", "complaint-digits-error", "complaint-subject-error",
                                "complaint-description-error"})
            EXPECT_EQ(error(screen.get(), QString::fromLatin1(key)), QString()) << "while typing";
        const qsizetype before = backend.requests().size();
        click(screen.get(), u"complaint-submit"_s);
        // The passing row has no label to read, so it waits for its request and skips the error
        // checks.
        if (!c.key) {
            EXPECT_TRUE(waitUntil([&] { return backend.requests().size() == before + 1; }));
            continue;
        }
        EXPECT_EQ(error(screen.get(), QString::fromLatin1(c.key)), QString::fromUtf8(c.message));
        // Compared right after the click without waiting, as a rejected form has nothing to send.
        EXPECT_EQ(backend.requests().size(), before);
    }
}

TEST_F(ComplaintPortalTest, OnePressSendsOneTicketAndTheReferenceFollows) {
    backend.on("POST", u"/api/v1/public/complaints"_s).reply(201, R"({"data":{"id":"3f2a9c1e-77b4-4d2e"}})");
    auto screen = openScreen();
    // Spaces around the texts and Arabic-Indic digits show what is changed on sending: the body
    // below has trimmed texts and "0123" in ASCII. The digits travel as a string, which keeps the
    // leading zero.
    fill(screen.get(), u" AWB1 "_s, u"٠١٢٣"_s, u" Late delivery "_s, u" It never came. "_s);
    click(screen.get(), u"complaint-submit"_s);
    click(screen.get(), u"complaint-submit"_s);  // a second quick press sends nothing more
    // The button stops loading once the reply is handled; the count and the emptied fields are
    // read after that.
    ASSERT_TRUE(waitUntil([&] { return !findByKey<AppButton>(screen.get(), u"complaint-submit"_s)->isLoading(); }));
    ASSERT_EQ(backend.requestsTo("POST", u"/api/v1/public/complaints"_s).size(), 1);
    EXPECT_THAT(backend.requests().last().body,
                JsonIs(R"({"tracking_number":"AWB1","phone_last4":"0123","subject":"Late delivery",
                           "description":"It never came."})"));
    // The shipment stays for a second ticket; the subject and description are emptied.
    EXPECT_EQ(findByKey<QLineEdit>(screen.get(), u"complaint-tracking"_s)->text(), u" AWB1 "_s);
    // Still the digits as typed: the conversion to ASCII applies to what is sent, not to the
    // field.
    EXPECT_EQ(findByKey<QLineEdit>(screen.get(), u"complaint-digits"_s)->text(), u"٠١٢٣"_s);
    EXPECT_TRUE(findByKey<QLineEdit>(screen.get(), u"complaint-subject"_s)->text().isEmpty());
    EXPECT_TRUE(findByKey<QPlainTextEdit>(screen.get(), u"complaint-description"_s)->toPlainText().isEmpty());
}

TEST_F(ComplaintPortalTest, AFailureKeepsEverything) {
    backend.on("POST", u"/api/v1/public/complaints"_s).reply(422, R"({"message":"Shipment not found"})");
    auto screen = openScreen();
    fill(screen.get(), u"AWB1"_s, u"1234"_s, u"Late"_s, u"Never came"_s);
    click(screen.get(), u"complaint-submit"_s);
    // Both conditions are needed. The button is also idle before a send, and the request is
    // recorded before the refusal has been handled.
    ASSERT_TRUE(waitUntil([&] { return backend.requests().size() == 1 && !findByKey<AppButton>(screen.get(), u"complaint-submit"_s)->isLoading(); }));
    EXPECT_EQ(findByKey<QLineEdit>(screen.get(), u"complaint-subject"_s)->text(), u"Late"_s);
    EXPECT_EQ(findByKey<QPlainTextEdit>(screen.get(), u"complaint-description"_s)->toPlainText(), u"Never came"_s);
}

// Saves one picture per light look and width, and fails if grabToPng() reports failure; the
// picture's content is not compared here.
TEST_F(ComplaintPortalTest, GalleryWideAndNarrow) {
    for (const GalleryLook& look : galleryLooks) {
        if (look.dark) continue;
        // Set before the screen is built, so its texts are created in the look's language.
        ScopedLanguage language(QString::fromLatin1(look.language));
        for (const auto& [width, form] : {std::pair{1100, "wide"}, std::pair{420, "narrow"}}) {
            auto screen = openScreen();
            screen->resize(width, 900);
            // The resize comes after the screen was shown at 800 wide, so the layouts must settle
            // at the new width before the grab.
            settleLayouts();
            // Form and look name are both part of the file name, which keeps the wide and narrow
            // pictures of one look apart.
            const QString path = galleryImagePath(u"complaint_portal_"_s + QString::fromLatin1(form) + u"_"_s +
                                                  QString::fromLatin1(look.name));
            EXPECT_TRUE(grabToPng(screen.get(), path)) << path.toStdString();
        }
    }
}
