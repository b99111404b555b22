#pragma once

#include "features/hr/data/models/attendance_record.h"
#include "features/hr/data/models/employee_profile.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QList>

namespace tarvo {

class ImageFetcher;
class LazyList;
class RebuiltRegion;

// Today's attendance of every employee ("/admin/hr/attendance", in the shell): present, late and absent
// counts, then one card per record of today on a lazy list. Today's records load first (their error view
// retries them), then the employees (their own retry); the header's refresh reloads today's records only.
// It only reads.
class AdminAttendanceDashboard : public ConsumerView {
    Q_OBJECT
public:
    explicit AdminAttendanceDashboard(QWidget* parent = nullptr, ImageFetcher* fetcher = nullptr);

    LazyList* list() const { return list_; }

private:
    void redraw();

    QList<AttendanceRecord> today_;
    QList<EmployeeProfile> employees_;
    LazyListItems<AttendanceRecord> records_;
    RebuiltRegion* counts_;
    RebuiltRegion* empty_;
    LazyList* list_;
};

}  // namespace tarvo
