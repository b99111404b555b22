/*
 * Creates the shared export service; it watches nothing, so a change of user does not rebuild it.
 */
#include "features/admin/presentation/providers/report_export_providers.h"

#include "features/admin/data/services/report_export_service.h"

namespace tarvo {

const Provider<std::shared_ptr<ReportExportService>> reportExportServiceProvider([](Ref&) {
    return std::make_shared<ReportExportService>();
});

}  // namespace tarvo
