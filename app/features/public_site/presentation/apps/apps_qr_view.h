#pragma once

#include "core/printing/barcodes/barcode_blocks.h"

#include <QtWidgets/QWidget>
#include <memory>

namespace tarvo {

// The QR symbol of a text for the apps page, encoded the first time the text is asked for and kept for
// the process; none when the text does not fit any version.
std::shared_ptr<const QrModules> appsQrSymbol(const QString& text);

// One QR symbol painted square and centred on white, its dark modules in slate 0xFF0F172A, with 4 % of
// the shorter side as the only quiet zone. Repaints for a different symbol object only.
class QrCanvasView : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal marginShare = 0.04;
    static constexpr quint32 darkModule = 0xFF0F172A;

    explicit QrCanvasView(std::shared_ptr<const QrModules> symbol, QWidget* parent = nullptr);

    const std::shared_ptr<const QrModules>& symbol() const { return symbol_; }
    // Paints only when the symbol is another object than the one shown.
    void setSymbol(std::shared_ptr<const QrModules> symbol);
    // The symbol's square inside a canvas of that size.
    static QRectF symbolRect(const QSizeF& canvas);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const QrModules> symbol_;
};

// The 110 by 110 QR of a text, or the small grey "QR unavailable" when it cannot be encoded.
QWidget* appsQrImage(const QString& text);

}  // namespace tarvo
