#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// What the carrier says became of an order: delivered, returned, or still with it (nothing changes).
enum class CarrierOutcome { delivered, returned, other };

// "delivered", "returned" or "other".
QString carrierOutcomeWire(CarrierOutcome outcome);

// One sheet of a carrier's statement as read: the header row as written and the data rows, each exactly as
// wide as the header with its cells trimmed, with their 1-based row numbers in the file. Made only by
// CarrierSheetReader, with at least one data row.
class CarrierSheet {
public:
    CarrierSheet(QString name, QStringList header, QList<QStringList> rows, QList<int> rowNumbers);

    const QString& name() const { return name_; }
    const QStringList& header() const { return header_; }
    const QList<QStringList>& rows() const { return rows_; }
    const QList<int>& rowNumbers() const { return rowNumbers_; }

    // Up to three example values of a column: its first non-empty cells in row order; none for a column
    // that is absent or beyond the header.
    QStringList sample(std::optional<int> column) const;

private:
    QString name_;
    QStringList header_;
    QList<QStringList> rows_;
    QList<int> rowNumbers_;
};

// Which column plays which role, as zero-based indexes into the header; absent when the sheet has none.
struct CarrierSheetColumns {
    std::optional<int> reference;   // the shop's own order number
    std::optional<int> carrierAwb;  // the carrier's waybill
    std::optional<int> ownAwb;      // this system's waybill; only the user sets it
    std::optional<int> phone;
    std::optional<int> status;
    std::optional<int> collected;
    std::optional<int> fees;
    std::optional<int> net;

    friend bool operator==(const CarrierSheetColumns&, const CarrierSheetColumns&) = default;
};

}  // namespace tarvo
