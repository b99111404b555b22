/*
 * Checks that a chosen scale or, without one, the window size decides the effective scale, and
 * that the interface scale, the text size and the summary wording follow it.
 */
#include "core/display/display_scale_scope.h"
#include "core/theme/interface_scale.h"
#include "core/theme/text_style.h"

#include <gtest/gtest.h>

#include <QtGui/QFont>

using namespace tarvo;

namespace {

class DisplayScaleScopeTest : public ::testing::Test {
protected:
    // The scope's state is static. Automatic at 1920 by 1080 gives 1.0, so the 1.25 of the last
    // row does not enlarge text in later tests of the same process.
    ~DisplayScaleScopeTest() override { DisplayScaleScope::update(std::nullopt, {1920, 1080}); }
};

TEST_F(DisplayScaleScopeTest, TheEffectiveScaleDrawsTheThemesTextAndFollowsTheWindowWhileAutomatic) {
    const TextStyle body{.fontSize = 16};
    const struct Case {
        std::optional<double> chosen;
        QSizeF window;
        double effective;
        const char* en;
        QString ar;
    } cases[] = {
        {std::nullopt, {1366, 768}, 0.9, "Automatic 90%", u"تلقائي 90%"_s},
        {std::nullopt, {1920, 1080}, 1.0, "Automatic 100%", u"تلقائي 100%"_s},
        {1.1, {1366, 768}, 1.1, "Large 110%", u"كبير 110%"_s},
        {1.25, {1920, 1080}, 1.25, "Extra large 125%", u"كبير جدا 125%"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.en);
        DisplayScaleScope::update(c.chosen, c.window);
        EXPECT_EQ(DisplayScaleScope::current().chosen, c.chosen);
        EXPECT_EQ(DisplayScaleScope::current().effective, c.effective);
        EXPECT_DOUBLE_EQ(interfaceScale(), c.effective);
        // At 0.9 a font size of 16 becomes 16 * 0.9 * 0.75 = 10.8 points. The comparison allows
        // for rounding, since this value is computed and not handed on.
        EXPECT_DOUBLE_EQ(body.toFont().pointSizeF(), 16 * c.effective * 0.75);
        EXPECT_EQ(displayScaleSummary(true), QString::fromUtf8(c.en));
        EXPECT_EQ(displayScaleSummary(false), c.ar);
    }
}

}  // namespace
