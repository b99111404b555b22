#pragma once

#include <QtWidgets/QAbstractButton>

namespace tarvo {

// One button of the workspace tab strip: a rounded outline, filled and in the primary colour when
// selected. Colours come from the theme in force at paint time.
class AppWorkspaceTabButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit AppWorkspaceTabButton(const QString& label, QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    // The label as drawn at the current width.
    QString shownLabel() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;

    bool selected_ = false;
};

}  // namespace tarvo
