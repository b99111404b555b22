/*
 * Turns one QR payload into something to look at. WhatsAppQrImage opens on a spinner page and
 * starts a coroutine that classifies and decodes the payload on another thread, then returns to
 * choose a view: a picture, a drawn module matrix or an error text. A payload that is an address
 * needs a second wait while its image is fetched. After either wait the widget may be gone, so the
 * coroutine checks for that before it touches a member.
 */
#include "features/admin/presentation/whatsapp/whatsapp_qr_views.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/brand/image_fetcher.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/models/qr_payload.h"
#include "features/admin/presentation/whatsapp/whatsapp_parts.h"
#include "framework/async/launch.h"
#include "framework/async/run_off_thread.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QPainter>
#include <QtWidgets/QStackedLayout>
#include <cmath>

namespace tarvo {

namespace {

constexpr qreal quietShare = 0.06;

// What the payload shows, worked out away from the UI thread: a long base64 text is decoded and its
// image read there, and a QR code of the text encoded there.
struct ReadQrPayload {
    // The kind alone decides which branch of WhatsAppQrImage::read() runs; the fields below are
    // filled just as far as that branch needs them.
    QrPayload::Kind kind = QrPayload::Kind::none;
    QString text;
    // Stays null when there are no bytes or when they are not a readable image, and the view then
    // falls back to the error.
    QImage image;
    // Set for raw text that could be encoded, otherwise null. Sharing it lets the painter view
    // keep the matrix without a copy.
    std::shared_ptr<const QrModules> modules;
};

// Runs on a worker thread, so it works on values alone and touches no widget. QImage may be used
// there, unlike QPixmap, which belongs to the GUI thread.
ReadQrPayload readQrPayload(const QString& payload) {
    const QrPayload classified = QrPayload::classify(payload);
    ReadQrPayload read{.kind = classified.kind, .text = classified.text};
    if (!classified.bytes.isEmpty()) read.image = QImage::fromData(classified.bytes);
    if (classified.kind == QrPayload::Kind::rawText)
        if (std::optional<QrModules> modules = qrModulesLevelM(classified.text))
            read.modules = std::make_shared<const QrModules>(std::move(*modules));
    return read;
}

// Gives the largest centred rectangle with the image's proportions. A 300 by 200 image in a 240 by
// 240 box is scaled to 240 by 160 and placed at (0, 40).
QRectF fitted(const QSizeF& image, const QRectF& box) {
    QSizeF size = image;
    size.scale(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

// Used when raw text cannot be encoded. It has its own wording because the general error tells the
// user to refresh, while here the text did arrive.
QWidget* qrEncodeError() {
    auto* text = whatsAppText(u"whatsapp-qr-encode-error"_s, [] { return AppType::caption(); },
                              bilingual(u"مقدرناش نطلع QR دلوقتي"_s, u"We couldn't make the QR code right now"_s), 2);
    text->setHorizontalAlignment(Qt::AlignHCenter);
    return Center{text}.build();
}

}  // namespace

QWidget* whatsAppQrError() {
    auto* text = whatsAppText(u"whatsapp-qr-error"_s, [] { return AppType::caption(); },
                              bilingual(u"الـ QR مش ظاهر. اضغط تحديث QR عشان يطلع كود جديد."_s,
                                        u"The QR code isn't showing. Press Refresh QR to get a new code."_s),
                              3);
    text->setHorizontalAlignment(Qt::AlignHCenter);
    return withKey(Column{Stretch{},
                          Align{Qt::AlignHCenter, whatsAppIcon(u"qr_code_2"_s, 56, [] { return AppPalette::grey400; })},
                          text, Stretch{}}
                       .spacing(AppSpace::s8)
                       .padding(AppSpace::s12)
                       .build(),
                   u"whatsapp-qr-error-view"_s);
}

// modules must not be null: paintEvent() and modules() dereference it unchecked. read() creates
// this view just after testing the pointer.
QrMatrixPainterView::QrMatrixPainterView(std::shared_ptr<const QrModules> modules, QWidget* parent)
    : QWidget(parent), modules_(std::move(modules)) {
    setObjectName(u"whatsapp-qr-matrix"_s);
}

void QrMatrixPainterView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(AppPalette::white));
    const QrModules& matrix = *modules_;
    // An empty matrix leaves a plain white square, and the division by side below is avoided.
    if (matrix.side <= 0) return;
    const qreal shorter = std::min(width(), height());
    // The free edge counts on both sides: 240 * (1 - 0.12) = 211.2. With 33 modules a cell is then
    // 6.4 wide, and the code starts 14.4 from the left and top.
    const qreal sideLength = shorter * (1 - 2 * quietShare);
    const qreal cell = sideLength / matrix.side;
    // Rounding up makes neighbouring dark squares overlap slightly instead of leaving thin light
    // gaps. A cell of 6.4 is drawn 7 wide while the next one still starts 6.4 further on, so the
    // error does not add up across the row.
    const qreal square = std::ceil(cell);
    const qreal left = (width() - sideLength) / 2;
    const qreal top = (height() - sideLength) / 2;
    const QColor dark = QColor::fromRgba(AppPalette::black);
    for (int row = 0; row < matrix.side; ++row)
        for (int column = 0; column < matrix.side; ++column)
            if (matrix.isDark(row, column))
                painter.fillRect(QRectF(column * cell + left, row * cell + top, square, square), dark);
}

QrDataImageView::QrDataImageView(QImage image, QWidget* fallback, QWidget* parent)
    : QWidget(parent), image_(std::move(image)) {
    setObjectName(u"whatsapp-qr-image"_s);
    // With a null image the fallback fills the widget as a child and paints itself, while
    // paintEvent() returns early.
    if (image_.isNull() && fallback) Column{fallback}.attachTo(this);
}

void QrDataImageView::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(fitted(image_.size(), rect()), image_);
}

// The fixed size keeps the surrounding layout still when the result replaces the spinner. The
// spinner page is added before the reading starts, and the stacked layout shows it at once because
// it is the first page.
WhatsAppQrImage::WhatsAppQrImage(const QString& payload, QWidget* parent)
    : QWidget(parent), payload_(payload), pages_(new QStackedLayout(this)) {
    setObjectName(u"whatsapp-qr-view"_s);
    setFixedSize(side, side);
    pages_->setContentsMargins(0, 0, 0, 0);
    pages_->addWidget(Center{whatsAppSpinner(28)}.build());
    launch(read(), "Reading a WhatsApp QR payload");
}

// The new page is added and then selected, since adding a page to a stack that already has one
// does not switch to it. shown_ is set here along with the page so that shown() matches what is
// visible.
void WhatsAppQrImage::showView(QWidget* view, Shown shown) {
    pages_->addWidget(view);
    pages_->setCurrentWidget(view);
    shown_ = shown;
}

QCoro::Task<> WhatsAppQrImage::read() {
    // The guard is taken before the first wait. The card can replace this widget while the payload
    // is still being read, and the coroutine must then end without using this.
    QPointer self(this);
    // The payload is copied into the lambda so that the worker does not read a member of a widget
    // that may be destroyed meanwhile.
    const ReadQrPayload read = co_await runOffThread([payload = payload_] { return readQrPayload(payload); });
    if (!self) co_return;
    switch (read.kind) {
    case QrPayload::Kind::none:
        showView(whatsAppQrError(), Shown::error);
        break;
    case QrPayload::Kind::dataImage:
    case QrPayload::Kind::imageBytes:
        // The view and the reported state both depend on the same null test, so a picture that
        // failed to decode shows the fallback and counts as an error.
        showView(new QrDataImageView(read.image, whatsAppQrError()), read.image.isNull() ? Shown::error : Shown::image);
        break;
    case QrPayload::Kind::rawText:
        if (read.modules)
            showView(new QrMatrixPainterView(read.modules), Shown::matrix);
        else
            showView(qrEncodeError(), Shown::error);
        break;
    case QrPayload::Kind::address: {
        // The address is checked before any request is made; a refused one goes straight to the
        // error view.
        if (!isLoadableQrAddress(read.text)) {
            showView(whatsAppQrError(), Shown::error);
            break;
        }
        const QImage image = co_await defaultImageFetcher().fetch(QUrl(read.text), ImageKind::photo);
        // The fetch was a second wait, so the earlier check of self no longer holds.
        if (!self) co_return;
        showView(new QrDataImageView(image, whatsAppQrError()), image.isNull() ? Shown::error : Shown::image);
        break;
    }
    }
}

}  // namespace tarvo
