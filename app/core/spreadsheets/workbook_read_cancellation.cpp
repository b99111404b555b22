#include "core/spreadsheets/workbook_read_cancellation.h"

namespace tarvo {

WorkbookReadCancelled::WorkbookReadCancelled() : std::runtime_error("The workbook read was cancelled") {}

// Out of line, so the type's identity lives in one library and catches match across the host boundary.
WorkbookReadCancelled::~WorkbookReadCancelled() = default;

}  // namespace tarvo
