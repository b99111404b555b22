#pragma once

#include "core/widgets/page_frame/filled_box.h"

#include <functional>

class QLabel;

namespace tarvo {

enum class AppGlyph;

// A short notice in a rounded box: an icon before a wrapping line of plain text, which takes its own
// direction (see content_direction.h). Its colours are read when it paints, so they can follow the
// theme in force.
class TintedNotice : public FilledBox {
    Q_OBJECT
public:
    struct Look {
        quint32 fill = 0;
        quint32 border = 0;  // none when transparent; one pixel wide otherwise
        quint32 icon = 0;
    };
    // The box tinted with its accent: the fill at that opacity, the border at 30 %, the icon solid.
    static Look tinted(quint32 accent, qreal fillOpacity);

    TintedNotice(const QString& key, const QString& textKey, AppGlyph glyph, std::function<Look()> look,
                 QWidget* parent = nullptr);

    void setGlyph(AppGlyph glyph);
    AppGlyph glyph() const { return glyph_; }
    void setText(const QString& text);
    QString text() const;
    Look look() const { return look_(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppGlyph glyph_;
    std::function<Look()> look_;
    QWidget* iconRoom_;  // where the layout puts the icon, mirrored in right-to-left
    QLabel* text_;
};

}  // namespace tarvo
