#pragma once

#include "features/operations/data/models/runsheets/runsheet_return_item.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The canonical form of a scanned or typed code: Arabic-Indic and Persian digits as ASCII, the
// invisible direction and joiner marks dropped, trimmed and upper-cased, and one pair of enclosing
// asterisks (Code 39 start and stop marks) taken off. Possibly empty.
QString normalizeReturnScanCode(const QString& code);

// The first item, in list order, whose nested shipment's tracking number or, failing that, whose
// shipment id matches the code, both compared in canonical form; none for an empty code.
std::optional<RunsheetReturnItem> findRunsheetReturnItemByCode(const QList<RunsheetReturnItem>& items,
                                                              const QString& code);

}  // namespace tarvo
