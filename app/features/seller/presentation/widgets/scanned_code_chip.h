#pragma once

#include <QtGui/QPixmap>
#include <QtGui/QStaticText>
#include <QtWidgets/QAbstractButton>

namespace tarvo {

// One collected code as a chip: the code left to right and a delete mark; a press anywhere on it
// removes the code. It takes the width it is given (a cell of the codes grid) and elides a longer code,
// whose whole text stays in its tooltip and accessible name.
class ScannedCodeChip : public QAbstractButton {
    Q_OBJECT
public:
    explicit ScannedCodeChip(QWidget* parent = nullptr);

    // Shows another code: the grid binds its chips to the codes in view as it scrolls.
    void setCode(const QString& code);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void retranslate();
    QRectF textBox() const;
    QPixmap frame(bool focused, bool hovered) const;
    // The code as it fits, laid out once per code and width: a screenful of chips repaints on every scroll.
    void prepareText();

    QStaticText shown_;
};

}  // namespace tarvo
