#pragma once

#include <QtWidgets/QWidget>

namespace tarvo {

struct ContentDirection;

// Plain text that wraps within the width it is given and, past `maxLines` lines (0: no limit), ends
// its last line with an ellipsis. A QLabel can only cut a single line. The colour is a theme role read
// when painting, so a theme switch recolours it. The text takes its own direction (see
// content_direction.h).
class ClampedText : public QWidget {
    Q_OBJECT
public:
    enum class Tone { primary, secondary, fixed };

    explicit ClampedText(int maxLines, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }
    void setTone(Tone tone, quint32 fixedArgb = 0);
    void setAlignment(Qt::Alignment alignment);
    // The lines shown at a width, the last one cut with an ellipsis when the text is longer.
    QStringList linesAt(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // How the text is laid out and placed in this page (see content_direction.h).
    ContentDirection textDirection() const;

    QString text_;
    int maxLines_;
    Tone tone_ = Tone::primary;
    quint32 fixedArgb_ = 0;
    Qt::Alignment alignment_ = Qt::AlignCenter;
};

}  // namespace tarvo
