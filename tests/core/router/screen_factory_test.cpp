#include "core/localization/app_locale_registry.h"
#include "core/presentation/centered_message_view.h"
#include "core/presentation/pending_page.h"
#include "core/router/screen_factory.h"
#include "core/router/screen_request.h"
#include "framework/view/language_change.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <memory>

using namespace tarvo;

namespace {

class ScreenFactoryTest : public ::testing::Test {
protected:
    ~ScreenFactoryTest() override {
        AppLocaleRegistry::update("ar");
        applyLanguageChange(Qt::RightToLeft);
    }

    static QString text(QWidget* page, const char* key) { return findByKey<QLabel>(page, key)->text(); }
};

TEST_F(ScreenFactoryTest, APendingScreenNamesItsPageFrameAndArgumentsInTheLanguageInForce) {
    ScreenRequest request{Screen::ComplaintDetailScreen, ScreenArguments().add("ticketId", "t-8"), PageFrame::Shell,
                          TitlePair{"تفاصيل التذكرة", "Ticket Details"}};
    std::unique_ptr<QWidget> page(buildScreenPage(request));
    auto* pending = qobject_cast<PendingPage*>(page.get());
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending->request().frame, PageFrame::Shell);
    EXPECT_EQ(text(page.get(), "pending_page_title"), "تفاصيل التذكرة");
    EXPECT_EQ(text(page.get(), "pending_page_screen"), "ComplaintDetailScreen");
    EXPECT_EQ(text(page.get(), "pending_page_frame"), "داخل إطار التطبيق");
    EXPECT_EQ(text(page.get(), "pending_page_arguments"), R"(ticketId: "t-8")");
    EXPECT_EQ(findByKey<QLabel>(page.get(), "pending_page_arguments")->textFormat(), Qt::PlainText);

    AppLocaleRegistry::update("en");
    applyLanguageChange(Qt::LeftToRight);
    EXPECT_EQ(text(page.get(), "pending_page_title"), "Ticket Details");
    EXPECT_EQ(text(page.get(), "pending_page_frame"), "Inside the application shell");
}

TEST_F(ScreenFactoryTest, ABarePendingScreenWithoutTitleIsNamedByItsScreen) {
    std::unique_ptr<QWidget> page(buildScreenPage({Screen::CourierSacksScreen, {}, PageFrame::Bare, std::nullopt}));
    EXPECT_EQ(text(page.get(), "pending_page_title"), "CourierSacksScreen");
    EXPECT_EQ(text(page.get(), "pending_page_frame"), "بدون إطار التطبيق");
    EXPECT_EQ(text(page.get(), "pending_page_arguments"), "");
}

TEST_F(ScreenFactoryTest, AMissingCompanyIdShowsTheMessageInsteadOfTheScreen) {
    std::unique_ptr<QWidget> page(buildScreenPage(
        {Screen::MissingCompanyIdMessage, {}, PageFrame::Shell, TitlePair{"تفاصيل الشركة", "Company Details"}}));
    ASSERT_NE(qobject_cast<CenteredMessageView*>(page.get()), nullptr);
    EXPECT_EQ(text(page.get(), "centered_message"), "لا يوجد معرف شركة");
    AppLocaleRegistry::update("en");
    applyLanguageChange(Qt::LeftToRight);
    EXPECT_EQ(text(page.get(), "centered_message"), "Company ID is missing");
}

}  // namespace
