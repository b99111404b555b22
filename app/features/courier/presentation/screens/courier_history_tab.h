#pragma once

#include "features/shipment/data/models/shipment_page.h"
#include "features/shipment/data/models/shipment_page_cursor.h"
#include "features/shipment/data/models/shipment_query.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QList>
#include <exception>
#include <functional>
#include <optional>

namespace tarvo {

class AppIconButton;
class AppPageBody;
class LazyList;
class ProgressSpinner;
class RebuiltRegion;
class ThemedText;

// The signed-in courier's finished shipments (delivered, partly delivered, returned, back as a return,
// returned to the merchant), active rows, newest first, 50 a page; the backend decides whose they are.
ShipmentQuery courierHistoryQuery();

// "Showing {first}–{last} of {total}".
QString courierHistoryRangeText(int pageIndex, int pageSize, qsizetype rows, qint64 total);

// The History tab: one page of finished shipments at a time with previous and next. The cursors it
// used are kept, so going back and forth reads the same pages. Only the newest request's answer is
// shown, and a press while a page loads does nothing, so two quick presses send one request. The first
// page reads itself again whenever today's views reload while it is shown; later pages never do. A
// reload keeps the page on screen and updates its lazy list in place, so the scroll position and the
// focus stay; another page starts at its top.
class CourierHistoryTab : public ConsumerView {
    Q_OBJECT
public:
    // Makes an empty row, and shows a shipment in a row made so.
    using MakeRow = std::function<QWidget*()>;
    using BindRow = std::function<void(QWidget* row, const Shipment& shipment)>;

    CourierHistoryTab(MakeRow makeRow, BindRow bindRow, QWidget* parent = nullptr);
    ~CourierHistoryTab() override;

    // The current page read again (also while a read is out: the newer read wins).
    void refresh();
    void goNext();
    void goPrevious();

    int pageIndex() const { return pageIndex_; }
    bool isLoading() const { return loading_; }
    const std::optional<ShipmentPage>& page() const { return page_; }

private:
    void reload(std::optional<int> target = std::nullopt);
    bool canGoNext() const;
    bool canGoPrevious() const;
    void showState();

    std::optional<ShipmentPage> page_;
    bool loading_ = true;
    std::exception_ptr error_;
    QList<std::optional<ShipmentPageCursor>> cursors_{std::nullopt};
    int pageIndex_ = 0;
    quint64 requests_ = 0;
    RebuiltRegion* state_;
    QWidget* data_;
    ThemedText* range_;
    AppIconButton* previous_;
    AppIconButton* next_;
    ProgressSpinner* busy_;
    AppPageBody* body_;
    LazyListItems<Shipment> rows_{[](const Shipment& shipment) { return shipment.id; }};
    LazyList* list_;
    int shownIndex_ = -1;
    std::shared_ptr<bool> alive_;
};

}  // namespace tarvo
