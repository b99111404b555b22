/*
 * Shows today's attendance as three counts and a list, with a message in place of rows when nobody
 * has checked in. Two nested async areas feed it: the outer one delivers the attendance records,
 * the inner one the employees. Each stores its list in a member and calls redraw, which derives
 * the whole page from both members. The refresh button only invalidates the attendance provider,
 * and the new records come back through the same area.
 */
#include "features/hr/presentation/screens/admin/admin_attendance_dashboard.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/providers/app_timing_providers.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/brand/image_fetcher.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_stat_card.h"
#include "core/widgets/text/themed_text.h"
#include "features/hr/presentation/providers/hr_providers.h"
#include "features/hr/presentation/screens/admin/attendance_dashboard_rows.h"
#include "features/hr/presentation/widgets/hr_view_parts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

namespace tarvo {

// Builds the fixed parts once; later loads change only the counts, the empty message and the list.
// The list model identifies records by their id.
AdminAttendanceDashboard::AdminAttendanceDashboard(QWidget* parent, ImageFetcher* fetcher)
    : ConsumerView(parent), records_([](const AttendanceRecord& record) { return record.id; }) {
    setObjectName(u"admin-attendance-dashboard"_s);
    // A null fetcher selects the default one. The row factory below keeps a reference to it, so a
    // fetcher passed in must outlive this view.
    ImageFetcher& images = fetcher ? *fetcher : defaultImageFetcher();
    auto* header = new AppPageHeader;
    // Read once as the page is built, in local time; both title languages share this text.
    const QString day = read(clockProvider)().toLocalTime().date().toString(u"yyyy-MM-dd"_s);
    bindText(header, &AppPageHeader::setTitle, u"حضور النهارده · "_s + day, u"Today's Attendance · "_s + day);
    header->setIcon(materialIcon(u"fingerprint"_s, [] { return themeInForce().scheme.primary; }));
    // Invalidates the attendance alone; the employee list is not fetched again.
    auto* refresh = withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return AppColors::textSubOn(); }), QString(),
                                              [this] { container().invalidate(allTodayAttendanceProvider); }),
                            u"attendance-refresh"_s);
    bindToolTip(refresh, u"تحديث"_s, u"Refresh"_s);
    header->setActions({refresh});

    counts_ = withKey(new RebuiltRegion, u"attendance-counts"_s);
    empty_ = new RebuiltRegion;
    list_ = withKey(new LazyList, u"attendance-list"_s);
    list_->setSpacing(AppSpace::s8);
    list_->setModel(&records_);
    // The first function creates a row, the second fills it for an index. The name is looked up
    // with employees_ at filling time, so the row depends on both loaded lists.
    list_->setRows<AttendanceRecordRow>([&images] { return new AttendanceRecordRow(images); },
                                        [this](AttendanceRecordRow& row, int index) {
                                            const AttendanceRecord& record = records_.at(index);
                                            row.setRecord(record, attendanceEmployeeFullName(record, employees_));
                                        });
    auto* title = bindText(hrText(u"attendance-list-title"_s, [] {
                               return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 16, .fontWeight = 800};
                           }),
                           u"سجل حضور اليوم"_s, u"Today's Attendance Log"_s);
    // The trailing Stretch takes the spare height, so the content stays at the top when there are
    // few records.
    auto* body = withKey(new AppPageBody(Column{counts_, title, empty_, list_, Stretch{}}.spacing(AppSpace::s16).build()),
                         u"attendance-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    // The list must be stored before redraw, which reads the member and takes no arguments.
    auto* employees = withKey(new AsyncValueView(employeesProvider, body,
                                                 {.show =
                                                      [this](const QList<EmployeeProfile>& list) {
                                                          employees_ = list;
                                                          redraw();
                                                      }},
                                                 nullptr, container()),
                              u"attendance-employees-area"_s);
    // Wraps the employees area, which in turn wraps the body, so the attendance load governs
    // everything below the header.
    auto* today = withKey(new AsyncValueView(allTodayAttendanceProvider, employees,
                                             {.show =
                                                  [this](const QList<AttendanceRecord>& records) {
                                                      today_ = records;
                                                      redraw();
                                                  }},
                                             nullptr, container()),
                          u"attendance-today-area"_s);
    // The header keeps its own height and the attendance area takes the rest.
    Column{header, Flex{1, today}}.attachTo(this);
}

// Has to run after either list changes: the counts need today_ and employees_ together. It can be
// repeated freely, since each part is set anew from the members.
void AdminAttendanceDashboard::redraw() {
    const AttendanceDashboardCounts counts = attendanceDashboardCounts(today_, employees_);
    // The equal flex of 1 gives the three cards the same share of the row. The key names the
    // card's widget and is separate from its translated label.
    auto card = [](const char* key, const QString& label, int count, quint32 accent) {
        return Flex{1, withKey(new AppStatCard(label, QString::number(count), accent), QString::fromLatin1(key))};
    };
    // The counts and the card helper are captured by value, so the drawing does not depend on this
    // call's locals when the region runs it later. The labels are translated inside it, on each
    // drawing.
    counts_->setDrawn([counts, card] {
        return Row{card("attendance-count-present", trText(u"حاضر"_s, u"Present"_s), counts.present, AppPalette::emerald500),
                   card("attendance-count-late", trText(u"متأخر"_s, u"Late"_s), counts.late, AppPalette::orange500),
                   card("attendance-count-absent", trText(u"غائب"_s, u"Absent"_s), counts.absent, AppPalette::red500)}
            .spacing(AppSpace::s12)
            .build();
    });
    // One record is enough to remove the message. Without the clear, a message from an earlier
    // empty load would stay above the rows.
    if (!today_.isEmpty()) {
        empty_->clear();
    } else {
        empty_->setDrawn([] {
            auto* nobody = hrText(u"attendance-empty"_s,
                                  trText(u"لسه محدش سجل حضور النهارده."_s, u"Nobody has checked in today yet."_s),
                                  [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 14}; }, 2);
            nobody->setHorizontalAlignment(Qt::AlignHCenter);
            return nobody;
        });
    }
    // Runs for an empty list too, which removes the rows of an earlier load.
    records_.setItems(today_);
}

}  // namespace tarvo
