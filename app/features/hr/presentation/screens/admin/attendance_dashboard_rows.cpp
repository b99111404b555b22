/*
 * Turns attendance records into the dashboard's counts, its text lines and the cards themselves.
 * The free functions work on plain lists and keep no state, while a row keeps a copy of its record
 * and name so it can write its texts again in another language. setRecord depends on the order in
 * which attendanceRecordLines returns its lines. The avatar fetches its photo in a coroutine and
 * compares addresses when it arrives, because the row may have been given another record in the
 * meantime.
 */
#include "features/hr/presentation/screens/admin/attendance_dashboard_rows.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/brand/image_fetcher.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/hr/presentation/texts/hr_texts.h"
#include "features/hr/presentation/widgets/hr_view_parts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace tarvo {

// The selfie in a circle; a person icon when the record has none; the border colour alone when it does
// not load.
class AttendanceAvatar : public QWidget {
public:
    static constexpr int side = 44;

    explicit AttendanceAvatar(ImageFetcher& fetcher) : fetcher_(fetcher) {
        setFixedSize(side, side);
        setObjectName(u"attendance-record-avatar"_s);
    }

    void show(const std::optional<QString>& address) {
        const QString wanted = address.value_or(QString()).trimmed();
        // Nothing to do when the same photo is already loaded or there is still no address. An
        // address that has not loaded passes this test, so showing the record again starts another
        // fetch.
        if (wanted == address_ && (loaded_ || wanted.isEmpty())) return;
        // The new address is stored and the old image dropped before the fetch starts: load
        // compares against address_, and the previous employee's face must not stay on this row
        // while waiting.
        address_ = wanted;
        image_ = QImage();
        loaded_ = false;
        update();
        if (wanted.isEmpty()) return;
        launch(load(this, &fetcher_, wanted), "Loading a check-in photo");
    }

protected:
    // Draws one of three states: the photo, the person icon when there is no address, or the plain
    // background when there is an address but no image, which covers both waiting and failure.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath circle;
        circle.addEllipse(QRectF(rect()));
        painter.setClipPath(circle);
        if (!image_.isNull()) {
            // Scales until the shorter side fills the circle and centres the rest: a 400 by 200
            // photo becomes 88 by 44 and is drawn from x = -22, so 22 pixels are cut off on each
            // side.
            const QImage cover = image_.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            painter.drawImage(QPoint((width() - cover.width()) / 2, (height() - cover.height()) / 2), cover);
            return;
        }
        painter.fillRect(rect(), QColor::fromRgba(AppColors::borderColor()));
        if (!address_.isEmpty()) return;
        // A margin of 10 on each side of the 44 pixel square leaves 24 pixels for the icon.
        materialIcon(u"person"_s, [] { return AppColors::textSubOn(); }).paint(&painter, rect().adjusted(10, 10, -10, -10));
    }

private:
    // Static, with its arguments by value, so nothing depends on the widget during the wait. The
    // fetcher is a plain pointer and has to outlive the fetch.
    static QCoro::Task<> load(QPointer<AttendanceAvatar> self, ImageFetcher* fetcher, QString address) {
        QImage image = co_await fetcher->fetch(QUrl(address), ImageKind::photo);
        // The widget may be gone, which is tested first, or may now show another record. In the
        // second case a slow photo would otherwise replace the right one.
        if (!self || self->address_ != address) co_return;
        self->image_ = std::move(image);
        self->loaded_ = true;
        self->update();
    }

    ImageFetcher& fetcher_;
    QString address_;
    QImage image_;
    bool loaded_ = false;
};

// An active employee without a record counts as absent. With five active employees and three
// records, one on time, one late and one absent, present is 2, late is 1 and absent is 5 - 2 = 3.
// With one active employee and two present records absent is -1.
AttendanceDashboardCounts attendanceDashboardCounts(const QList<AttendanceRecord>& today,
                                                    const QList<EmployeeProfile>& employees) {
    AttendanceDashboardCounts counts;
    for (const AttendanceRecord& record : today) {
        if (record.status != AttendanceStatus::absent) ++counts.present;
        // Tested apart from the status, so a late arrival counts under present and under late.
        if (record.isLate) ++counts.late;
    }
    int active = 0;
    for (const EmployeeProfile& employee : employees)
        if (employee.employeeStatus == EmployeeStatus::active) ++active;
    counts.absent = active - counts.present;
    return counts;
}

std::optional<QString> attendanceEmployeeFullName(const AttendanceRecord& record, const QList<EmployeeProfile>& employees) {
    for (const EmployeeProfile& employee : employees)
        if (employee.id == record.employeeId) return employee.fullName;
    return std::nullopt;
}

QString attendanceEmployeeName(const AttendanceRecord& record, const QList<EmployeeProfile>& employees) {
    return attendanceEmployeeFullName(record, employees).value_or(hrEmployeeFallbackName());
}

// The times line comes first in every case, then the hours, then the overtime. setRecord picks
// lines by these positions, so a new line or another order has to be matched there.
QStringList attendanceRecordLines(const AttendanceRecord& record) {
    QString times = trText(u"دخول: "_s, u"In: "_s) + (record.checkInTime ? hrClockText(*record.checkInTime) : u"-"_s);
    if (record.checkOutTime) times += trText(u"   خروج: "_s, u"   Out: "_s) + hrClockText(*record.checkOutTime);
    QStringList lines{times};
    const QString hours = trText(u" ساعة"_s, u" h"_s);
    // A total of 0 still gives a line, because the test is whether a value exists; overtime needs
    // to be above 0.
    if (record.totalHours) lines << trText(u"ساعات العمل: "_s, u"Hours worked: "_s) + hrOneDecimal(*record.totalHours) + hours;
    if (record.overtimeHours > 0) lines << trText(u"أوفر تايم: "_s, u"Overtime: "_s) + hrOneDecimal(record.overtimeHours) + hours;
    return lines;
}

AttendanceRecordRow::AttendanceRecordRow(ImageFetcher& fetcher, QWidget* parent) : View(parent), fetcher_(fetcher) {
    avatar_ = new AttendanceAvatar(fetcher_);
    name_ = hrText(u"attendance-record-name"_s, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 14, .fontWeight = 800};
    });
    late_ = withKey(new AppStatusChip(QString(), AppStatusKind::neutral), u"attendance-record-late"_s);
    late_->setColor(AppPalette::orange500);
    late_->setDense(true);
    const auto secondary = [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 12}; };
    times_ = hrText(u"attendance-record-times"_s, secondary, 2);
    hours_ = hrText(u"attendance-record-hours"_s, secondary);
    overtime_ = hrText(u"attendance-record-overtime"_s,
                       [] { return TarvoFonts::Options{.color = AppPalette::blue600, .fontSize = 12, .fontWeight = 600}; });
    onTime_ = new TintedIconView(materialIcon(u"check_circle"_s, [] { return AppPalette::emerald500; }), 22,
                                 [] { return AppPalette::emerald500; });
    onTime_->setObjectName(u"attendance-record-on-time"_s);
    auto* card = new CardFrame;
    Row{Align{Qt::AlignTop, avatar_},
        Flex{1, Column{Row{Flex{1, name_}, late_}.spacing(AppSpace::s8), times_, hours_, overtime_}.spacing(AppSpace::s2)},
        Align{Qt::AlignVCenter, onTime_}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s12)
        .attachTo(card);
    Column{card}.attachTo(this);
}

void AttendanceRecordRow::retranslateUi() {
    // Before the first setRecord there is no record and so no text to translate. The arguments are
    // the row's own members, and assigning them to themselves leaves them unchanged.
    if (record_) setRecord(*record_, fullName_);
}

void AttendanceRecordRow::setRecord(const AttendanceRecord& record, const std::optional<QString>& name) {
    record_ = record;
    // Keeps the missing name as missing and not as the fallback word, so that word can follow a
    // later language change.
    fullName_ = name;
    setObjectName(u"attendance-record-"_s + record.id);
    avatar_->show(record.checkInPhotoUrl);
    name_->setText(name.value_or(hrEmployeeFallbackName()));
    late_->setVisible(record.isLate);
    late_->setLabel(dashboardLateChipText(record.lateMinutes));
    const QStringList lines = attendanceRecordLines(record);
    times_->setText(lines.value(0));
    hours_->setVisible(record.totalHours.has_value());
    // The hours are at position 1 only when a total exists. Without a total but with overtime the
    // list is times, overtime, and position 1 would be the wrong line.
    hours_->setText(record.totalHours ? lines.value(1) : QString());
    overtime_->setVisible(record.overtimeHours > 0);
    // Overtime is added last whenever it is above 0, so the last line is right with or without an
    // hours line before it.
    overtime_->setText(record.overtimeHours > 0 ? lines.last() : QString());
    onTime_->setVisible(!record.isLate);
}

}  // namespace tarvo
