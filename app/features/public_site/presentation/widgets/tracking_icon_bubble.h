#pragma once

#include <QtWidgets/QWidget>
#include <functional>

namespace tarvo {

enum class AppGlyph;

// A rounded square with the colour at 12 % behind an icon of about half its side in the full colour.
// The colour is read when it paints, so one that follows the theme repaints with it.
class TrackingIconBubble : public QWidget {
    Q_OBJECT
public:
    TrackingIconBubble(AppGlyph glyph, std::function<quint32()> colour, int side, QWidget* parent = nullptr);
    TrackingIconBubble(AppGlyph glyph, quint32 colour, int side, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppGlyph glyph_;
    std::function<quint32()> colour_;
};

}  // namespace tarvo
