#pragma once

#include "framework/view/view.h"

#include <functional>

namespace tarvo {

class AppButton;
class ThemedText;

// Under the table: which shipments of the total are shown, and the previous and next pages, both
// disabled while a page loads.
class ShipmentPaginationFooter : public View {
    Q_OBJECT
public:
    struct Page {
        int total = 0;
        int offset = 0;
        int shown = 0;
        bool hasPrevious = false;
        bool hasMore = false;
        bool loading = false;
    };

    ShipmentPaginationFooter(Page page, std::function<void()> onPrevious, std::function<void()> onNext,
                             QWidget* parent = nullptr);

    // "Showing 51–100 of 240 shipments"; 0 as the start when nothing matched.
    static QString rangeText(const Page& page);

    AppButton* previousButton() const { return previous_; }
    AppButton* nextButton() const { return next_; }

protected:
    void retranslateUi() override;

private:
    Page page_;
    ThemedText* range_;
    AppButton* previous_;
    AppButton* next_;
};

}  // namespace tarvo
