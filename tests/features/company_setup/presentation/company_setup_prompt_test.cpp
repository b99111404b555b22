/*
 * Checks when the dashboard's set-up card appears and when it opens the wizard by itself. The card
 * depends on the user's role and on the loaded set-up state, and the automatic opening is
 * remembered outside the widget, so it also holds for a card made later. The tests script the
 * preferences reply, show a card, let loading and queued work finish, and then look at the card
 * and the router's location.
 */
#include "features/company_setup/presentation/widgets/company_setup_prompt.h"

#include "features/company_setup/presentation/company_setup_fixture.h"
#include "features/company_setup/presentation/providers/company_setup_providers.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtCore/QCoreApplication>
#include <stdexcept>

using namespace tarvo;

namespace {

class CompanySetupPromptTest : public CompanySetupTest {
protected:
    void SetUp() override {
        CompanySetupTest::SetUp();
        // The memory of the automatic opening is static and outlives each card, so without this
        // the results would depend on the order in which the tests run.
        CompanySetupPrompt::forgetAutoOpenForTests();
    }
    std::unique_ptr<CompanySetupPrompt> show() {
        // Builds an admin's scope unless the test has already made one. A test for another role
        // must therefore call scope(role) before show().
        scope();
        auto prompt = std::make_unique<CompanySetupPrompt>(QMargins());
        prompt->resize(600, 120);
        prompt->show();
        return prompt;
    }
    // Lets the set-up state load and the deferred opening run.
    void settle() {
        // Loading also ends when the request fails, so the failing case gets through here too. The
        // result of the wait is not checked; a timeout shows up in the expectations that follow.
        waitUntil([&] { return !scope().container().read(companySetupStateProvider).isLoading(); });
        QCoreApplication::processEvents();
        // The second pass gives work queued during the first one its turn.
        QCoreApplication::processEvents();
    }
};

TEST_F(CompanySetupPromptTest, ShowsOnlyToAnAdminOfACompanyWhoseSetUpIsOpenAndEditable) {
    const struct {
        const char* name;
        UserRole role;
        const char* data;
        bool shown;
    } cases[] = {
        {"open set-up", UserRole::admin, R"({"can_edit":true,"counts":{"shipments":2}})", true},
        {"completed", UserRole::admin, R"({"can_edit":true,"setup_completed_at":"2024-05-01T10:00:00Z"})", false},
        {"not editable", UserRole::admin, R"({"can_edit":"true"})", false},
        {"platform owner", UserRole::platformOwner, R"({"can_edit":true})", false},
        {"operation", UserRole::operation, R"({"can_edit":true})", false},
        {"hub manager", UserRole::hubManager, R"({"can_edit":true})", false},
        {"state that fails to load", UserRole::admin, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old scope has to go, or scope(c.role) below would return it with the previous case's
        // role and state.
        resetScope();
        FakeBackend& caseBackend = backendForCase();
        // A null text marks the case in which the request itself fails.
        if (c.data)
            caseBackend.on("GET", u"/api/v1/company/preferences"_s).reply(200, QByteArray(R"({"data":)") + c.data + '}');
        else
            caseBackend.on("GET", u"/api/v1/company/preferences"_s).reply(500, R"({"message":"down"})");
        scope(c.role);
        auto prompt = show();
        settle();
        EXPECT_EQ(prompt->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_TRUE(prompt->findChild<QWidget*>(u"company-setup-prompt"_s)->isVisible());
        }
        EXPECT_FALSE(CompanySetupPrompt::autoOpened());  // none of them is a company without shipments
    }
}

TEST_F(CompanySetupPromptTest, ACompanyWithoutShipmentsGetsTheWizardOnceAndThenOnlyTheCard) {
    // Zero shipments in an open set-up is what makes the wizard open without a click.
    answerPreferences(R"({"can_edit":true,"counts":{"shipments":0}})");
    scope();
    // The dashboard has to be the current page first, so that leaving the wizard has a page to
    // return to.
    router->go(u"/dashboard"_s);
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/dashboard"_s; }));
    {
        auto prompt = show();
        settle();
        ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/setup"_s; }));
        EXPECT_TRUE(CompanySetupPrompt::autoOpened());
    }
    // Going back works because the wizard was opened on top of the dashboard and did not replace
    // it.
    router->pop();
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/dashboard"_s; }));
    // This is a new card with the same state, still without shipments. What keeps it from opening
    // the wizard is the memory left by the first card, which is gone by now.
    auto again = show();
    settle();
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(router->currentLocation(), u"/dashboard"_s);
    click(again.get(), u"company-setup-prompt-start"_s);
    EXPECT_TRUE(waitUntil([&] { return router->currentLocation() == u"/setup"_s; }));
}

TEST_F(CompanySetupPromptTest, TheCardGoesOnceTheSetUpIsReadAgainAsCompleted) {
    // Five shipments keep the automatic opening out of this test, so just the card's own
    // visibility is at stake.
    answerPreferences(R"({"can_edit":true,"counts":{"shipments":5}})");
    auto prompt = show();
    settle();
    ASSERT_TRUE(prompt->isVisible());
    answerPreferences(R"({"can_edit":true,"setup_completed_at":"2024-05-01T10:00:00Z"})");
    // The new answer has no effect until the state is read again, and invalidating the provider
    // causes that read.
    scope().container().invalidate(companySetupStateProvider);
    EXPECT_TRUE(waitUntil([&] { return !prompt->isVisible(); }));
}

}  // namespace
