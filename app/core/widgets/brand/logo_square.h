#pragma once

#include "core/widgets/icons/app_glyph.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvo {

class ImageFetcher;

// A company's logo in a rounded square: the image at a web address, fitted on white, or, without one
// or when it cannot be loaded, a tinted square with the company's letters (or the look's fallback glyph,
// or a building when there is neither). The image is fetched without any of the backend's credentials.
class LogoSquare : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QString logoUrl;  // shown only when it begins with "http"
        QString letters;
        quint32 colour = 0;
        qreal fillOpacity = 0;
        qreal lettersScale = 0;                 // letter size as a part of the side; also the fallback glyph's
        std::optional<AppGlyph> fallbackGlyph;  // shown without an image when there are no letters
    };

    LogoSquare(qreal side, qreal radius, QWidget* parent = nullptr, ImageFetcher* fetcher = nullptr);

    void setLook(const Look& look);
    const Look& look() const { return look_; }
    // The logo image arrived and is shown.
    bool showsImage() const { return !image_.isNull(); }
    // Nothing to fetch, or the fetch failed.
    bool showsFallback() const { return !loading_ && image_.isNull(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<> load(QString address, int generation);
    void paintFallback(QPainter& painter) const;

    qreal side_;
    qreal radius_;
    ImageFetcher* fetcher_;
    Look look_;
    QImage image_;
    bool loading_ = false;
    int generation_ = 0;  // a late image of an older address is dropped
};

}  // namespace tarvo
