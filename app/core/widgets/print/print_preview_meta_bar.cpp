#include "core/widgets/print/print_preview_meta_bar.h"

#include "core/printing/paper_size_option.h"
#include "core/printing/print_preview_texts.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_surfaces.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/text/tinted_notice.h"
#include "framework/view/flow_layout.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QBoxLayout>

namespace tarvo {

namespace {

constexpr quint32 darkBarBackground = 0xFF151B26;

}  // namespace

PrintPreviewMetaBar::PrintPreviewMetaBar(PrintPreviewMeta meta, QWidget* parent)
    : View(parent), meta_(std::move(meta)) {
    setObjectName(u"printPreviewMetaBar"_s);
    auto* chips = new QWidget;
    auto* flow = new FlowLayout(chips);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setHorizontalSpacing(12);
    flow->setVerticalSpacing(8);
    format_ = addChip(chips, u"printPreviewFormatChip"_s);
    copies_ = addChip(chips, u"printPreviewCopiesChip"_s);
    pages_ = addChip(chips, u"printPreviewPagesChip"_s);
    const bool thermal = paperSizeOptionFor(meta_.paperSize).thermal;
    hint_ = new TintedNotice(u"printPreviewHint"_s, u"printPreviewHintText"_s,
                             thermal ? AppGlyph::warningTriangle : AppGlyph::info, [thermal] {
                                 return thermal ? TintedNotice::tinted(thermalAmber, 0.10)
                                                : TintedNotice::tinted(standardBlue, 0.06);
                             });
    layout_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
    layout_->setContentsMargins(16, 12, 16, 12);
    layout_->setSpacing(12);
    layout_->addWidget(chips);
    layout_->addWidget(hint_, 1);
    retranslateUi();
}

PrintPreviewMetaBar::Chip PrintPreviewMetaBar::addChip(QWidget* chips, const QString& key) {
    // A chip: its title over a caption, on the recessed surface.
    auto* chip = withKey(new FilledBox([] {
        return FilledBox::Look{AppSurfaces::recessed(), AppColors::borderColor(), 8};
    }, chips), key);
    Chip parts{new ThemedText(key + u"_title"_s, [] { return AppType::cardTitle(); }),
               new ThemedText(key + u"_caption"_s, [] { return AppType::caption(); })};
    Column{parts.title, Space{2}, parts.caption}.padding(12, 8).attachTo(chip);
    chips->layout()->addWidget(chip);
    return parts;
}

bool PrintPreviewMetaBar::hintBesideChips() const { return layout_->direction() == QBoxLayout::LeftToRight; }

void PrintPreviewMetaBar::retranslateUi() {
    const PaperSizeOption& option = paperSizeOptionFor(meta_.paperSize);
    format_.title->setText(print_preview_texts::formatChip(option));
    format_.caption->setText(print_preview_texts::sizeCaption(option));
    copies_.title->setText(print_preview_texts::copiesChip(meta_.copies));
    copies_.caption->setText(print_preview_texts::perWaybillCaption());
    pages_.title->setText(print_preview_texts::pagesChip(meta_.pages));
    pages_.caption->setText(print_preview_texts::printerKindCaption(option));
    hint_->setText(print_preview_texts::hint(option));
}

void PrintPreviewMetaBar::resizeEvent(QResizeEvent* event) {
    // The box layout mirrors a left-to-right row itself in a right-to-left layout.
    layout_->setDirection(event->size().width() >= rowFromWidth ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    View::resizeEvent(event);
}

void PrintPreviewMetaBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(themeInForce().isDark() ? darkBarBackground : 0xFFFFFFFF));
    painter.fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgba(AppColors::borderColor()));
}

}  // namespace tarvo
