#pragma once

#include <QtCore/QList>
#include <QtWidgets/QWidget>

namespace tarvo {

class AppButton;

// A money list's filter chips in the shared filter bar while the bar is at least 600 pixels wide, and
// in one row that scrolls sideways when narrower, so no chip wraps onto a line of its own.
class FinanceChipsBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int filterBarFromWidth = 600;

    explicit FinanceChipsBar(QList<AppButton*> chips, QWidget* parent = nullptr);

    bool isFilterBar() const { return filterBar_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool filterBar);

    QList<AppButton*> chips_;
    QWidget* holder_ = nullptr;
    bool filterBar_ = true;
};

}  // namespace tarvo
