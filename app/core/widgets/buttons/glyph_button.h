#pragma once

#include <QtWidgets/QToolButton>
#include <functional>

namespace tarvo {

// A round icon button that draws its glyph itself, in the theme's secondary text colour (faded when
// disabled), so the glyph follows a theme switch without new artwork.
class GlyphButton : public QToolButton {
    Q_OBJECT
public:
    // Draws the glyph into the square box in the pen colour given.
    using Glyph = std::function<void(QPainter& painter, const QRectF& box, const QColor& colour)>;

    GlyphButton(const QString& key, Glyph glyph, int glyphSize, QWidget* parent = nullptr);

    static Glyph horizontalDots();
    // A chevron pointing to the left or right of the screen, whatever the reading direction.
    static Glyph chevron(Qt::ArrowType pointing);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Glyph glyph_;
    int glyphSize_;
};

}  // namespace tarvo
