#pragma once

#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <optional>

namespace tarvo {

class ImageFetcher;

// A handover's photo in a 4:3 area with rounded corners, scaled to cover it; a box in the border
// colour with a mark when there is no address or the image cannot be loaded. A press calls `onOpen`.
class HandoverPhoto : public QWidget {
    Q_OBJECT
public:
    enum class State { none, loading, shown, broken };
    static constexpr int cornerRadius = 10;  // the photo's rounded corners

    HandoverPhoto(const std::optional<QString>& address, int width, ImageFetcher& fetcher, QWidget* parent = nullptr);

    State state() const { return state_; }
    const QImage& image() const { return image_; }
    void setOnOpen(std::function<void()> onOpen) { onOpen_ = std::move(onOpen); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void load(QString address, ImageFetcher& fetcher);

    State state_ = State::none;
    QImage image_;
    std::function<void()> onOpen_;
};

}  // namespace tarvo
