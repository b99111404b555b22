#pragma once

#include "framework/view/view.h"

#include <functional>

class QAbstractButton;

namespace tarvo {

class ThemedText;

// The pager under a list: previous, the range of rows shown and the total, next. It only reports the
// presses; the screen moves the page and rebuilds it. With no rows it shows only "no results".
class AppPager : public View {
    Q_OBJECT
public:
    struct Page {
        int page = 0;  // from 0
        int pageSize = 0;
        int total = 0;
        bool hasMore = false;
        // Off for a list that pages without knowing its total: the range is the page's whole size and
        // "of total" and "no results" never show.
        bool totalKnown = true;
        // "Page N" in bold between outlined "Previous" and "Next" buttons, in place of the range and the
        // chevrons, for a list that only knows whether more pages exist.
        bool numbered = false;
    };

    AppPager(Page page, std::function<void()> onPrevious, std::function<void()> onNext, QWidget* parent = nullptr);

    // "first – last of total" in the language in force, plain digits; "first – last" without a total.
    static QString rangeText(const Page& page);

    QAbstractButton* previousButton() const { return previous_; }
    QAbstractButton* nextButton() const { return next_; }

protected:
    void retranslateUi() override;

private:
    Page page_;
    ThemedText* text_;
    QAbstractButton* previous_ = nullptr;
    QAbstractButton* next_ = nullptr;
};

}  // namespace tarvo
