#include "core/theme/app_theme.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/system_appearance.h"
#include "core/theme/theme_in_force.h"

#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

using namespace tarvo;

// Judged again after the operating system changed, the appearance is the platform's, seen through the
// dark palette of ours that stands in front of it (the test platform is light).
TEST(SystemAppearance, IsJudgedAgainFromThePlatformNotFromTheThemeInForce) {
    applyThemeToApplication(AppTheme::darkTheme());
    ASSERT_LT(QGuiApplication::palette().color(QPalette::Window).lightness(),
              QGuiApplication::palette().color(QPalette::WindowText).lightness());
    EXPECT_FALSE(judgeSystemAppearanceAgain());
    EXPECT_FALSE(systemPrefersDark());
    applyThemeToApplication(AppTheme::lightTheme());
}
