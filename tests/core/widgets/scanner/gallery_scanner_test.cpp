/*
 * Opens the scanner dialog without a camera in each gallery look, checks its main texts and sizes,
 * and saves a picture of its card. Theme and language are applied first, then a fresh window and
 * dialog are built, so nothing is carried over from the look before. Every dialog is dismissed and
 * its task awaited before its window goes out of scope.
 */
#include "core/theme/app_theme.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/placeholders/placeholder_artwork.h"
#include "core/widgets/scanner/tarvo_barcode_scanner_dialog.h"
#include "framework/async/wait_for_task.h"

#include "support/scoped_language.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLineEdit>
#include <utility>

using namespace tarvo;

namespace {

TEST(ScannerGallery, DialogWithoutCameraInEveryLook) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        QWidget window;
        window.setAutoFillBackground(true);
        window.resize(1000, 760);
        window.show();
        // No scanner is passed, so the camera error artwork shows and the picture does not depend
        // on a camera. The texts are Arabic in every look, as the checks below expect.
        auto task = showTarvoBarcodeScanner(&window, u"وجّه الكاميرا على باركود الشحنة"_s,
                                            u"مسح كود الشحنة"_s);
        AppDialog* dialog = waitForOpenDialog(window);
        ASSERT_NE(dialog, nullptr);
        auto* field = dialog->findChild<QLineEdit*>(u"manualCodeField"_s);
        EXPECT_EQ(field->placeholderText(), u"اكتب الكود بإيدك"_s);
        EXPECT_EQ(dialog->findChild<AppButton*>(u"scannerCancelButton"_s)->text(), u"إلغاء"_s);
        // The upper limit of the box: a 1000 wide window leaves more room than the 440 it may
        // take.
        EXPECT_EQ(dialog->findChild<QWidget*>(u"cameraBox"_s)->size(), QSize(440, 308));
        for (const auto& [key, side] : {std::pair{"scannerIllustration", 56}, std::pair{"cameraErrorIllustration", 150}}) {
            auto* artwork = dialog->findChild<PlaceholderArtwork*>(QString::fromLatin1(key));
            ASSERT_NE(artwork, nullptr) << key;
            EXPECT_TRUE(artwork->showsIllustration()) << key;
            EXPECT_EQ(artwork->size(), QSize(side, side)) << key;
        }
        const QString path = galleryImagePath(u"scanner_dialog_"_s + QString::fromLatin1(look.name));
        // The field has to be exactly as wide as the camera box above it.
        EXPECT_EQ(field->width(), 440);
        // Grabs the card alone, without the rest of the dialog around it.
        EXPECT_TRUE(grabToPng(dialog->card(), path)) << path.toStdString();
        dialog->dismiss();
        EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
    }
    // The theme is application-wide, so the light one is put back for the tests that follow.
    applyThemeToApplication(AppTheme::lightTheme());
}

}  // namespace
