#pragma once

#include "core/utils/json.h"

class QString;

namespace tarvo {

struct BulkUploadParseResult;

// The record of a sheet's check that the backend keeps: counts of all, valid, invalid and warned rows,
// every issue split by severity, and each row with its number (its "_row_number", else its position
// plus 2), its trimmed tracking number, its status ("error", "warning" or "valid"), its own issues
// and its data.
Json uploadValidationBatchBody(const QString& fileName, const QString& merchantId, const BulkUploadParseResult& sheet);

}  // namespace tarvo
