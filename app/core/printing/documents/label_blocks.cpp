/*
 * Builds pieces of a label page out of texts, boxes, rows and columns, and returns them as blocks
 * for the caller to place. The lines made by labelLine fit into labelSection, which stacks them
 * under a title inside a border; signatureRow stands apart and uses its own fixed measures.
 * Passing the same LabelSizes to the lines and to their section keeps type and spacing in step.
 */
#include "core/printing/documents/label_blocks.h"

#include "core/printing/layout/pdf_box.h"
#include "core/printing/layout/pdf_flex.h"
#include "core/printing/layout/pdf_lines.h"

namespace tarvo {

// Names of the document blocks one by one: a whole-namespace directive would reach the files compiled
// after this one in its batch.
using pdf::BlockPtr;
using pdf::Flexed;
using pdf::TextAlign;
using pdf::column;
using pdf::horizontalLine;
using pdf::row;
using pdf::space;

namespace {

constexpr qreal labelSectionRadius = 6;
constexpr qreal signatureSpace = 18;
constexpr qreal signatureBand = 16;
constexpr qreal signatureCaption = 8;
constexpr qreal signatureSidePadding = 4;

}  // namespace

BlockPtr labelLine(const DocumentText& text, const QString& label, const QString& value, const LabelSizes& sizes,
                   int maxLines) {
    // The fixed width makes the values of successive lines begin at the same place, whatever the
    // length of the label.
    const BlockPtr labelColumn = box(text(label, sizes.lineLabel, false, TextAlign::start, AppPalette::grey700),
                                     {.width = sizes.lineLabelWidth});
    const BlockPtr valueText = text(value, sizes.lineValue, true, TextAlign::start, AppPalette::black, maxLines);
    return box(row({labelColumn, Flexed(valueText, 1)}),
               {.padding = QMarginsF(0, sizes.linePadding, 0, sizes.linePadding)});
}

BlockPtr labelSection(const DocumentText& text, const QString& title, std::vector<BlockPtr> lines,
                      const LabelSizes& sizes) {
    std::vector<Flexed> children{text(title, sizes.sectionTitle, true), space(0, sizes.sectionTitleGap)};
    // The vector came by value, so its blocks can be moved out; their order is the printed order.
    for (BlockPtr& line : lines) children.emplace_back(std::move(line));
    const qreal padding = sizes.sectionPadding;
    return box(column(std::move(children)), {.padding = QMarginsF(padding, padding, padding, padding),
                                             .borderWidth = 1,
                                             .borderColor = AppPalette::grey400,
                                             .radius = labelSectionRadius});
}

BlockPtr signatureRow(const DocumentText& text, const QStringList& captions) {
    std::vector<Flexed> places;
    for (const QString& caption : captions) {
        const BlockPtr place = column({space(0, signatureSpace),
                                       horizontalLine(signatureBand, {.thickness = 1, .color = AppPalette::grey600}),
                                       text(caption, signatureCaption, false, TextAlign::center)});
        places.emplace_back(box(place, {.padding = QMarginsF(signatureSidePadding, 0, signatureSidePadding, 0)}), 1);
    }
    return row(std::move(places));
}

}  // namespace tarvo
