/*
 * Shows the paper format, copies and pages of a print job as chips with a hint, and paints its own
 * background and bottom line. The constructor looks up the paper size option once, and the chips
 * and hint take their texts from functions that read it. Later only the direction of the layout
 * changes: resizeEvent() sets it and hintBesideChips() reads it back.
 */
#include "core/widgets/print/print_preview_meta_bar.h"

#include "core/localization/bound_text.h"
#include "core/printing/paper_size_option.h"
#include "core/printing/print_preview_texts.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_surfaces.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/text/tinted_notice.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QBoxLayout>

namespace tarvo {

namespace {

constexpr int bottomBorder = 1;

// A chip: its title over a caption, on the recessed surface.
QWidget* chip(const QString& key, TextSource title, TextSource caption) {
    auto* box = withKey(new FilledBox([] {
        return FilledBox::Look{AppSurfaces::recessed(), AppColors::borderColor(), AppRadius::rSmall};
    }), key);
    // The key names the box and, with a suffix, both texts: printPreviewPagesChip gives
    // printPreviewPagesChip_title and printPreviewPagesChip_caption.
    Column{bindText(new ThemedText(key + u"_title"_s, [] { return AppType::cardTitle(); }), std::move(title)),
           Space{AppSpace::s2},
           bindText(new ThemedText(key + u"_caption"_s, [] { return AppType::caption(); }), std::move(caption))}
        .padding(AppSpace::s12, AppSpace::s8)
        .attachTo(box);
    return box;
}

}  // namespace

PrintPreviewMetaBar::PrintPreviewMetaBar(PrintPreviewMeta meta, QWidget* parent) : View(parent) {
    setObjectName(u"printPreviewMetaBar"_s);
    namespace texts = print_preview_texts;
    // The text functions below keep this pointer after the constructor ends, so the option
    // returned by paperSizeOptionFor() must outlive the bar.
    const PaperSizeOption* option = &paperSizeOptionFor(meta.paperSize);
    const bool thermal = option->thermal;
    hint_ = bindText(new TintedNotice(u"printPreviewHint"_s, u"printPreviewHintText"_s,
                                      thermal ? AppGlyph::warningTriangle : AppGlyph::info,
                                      [thermal] {
                                          return thermal ? TintedNotice::tinted(thermalAmber, 0.10)
                                                         : TintedNotice::tinted(standardBlue, 0.06);
                                      }),
                     [option] { return texts::hint(*option); });
    QWidget* format = chip(u"printPreviewFormatChip"_s, [option] { return texts::formatChip(*option); },
                           [option] { return texts::sizeCaption(*option); });
    // The count is copied into the function because meta is a parameter and is gone once the
    // constructor returns.
    QWidget* copies = chip(u"printPreviewCopiesChip"_s, [n = meta.copies] { return texts::copiesChip(n); },
                           [] { return texts::perWaybillCaption(); });
    QWidget* pages = chip(u"printPreviewPagesChip"_s, [n = meta.pages] { return texts::pagesChip(n); },
                          [option] { return texts::printerKindCaption(*option); });
    QWidget* chips = Wrap{format, copies, pages}.spacing(AppSpace::s12, AppSpace::s8).build();
    // A column that turns into a row from rowFromWidth (resizeEvent).
    layout_ = static_cast<QBoxLayout*>(Column{chips, Flex{1, hint_}}
                                           .padding(AppSpace::s16, AppSpace::s12)
                                           .spacing(AppSpace::s12)
                                           .attachTo(this));
}

// Holds in a right-to-left layout too, as direction() returns the value that was set, not the
// mirrored side.
bool PrintPreviewMetaBar::hintBesideChips() const { return layout_->direction() == QBoxLayout::LeftToRight; }

void PrintPreviewMetaBar::resizeEvent(QResizeEvent* event) {
    // The box layout mirrors a left-to-right row itself in a right-to-left layout.
    layout_->setDirection(event->size().width() >= rowFromWidth ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    View::resizeEvent(event);
}

void PrintPreviewMetaBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The theme is asked at each paint, so a repaint is enough to pick up a new one.
    painter.fillRect(rect(), QColor::fromRgba(themeInForce().isDark() ? AppPalette::night900 : AppPalette::white));
    // Drawn after the background, which would otherwise cover it. In a bar 60 high it fills the
    // row at y = 59.
    painter.fillRect(QRect(0, height() - bottomBorder, width(), bottomBorder),
                     QColor::fromRgba(AppColors::borderColor()));
}

}  // namespace tarvo
