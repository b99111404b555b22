/*
 * Builds the employee form, fills it from an optional record and saves what it holds.
 * employeeFormValues turns the record into start_, from which the controls are filled; values()
 * reads them back over start_, and submit() turns the result into a record for the HR notifier.
 * The work times and late bands live in members that the pickers and band rows write to directly,
 * so widgets can be redrawn from them. Two flags, saving_ and eligibleReady_, decide through
 * refreshSaveButton whether save has a handler. openEmployeeDialog puts the form and its two
 * buttons into a dialog and drops the account list once it closes.
 */
#include "features/hr/presentation/screens/admin/employee_dialog.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "framework/view/text_binding.h"
#include "core/providers/app_timing_providers.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/app_time_picker.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"
#include "features/hr/presentation/providers/hr_notifier.h"
#include "features/hr/presentation/providers/hr_providers.h"
#include "features/hr/presentation/texts/hr_texts.h"
#include "features/hr/presentation/widgets/hr_view_parts.h"
#include "framework/async/launch.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>

namespace tarvo {

namespace {

// An upper limit in pixels; the form may be laid out narrower.
constexpr int formWidth = 600;

// The hint only steers on-screen keyboards and input methods. Letters can still be typed, so
// whoever reads the text has to cope with one that is no number.
QLineEdit* numberField(const QString& key, const QString& text) {
    auto* field = withKey(new QLineEdit(text), key);
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return field;
}

// Gives back a layout to nest in a row. Call build() on it where one widget is needed, as for the
// overtime rate, which is shown and hidden as a whole.
Column field(QWidget* control, TextSource label, QLabel* error = nullptr) {
    return FormField{.control = control, .label = std::move(label), .error = error}.layout();
}

QWidget* heading(const QString& key, const QString& ar, const QString& en) {
    return bindText(hrText(key, [] { return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 15, .fontWeight = 800}; }),
                    ar, en);
}

// A drop-down of the values in their order, its entries named in the language in force (again on a switch).
template <typename E>
QComboBox* choices(const QString& key, const QList<E>& values, E chosen, QString (*label)(E)) {
    auto* combo = withKey(new QComboBox, key);
    for (const E value : values) combo->addItem(label(value), int(value));
    // A chosen value missing from the list gives index -1, which also undoes the selection Qt
    // makes when the first entry is added. chosenOf then finds no data and returns its fallback,
    // so the stored value survives a save.
    combo->setCurrentIndex(int(values.indexOf(chosen)));
    // The entries are several texts, so the setter ignores the one it is handed and renames every
    // entry in place. Selection and entry data stay as they are, which keeps the user's choice
    // across a language switch.
    detail::bindWidgetText(
        combo, BoundTextRole::other, [] { return QString(); },
        [combo, values, label](const QString&) {
            for (int index = 0; index < combo->count() && index < values.size(); ++index)
                combo->setItemText(index, label(values[index]));
        },
        "employee_form_choices");
    return combo;
}

// Reads back the int that choices() stored with the entry. E must be the same enum that filled the
// combo, as the cast does not check it.
template <typename E>
E chosenOf(const QComboBox* combo, E fallback) {
    const QVariant data = combo->currentData();
    return data.isValid() ? E(data.toInt()) : fallback;
}

}  // namespace

// start_ is computed from the member editing_, which must therefore stay declared before it in the
// class. The parameter has been moved from by then, so the body tests editing_ only.
EmployeeDialog::EmployeeDialog(QWidget* context, std::optional<EmployeeProfile> editing, QWidget* parent)
    : ConsumerView(parent), context_(context), editing_(std::move(editing)), start_(employeeFormValues(editing_)) {
    setObjectName(u"employee-dialog"_s);
    setMaximumWidth(formWidth);
    // These three are copied out of start_ before any widget is made, because timeButton and
    // drawBands read them while building. From here on the members hold the current state and
    // start_ keeps the opening one.
    workStart_ = start_.workStartTime;
    workEnd_ = start_.workEndTime;
    bands_ = start_.lateDeductionRules;

    jobTitle_ = withKey(new QLineEdit(start_.jobTitle), u"employee-form-job-title"_s);
    department_ = choices(u"employee-form-department"_s, DepartmentTypeX::values(), start_.department, &departmentName);
    baseSalary_ = numberField(u"employee-form-base-salary"_s, start_.baseSalary);
    baseSalaryError_ = fieldErrorLine(u"employee-form-base-salary-error"_s);
    salaryModel_ = choices(u"employee-form-salary-model"_s, SalaryModelX::values(), start_.salaryModel, &salaryModelName);
    workDays_ = numberField(u"employee-form-work-days"_s, start_.workDaysPerWeek);
    insurance_ = numberField(u"employee-form-insurance"_s, start_.insuranceDeduction);
    tax_ = numberField(u"employee-form-tax"_s, start_.taxDeduction);
    overtime_ = bindText(withKey(new QCheckBox, u"employee-form-overtime"_s), u"حساب الأوفر تايم"_s, u"Count overtime"_s);
    overtime_->setChecked(start_.isOvertimeEnabled);
    overtimeRate_ = numberField(u"employee-form-overtime-rate"_s, start_.overtimeRatePerHour);
    overtimeRateField_ = field(overtimeRate_, bilingual(u"سعر ساعة الأوفر تايم (اكتب 0 عشان يتحسب لوحده)"_s,
                                                         u"Overtime hourly rate (type 0 to have it worked out)"_s))
                             .build();
    // Set by hand once, since the toggled signal is connected only after the box got its first
    // state. Hiding the field does not clear it: values() still reads the rate, so switching
    // overtime off and on keeps the number.
    overtimeRateField_->setVisible(start_.isOvertimeEnabled);
    connect(overtime_, &QCheckBox::toggled, overtimeRateField_, &QWidget::setVisible);
    absenceDeduction_ = numberField(u"employee-form-absence-deduction"_s, start_.unexcusedAbsenceDeduction);
    absenceMultiplier_ = numberField(u"employee-form-absence-multiplier"_s, start_.absenceDaysMultiplier);
    bandsArea_ = new RebuiltRegion;
    bandsArea_->setContent(drawBands());
    auto* addBand = bindText(withKey(new AppButton(QString(), {}, AppButtonVariant::tertiary), u"employee-form-add-band"_s),
                             u"إضافة شريحة تأخير"_s, u"Add Late Band"_s);
    addBand->setIcon(materialIcon(u"add"_s, [] { return AppPalette::blue600; }));
    // Adds the band to the data first and then redraws all rows from it. What was typed in the
    // other rows is already in bands_ through their textChanged handlers, so it is not lost.
    addBand->setOnPressed([this] {
        bands_.append(Json{{"delay_minutes", 0}, {"deduction", 0.0}});
        bandsArea_->setContent(drawBands());
    });

    std::vector<LayoutItem> secondRow{Flex{1, field(workDays_, bilingual(u"أيام الشغل في الأسبوع"_s, u"Working days a week"_s))}};
    // Only an existing employee gets a status field. When adding, status_ stays null and values()
    // leaves the status from start_, which is active for a new form.
    if (editing_) {
        status_ = choices(u"employee-form-status"_s, EmployeeStatusX::values(), start_.employeeStatus, &employeeStatusLabel);
        secondRow.emplace_back(Flex{1, field(status_, bilingual(u"الحالة"_s, u"Status"_s))});
    }
    // buildEmployeeField also sets employeeArea_ when adding, so this layout has to be made before
    // the account list is watched.
    Column{buildEmployeeField(),
           Row{Flex{1, field(jobTitle_, bilingual(u"المسمى الوظيفي"_s, u"Job title"_s))},
               Flex{1, field(department_, bilingual(u"القسم"_s, u"Department"_s))}}
               .spacing(AppSpace::s12),
           Row{Flex{1, field(baseSalary_, bilingual(u"الراتب الأساسي"_s, u"Base salary"_s), baseSalaryError_)},
               Flex{1, field(salaryModel_, bilingual(u"نظام الراتب"_s, u"Pay model"_s))}}
               .spacing(AppSpace::s12),
           Row{std::move(secondRow)}.spacing(AppSpace::s12),
           new ThemeDivider,
           heading(u"employee-form-hours-heading"_s, u"مواعيد العمل"_s, u"Working hours"_s),
           Row{Flex{1, timeButton(u"employee-form-work-start"_s, &workStart_)},
               Flex{1, timeButton(u"employee-form-work-end"_s, &workEnd_)}}
               .spacing(AppSpace::s12),
           new ThemeDivider,
           heading(u"employee-form-fixed-heading"_s, u"الخصومات الثابتة شهريا"_s, u"Fixed monthly deductions"_s),
           Row{Flex{1, field(insurance_, bilingual(u"تأمينات اجتماعية"_s, u"Social insurance"_s))},
               Flex{1, field(tax_, bilingual(u"ضرائب أخرى"_s, u"Other taxes"_s))}}
               .spacing(AppSpace::s12),
           new ThemeDivider,
           heading(u"employee-form-rules-heading"_s, u"إعدادات الخصومات والأوفر تايم"_s, u"Deduction and overtime settings"_s),
           overtime_,
           overtimeRateField_,
           Row{Flex{1, field(absenceDeduction_, bilingual(u"خصم غياب ثابت (اختياري)"_s, u"Fixed absence deduction (optional)"_s))},
               Flex{1, field(absenceMultiplier_, bilingual(u"يوم الغياب بيتخصم كام يوم"_s, u"Days deducted per day absent"_s))}}
               .spacing(AppSpace::s12),
           heading(u"employee-form-bands-heading"_s, u"شرائح خصم التأخير"_s, u"Late deduction bands"_s),
           bandsArea_,
           Align{Qt::AlignLeading, addBand}}
        .spacing(AppSpace::s12)
        .attachTo(this);

    cancel_ = bindText(withKey(new AppButton(QString(), {}, AppButtonVariant::tertiary), u"employee-form-cancel"_s),
                       u"إلغاء"_s, u"Cancel"_s);
    cancel_->setOnPressed([this] { AppDialog::dismissHolding(cancel_); });
    save_ = bindText(withKey(new AppButton(QString(), {}, AppButtonVariant::primary), u"employee-form-save"_s),
                     editing_ ? bilingual(u"حفظ التعديل"_s, u"Save Changes"_s) : bilingual(u"حفظ"_s, u"Save"_s));
    save_->setIcon(materialIcon(u"save"_s, [] { return AppPalette::white; }));
    // Needs save_, and gives it its first handler: at once when editing, none yet when adding,
    // because eligibleReady_ starts false.
    refreshSaveButton();
    // The list of accounts is read afresh for every form that opens.
    container().invalidate(eligibleEmployeeProfilesProvider);
    // Comes last because showEligible writes to employeeArea_ and save_, which must both exist by
    // the time a value arrives. It also runs when editing, where showEligible returns at once.
    watch(eligibleEmployeeProfilesProvider, [this](const AsyncValue<QList<Json>>& eligible) { showEligible(eligible); });
}

EmployeeDialog::~EmployeeDialog() = default;

// Neither button is part of the form's own layout, so the caller has to place them.
QList<QWidget*> EmployeeDialog::actions() const { return {cancel_, save_}; }

// An edited employee cannot be swapped for another: the name is read-only, employee_ stays null
// and the profile id passes through from start_. When adding, the area is left empty for
// showEligible to fill.
QWidget* EmployeeDialog::buildEmployeeField() {
    if (editing_) {
        // For display only. employeeFromForm does not read this text, so the fallback name cannot
        // end up in the record.
        auto* name = withKey(new QLineEdit(editing_->fullName.value_or(hrEmployeeFallbackName())), u"employee-form-name"_s);
        name->setReadOnly(true);
        name->addAction(materialIcon(u"person"_s, [] { return AppPalette::slate500; }), QLineEdit::LeadingPosition);
        return field(name, bilingual(u"اسم الموظف"_s, u"Employee name"_s)).build();
    }
    employeeArea_ = withKey(new RebuiltRegion, u"employee-form-employee-area"_s);
    return employeeArea_;
}

// Redraws the employee area for each state of the list: error, loading or loaded. The guard for
// editing is needed because employeeArea_ is null then.
void EmployeeDialog::showEligible(const AsyncValue<QList<Json>>& eligible) {
    if (editing_) return;
    // An empty list counts as not ready: the picker is drawn without entries and save keeps no
    // handler, as nobody could be chosen.
    eligibleReady_ = eligible.hasValue() && !eligible.hasError() && !eligible.value().isEmpty();
    refreshSaveButton();
    // Tested before the value, so an error is shown even if an earlier list is still held along
    // with it.
    if (eligible.hasError()) {
        // Cleared before the region's content is replaced, since values() and submit() take a
        // non-null employee_ as a picker they may read. The choice made so far is forgotten with
        // it.
        employee_ = nullptr;
        employeeArea_->setContent(hrText(u"employee-form-eligible-error"_s,
                                         trText(u"مقدرناش نحمل أسماء الموظفين: "_s, u"Could not load the employees' names: "_s) +
                                             friendlyErrorMessage(eligible.error()),
                                         [] { return TarvoFonts::Options{.color = AppPalette::red500, .fontSize = 13}; }, 4));
        return;
    }
    if (!eligible.hasValue()) {
        employee_ = nullptr;
        auto* bar = withKey(new QProgressBar, u"employee-form-eligible-loading"_s);
        // Equal bounds make Qt draw a moving busy bar instead of a percentage.
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setFixedHeight(4);
        bar->setAccessibleName(trText(u"جاري تحميل أسماء الموظفين"_s, u"Loading the employees' names"_s));
        employeeArea_->setContent(bar);
        return;
    }
    // Read from the old picker before it is replaced, so a list that arrives again keeps the
    // choice. If "7" was chosen and is still listed, it is selected again; if it is gone, findData
    // gives -1 and nothing is selected.
    const QString chosen = employee_ ? employee_->currentData().toString() : QString();
    employee_ = withKey(new QComboBox, u"employee-form-employee"_s);
    // A profile without an id is still listed, but with empty data, which submit() treats as no
    // employee chosen.
    for (const Json& profile : eligible.value())
        employee_->addItem(eligibleProfileLabel(profile), anyTextField(presentField(profile, "id")).value_or(QString()));
    employee_->setCurrentIndex(employee_->findData(chosen));
    employee_->setPlaceholderText(trText(u"اسم الموظف"_s, u"Employee name"_s));
    employeeError_ = fieldErrorLine(u"employee-form-employee-error"_s);
    employeeArea_->setContent(field(employee_, bilingual(u"اسم الموظف"_s, u"Employee name"_s), employeeError_).build());
}

// `time` must point to workStart_ or workEnd_: its address decides which labels and picker keys
// are used, and the handlers keep the pointer for as long as the form lives.
QWidget* EmployeeDialog::timeButton(const QString& key, QTime* time) {
    const bool start = time == &workStart_;
    auto* button = withKey(new AppButton(hrTimeOfDayText(*time), {}, AppButtonVariant::secondary), key);
    button->setIcon(materialIcon(u"schedule"_s, [] { return AppPalette::blue600; }));
    const QPointer<AppButton> shown(button);
    button->setOnPressed([this, time, shown, start] {
        // The lambda captures nothing and takes all it needs as parameters, because those are
        // copied into the coroutine and outlast the first co_await, while captures would go with
        // the temporary lambda.
        launch([](QPointer<EmployeeDialog> self, QPointer<AppButton> button, QTime* time, bool start) -> QCoro::Task<> {
            const std::optional<QTime> picked = co_await pickTime(
                button, {.title = start ? trText(u"بداية الشغل"_s, u"Work starts"_s) : trText(u"نهاية الشغل"_s, u"Work ends"_s),
                         .selected = *time,
                         .keyPrefix = start ? u"employee-form-work-start-picker"_s : u"employee-form-work-end-picker"_s});
            // The form may have closed while the picker was open, and `time` points into it, so
            // this test has to come before the write. A cancelled picker leaves the time as it
            // was.
            if (!self || !button || !picked) co_return;
            *time = *picked;
            button->setText(hrTimeOfDayText(*picked));
        }(this, shown, time, start),
               "Picking a working time");
    });
    // The source reads through the pointer each time, so after a pick of 10:15 a language switch
    // writes 10:15 again and not the opening time.
    bindText(button, [time] { return hrTimeOfDayText(*time); });  // in the language in force, again on a switch
    return field(button, start ? bilingual(u"بداية الشغل"_s, u"Work starts"_s) : bilingual(u"نهاية الشغل"_s, u"Work ends"_s))
        .build();
}

// Builds one row per band from bands_. Every handler keeps its row's index, so the rows must be
// drawn again whenever bands are added or removed.
QWidget* EmployeeDialog::drawBands() {
    std::vector<LayoutItem> rows;
    // A function and not a finished text, so that the currency label is looked up when the label
    // is written.
    const TextSource deductionLabel = [] {
        const QString currency = AppCurrencyBuildContext().currencyLabel();
        return trText(u"الخصم ("_s + currency + u')', u"Deduction ("_s + currency + u')');
    };
    for (qsizetype index = 0; index < bands_.size(); ++index) {
        const QString key = u"employee-form-band-"_s + QString::number(index);
        auto* delay = numberField(key + u"-delay"_s, bandDelayText(bands_[index]));
        auto* deduction = numberField(key + u"-deduction"_s, bandDeductionText(bands_[index]));
        // Connected after the field got its text, so drawing alone changes no band. An edit
        // replaces one number and leaves the band's other fields; a text that does not read is
        // held as 0, and a later redraw shows that instead of the text.
        connect(delay, &QLineEdit::textChanged, this, [this, index](const QString& text) {
            if (index < bands_.size()) bands_[index]["delay_minutes"] = employeeFormInteger(text).value_or(0);
        });
        connect(deduction, &QLineEdit::textChanged, this, [this, index](const QString& text) {
            if (index < bands_.size()) bands_[index]["deduction"] = employeeFormAmount(text).value_or(0.0);
        });
        auto* remove = withKey(new AppIconButton(materialIcon(u"delete"_s, [] { return AppPalette::red500; }), QString(), {}, 20,
                                                 AppPalette::red500),
                               key + u"-delete"_s);
        bindToolTip(remove, u"حذف الشريحة"_s, u"Remove Band"_s);
        // Removing band 0 of three moves the bands at 1 and 2 to 0 and 1. The redraw gives the
        // remaining rows handlers with the new indexes; without it they would edit the wrong band.
        remove->setOnPressed([this, index] {
            if (index >= bands_.size()) return;
            bands_.removeAt(index);
            bandsArea_->setContent(drawBands());
        });
        rows.emplace_back(Row{Flex{1, field(delay, bilingual(u"التأخير (دقائق)"_s, u"Delay (minutes)"_s))},
                              Flex{1, field(deduction, deductionLabel)},
                              Align{Qt::AlignBottom, remove}}
                              .spacing(AppSpace::s8));
    }
    return Column{std::move(rows)}.spacing(AppSpace::s8).build();
}

// Starts from a copy of start_, so what has no control in this mode, such as the employment type,
// keeps its opening value. Numbers stay as typed; employeeFromForm parses them.
EmployeeFormValues EmployeeDialog::values() const {
    EmployeeFormValues form = start_;
    if (employee_) form.profileId = employee_->currentData().toString();
    form.department = chosenOf(department_, start_.department);
    form.salaryModel = chosenOf(salaryModel_, start_.salaryModel);
    if (status_) form.employeeStatus = chosenOf(status_, start_.employeeStatus);
    form.jobTitle = jobTitle_->text();
    form.baseSalary = baseSalary_->text();
    form.workDaysPerWeek = workDays_->text();
    form.workStartTime = workStart_;
    form.workEndTime = workEnd_;
    form.insuranceDeduction = insurance_->text();
    form.taxDeduction = tax_->text();
    form.isOvertimeEnabled = overtime_->isChecked();
    form.overtimeRatePerHour = overtimeRate_->text();
    form.unexcusedAbsenceDeduction = absenceDeduction_->text();
    form.absenceDaysMultiplier = absenceMultiplier_->text();
    form.lateDeductionRules = bands_;
    return form;
}

// The one place that changes saving_, so the spinner, the cancel button and the save handler stay
// in step. Cancel is off while saving.
void EmployeeDialog::setSaving(bool saving) {
    saving_ = saving;
    save_->setLoading(saving);
    cancel_->setEnabled(!saving);
    refreshSaveButton();
}

void EmployeeDialog::refreshSaveButton() {
    // Must be worked out again after each change of saving_ or eligibleReady_. Editing does not
    // wait for the account list.
    const bool mayPress = !saving_ && (editing_ || eligibleReady_);
    save_->setOnPressed(mayPress ? std::function<void()>([this] { launch(submit(), "Saving an employee"); })
                                 : std::function<void()>());
}

QCoro::Task<void> EmployeeDialog::submit() {
    if (saving_) co_return;
    // With no picker to check, the job title field stands in as the control; when editing, the
    // check then gives no message and passes.
    const bool employeeChosen =
        FormField{.control = employee_ ? static_cast<QWidget*>(employee_) : jobTitle_,
                  .error = employeeError_,
                  .check = [this] {
                      return !editing_ && (!employee_ || employee_->currentData().toString().isEmpty())
                                 ? trText(u"اختار الموظف"_s, u"Choose the employee"_s)
                                 : QString();
                  }}
            .validate();
    // Validated even if the employee check failed, so both messages appear at once.
    const bool salaryGiven = FormField{.control = baseSalary_,
                                       .error = baseSalaryError_,
                                       .check = [this] {
                                           return baseSalary_->text().isEmpty() ? trText(u"مطلوب"_s, u"Required"_s) : QString();
                                       }}
                                 .validate();
    if (!employeeChosen || !salaryGiven) co_return;
    // The record is taken before the first co_await, so typing during the save does not change
    // what is sent.
    const EmployeeProfile record = employeeFromForm(values(), editing_, read(clockProvider)());
    // Set before the request starts, so a second call meets the guard at the top and returns.
    setSaving(true);
    const QPointer<EmployeeDialog> self(this);
    HrNotifier& notifier = container().read(hrNotifierProvider.notifier());
    std::exception_ptr failure;
    try {
        if (editing_)
            co_await notifier.updateEmployee(record);
        else
            co_await notifier.createEmployee(record);
    } catch (...) {
        // Kept for later instead of handled here, so that one test of `self` covers success and
        // failure. The form may be gone once the request ends, and no member may be touched before
        // that test.
        failure = std::current_exception();
    }
    if (!self) co_return;
    setSaving(false);
    if (failure) {
        AppSnackbars::error(this, friendlyErrorMessage(failure, trText(u"بيانات الموظف ما اتحفظتش. جرب تاني."_s,
                                                                       u"The employee details were not saved. Try again."_s)));
        co_return;
    }
    const QString done = editing_ ? trText(u"بيانات الموظف اتعدلت"_s, u"Employee details updated"_s)
                                  : trText(u"الموظف اتضاف"_s, u"Employee added"_s);
    // Copied out first, as closing may destroy this form and its members. The page may have gone
    // too, and then no message is shown.
    const QPointer<QWidget> context = context_;
    AppDialog::dismissHolding(this);
    if (context) AppSnackbars::success(context, done);
}

QCoro::Task<void> openEmployeeDialog(QWidget* context, std::optional<EmployeeProfile> editing) {
    // Read before `editing` is moved into the form, since the title still depends on it.
    const bool editingOne = editing.has_value();
    auto* form = new EmployeeDialog(context, std::move(editing));
    AppDialogParts parts;
    parts.title = editingOne ? trText(u"تعديل بيانات الموظف"_s, u"Edit Employee Details"_s)
                             : trText(u"إضافة موظف جديد"_s, u"Add New Employee"_s);
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::lg;
    parts.headerIcon = materialIcon(u"person"_s, [] { return AppPalette::blue600; });
    co_await AppDialog::run(context, std::move(parts));
    rootContainer().release(eligibleEmployeeProfilesProvider);  // nobody keeps a list no form shows
}

}  // namespace tarvo
