#pragma once

#include "features/seller/data/models/seller_order_brief.h"
#include "framework/view/lazy_list_model.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <functional>

class QCheckBox;
class QLineEdit;

namespace tarvo {

class AppSectionCard;
class LazyList;

// The orders whose customer, governorate, waybill or order number holds the search text, ignoring case;
// all of them for a blank search.
QList<SellerOrderBrief> matchingReadyOrders(const QList<SellerOrderBrief>& orders, const QString& search);

// The handover's pick list: the loaded ready orders in a titled card, a search over them, "Select all"
// for the orders the search shows, and one tick row each on a lazy list. The ticks are the page's; ids
// hidden by the search stay ticked.
class ReadyOrdersPicker : public View {
    Q_OBJECT
public:
    explicit ReadyOrdersPicker(QSet<QString>& picked, std::function<void()> onPickedChanged, QWidget* parent = nullptr);

    void setOrders(QList<SellerOrderBrief> orders);
    // The page changed the ticks (emptied them): the rows follow.
    void pickedChanged();
    QLineEdit* search() const { return search_; }
    QCheckBox* selectAll() const { return selectAll_; }
    LazyList* rows() const { return rows_; }
    const QList<SellerOrderBrief>& shown() const { return shown_.items(); }

protected:
    void retranslateUi() override;

private:
    void refilter();
    void tick(const QString& id, bool ticked);
    bool everyShownPicked() const;

    QSet<QString>& picked_;
    std::function<void()> onPickedChanged_;
    QList<SellerOrderBrief> orders_;
    LazyListItems<SellerOrderBrief> shown_;
    AppSectionCard* card_;
    QLineEdit* search_;
    QCheckBox* selectAll_;
    LazyList* rows_;
};

}  // namespace tarvo
