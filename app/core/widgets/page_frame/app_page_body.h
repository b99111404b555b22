#pragma once

#include "framework/view/view.h"

#include <QtCore/QMargins>

namespace tarvo {

// The content of a page, with its padding, as wide as the room it is given but never wider than the
// maximum width, centred.
class AppPageBody : public View {
    Q_OBJECT
public:
    static constexpr int defaultMaximumWidth = 1280;

    explicit AppPageBody(QWidget* child = nullptr, QWidget* parent = nullptr);

    void setChild(QWidget* child);
    QWidget* child() const { return child_; }
    void setContentPadding(const QMargins& padding);
    void setMaximumContentWidth(int width);
    // The centred box holding the padded child.
    QWidget* contentBox() const { return box_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The box is placed by hand (centred, at most the maximum width); its child is laid out inside it.
    void arrangeBox();
    void placeBox();

    QWidget* box_;
    QWidget* child_ = nullptr;
    QMargins padding_;
    int maximumWidth_ = defaultMaximumWidth;
};

}  // namespace tarvo
