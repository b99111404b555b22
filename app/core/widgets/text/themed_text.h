#pragma once

#include "core/theme/text_style.h"

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>
#include <array>
#include <functional>
#include <optional>
#include <utility>

namespace tarvo {

struct ContentDirection;

// Plain text in a type style read from the theme in force whenever it is measured or painted, so a
// theme switch shows on the next repaint. It wraps onto at most `maxLines` lines (changeable, as blocks
// allow more lines when stacked), the last cut with an ellipsis; one line never wraps. The text takes its
// own direction (see content_direction.h). A one-line text may shrink to fit instead.
class ThemedText : public QWidget {
    Q_OBJECT
public:
    ThemedText(const QString& key, std::function<TextStyle()> style, int maxLines = 1, QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return text_; }
    void setMaxLines(int lines);
    // One line that is too wide: cut with an ellipsis (the default), or drawn uniformly smaller to fit,
    // never larger than its style.
    enum class Overflow { ellipsis, shrink };
    void setOverflow(Overflow overflow);
    // Where each line stands across the width: its start (the default), its centre or its end.
    void setHorizontalAlignment(Qt::Alignment horizontal);
    int maxLines() const { return maxLines_; }
    TextStyle style() const { return style_(); }
    void setStyle(std::function<TextStyle()> style);
    QFont styleFont() const;

    // The lines shown at that width; the last carries the ellipsis when the text was cut.
    QStringList linesAt(int width) const;

    bool hasHeightForWidth() const override { return maxLines_ > 1; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // How the text is laid out and placed in this page (see content_direction.h).
    ContentDirection textDirection() const;
    int lineHeight() const;
    QStringList layLines(int width, const QFont& font, Qt::LayoutDirection order) const;

    QString text_;
    std::function<TextStyle()> style_;
    Qt::Alignment horizontal_ = Qt::AlignLeading;
    Overflow overflow_ = Overflow::ellipsis;
    int maxLines_;
    // The lines last laid out, for the widths, font and direction they were laid out at: layouts ask a
    // wrapping text its height many times at a few widths (nested boxes probe more than one), and each
    // asking shaped the whole text again.
    struct LaidOut {
        int width = -1;
        QString fontKey;
        Qt::LayoutDirection order = Qt::LeftToRight;
        QStringList lines;
    };
    static constexpr int keptLayouts = 4;
    void forgetLayouts();
    mutable std::array<LaidOut, keptLayouts> laidOut_;
    mutable int nextLaidOut_ = 0;
    // The natural one-line width for a font, measured once for each text.
    mutable std::optional<std::pair<QString, int>> naturalWidth_;
};

}  // namespace tarvo
