#pragma once

#include "core/printing/barcodes/barcode_blocks.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <memory>
#include <optional>

class QStackedLayout;

namespace tarvo {

// A QR code's modules filling the square: white, then each dark module a black square, 6 % of the
// shorter side left free on every edge. Repainted only for a new matrix.
class QrMatrixPainterView : public QWidget {
    Q_OBJECT
public:
    explicit QrMatrixPainterView(std::shared_ptr<const QrModules> modules, QWidget* parent = nullptr);

    const QrModules& modules() const { return *modules_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const QrModules> modules_;
};

// An image scaled to fit, without smoothing (a QR's modules stay sharp), or the fallback view when
// there is none.
class QrDataImageView : public QWidget {
    Q_OBJECT
public:
    QrDataImageView(QImage image, QWidget* fallback, QWidget* parent = nullptr);

    bool showsImage() const { return !image_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

// The QR of one payload in its 240 by 240 box: an image of a data address or of base64 bytes, an
// image loaded from an allowed address, or the payload's text drawn as a QR code (level M). What cannot
// be shown shows the QR error. The payload is read away from the UI thread; a new payload gets a new
// view.
class WhatsAppQrImage : public QWidget {
    Q_OBJECT
public:
    static constexpr int side = 240;

    explicit WhatsAppQrImage(const QString& payload, QWidget* parent = nullptr);

    const QString& payload() const { return payload_; }
    // Whether the payload has been read and what it shows.
    enum class Shown { reading, image, matrix, error };
    Shown shown() const { return shown_; }

private:
    QCoro::Task<> read();
    void showView(QWidget* view, Shown shown);

    QString payload_;
    Shown shown_ = Shown::reading;
    QStackedLayout* pages_;
};

// The centred grey QR icon and "الـ QR مش ظاهر. اضغط تحديث QR عشان يطلع كود جديد.".
QWidget* whatsAppQrError();

}  // namespace tarvo
