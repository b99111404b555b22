#pragma once

#include "features/shipment_intake/data/services/bulk_upload_row_checks.h"

namespace tarvo {
class Workbook;
}

namespace tarvo::bulkupload {

// The governorates (cities) and areas an upload may name: Egypt's catalogue when the country in force
// is Egypt, with "Unclear" under every governorate, plus what the workbook's regions sheet lists.
KnownRegions extractKnownRegions(const Workbook& workbook);

}  // namespace tarvo::bulkupload
