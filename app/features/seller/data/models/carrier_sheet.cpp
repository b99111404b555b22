/*
 * Keeps a carrier's sheet as it was handed over, with no setters, and picks example values from
 * its columns.
 */
#include "features/seller/data/models/carrier_sheet.h"

namespace tarvo {

namespace {

constexpr int samplesShown = 3;

}  // namespace

QString carrierOutcomeWire(CarrierOutcome outcome) {
    switch (outcome) {
    case CarrierOutcome::delivered:
        return u"delivered"_s;
    case CarrierOutcome::returned:
        return u"returned"_s;
    case CarrierOutcome::other:
        return u"other"_s;
    }
    // Reached only by a value outside the three enumerators, such as one made by a cast.
    return u"other"_s;
}

CarrierSheet::CarrierSheet(QString name, QStringList header, QList<QStringList> rows, QList<int> rowNumbers)
    : name_(std::move(name)), header_(std::move(header)), rows_(std::move(rows)), rowNumbers_(std::move(rowNumbers)) {}

QStringList CarrierSheet::sample(std::optional<int> column) const {
    QStringList values;
    if (!column || *column < 0 || *column >= header_.size()) return values;
    for (const QStringList& row : rows_) {
        // Repeated values are kept: the cells "", "Paid", "Paid", "Back" give "Paid", "Paid",
        // "Back".
        if (*column >= row.size() || row[*column].isEmpty()) continue;
        values.append(row[*column]);
        if (values.size() == samplesShown) break;
    }
    return values;
}

}  // namespace tarvo
