#pragma once

#include "core/utils/json.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QTableWidget;

namespace tarvo {

class ThemedText;
class AppStatusChip;

// An amount of the preview: "0" for none, a whole number without decimals, any other number with two,
// and a value that is no number as its text.
QString formatUploadMoney(const Json* value);

// The valid rows of a read, before they are imported: a strip with their count, then a table of the
// first `listedRows` of them (customer, phone, city, amounts, payer, items, pin and service), scrolling
// both ways, each column as wide as its widest cell.
class BulkUploadPreviewTable : public View {
    Q_OBJECT

public:
    static constexpr int listedRows = 50;

    explicit BulkUploadPreviewTable(const QList<Json>& rows, QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }

protected:
    void retranslateUi() override;

private:
    void fillRows(const QList<Json>& rows);

    qsizetype count_;
    ThemedText* title_;
    AppStatusChip* badge_;
    QTableWidget* table_;
};

}  // namespace tarvo
