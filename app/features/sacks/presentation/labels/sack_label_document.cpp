/*
 * Lays out sack labels as pages of nested layout blocks. layoutSackLabels cuts the sacks into
 * sheet-sized groups, sackLabelSheet puts one framed label in each cell and dashed cut lines
 * between the cells, and SackLabel builds the inside of a label. Cell positions, scale and words
 * come from the sack_label_sheet functions, so this code only arranges and paints. Font sizes
 * follow one scale, set by the number of labels on a sheet.
 */
#include "features/sacks/presentation/labels/sack_label_document.h"

#include "core/printing/barcodes/barcode_blocks.h"
#include "core/printing/layout/pdf_box.h"
#include "core/printing/layout/pdf_flex.h"
#include "core/printing/layout/pdf_lines.h"
#include "core/printing/layout/pdf_scaling.h"
#include "core/printing/layout/pdf_stack.h"
#include "core/theme/app_palette.h"
#include "features/sacks/data/models/sack.h"
#include "features/sacks/presentation/labels/sack_label_sheet.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr qreal sackLineMeasureWidth = 1e6;  // what a line is measured at for its natural width
constexpr qreal sackFrameBorder = 2;
constexpr qreal sackFrameRadius = 8;
constexpr qreal sackCodeGap = 16;  // between the destination and the code of a wide label
constexpr qreal sackCutBand = 2;
constexpr qreal sackQuietShare = 0.1;
const pdf::LineStyle sackCutLine{.thickness = 0.8, .color = AppPalette::grey500, .dash = 3};

// One line at its natural size, shrunk as a whole (never enlarged) to the width it is given less the
// free space at both ends, and centred.
class FitLineBlock final : public pdf::Block {
public:
    FitLineBlock(pdf::BlockPtr line, qreal endSpace) : line_(std::move(line)), endSpace_(endSpace) {}

    void paint(QPainter& painter, const QRectF& box, const pdf::LayoutContext& context) const override {
        const QSizeF natural = line_->measure(sackLineMeasureWidth, context);
        const qreal scale = sackLabelFitScale(natural.width(), box.width(), endSpace_);
        painter.save();
        // Moving comes before scaling, so the offset is in the page's units while the line is
        // painted from (0, 0) at its natural size. In the other order the offset would shrink too
        // and the line would leave the centre.
        painter.translate(box.center().x() - natural.width() * scale / 2,
                          box.center().y() - natural.height() * scale / 2);
        painter.scale(scale, scale);
        line_->paint(painter, QRectF(QPointF(0, 0), natural), context);
        painter.restore();
    }

protected:
    QSizeF measureAt(qreal width, const pdf::LayoutContext& context) const override {
        const QSizeF natural = line_->measure(sackLineMeasureWidth, context);
        // Takes the full width offered but only the shrunk height, so a long line that had to
        // shrink leaves no gap below it.
        return {width, natural.height() * sackLabelFitScale(natural.width(), width, endSpace_)};
    }

private:
    pdf::BlockPtr line_;
    qreal endSpace_;
};

// Builds the labels of a sheet. It keeps the fonts by reference, so they must outlive it, and
// building changes nothing in it, so one instance serves every cell.
class SackLabel {
public:
    SackLabel(const pdf::PdfFonts& fonts, qreal scale) : fonts_(fonts), s_(scale) {}

    pdf::BlockPtr build(const SackLabelTexts& texts, QSizeF cell, bool wide) const {
        // The fixed 4 points keep small labels from losing their margin in full proportion: 20
        // points at scale 1, 15.2 at 0.7 and 11.68 at 0.48.
        const qreal padding = 16 * s_ + 4;
        const qreal inner = cell.width() - 2 * padding;
        // The company takes the width the date leaves and is held to one line. The date is set
        // left to right so that its parts keep their order on a right-to-left page.
        pdf::BlockPtr header = pdf::row({pdf::Flexed(pdf::text(texts.company, {.font = fonts_.font(16 * s_ + 3, true), .maxLines = 1}), 1),
                               pdf::text(texts.date, {.font = fonts_.font(14 * s_ + 3, false),
                                                 .wrap = false,
                                                 .direction = Qt::LeftToRight})},
                              {.gap = 8, .cross = pdf::CrossAlign::center});
        pdf::BlockPtr content;
        if (wide) {
            // The barcode is built at a fixed size, so its column's width is worked out here, and
            // the 2/5 must match the flex factors 3 and 2 below. At two a sheet the inner width is
            // 559.28 − 2 × 15.2 = 528.88, which gives (528.88 − 16) × 2 / 5, about 205 points.
            const qreal codeWidth = (inner - sackCodeGap) * 2 / 5;
            content = pdf::column({header,
                              pdf::Flexed(pdf::row({pdf::Flexed(destination(texts), 3), pdf::space(sackCodeGap, 0),
                                          pdf::Flexed(code(texts, codeWidth), 2)},
                                         {.cross = pdf::CrossAlign::center}),
                                     1)});
        } else {
            // The two equal flexible spaces share the spare height, which sets the destination
            // midway between the header and the code.
            content = pdf::column({header, pdf::flexibleSpace(1), destination(texts), pdf::flexibleSpace(1), code(texts, inner)});
        }
        // The frame takes its size from the cell and not from the content, so frames stay aligned
        // with the cut lines however much text a label holds.
        return pdf::box(pdf::shrinkToFit(content), {.padding = QMarginsF(padding, padding, padding, padding),
                                          .borderWidth = sackFrameBorder,
                                          .borderColor = AppPalette::black,
                                          .radius = sackFrameRadius,
                                          .width = cell.width(),
                                          .height = cell.height()});
    }

private:
    // `fit`: one bold line of base × s points.
    pdf::BlockPtr fit(const QString& line, qreal base, quint32 colour = AppPalette::black) const {
        return fitted(pdf::text(line, {.font = fonts_.font(base * s_, true), .color = colour, .wrap = false}));
    }
    // The free space at each end follows the scale too: 8 points at scale 1 and 6.2 at 0.7.
    pdf::BlockPtr fitted(pdf::BlockPtr line) const { return std::make_shared<FitLineBlock>(std::move(line), 6 * s_ + 2); }

    pdf::BlockPtr destination(const SackLabelTexts& texts) const {
        // The main place is always there; the other texts are left out when empty, so they take no
        // height and the column centres what remains. At two a sheet the two places start from
        // 67.2 and 33.6 points, before any shrinking to the width.
        std::vector<pdf::Flexed> lines{fit(texts.mainPlace, 96)};
        if (!texts.secondPlace.isEmpty()) lines.emplace_back(fit(texts.secondPlace, 48));
        lines.emplace_back(pdf::space(0, 10 * s_));
        if (!texts.originLine.isEmpty()) lines.emplace_back(fit(texts.originLine, 26, AppPalette::grey800));
        if (!texts.parcelsLine.isEmpty()) lines.emplace_back(fit(texts.parcelsLine, 24, AppPalette::grey800));
        return pdf::column(std::move(lines), {.main = pdf::MainAlign::center});
    }

    pdf::BlockPtr code(const SackLabelTexts& texts, qreal width) const {
        // The word and the code form one row that is fitted as a unit, so a long code shrinks both
        // together and they keep their proportion.
        pdf::BlockPtr pair = pdf::row({pdf::text(u"الكود "_s, {.font = fonts_.font(26 * s_ + 4, false), .wrap = false}),
                             pdf::text(texts.code, {.font = fonts_.font(72 * s_, true),
                                               .wrap = false,
                                               .direction = Qt::LeftToRight})},
                            {.cross = pdf::CrossAlign::center});
        std::vector<pdf::Flexed> parts{fitted(pair), pdf::space(0, 8 * s_)};
        // A number Code 128 cannot carry prints as text alone. The bars leave a tenth of the width free on
        // each side: the quiet zone a scanner needs, which the frame's padding alone does not give wide bars.
        const qreal barsWidth = width * (1 - 2 * sackQuietShare);
        if (pdf::BlockPtr bars = code128Block(texts.trackingNumber, QSizeF(barsWidth, 70 * s_ + 14)))
            parts.emplace_back(pdf::row({pdf::flexibleSpace(1), bars, pdf::flexibleSpace(1)}));
        parts.emplace_back(pdf::space(0, 4));
        parts.emplace_back(pdf::text(texts.trackingNumber, {.font = fonts_.font(14 * s_ + 4, false),
                                                       .align = pdf::TextAlign::center,
                                                       .direction = Qt::LeftToRight}));
        return pdf::column(std::move(parts));
    }

    const pdf::PdfFonts& fonts_;
    qreal s_;
};

// Expects perSheet to be 1, 2 or 4 already and at most that many sacks, since sacks beyond the
// last cell would not be drawn.
pdf::BlockPtr sackLabelSheet(const QList<Sack>& sacks, int perSheet, const QString& companyName, const pdf::PdfFonts& fonts, QDate today) {
    const QList<QRectF> cells = sackLabelCells(perSheet, sackSheetArea);
    const SackLabel label(fonts, sackLabelScale(perSheet));
    const bool wide = sackLabelIsWide(perSheet);
    std::vector<pdf::Positioned> placed;
    for (int i = 0; i < cells.size(); ++i) {
        if (i >= sacks.size()) break;  // a missing label leaves its cell blank
        placed.push_back({label.build(sackLabelTexts(sacks[i], companyName, today), cells[i].size(), wide),
                          cells[i].topLeft(), cells[i].width(), cells[i].height()});
    }
    if (cells.size() > 1) {
        // The middle of the gutter, 388.945 + 14 = 402.945 points down, which is half the area's
        // height. Half the band is then taken off so that the line is centred on it.
        const qreal cutY = cells[0].height() + sackSheetGutter / 2;
        placed.push_back({pdf::horizontalLine(sackCutBand, sackCutLine), QPointF(0, cutY - sackCutBand / 2), sackSheetArea.width(), sackCutBand});
    }
    if (cells.size() == 4) {
        const qreal cutX = sackSheetArea.width() / 2;
        // Cells 0 and 2 stand in the upper and the lower row, so each gives the top and height of
        // one piece. The vertical cut therefore stops at the gutter and does not cross the
        // horizontal line.
        for (const QRectF& cell : {cells[0], cells[2]})
            placed.push_back({pdf::verticalLine(sackCutBand, sackCutLine), QPointF(cutX - sackCutBand / 2, cell.top()), sackCutBand,
                              cell.height()});
    }
    return pdf::stack(sackSheetArea, std::move(placed));
}

}  // namespace

pdf::PdfDocument layoutSackLabels(const QList<Sack>& sacks, const QString& companyName, int perSheet, const pdf::PdfFonts& fonts,
                             QDate today) {
    // Must come before the loop, which steps by this number: a raw 0 would never advance.
    const int per = sackLabelsPerSheet(perSheet);
    pdf::PdfDocument document;
    // The last group may be short: 5 sacks at two a sheet give pages of 2, 2 and 1.
    for (qsizetype first = 0; first < sacks.size(); first += per)
        document.addPage(pdf::PageFormat{sackSheetPage, sackSheetMargin}, sackLabelSheet(sacks.mid(first, per), per, companyName, fonts, today),
                         pdf::LayoutContext{Qt::RightToLeft});
    return document;
}

}  // namespace tarvo
