/*
 * Builds a centred notice of icon, title, message and two buttons, all wired in the constructor.
 * The two factory functions supply the glyph, the wording and an object name, and pass the
 * caller's retry function on. Retry runs that function, while back closes the full-screen page
 * around the view.
 */
#include "core/widgets/print/pdf_failure_view.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QApplication>

namespace tarvo {

namespace {
constexpr int iconSize = 40;
}  // namespace

PdfFailureView::PdfFailureView(AppGlyph glyph, const QString& title, const QString& text,
                               std::function<void()> onRetry, QWidget* parent)
    : View(parent) {
    auto* icon = new TintedIconView(glyphIcon(glyph), iconSize, [] { return AppColors::textSubOn(); });
    auto* titleText = withKey(new ClampedText(2), u"pdf_failure_title"_s);
    titleText->setFont(AppType::cardTitle().toFont());
    titleText->setText(title);
    auto* message = withKey(new ClampedText(3), u"pdf_failure_text"_s);
    message->setFont(AppType::secondary().toFont());
    message->setTone(ClampedText::Tone::secondary);
    message->setText(text);
    // Arabic in both languages, like the rest of the view.
    auto* retry = bindText(withKey(new AppButton({}, std::move(onRetry), AppButtonVariant::primary),
                                   u"pdf_failure_retry"_s),
                           [] { return u"إعادة المحاولة"_s; });
    retry->setIcon(glyphIcon(AppGlyph::refresh));
    auto* back = bindText(withKey(new AppButton({}, [this] { FullScreenPage::closeContaining(this); },
                                                AppButtonVariant::secondary),
                                  u"pdf_failure_back"_s),
                          [] { return u"رجوع"_s; });
    // The flag is true when the application runs right to left, and is read once, while the view
    // is built.
    back->setIcon(glyphIcon(AppGlyph::arrowBack, QApplication::layoutDirection() == Qt::RightToLeft));

    auto* content = Column{Align{Qt::AlignHCenter, icon},
                           Space{AppSpace::s12},
                           titleText,
                           Space{AppSpace::s6},
                           message,
                           Space{AppSpace::s16},
                           Align{Qt::AlignHCenter, Row{retry, back}.spacing(AppSpace::s8)}}
                        .build();
    // The column stops growing at 360 pixels; the stretches above and below then keep it in the
    // middle of a larger page.
    content->setMaximumWidth(maxWidth);
    Column{Stretch{}, Align{Qt::AlignHCenter, content}, Stretch{}}.padding(AppSpace::s16).attachTo(this);
}

// PdfDocumentPreview passes its generate() as onRetry, so retrying from here makes the bytes anew.
// The object name is what tells this view from previewFailure(), since the keys of the inner
// widgets are the same in both.
PdfFailureView* PdfFailureView::generationFailure(std::function<void()> onRetry, QWidget* parent) {
    auto* view = new PdfFailureView(AppGlyph::pdfDocument, u"مش قادرين نعمل معاينة PDF"_s,
                                    u"جرب تاني، أو ارجع للشحنة واطبع من الأول."_s, std::move(onRetry),
                                    parent);
    view->setObjectName(u"pdfGenerationFailure"_s);
    return view;
}

// The bytes exist in this case, so the message offers downloading the file from above as well as
// another try.
PdfFailureView* PdfFailureView::previewFailure(std::function<void()> onRetry, QWidget* parent) {
    auto* view = new PdfFailureView(AppGlyph::errorOutline, u"المعاينة مش ظاهرة"_s,
                                    u"نزل الملف من فوق، أو جرب تاني."_s, std::move(onRetry), parent);
    view->setObjectName(u"pdfPreviewFailure"_s);
    return view;
}

}  // namespace tarvo
