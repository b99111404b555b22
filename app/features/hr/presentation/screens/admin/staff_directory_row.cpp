/*
 * Shows one directory entry in a widget that can be filled again and again. The constructor builds
 * both faces, a heading and an employee card, and setEntry shows one and hides the other. The
 * entry is kept in entry_, which serves the edit button when it is pressed and retranslateUi when
 * the language changes. The badge is painted by hand from a letter and an active flag, and the
 * other parts are themed widgets whose texts setEntry replaces.
 */
#include "features/hr/presentation/screens/admin/staff_directory_row.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/hr/presentation/texts/hr_texts.h"
#include "features/hr/presentation/widgets/hr_view_parts.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QPainter>

namespace tarvo {

// The round badge with the employee's first letter: green on pale green for an active employee, the
// secondary text colour on pale grey otherwise.
class BadgeLetter : public QWidget {
public:
    static constexpr int side = 44;

    BadgeLetter() {
        setFixedSize(side, side);
        setObjectName(u"staff-card-badge"_s);
    }
    // Stores the values and schedules a repaint; nothing is drawn until paintEvent runs. The
    // letter doubles as the accessible name, since painted text is not exposed by itself.
    void set(const QString& letter, bool active) {
        letter_ = letter;
        active_ = active;
        setAccessibleName(letter);
        update();
    }

protected:
    // Colours are looked up on each paint and not stored, so a repaint after a theme change uses
    // the new text colour. The disc is the accent at 0.14 opacity, which lets the card's surface
    // show through.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const quint32 ink = active_ ? AppPalette::emerald500 : AppColors::textSubOn();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(color_space::withOpacity(active_ ? AppPalette::emerald500 : AppPalette::slate400, 0.14)));
        painter.drawEllipse(rect());
        QFont font = TarvoFonts::ui({.fontSize = 18, .fontWeight = 800}).toFont();
        painter.setFont(font);
        // The pen was switched off so that the disc has no outline. It must be set again before
        // drawText, which draws nothing without a pen.
        painter.setPen(QColor::fromRgba(ink));
        painter.drawText(rect(), Qt::AlignCenter, letter_);
    }

private:
    QString letter_;
    bool active_ = false;
};

StaffDirectoryRow::StaffDirectoryRow(std::function<void(const EmployeeProfile&)> onEdit, QWidget* parent)
    : View(parent), onEdit_(std::move(onEdit)) {
    heading_ = hrText(u"staff-group-heading"_s, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 15, .fontWeight = 800};
    });
    badge_ = new BadgeLetter;
    name_ = hrText(u"staff-card-name"_s, [] { return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 15, .fontWeight = 800}; }, 2);
    jobTitle_ = hrText(u"staff-card-job"_s, [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 12}; }, 2);
    pay_ = hrText(u"staff-card-pay"_s, [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 13}; }, 2);
    status_ = withKey(new AppStatusChip, u"staff-card-status"_s);
    status_->setDense(true);
    edit_ = withKey(new AppIconButton(materialIcon(u"edit"_s, [] { return AppPalette::blue600; }), QString(),
                                      [this] {
                                          // Reads entry_ at the moment of the press, so after
                                          // setEntry the button edits the employee now shown and
                                          // not the one present at construction.
                                          if (onEdit_) onEdit_(entry_.employee);
                                      },
                                      20, AppPalette::blue600),
                    u"staff-card-edit"_s);
    bindToolTip(edit_, u"تعديل"_s, u"Edit"_s);
    auto* content = Row{badge_,
                        Flex{1, Column{name_, jobTitle_, pay_}.spacing(AppSpace::s2)},
                        Align{Qt::AlignVCenter, status_},
                        Align{Qt::AlignVCenter, edit_}}
                        .spacing(AppSpace::s12)
                        .build();
    card_ = withKey(new AppSectionCard(content), u"staff-card"_s);
    card_->setContentPadding(QMargins(AppSpace::s16, AppSpace::s12, AppSpace::s16, AppSpace::s12));
    Column{heading_, card_}.attachTo(this);
}

// Fills the row for either kind of entry. The object name follows the entry too, by department for
// a heading and by employee id for a card, so a reused row can be found under its current content.
void StaffDirectoryRow::setEntry(const StaffDirectoryEntry& entry) {
    entry_ = entry;
    heading_->setVisible(entry.isHeading);
    card_->setVisible(!entry.isHeading);
    // A heading returns here and leaves the hidden card with its earlier texts; they are
    // overwritten when the row next receives an employee.
    if (entry.isHeading) {
        heading_->setText(departmentHeading(entry.department, entry.members));
        setObjectName(u"staff-group-"_s + DepartmentTypeX::serverText(entry.department));
        return;
    }
    const EmployeeProfile& employee = entry.employee;
    setObjectName(u"staff-employee-"_s + employee.id);
    const bool active = employee.employeeStatus == EmployeeStatus::active;
    badge_->set(employeeBadgeLetter(employee.fullName), active);
    name_->setText(employee.fullName.value_or(hrEmployeeFallbackName()));
    // Without a job title the line is hidden, so the column does not keep an empty line between
    // name and pay.
    jobTitle_->setVisible(employee.jobTitle.has_value());
    jobTitle_->setText(employee.jobTitle.value_or(QString()));
    pay_->setText(salaryModelName(employee.salaryModel) + u" · "_s +
                  AppCurrencyBuildContext().formatMoney(employee.baseSalary));
    status_->setLabel(employeeStatusLabel(employee.employeeStatus));
    status_->setKind(AppStatusKind::neutral);
    // Set on each fill, with no colour for an employee who is not active, because the same chip
    // may have been green for the entry before.
    status_->setColor(active ? std::optional<quint32>(AppPalette::emerald500) : std::nullopt);
    edit_->setAccessibleName(trText(u"تعديل "_s, u"Edit "_s) + employee.fullName.value_or(hrEmployeeFallbackName()));
}

// Most of the row's texts are composed in setEntry from the current language and not bound to it,
// so filling the row again with the stored entry translates them.
void StaffDirectoryRow::retranslateUi() { setEntry(entry_); }

}  // namespace tarvo
