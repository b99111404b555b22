/*
 * Opens the barcode scanner dialog over a plain window in each gallery look, checks the state it
 * shows without a camera and saves its card as a PNG. The dialog runs as a task: the test starts
 * it, waits for the dialog to appear, inspects it, dismisses it and only then waits for the task's
 * result.
 */
#include "core/theme/app_theme.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/app_button.h"
#include "core/widgets/app_dialog.h"
#include "core/widgets/placeholder_artwork.h"
#include "core/widgets/tarvo_barcode_scanner_dialog.h"
#include "framework/async/wait_for_task.h"

#include "scoped_language.h"
#include "dialog_helpers.h"
#include "gallery.h"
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
        // The task ends when the dialog closes, so it is kept here and awaited after dismiss;
        // waiting at this point would not finish.
        auto task = showTarvoBarcodeScanner(&window, QStringLiteral("وجّه الكاميرا على باركود الشحنة"),
                                            QStringLiteral("مسح كود الشحنة"));
        AppDialog* dialog = waitForOpenDialog(window);
        ASSERT_NE(dialog, nullptr);
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("manualCodeField"));
        // The expected texts are Arabic in each look, whatever its language.
        EXPECT_EQ(field->placeholderText(), QStringLiteral("اكتب الكود بإيدك"));
        EXPECT_EQ(dialog->findChild<AppButton*>(QStringLiteral("scannerCancelButton"))->text(), QStringLiteral("إلغاء"));
        EXPECT_EQ(dialog->findChild<QWidget*>(QStringLiteral("cameraBox"))->size(), QSize(440, 308));
        // The camera error artwork is expected because the dialog has no camera to show; the
        // numbers are the side lengths in pixels.
        for (const auto& [key, side] : {std::pair{"scannerIllustration", 56}, std::pair{"cameraErrorIllustration", 150}}) {
            auto* artwork = dialog->findChild<PlaceholderArtwork*>(QString::fromLatin1(key));
            ASSERT_NE(artwork, nullptr) << key;
            EXPECT_TRUE(artwork->showsIllustration()) << key;
            EXPECT_EQ(artwork->size(), QSize(side, side)) << key;
        }
        const QString path = galleryImagePath(QStringLiteral("scanner_dialog_") + QString::fromLatin1(look.name));
        EXPECT_EQ(field->width(), 440);
        EXPECT_TRUE(grabToPng(dialog->card(), path)) << path.toStdString();
        dialog->dismiss();
        // Dismissing without entering a code yields no value.
        EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
    }
    applyThemeToApplication(AppTheme::lightTheme());
}

}  // namespace
