#pragma once

#include <QtCore/QObject>
#include <QtGui/QPixmap>

class QWidget;

namespace tarvo {

// Paints a widget that lies over the live map from a picture of itself while its look stays, so a frame
// of moving markers does not lay its text out again. The picture is made by `prepare()`, which the
// widget's parent calls from its own paint event: a widget cannot be drawn into a picture while it
// paints itself. Until then, and after any change of size, style, font or palette, the widget paints as
// usual. The widget must not ask for Qt::WA_NoSystemBackground itself: that is how the kept picture
// stands in for its background.
class KeptPicture : public QObject {
public:
    explicit KeptPicture(QWidget* widget);  // owned by the widget

    // For a change no event tells of, such as a new text.
    void invalidate();
    // Makes the picture if it is not kept; does nothing for a hidden widget.
    void prepare();
    bool isKept() const { return kept_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool fits() const;

    QWidget* widget_;
    QPixmap picture_;
    bool kept_ = false;
};

}  // namespace tarvo
