/*
 * Drives the company code preview through the line edit it watches, and checks its state, its
 * labels and the requests that reach the fake backend. The tests give it a pause of zero, so they
 * move it along by running the event loop instead of sleeping. One test covers bursts of typing
 * and repeated codes, one runs a table of answers, and one lets two look-ups overlap by holding
 * the first reply behind a gate.
 */
#include "features/auth/presentation/widgets/company_code_preview.h"
#include "framework/state/root_container.h"
#include "support/reply_gate.h"
#include "support/view_helpers.h"

#include "support/auth_fixture.h"

#include "support/qt_printers.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>

#include <chrono>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

using State = CompanyCodePreview::State;
const QString lookupPath = u"/api/v1/public/companies/lookup"_s;

// A code field with its preview in a root scope whose repository talks to the test's backend. The pause
// is a turn of the event loop, so keystrokes made together still count as one burst.
class CompanyCodePreviewTest : public AuthTest {
protected:
    ProviderScope scope{{authRepositoryProvider.overrideWithValue(std::make_shared<AuthRepository>())}};
    QLineEdit field;

    // The preview works on the fixture's field, which must outlive it. It does, because the tests
    // keep the returned pointer in a local variable.
    std::unique_ptr<CompanyCodePreview> previewWith(QWidget* placeholder) {
        return std::make_unique<CompanyCodePreview>(&field, placeholder, true, 0ms);
    }
    // A failed look-up settles too, as notFound, so a caller still has to check which of the two
    // states was reached.
    static bool settles(const CompanyCodePreview& preview) {
        return waitUntil([&] { return preview.state() == State::found || preview.state() == State::notFound; });
    }
};

}  // namespace

TEST_F(CompanyCodePreviewTest, OneLookUpOfTheNormalisedCodeOnceTypingPauses) {
    backend.on("GET", lookupPath).reply(200, R"({"data":{"name":"Acme"}})");
    auto preview = previewWith(nullptr);

    // One character starts nothing, even after the event loop has had a turn.
    field.setText(u"a"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(preview->state(), State::idle);
    // No event loop turn lies between these two changes, so "ab" is never asked for. Only the last
    // text is, trimmed and in capitals: " abc " becomes "ABC".
    field.setText(u"ab"_s);
    field.setText(u" abc "_s);
    ASSERT_TRUE(settles(*preview));

    ASSERT_EQ(backend.requests().size(), 1);
    EXPECT_EQ(backend.requests().first().queryValue(u"code"_s), u"ABC");
    // A cursor move restarts the wait, but the same code with its answer on show is not asked again.
    field.setCursorPosition(1);
    // Two turns give the restarted pause room to run out and a repeated look-up room to show
    // itself.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.requests().size(), 1);

    field.setText(u"A"_s);  // below two characters the answer goes
    EXPECT_EQ(preview->state(), State::idle);
    // The preview is never shown in this test, so isVisible() would be false in any case;
    // isHidden() tells whether the part itself was hidden.
    EXPECT_TRUE(findByKey(preview.get(), u"company-code-found"_s)->isHidden());
}

TEST_F(CompanyCodePreviewTest, ShowsTheCompanyOrTheWarningForEachAnswer) {
    struct Case {
        const char* name;
        FakeReply answer;
        State state;
        const char* companyName;
        const char* codeLine;
    };
    const Case cases[] = {
        {"a whole answer", FakeReply(200, R"({"data":{"name":"Acme","code":"AC1","support_phone":" 0100 "}})"),
         State::found, "Acme", "AC1 | 0100"},
        {"only a contact phone", FakeReply(200, R"({"data":{"contact_phone":"0122"}})"), State::found,
         "Shipping Company", "ACME | 0122"},
        {"no phone", FakeReply(200, R"({"data":{"name":"Acme"}})"), State::found, "Acme", "ACME"},
        {"no company", FakeReply(200, R"({"data":null})"), State::notFound, nullptr, nullptr},
        {"a failed look-up", FakeReply(500, R"({"message":"boom"})"), State::notFound, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend& caseBackend = backendForCase();
        caseBackend.on("GET", lookupPath).reply(c.answer);
        // QLineEdit reports a text change only when the text differs, so without clearing, setting
        // "acme" again would start no look-up in the second case.
        field.clear();
        auto preview = previewWith(nullptr);
        field.setText(u"acme"_s);
        ASSERT_TRUE(settles(*preview));
        EXPECT_EQ(preview->state(), c.state);
        EXPECT_EQ(findByKey(preview.get(), u"company-code-not-found"_s)->isHidden(), c.state != State::notFound);
        if (c.companyName) {
            EXPECT_EQ(findByKey<QLabel>(preview.get(), u"company-code-preview-name"_s)->text(),
                      QString::fromUtf8(c.companyName));
            EXPECT_EQ(findByKey<QLabel>(preview.get(), u"company-code-preview-code"_s)->text(),
                      QString::fromUtf8(c.codeLine));
        }
    }
}

TEST_F(CompanyCodePreviewTest, ALateAnswerForACodeNoLongerTypedIsDropped) {
    ReplyGate gate;
    // The replies are meant in order: "ab" gets the held "Old" and "abc" gets "New" at once.
    backend.on("GET", lookupPath)
        .reply(FakeReply(200, R"({"data":{"name":"Old"}})").heldBy(gate))
        .reply(200, R"({"data":{"name":"New"}})");
    auto preview = previewWith(new QLabel);  // the preview owns its placeholder

    field.setText(u"ab"_s);
    // The first look-up must be under way before the text changes again; otherwise both texts
    // would count as one burst and only one request would go out.
    ASSERT_TRUE(backend.waitForRequest(1));
    EXPECT_EQ(preview->state(), State::loading);
    EXPECT_FALSE(findByKey<QProgressBar>(preview.get(), u"company-code-preview-progress"_s)->isHidden());

    field.setText(u"abc"_s);
    ASSERT_TRUE(waitUntil([&] { return preview->state() == State::found; }));
    // Opened only once "New" is on show, so that "Old" really arrives last and would overwrite the
    // name if it were not dropped.
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return backend.requests().size() == 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(findByKey<QLabel>(preview.get(), u"company-code-preview-name"_s)->text(), u"New"_s);
    // The late answer reaches the client before the test ends.
    ASSERT_TRUE(waitUntil([&] { return preview->state() == State::found; }));
}
