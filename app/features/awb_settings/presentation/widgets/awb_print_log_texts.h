#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>

namespace tarvo {

// The texts of one print log row as the print desk lists it; a row of any shape is read without failing.
// "bulk", "reprint" and "return" have their own names; anything else is a single print.
QString awbPrintTypeLabel(const Json& row);
// "printed_at" in local time as "2025/03/07"; "-" when absent or unreadable.
QString awbPrintDateText(const Json& row);
// "awb_number" as text; "-" when absent.
QString awbPrintNumberText(const Json& row);
// The copy count (1 when absent) and the word for copies.
QString awbPrintCopiesText(const Json& row);

}  // namespace tarvo
