#pragma once

#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvo {

class ImageFetcher;

// The editor's 88 px logo box: the logo at its address, fitted, else a broken-image icon when it cannot
// be loaded, or an image icon without an address. Fetched without any of the backend's credentials.
class SiteLogoBox : public QWidget {
    Q_OBJECT
public:
    explicit SiteLogoBox(QWidget* parent = nullptr, ImageFetcher* fetcher = nullptr);

    void setAddress(const std::optional<QString>& address);
    bool showsImage() const { return !image_.isNull(); }
    bool showsBroken() const { return broken_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<> load(QString address, int generation);

    ImageFetcher* fetcher_;
    QString address_;
    QImage image_;
    bool broken_ = false;
    int generation_ = 0;  // a late image of an older address is dropped
};

}  // namespace tarvo
