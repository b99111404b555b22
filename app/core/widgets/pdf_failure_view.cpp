/*
 * Lays out a centred failure page with an icon, title, text and two buttons. The two factory
 * functions only pick the glyph, wording and object name, and pass the retry handler on to the
 * shared constructor. Retry runs that handler, while back closes the full-screen page that
 * contains the view.
 */
#include "core/widgets/pdf_failure_view.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_type.h"
#include "core/widgets/app_button.h"
#include "core/widgets/app_button_variant.h"
#include "core/widgets/app_glyph.h"
#include "core/widgets/clamped_text.h"
#include "core/widgets/full_screen_page.h"
#include "core/widgets/tinted_icon_view.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QApplication>

namespace tarvo {

PdfFailureView::PdfFailureView(AppGlyph glyph, const QString& title, const QString& text,
                               std::function<void()> onRetry, QWidget* parent)
    : View(parent) {
    auto* icon = new TintedIconView(glyphIcon(glyph), 40, [] { return AppColors::textSubOn(); });
    auto* titleText = withKey(new ClampedText(2), QStringLiteral("pdf_failure_title"));
    titleText->setFont(AppType::cardTitle().toFont());
    titleText->setText(title);
    auto* message = withKey(new ClampedText(3), QStringLiteral("pdf_failure_text"));
    message->setFont(AppType::secondary().toFont());
    message->setTone(ClampedText::Tone::secondary);
    message->setText(text);
    auto* retry = withKey(new AppButton(QStringLiteral("إعادة المحاولة"), std::move(onRetry), AppButtonVariant::primary),
                          QStringLiteral("pdf_failure_retry"));
    retry->setIcon(glyphIcon(AppGlyph::refresh));
    // The handler can capture this because attachTo() below places the button inside the view, so
    // the button does not outlive it.
    auto* back = withKey(new AppButton(QStringLiteral("رجوع"), [this] { FullScreenPage::closeContaining(this); },
                                       AppButtonVariant::secondary),
                         QStringLiteral("pdf_failure_back"));
    // The flag is true under a right-to-left layout, read once when the view is built.
    back->setIcon(glyphIcon(AppGlyph::arrowBack, QApplication::layoutDirection() == Qt::RightToLeft));

    auto* content = Column{Align{Qt::AlignHCenter, icon},
                           Space{12},
                           titleText,
                           Space{6},
                           message,
                           Space{16},
                           Align{Qt::AlignHCenter, Row{retry, Space{8}, back}}}
                        .build();
    // Caps the block rather than the view, so a wide page keeps it centred with room at the sides.
    // On a narrow page the padding rules instead: a width of 360 leaves at most 360 - 2 * 16 =
    // 328.
    content->setMaximumWidth(maxWidth);
    Column{Stretch{}, Align{Qt::AlignHCenter, content}, Stretch{}}.padding(16).attachTo(this);
}

PdfFailureView* PdfFailureView::generationFailure(std::function<void()> onRetry, QWidget* parent) {
    auto* view = new PdfFailureView(AppGlyph::pdfDocument, QStringLiteral("مش قادرين نعمل معاينة PDF"),
                                    QStringLiteral("جرب تاني، أو ارجع للشحنة واطبع من الأول."), std::move(onRetry),
                                    parent);
    // Both failures are the same class, so the object name is what tells them apart from outside.
    view->setObjectName(QStringLiteral("pdfGenerationFailure"));
    return view;
}

// The wording sends the user to download the file, so this page suits only a state in which the
// bytes exist.
PdfFailureView* PdfFailureView::previewFailure(std::function<void()> onRetry, QWidget* parent) {
    auto* view = new PdfFailureView(AppGlyph::errorOutline, QStringLiteral("المعاينة مش ظاهرة"),
                                    QStringLiteral("نزل الملف من فوق، أو جرب تاني."), std::move(onRetry), parent);
    view->setObjectName(QStringLiteral("pdfPreviewFailure"));
    return view;
}

}  // namespace tarvo
