/*
 * Renders the preview's failure state once for each gallery look and writes it to a PNG. Theme and
 * language are set before the widget is built, and the picture is taken after the failure has
 * shown.
 */
#include "core/theme/app_theme.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/pdf_document_preview.h"
#include "scoped_language.h"
#include "gallery.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

using namespace tarvo;

namespace {

TEST(PrintPreviewGallery, GenerationFailureInEveryLook) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        // The bytes are not a PDF, so the preview ends in its failure state without any outside
        // help.
        PdfDocumentPreview preview([]() -> QCoro::Task<QByteArray> { co_return QByteArray("<html>"); },
                                   QStringLiteral("AWB"));
        preview.setAutoFillBackground(true);
        preview.resize(480, 420);
        preview.show();
        ASSERT_TRUE(waitUntil([&] { return preview.hasFailed(); }));
        QCoreApplication::processEvents();
        const QString path = galleryImagePath(QStringLiteral("print_preview_failure_") + QString::fromLatin1(look.name));
        EXPECT_TRUE(grabToPng(&preview, path)) << path.toStdString();
    }
    // The theme belongs to the whole application and would otherwise carry over into later tests.
    applyThemeToApplication(AppTheme::lightTheme());
}

}  // namespace
