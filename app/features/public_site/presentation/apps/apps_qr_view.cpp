/*
 * Turns a text into a fixed-size QR picture for the apps page. appsQrImage asks appsQrSymbol for
 * the module matrix, which is encoded once per text and held in a static cache, and hands it to a
 * QrCanvasView to paint; without a symbol, a short label takes the same space. Cache and canvases
 * share one constant matrix through shared pointers, so several canvases can show it. The cache
 * has no lock, so calls have to stay on one thread.
 */
#include "features/public_site/presentation/apps/apps_qr_view.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_type.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QHash>
#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr int appsQrSide = 110;

}  // namespace

std::shared_ptr<const QrModules> appsQrSymbol(const QString& text) {
    // Kept for the process: the page is built again on every width and language change.
    static QHash<QString, std::shared_ptr<const QrModules>> symbols;
    // A stored null is a hit too, so a text that could not be encoded is not tried again.
    if (const auto found = symbols.constFind(text); found != symbols.cend()) return *found;
    std::optional<QrModules> modules = qrModulesLevelM(text);
    auto symbol = modules ? std::make_shared<const QrModules>(std::move(*modules)) : nullptr;
    symbols.insert(text, symbol);
    return symbol;
}

QrCanvasView::QrCanvasView(std::shared_ptr<const QrModules> symbol, QWidget* parent)
    : QWidget(parent), symbol_(std::move(symbol)) {
    setObjectName(u"apps-qr-canvas"_s);
}

void QrCanvasView::setSymbol(std::shared_ptr<const QrModules> symbol) {
    // Comparing pointers is enough for symbols from appsQrSymbol, which returns the same object
    // for the same text.
    if (symbol == symbol_) return;
    symbol_ = std::move(symbol);
    update();
}

QRectF QrCanvasView::symbolRect(const QSizeF& canvas) {
    const qreal shorter = std::min(canvas.width(), canvas.height());
    // The margin is taken off both sides: a 110 by 110 canvas leaves 110 - 2 * 4.4 = 101.2,
    // starting at 4.4.
    const qreal side = shorter - 2 * (marginShare * shorter);
    return QRectF((canvas.width() - side) / 2, (canvas.height() - side) / 2, side, side);
}

void QrCanvasView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The white is already painted here, so a missing symbol leaves a blank square; the side check
    // also keeps the division below from a zero divisor.
    if (!symbol_ || symbol_->side <= 0) return;
    const QRectF area = symbolRect(size());
    // Kept fractional, because rounding each module would add up across the row: 25 modules in
    // 101.2 get 4.048 each.
    const qreal module = area.width() / symbol_->side;
    const QColor dark = QColor::fromRgba(darkModule);
    for (int row = 0; row < symbol_->side; ++row)
        for (int column = 0; column < symbol_->side; ++column)
            if (symbol_->isDark(row, column))
                painter.fillRect(QRectF(area.left() + column * module, area.top() + row * module, module, module), dark);
}

QWidget* appsQrImage(const QString& text) {
    if (std::shared_ptr<const QrModules> symbol = appsQrSymbol(text)) {
        auto* canvas = new QrCanvasView(std::move(symbol));
        canvas->setFixedSize(appsQrSide, appsQrSide);
        return canvas;
    }
    auto* unavailable = new ThemedText(
        u"apps-qr-unavailable"_s,
        [] {
            TextStyle style = AppType::caption();
            style.color = AppPalette::slate500;
            return style;
        },
        2);
    bindText(unavailable, &ThemedText::setText, u"كود QR مش ظاهر"_s, u"QR unavailable"_s);
    unavailable->setHorizontalAlignment(Qt::AlignHCenter);
    auto* box = Center{unavailable}.build();
    box->setFixedSize(appsQrSide, appsQrSide);
    return box;
}

}  // namespace tarvo
