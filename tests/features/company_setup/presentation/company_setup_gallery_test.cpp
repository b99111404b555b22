/*
 * Walks the set-up wizard once for each gallery look and saves a picture of the welcome page and
 * of the first three questions. Theme and language are put in force before the screen is built,
 * and a new screen is made for each look.
 */
#include "features/company_setup/presentation/screens/company_setup_screen.h"

#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "features/company_setup/presentation/company_setup_fixture.h"
#include "support/gallery.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

using namespace tarvo;

namespace {

using CompanySetupGalleryTest = CompanySetupTest;

TEST_F(CompanySetupGalleryTest, TheWizardInArabicAndEnglish) {
    answerPreferences(R"({"can_edit":true,"company":{"name":"Nile Express","code":"NILE"},"counts":{"couriers":3}})");
    scope();
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        CompanySetupScreen screen;
        screen.resize(760, 1100);
        screen.show();
        // The button is used without a null check, so it has to exist, hidden, while the state is
        // still loading.
        ASSERT_TRUE(waitUntil([&] { return screen.findChild<QWidget*>(u"setup-start"_s)->isVisible(); }));
        const QString name = QString::fromLatin1(look.name);
        EXPECT_TRUE(grabToPng(&screen, galleryImagePath(u"company_setup_welcome_"_s + name)));
        click(&screen, u"setup-start"_s);
        // The picture is taken before the skip, so each name belongs to the page on show. The
        // third skip leaves the wizard on the WhatsApp step, which gets no picture.
        for (const char* step : {"brand", "zones", "couriers"}) {
            EXPECT_TRUE(grabToPng(&screen, galleryImagePath(u"company_setup_"_s + QString::fromLatin1(step) + u"_"_s + name)));
            click(&screen, u"setup-skip"_s);
        }
        EXPECT_TRUE(unnamedControls(&screen).isEmpty()) << unnamedControls(&screen).join(u", "_s).toStdString();
    }
    // The theme belongs to the whole application and would stay in force for later tests.
    applyThemeToApplication(AppTheme::lightTheme());
}

}  // namespace
