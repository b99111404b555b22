/*
 * Turns the notices that ShipmentAttentionInspector finds for one shipment into a column of
 * coloured rows. The shipment is kept from construction on, so what varies between refreshes is
 * the watched attempts and the language. refresh() inspects again and builds the whole set of rows
 * anew, then sets the section's visibility, which also depends on whether it has a parent yet.
 */
#include "features/shipment_management/presentation/details/shipment_attention_section.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/shipment/data/models/shipment_attempt.h"
#include "features/shipment/data/models/shipment_attention.h"
#include "features/shipment/presentation/providers/shipment_detail_providers.h"
#include "features/shipment_management/presentation/details/details_blocks.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr int attentionTextPixels = 13;  // a notice's message
constexpr qreal attentionBorderOpacity = 0.45;

QWidget* attentionRow(const ShipmentAttention& notice, int index) {
    const bool critical = notice.level == ShipmentAttentionLevel::critical;
    const quint32 accent = critical ? AppPalette::red500 : AppPalette::amber500;
    const qreal fill = critical ? 0.08 : 0.10;
    const QString key = u"attention-"_s + QString::number(index);
    // The message label is looked up below by this second name, so the two must stay identical for
    // the font to be set. The look function captures accent and fill by value and so does not
    // depend on this call's locals.
    auto* row = new TintedNotice(
        key, key + u"-text"_s, critical ? AppGlyph::errorCircle : AppGlyph::warningTriangle, [accent, fill] {
            return TintedNotice::Look{color_space::withOpacity(accent, fill),
                                      color_space::withOpacity(accent, attentionBorderOpacity), accent};
        });
    row->setText(notice.message);
    auto* text = row->findChild<QLabel*>(key + u"-text"_s);
    QFont font = text->font();
    font.setPixelSize(attentionTextPixels);
    font.setWeight(QFont::Bold);
    text->setFont(font);
    return row;
}

}  // namespace

ShipmentAttentionSection::ShipmentAttentionSection(Shipment shipment, QWidget* parent)
    : ConsumerView(parent), shipment_(std::move(shipment)), rows_(new QWidget) {
    setObjectName(u"details-attention"_s);
    Column{}.attachTo(rows_);
    Column{rows_}.attachTo(this);
    watch(shipmentAttemptsProvider(shipment_.id), [this](const AsyncValue<QList<ShipmentAttempt>>&) { refresh(); });
}

void ShipmentAttentionSection::retranslateUi() { refresh(); }

void ShipmentAttentionSection::refresh() {
    const AsyncValue<QList<ShipmentAttempt>>& attempts = read(shipmentAttemptsProvider(shipment_.id));
    // An error wins even when a value is still held, so attempts from a failed read are not used.
    const bool loaded = attempts.hasValue() && !attempts.hasError();
    const QList<ShipmentAttention> notices =
        ShipmentAttentionInspector::inspect(shipment_, loaded ? attempts.value() : QList<ShipmentAttempt>());
    std::vector<LayoutItem> rows;
    // The index keeps the row names apart: the first notice gives attention-0 with its label
    // attention-0-text, the second attention-1.
    for (int i = 0; i < notices.size(); ++i) rows.emplace_back(attentionRow(notices[i], i));
    auto* box = new QWidget;
    Column{std::move(rows)}.spacing(AppSpace::s8).attachTo(box);
    replaceDetailsBlock(rows_, box);
    // Shown only once placed: a block without a parent would open as a window of its own.
    if (notices.isEmpty())
        hide();
    else if (parentWidget())
        show();
}

}  // namespace tarvo
