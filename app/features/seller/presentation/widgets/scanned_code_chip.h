#pragma once

#include <QtWidgets/QAbstractButton>

namespace tarvo {

// One collected code as a chip: the code left to right and a delete mark; a press anywhere on it
// removes the code. Painted by itself and cheap, so a pasted list of a thousand codes stays quick.
class ScannedCodeChip : public QAbstractButton {
    Q_OBJECT
public:
    explicit ScannedCodeChip(const QString& code, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarvo
