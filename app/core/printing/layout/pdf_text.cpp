#include "core/printing/layout/pdf_text.h"

#include "framework/view/left_to_right_runs.h"

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <cmath>
#include <limits>

namespace tarvo::pdf {

namespace {

// Text is measured on a device of 72 dots per inch, so one unit is one point, as on the PDF page.
QPaintDevice* pointDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setDotsPerMeterX(2835);  // 72 dpi
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return &device;
}

class TextBlock final : public Block {
public:
    TextBlock(QString content, TextStyle style) : content_(std::move(content)), style_(std::move(style)) {}

    void paint(QPainter& painter, const QRectF& box, const LayoutContext& context) const override {
        if (content_.isEmpty()) return;
        layOut(box.width(), context);
        painter.save();
        painter.setPen(QColor::fromRgba(style_.color));
        layout_->draw(&painter, box.topLeft());
        painter.restore();
    }

protected:
    QSizeF measureAt(qreal width, const LayoutContext& context) const override {
        if (content_.isEmpty()) return {0, 0};
        layOut(width, context);
        return {style_.wrap ? std::min(naturalWidth_, width) : naturalWidth_, height_};
    }

private:
    // Breaks the text into lines for `width` and places each line by the alignment within that width;
    // every line is narrowed to its own text, so Qt's own alignment inside a line never applies.
    void layOut(qreal width, const LayoutContext& context) const {
        if (layout_ && std::abs(width - laidOutWidth_) < 0.001 && context.direction == laidOutDirection_) return;
        const Qt::LayoutDirection direction = style_.direction.value_or(context.direction);
        // Shaping is the costly part and does not depend on the width: a text that stands whole on one line
        // that still fits is only placed again, never shaped again.
        if (layout_ && context.direction == laidOutDirection_ && oneWholeLine_ &&
            (!style_.wrap || naturalWidth_ <= width + 0.005)) {
            laidOutWidth_ = width;
            QTextLine line = layout_->lineAt(0);
            line.setPosition(QPointF(lineStart(width, naturalWidth_, direction), 0));
            return;
        }
        laidOutWidth_ = width;
        laidOutDirection_ = context.direction;
        // A text reads in its own direction (its first strong character's, as on screen), its numbers,
        // codes and phone numbers as isolated left-to-right runs; it stays placed by the page's side.
        const ContentDirection own =
            style_.direction ? ContentDirection{direction, direction} : contentDirection(content_, direction);
        const QString laidOut = textAsDrawn(content_, own);
        layout_ = std::make_unique<QTextLayout>(laidOut, style_.font, pointDevice());
        layout_->setCacheEnabled(true);  // keeps the shaped glyphs for painting, which would shape again
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setUseDesignMetrics(true);
        option.setTextDirection(own.order);
        option.setWrapMode(style_.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        layout_->setTextOption(option);
        const qreal available = style_.wrap ? width + 0.01 : std::numeric_limits<qreal>::max() / 4;
        qreal y = 0;
        naturalWidth_ = 0;
        layout_->beginLayout();
        for (int count = 0; style_.maxLines <= 0 || count < style_.maxLines; ++count) {
            QTextLine line = layout_->createLine();
            if (!line.isValid()) break;
            line.setLineWidth(available);
            const qreal natural = line.naturalTextWidth();
            line.setLineWidth(natural + 0.01);
            line.setPosition(QPointF(lineStart(width, natural, direction), y));
            y += line.height();
            naturalWidth_ = std::max(naturalWidth_, natural);
        }
        layout_->endLayout();
        height_ = y;
        oneWholeLine_ = layout_->lineCount() == 1 && layout_->lineAt(0).textLength() == laidOut.size();
    }

    qreal lineStart(qreal width, qreal natural, Qt::LayoutDirection direction) const {
        const qreal spare = width - natural;
        const bool toRight = (style_.align == TextAlign::start) == (direction == Qt::RightToLeft);
        return style_.align == TextAlign::center ? spare / 2 : (toRight ? spare : 0);
    }

    QString content_;
    TextStyle style_;
    mutable std::unique_ptr<QTextLayout> layout_;
    mutable qreal laidOutWidth_ = -1;
    mutable Qt::LayoutDirection laidOutDirection_ = Qt::LeftToRight;
    mutable qreal naturalWidth_ = 0;
    mutable qreal height_ = 0;
    mutable bool oneWholeLine_ = false;
};

}  // namespace

QFont PdfFonts::font(qreal size, bool isBold) const {
    QFont face(isBold ? bold : regular);
    face.setPointSizeF(size);
    face.setBold(isBold);
    face.setHintingPreference(QFont::PreferNoHinting);
    face.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::NoFontMerging));
    face.setKerning(true);
    return face;
}

BlockPtr text(QString content, TextStyle style) {
    return std::make_shared<TextBlock>(std::move(content), std::move(style));
}

}  // namespace tarvo::pdf
