#pragma once

#include "features/fulfillment/presentation/screens/admin/admin_inventory_search.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>

class QLineEdit;

namespace tarvo {

class AppEmptyView;
class AppStatusChip;
class LazyList;

// The warehouse inventory ("/admin/fulfillment/inventory", inside the shell): the products, then the
// stock rows (each failure shown with its own words and no retry), the search by product, SKU, barcode or
// merchant, four totals over the whole warehouse whatever the search, and one expandable card per
// product shown. F5 reads the three lists again once they have loaded. The add button stays disabled.
class AdminInventoryScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit AdminInventoryScreen(QWidget* parent = nullptr);

    const QList<AdminProductLine>& shownLines() const { return shown_.items(); }
    LazyList* list() const { return list_; }

protected:
    // The totals' labels and the merchants' fallback name in the new language.
    void retranslateUi() override;

private:
    void rebuildLines();
    void applySearch();
    void reload();

    QList<FulfillmentProduct> products_;
    QList<FulfillmentInventory> stockRows_;
    QList<Json> merchants_;
    QHash<QString, QString> merchantLabels_;
    bool productsLoaded_ = false;
    bool stockLoaded_ = false;
    AdminInventorySearch search_;
    QSet<QString> expanded_;
    LazyListItems<AdminProductLine> shown_{[](const AdminProductLine& line) { return line.product.id; }};
    QLineEdit* searchField_;
    QList<AppStatusChip*> summary_;
    LazyList* list_;
    AppEmptyView* noProducts_;
    AppEmptyView* noMatch_;
};

}  // namespace tarvo
