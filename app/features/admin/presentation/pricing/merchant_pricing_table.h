#pragma once

#include "core/utils/json.h"
#include "features/admin/data/models/merchant_pricing.h"
#include "framework/view/view.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace tarvo {

class ThemedText;

// The pricing table of one merchant: a header and one row per pricing row, each with its zone, the zone's
// base cost and eight editable cells, scrolling sideways when narrow. Rows are built when the rows or
// the rules change, a dozen in each turn of the event loop so a long zone list never holds the window;
// a keystroke only reports the edit and redraws that row's unsaved-change marker, so the cell keeps its
// focus and cursor.
class MerchantPricingTable : public View {
    Q_OBJECT
public:
    struct Hooks {
        // The rule a row shows, by its zone key.
        std::function<std::optional<Json>(const QString& key)> ruleFor;
        // Whether a row has a pending edit marked as unsaved.
        std::function<bool(const QString& key)> marked;
        // A cell's text as the user changed it.
        std::function<void(const PricingRow& row, const char* field, const QString& text)> edited;
    };

    explicit MerchantPricingTable(Hooks hooks, QWidget* parent = nullptr);
    ~MerchantPricingTable() override;

    // Builds every row anew: the first dozen at once, the rest on the next turns of the event loop, while
    // the old rows, hidden at once, are deleted a dozen a turn.
    void setRows(QList<PricingRow> rows);
    // Whether rows remain to be built or old rows to be deleted.
    bool isBuilding() const;
    // Every cell and marker again from the rules, without building a row: one redraw for all of them.
    void showValues();
    // The marker of one row.
    void showMarker(const QString& key);
    // The headers, names and base costs again (a new currency).
    void relabel() { retranslateUi(); }

    const QList<PricingRow>& rows() const { return rows_; }
    // The cell of a row's field, or null (also while its row is not built yet).
    QLineEdit* cell(const QString& key, const char* field) const;
    // The cells built so far.
    int cellCount() const;

protected:
    void retranslateUi() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RowParts;

    QWidget* buildHeader();
    QWidget* buildRow(const PricingRow& row, RowParts& parts);
    void buildSlice();
    void showRow(const RowParts& parts);
    void nameRow(const RowParts& parts);

    Hooks hooks_;
    QList<PricingRow> rows_;
    qsizetype built_ = 0;
    QTimer* nextSlice_;
    std::vector<std::unique_ptr<RowParts>> parts_;
    std::vector<QWidget*> retired_;  // hidden rows of an earlier list, children of the content until deleted
    QHash<QString, RowParts*> byKey_;
    QList<ThemedText*> headers_;
    QScrollArea* scroll_;
    QWidget* content_;
    QVBoxLayout* lines_;
};

}  // namespace tarvo
