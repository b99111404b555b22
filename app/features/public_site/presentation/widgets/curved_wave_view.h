#pragma once

#include <QtGui/QPainterPath>
#include <QtWidgets/QWidget>

namespace tarvo {

// The landing page's curved divider: the background colour above a wave of the wave colour, drawn from
// two cubic curves that scale with the strip (a trough near 0.37 W, 0.83 H and a crest near 0.89 W,
// 0.12 H). It follows the theme in force and repaints only when one of its colours changes.
class CurvedWaveView : public QWidget {
    Q_OBJECT
public:
    struct Colours {
        quint32 background = 0;  // the hero's gradient end, above the wave
        quint32 wave = 0;        // the pillar band's colour, below it
        bool operator==(const Colours&) const = default;
    };
    static Colours coloursFor(bool dark);
    // The closed wave area of a strip of that size.
    static QPainterPath waveShape(const QSizeF& size);

    explicit CurvedWaveView(QWidget* parent = nullptr);

    const Colours& colours() const { return colours_; }
    // True, and a repaint asked for, only when the colours differ from those shown.
    bool setColours(const Colours& colours);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Colours colours_;
};

}  // namespace tarvo
