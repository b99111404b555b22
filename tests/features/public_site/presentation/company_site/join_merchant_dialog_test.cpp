/*
 * Drives a JoinMerchantForm against the fixture's fake backend, from typed text to the request
 * body and the texts shown afterwards. A test registers replies for the merchant-requests route,
 * opens a form, fills its fields by widget key and clicks the send button. It then reads the
 * recorded requests, the error labels and isDone(). Recorded requests pile up for the whole test,
 * so the loops take a count before the click and compare against it.
 */
#include "core/widgets/buttons/app_button.h"
#include "features/company_site/presentation/providers/company_site_providers.h"
#include "features/public_site/presentation/company_site/join_merchant_dialog.h"
#include "support/json_assertions.h"
#include "support/view_helpers.h"

#include "features/public_site/public_site_fixture.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

class JoinMerchantFormTest : public PublicSiteTest {
protected:
    // scope() runs before the form is built. The form is shown because error() relies on
    // isVisible(), which is false for children of a window that was not shown. The caller owns the
    // form, so a loop pass starts with a fresh one and destroys it at its end.
    std::unique_ptr<JoinMerchantForm> openForm() {
        scope(std::nullopt, true);
        auto form = std::make_unique<JoinMerchantForm>(u"fast.example.com"_s, u"Fast"_s);
        form->show();
        return form;
    }
    static void fill(JoinMerchantForm* form, const QString& key, const QString& text) {
        typeText(findByKey<QLineEdit>(form, key), text, Typing::replace);
    }
    // An empty result means that the label is not on screen, or that it is visible without text.
    static QString error(JoinMerchantForm* form, const QString& key) {
        auto* line = findByKey<QLabel>(form, key);
        return line->isVisible() ? line->text() : QString();
    }
};

}  // namespace

TEST_F(JoinMerchantFormTest, ChecksTheNameThePhoneDigitsAndTheEmailOnSending) {
    struct Case {
        const char* name;
        const char* phone;
        const char* email;
        const char* nameError;
        const char* phoneError;
        const char* emailError;
    };
    // A row names the error expected under each field, an empty string meaning none. Phone digits
    // count without spaces, brackets, dashes or the plus: 7 fails, 8 and 15 pass, 16 fails. The
    // fourth row expects two errors at once, so checking must not stop at the first bad field.
    const Case cases[] = {
        {"A", "01001234", "", "This field is required", "", ""},
        {"Al", "(010) 012-3", "", "", "Enter a valid mobile number", ""},  // 7 digits
        {"Al", "+20 100-123-45", "a@b", "", "", "Enter a valid email"},  // 11 digits pass
        {"Al", "1234567890123456", "a b@c.d", "", "Enter a valid mobile number", "Enter a valid email"},
        {"Al", "+(123) 456-789 012 345", "", "", "", ""},  // 15 digits pass
        {"Al", "1234 5678", "", "", "", ""},               // 8 digits pass
        {"Al", "phone", "", "", "Enter a valid mobile number", ""},
    };
    // Two of the rows below pass and send, and this one reply answers both.
    backend.on("POST", u"/api/v1/public/merchant-requests"_s).reply(201, R"({"data":{"id":"r1"}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phone);
        auto form = openForm();
        fill(form.get(), u"join-name"_s, QString::fromUtf8(c.name));
        fill(form.get(), u"join-phone"_s, QString::fromUtf8(c.phone));
        fill(form.get(), u"join-email"_s, QString::fromUtf8(c.email));
        const qsizetype before = backend.requests().size();
        click(form->sendButton());
        // Tests the first character of each C string, so a row passes when its three errors are
        // empty strings.
        const bool passes = !*c.nameError && !*c.phoneError && !*c.emailError;
        if (passes) EXPECT_TRUE(waitUntil([&] { return form->isDone(); }));
        EXPECT_EQ(backend.requests().size(), before + (passes ? 1 : 0));
        EXPECT_EQ(error(form.get(), u"join-name-error"_s), QString::fromUtf8(c.nameError));
        EXPECT_EQ(error(form.get(), u"join-phone-error"_s), QString::fromUtf8(c.phoneError));
        EXPECT_EQ(error(form.get(), u"join-email-error"_s), QString::fromUtf8(c.emailError));
    }
}

TEST_F(JoinMerchantFormTest, SendsTheRequestAndShowsTheBackendsReason) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        const char* shown;  // nullptr: the received view
    };
    // A 429 shows the phone's own message if there is one, otherwise the form's fixed text and not
    // the backend's "slow down".
    const Case cases[] = {
        {"the phone's own error first", 429,
         R"({"message":"slow down","errors":{"phone":["This number already asked"]}})", "This number already asked"},
        {"a rate limit", 429, R"({"message":"slow down"})", "Too many requests. Please try again shortly."},
        {"another field's error", 429, R"({"message":"slow down","errors":{"email":["Bad email"]}})",
         "Too many requests. Please try again shortly."},
        {"a phone error without a rate limit", 422, R"({"message":"invalid","errors":{"phone":["Taken"]}})", "Taken"},
        {"received", 201, R"({"data":{"id":"r1"}})", nullptr},
    };
    FakeRoute& route = backend.on("POST", u"/api/v1/public/merchant-requests"_s);
    // Replies are queued in row order before any form sends, so the n-th form gets the n-th row's
    // reply.
    for (const Case& c : cases) route.reply(c.status, c.body);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = openForm();
        fill(form.get(), u"join-name"_s, u" Ali "_s);
        fill(form.get(), u"join-phone"_s, u"0100 123 4567"_s);
        fill(form.get(), u"join-city"_s, u"Giza"_s);
        const qsizetype before = backend.requests().size();
        click(form->sendButton());
        // The request is recorded before its reply has been handled, so the count alone would let
        // the checks below run before the result is shown.
        ASSERT_TRUE(waitUntil([&] { return backend.requests().size() == before + 1 && !form->sendButton()->isLoading(); }));
        // The name goes out trimmed while the phone keeps its inner spaces. The untouched email
        // field has no key in the body.
        EXPECT_THAT(backend.requests().last().body,
                    JsonIs(R"({"host":"fast.example.com","full_name":"Ali","phone":"0100 123 4567","city":"Giza"})"));
        if (c.shown) {
            EXPECT_EQ(error(form.get(), u"join-failure"_s), QString::fromUtf8(c.shown));
            EXPECT_EQ(findByKey<QLineEdit>(form.get(), u"join-name"_s)->text(), u" Ali "_s);  // kept for a resend
        } else {
            EXPECT_TRUE(form->isDone());
            EXPECT_TRUE(findByKey(form.get(), u"join-done"_s)->isVisible());
        }
    }
}

TEST_F(JoinMerchantFormTest, ADoublePressSendsOnceAndNoHostSendsAnEmptyOne) {
    backend.on("POST", u"/api/v1/public/merchant-requests"_s).reply(201, R"({"data":{"id":"r1"}})");
    scope(std::nullopt, true);
    // Built here and not by openForm(), which passes a fixed host; this form gets a null one.
    JoinMerchantForm form(QString(), u"Fast"_s);
    form.show();
    fill(&form, u"join-name"_s, u"Ali"_s);
    fill(&form, u"join-phone"_s, u"01001234567"_s);
    // An email of spaces counts as none: it passes the check and is missing from the body below.
    fill(&form, u"join-email"_s, u"  "_s);
    click(form.sendButton());
    // No wait between the clicks, so the second comes before the first reply has been awaited.
    click(form.sendButton());
    ASSERT_TRUE(waitUntil([&] { return form.isDone(); }));
    ASSERT_EQ(backend.requests().size(), 1);
    // A null host is sent as an empty string; the key is not dropped.
    EXPECT_THAT(backend.requests().last().body, JsonIs(R"({"host":"","full_name":"Ali","phone":"01001234567"})"));
}
