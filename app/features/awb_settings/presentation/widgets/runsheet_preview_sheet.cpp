/*
 * Paints the runsheet mock-up straight onto a widget. setPreview() stores the design, fits the
 * widget to its orientation and asks for a repaint; paintEvent() then creates a PreviewPainter for
 * that one paint and gives it the area inside the page margin. The painter keeps a vertical
 * position that each section draws from and moves down by its own height, so sections must be
 * painted in reading order. Horizontal places are counted from the reading start and mirrored for
 * a right-to-left sheet.
 */
#include "features/awb_settings/presentation/widgets/runsheet_preview_sheet.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"
#include "features/awb_settings/presentation/widgets/runsheet_sample_rows.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTextOption>
#include <functional>

namespace tarvo {

namespace {

// The mock-up's own measures, in sheet pixels.
constexpr qreal previewGap = 10;
// Serves both as the gap between neighbouring boxes and as the header's inner padding.
constexpr qreal previewBoxGap = 8;
constexpr qreal previewInfoBoxWidth = 160;
constexpr qreal previewLogoWidth = 54;
constexpr qreal previewLogoHeight = 42;
constexpr qreal previewSmallText = 11;
constexpr qreal previewTitleText = 22;
constexpr qreal previewInfoLabelText = 10;
constexpr qreal previewGridLine = 0.8;
// Blank height left above each signature line.
constexpr qreal previewSignatureSpace = 26;
constexpr qreal previewSignatureGapAbove = 24;
constexpr qreal previewCashNoteGapAbove = 12;
constexpr qreal previewCellPadding = 4;
// A table row grows to at most this many lines; text beyond them is clipped.
constexpr int previewCellLines = 3;

// Weights are relative shares, not widths. With only index, cod and customer_address chosen they
// add up to 3.33, so a content width of 666 is split into 90, 156 and 420. An id not named here
// weighs 1.
qreal previewColumnWeight(const QString& id) {
    if (id == u"index") return 0.45;
    if (id == u"tracking_number") return 1.25;
    if (id == u"customer_address") return 2.1;
    if (id == u"notes") return 1.35;
    if (id == u"cod") return 0.78;
    return 1;
}

// An id without a definition is shown as it stands, so the column still has a heading.
QString previewColumnHeader(const QString& id) {
    for (const RunsheetColumnDef& column : runsheetColumnDefs())
        if (column.id == id) return trText(column.headerAr, column.headerEn);
    return id;
}

// Paints top to bottom in a box, mirroring horizontal places in a right-to-left sheet.
class PreviewPainter {
public:
    // The painter and the preview are held by reference and must outlive this object, as they do
    // within one paintEvent().
    PreviewPainter(QPainter& painter, const RunsheetPreview& preview, QRectF content, bool rightToLeft)
        : p_(painter), preview_(preview), content_(content), rtl_(rightToLeft), y_(content.top()) {}

    // The gap before an optional section is added inside its condition, so a section turned off
    // leaves no hole. The closing cash note depends on the template name and has no switch of its
    // own.
    void paint() {
        header();
        y_ += previewGap;
        infoBoxes();
        if (preview_.layout.showTotals) {
            y_ += previewGap;
            totals();
        }
        y_ += previewGap;
        table();
        if (preview_.layout.showSignatures) {
            y_ += previewSignatureGapAbove;
            signatures();
        }
        if (preview_.layout.templateName == u"cash_review") {
            y_ += previewCashNoteGapAbove;
            text(QRectF(content_.left(), y_, content_.width(), lineHeight(fontOf(tableSize()))),
                 trText(u"نسخة الحسابات لإثبات العهدة والتحصيل الفعلي"_s,
                        u"Finance copy for cash custody and collection reconciliation"_s),
                 fontOf(tableSize()), start());
        }
    }

private:
    qreal tableSize() const { return preview_.layout.tableFontSize; }
    // The size is kept at 1 or more because Qt rejects a point size of zero or less.
    QFont fontOf(qreal size, int weight = QFont::Normal) const {
        QFont font(preview_.layout.fontFamily);
        font.setPointSizeF(qMax<qreal>(1, size));
        font.setWeight(QFont::Weight(weight));
        return font;
    }
    static qreal lineHeight(const QFont& font) { return QFontMetricsF(font).height(); }
    Qt::Alignment start() const { return (rtl_ ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter; }
    Qt::Alignment end() const { return (rtl_ ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter; }
    // A box placed from the reading start of the content.
    QRectF placed(qreal fromStart, qreal top, qreal width, qreal height) const {
        // In a content area from 20 to 620, a box 160 wide placed 168 from the start has its left
        // edge at 188 when reading left to right, and at 620 - 168 - 160 = 292 when mirrored.
        const qreal left = rtl_ ? content_.right() - fromStart - width : content_.left() + fromStart;
        return QRectF(left, top, width, height);
    }
    // Sets its own font and pen each time, so it does not depend on what was drawn before. Text
    // wraps at the width of the box but is not clipped to it.
    void text(const QRectF& box, const QString& value, const QFont& font, Qt::Alignment alignment,
              quint32 colour = AppPalette::black) {
        p_.setFont(font);
        p_.setPen(QColor::fromRgba(colour));
        p_.drawText(box, int(alignment) | Qt::TextWordWrap, value);
    }
    // Its pen and brush stay set on the painter afterwards, so whatever draws next has to choose
    // its own.
    void frame(const QRectF& box, quint32 fill, quint32 border, qreal width = 1) {
        p_.setPen(QPen(QColor::fromRgba(border), width));
        p_.setBrush(QColor::fromRgba(fill));
        p_.drawRect(box);
    }

    void header() {
        const QFont small = fontOf(previewSmallText);
        const QFont title = fontOf(previewTitleText, QFont::Black);
        // The taller of the logo and the two text lines decides, plus padding above and below:
        // text lines of 30 and 15 give 45 against the logo's 42, so the header is 61 high. The
        // logo's height counts even when it is turned off.
        const qreal height = qMax(previewLogoHeight, lineHeight(title) + lineHeight(small)) + 2 * previewBoxGap;
        frame(QRectF(content_.left(), y_, content_.width(), height), AppPalette::white, AppPalette::slate800);
        // Distance from the reading start to the text: 8 without a logo, 8 + 54 + 8 = 70 with one.
        qreal from = previewBoxGap;
        const qreal top = y_ + previewBoxGap;
        if (preview_.layout.showLogo) {
            const QRectF logo = placed(from, top, previewLogoWidth, previewLogoHeight);
            frame(logo, AppPalette::white, AppPalette::grey400);
            text(logo, u"LOGO"_s, small, Qt::AlignCenter);
            from += previewLogoWidth + previewBoxGap;
        }
        // What remains is shared equally by the company lines and the title. A content width of
        // 600 gives each half 261 with the logo and 292 without.
        const qreal half = (content_.width() - from - previewBoxGap) / 2;
        text(placed(from, top, half, lineHeight(small)), preview_.companyLine, small, start());
        text(placed(from, top + lineHeight(small), half, lineHeight(small)),
             trText(u"بيانات تجريبية للمعاينة فقط"_s, u"Sample data for layout preview only"_s), small, start());
        // This rectangle hides the method of the same name, hence this->end() for the alignment
        // below.
        const QRectF end = placed(from + half, top, half, lineHeight(title));
        text(end, preview_.title, title, this->end());
        text(placed(from + half, top + lineHeight(title), half, lineHeight(small)),
             trText(u"صفحة 1 / 2"_s, u"Page 1 / 2"_s), small, this->end());
        // Moved only now, because the frame and the texts above are all measured from the header's
        // top.
        y_ += height;
    }

    // Fixed-width boxes flow along the reading direction and wrap to new lines, so the height used
    // depends on the content width.
    void infoBoxes() {
        const QList<std::pair<QString, QString>> boxes{
            {trText(u"المندوب"_s, u"Courier"_s), trText(u"مندوب تجريبي"_s, u"Sample Courier"_s)},
            {trText(u"التاريخ"_s, u"Date"_s), u"2026-05-25"_s},
            {trText(u"المسار"_s, u"Route / Zone"_s), trText(u"المنطقة المركزية"_s, u"Central Zone"_s)},
            {trText(u"كود الشيت"_s, u"Runsheet Code"_s), u"RS-0007"_s},
            {trText(u"تم التجهيز بواسطة"_s, u"Prepared By"_s), trText(u"فريق التشغيل"_s, u"Operations Desk"_s)},
        };
        const QFont label = fontOf(previewInfoLabelText);
        const QFont value = fontOf(tableSize(), QFont::Black);
        const qreal height = lineHeight(label) + lineHeight(value) + 2 * previewCellPadding;
        qreal from = 0;
        for (const auto& [caption, shown] : boxes) {
            // In a content width of 600 the boxes start at 0, 168 and 336; the fourth would end at
            // 504 + 160 = 664 and wraps. At 880 all five fit on one line. The test for a box
            // already on the line stops a very narrow sheet from adding an empty line before the
            // first box.
            if (from > 0 && from + previewInfoBoxWidth > content_.width()) {
                from = 0;
                y_ += height + previewBoxGap;
            }
            const QRectF box = placed(from, y_, previewInfoBoxWidth, height);
            frame(box, AppPalette::grey100, AppPalette::grey200);
            const QRectF inner = box.adjusted(previewCellPadding, previewCellPadding, -previewCellPadding, 0);
            text(QRectF(inner.left(), inner.top(), inner.width(), lineHeight(label)), caption, label, start());
            text(QRectF(inner.left(), inner.top() + lineHeight(label), inner.width(), lineHeight(value)), shown, value,
                 start());
            from += previewInfoBoxWidth + previewBoxGap;
        }
        // Adds the last line of boxes; earlier lines were added when they wrapped.
        y_ += height;
    }

    void totals() {
        const QFont bold = fontOf(tableSize(), QFont::Black);
        const qreal height = lineHeight(bold) + 2 * previewCellPadding;
        // Two equal boxes with one gap between them: 600 gives 296 each, the second starting at
        // 304.
        const qreal width = (content_.width() - previewBoxGap) / 2;
        const QList<std::pair<QString, QString>> boxes{
            {trText(u"إجمالي عدد الشحنات"_s, u"Total Shipments"_s), QString::number(runsheetSampleRowCount)},
            {trText(u"إجمالي التحصيل"_s, u"Total COD Collection"_s),
             AppCurrencyBuildContext().formatMoney(runsheetSampleCashTotal())},
        };
        for (int i = 0; i < boxes.size(); ++i) {
            const QRectF box = placed(i * (width + previewBoxGap), y_, width, height);
            frame(box, AppPalette::grey100, AppPalette::grey400);
            // Caption and amount share one rectangle, aligned to opposite ends of it.
            const QRectF inner = box.adjusted(previewCellPadding, 0, -previewCellPadding, 0);
            text(inner, boxes[i].first, bold, start());
            text(inner, boxes[i].second, bold, end());
        }
        y_ += height;
    }

    // Paints the heading and the sample rows through one row routine, so their columns line up
    // although the fonts differ.
    void table() {
        const QStringList& columns = preview_.layout.orderedColumns();
        qreal weights = 0;
        for (const QString& id : columns) weights += previewColumnWeight(id);
        // Without columns there is nothing to draw and the weight sum, used as a divisor below,
        // would be zero.
        if (columns.isEmpty()) return;
        const QFont head = fontOf(preview_.layout.headerFontSize, QFont::Black);
        const QFont body = fontOf(tableSize(), QFont::DemiBold);
        // Works in two passes: the first finds the height the tallest cell needs, the second draws
        // the cells at that shared height. valueOf is called in both passes and must give the same
        // text each time.
        auto rowOf = [&](const std::function<QString(const QString&)>& valueOf, const QFont& font, quint32 fill,
                         quint32 colour, bool header) {
            qreal height = 0;
            QList<qreal> widths;
            for (const QString& id : columns) widths << content_.width() * previewColumnWeight(id) / weights;
            for (int i = 0; i < columns.size(); ++i) {
                // Measured at the cell's inner width, with a height too large to matter, so the
                // result tells how tall the wrapped text becomes.
                const QRectF bound = QFontMetricsF(font).boundingRect(
                    QRectF(0, 0, widths[i] - 2 * previewCellPadding, 1e6), Qt::TextWordWrap, valueOf(columns[i]));
                height = qMax(height, qMin(bound.height(), lineHeight(font) * previewCellLines));
            }
            // At least one line is kept when the cells are empty, then the padding is added: 36
            // becomes 44.
            height = qMax(height, lineHeight(font)) + 2 * previewCellPadding;
            qreal from = 0;
            for (int i = 0; i < columns.size(); ++i) {
                const QRectF cell = placed(from, y_, widths[i], height);
                frame(cell, fill, AppPalette::slate800, previewGridLine);
                const Qt::Alignment alignment =
                    !header && columns[i] == u"customer_address" ? start() : Qt::AlignCenter;
                // The clip keeps text longer than the row out of the row below. Restoring the
                // state lifts it, or the next cell's frame would be cut off by this cell's bounds.
                p_.save();
                p_.setClipRect(cell);
                text(cell.adjusted(previewCellPadding, previewCellPadding, -previewCellPadding, -previewCellPadding),
                     valueOf(columns[i]), font, alignment, colour);
                p_.restore();
                from += widths[i];
            }
            y_ += height;
        };
        rowOf(previewColumnHeader, head, AppPalette::slate800, AppPalette::white, true);
        for (int row = 0; row < runsheetSampleRowCount; ++row) {
            // The shade falls on index 1 alone, the second sample row.
            const bool shaded = preview_.layout.zebraRows && row == 1;
            rowOf([row](const QString& id) { return runsheetSampleValue(id, row); }, body,
                  shaded ? AppPalette::grey200 : AppPalette::white, AppPalette::black, false);
        }
    }

    void signatures() {
        const QFont small = fontOf(previewSmallText);
        // Three equal columns with two gaps: a width of 620 gives 200 each, starting at 0, 210 and
        // 420.
        const qreal width = (content_.width() - 2 * previewGap) / 3;
        const QStringList labels{trText(u"توقيع المندوب"_s, u"Courier Signature"_s),
                                 trText(u"توقيع الحسابات"_s, u"Finance Signature"_s),
                                 trText(u"توقيع التشغيل"_s, u"Operations Signature"_s)};
        for (int i = 0; i < labels.size(); ++i) {
            const QRectF box = placed(i * (width + previewGap), y_, width, previewSignatureSpace);
            // Set on each pass because the caption drawn for the previous signature left its own
            // pen behind.
            p_.setPen(QPen(QColor::fromRgba(AppPalette::black), 1));
            p_.drawLine(QPointF(box.left(), box.bottom()), QPointF(box.right(), box.bottom()));
            text(QRectF(box.left(), box.bottom(), width, lineHeight(small)), labels[i], small, start());
        }
        y_ += previewSignatureSpace + lineHeight(small);
    }

    QPainter& p_;
    const RunsheetPreview& preview_;
    QRectF content_;
    bool rtl_;
    // Top of the next free space; each section adds the height it used before returning.
    qreal y_;
};

}  // namespace

RunsheetPreviewSheet::RunsheetPreviewSheet(QWidget* parent) : QWidget(parent) {
    setObjectName(u"runsheet-preview-sheet"_s);
    setFixedSize(sizeHint());
}

// The preview is stored before the size is taken, since sizeHint() reads its orientation. update()
// is still needed because a design with the same orientation leaves the size unchanged and would
// cause no repaint.
void RunsheetPreviewSheet::setPreview(RunsheetPreview preview) {
    preview_ = std::move(preview);
    setFixedSize(sizeHint());
    update();
}

QSize RunsheetPreviewSheet::sizeHint() const { return preview_.layout.landscape ? landscapeSheet : portraitSheet; }

void RunsheetPreviewSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor::fromRgba(AppPalette::white));
    const qreal margin = preview_.layout.pageMargin;
    // A margin of 20 on the portrait sheet leaves a content area of 600 by 860.
    const QRectF content = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    // Margins that use up the whole width, such as 320 on each side of the 640 wide sheet, leave a
    // blank white page.
    if (content.width() <= 0) return;
    PreviewPainter(painter, preview_, content, isRightToLeft()).paint();
}

}  // namespace tarvo
