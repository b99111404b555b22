#pragma once

#include "core/widgets/page_frame/card_frame.h"
#include "framework/view/text_binding.h"

#include <QtCore/QDate>
#include <functional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class ThemedText;

// A period date of the merchant settlement page: a card with the label over the date ("yyyy/MM/dd")
// and a calendar icon; a tap opens the money pages' date picker on the date and gives the day picked to
// `onChanged` (nothing when dismissed). The screen shows the new day with setDate.
class MerchantSettlementDateButton : public CardFrame {
    Q_OBJECT
public:
    MerchantSettlementDateButton(TextSource label, QDate date, std::function<void(QDate)> onChanged,
                                 std::function<QDate()> today = &QDate::currentDate, QWidget* parent = nullptr);

    void setDate(QDate date);
    QDate date() const { return date_; }

private:
    QCoro::Task<> pick();

    QDate date_;
    std::function<void(QDate)> onChanged_;
    std::function<QDate()> today_;
    ThemedText* dateText_;
};

}  // namespace tarvo
