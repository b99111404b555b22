/*
 * Builds the form that names a query before it is saved, and runs it in a dialog. The form works
 * on a copy of the saved names taken when it opens; refresh() derives the note, the error and the
 * state of the save button from that copy, the typed text and errorText_. The save button and the
 * Enter key both end in submit(), which closes the dialog with the name. ask() wires the buttons
 * to the form and hands the answer to its caller, which does the storing.
 */
#include "features/shipment_management/presentation/list/save_shipment_filter_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/style_sheet_values.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/app_glyph.h"
#include "features/shipment/data/models/saved_shipment_filter.h"
#include "features/shipment/data/stores/saved_shipment_filters_store.h"
#include "features/shipment_management/presentation/list/shipment_query_description.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <algorithm>

namespace tarvo {

SaveShipmentFilterForm::SaveShipmentFilterForm(const ShipmentQuery& query, QStringList savedNames, QWidget* parent)
    : View(parent), savedNames_(std::move(savedNames)) {
    name_ = withKey(new QLineEdit, u"saved-filter-name-field"_s);
    name_->setMaxLength(maxNameLength);
    bindText(name_, u"مثال: مرتجعات القاهرة"_s, u"e.g. Cairo returns"_s);
    auto* nameLabel = bindLabel(new QLabel, name_, u"اسم الفلتر"_s, u"Filter name"_s);
    note_ = withKey(new QLabel, u"saved-filter-name-note"_s);
    note_->setWordWrap(true);
    error_ = withKey(new QLabel, u"saved-filter-name-error"_s);
    error_->setStyleSheet(u"color: "_s + cssColor(AppPalette::red500));
    std::vector<LayoutItem> tags;
    for (const QString& phrase : describeShipmentQuery(query))
        tags.push_back(plainLabel(phrase, u"saved-filter-phrase"_s));
    auto* fixedDate = bindText(withKey(new QLabel, u"saved-filter-fixed-date"_s),
                               u"تاريخ البداية هيتحفظ زي ما هو ومش هيتغير مع الأيام."_s,
                               u"The start date is saved as a fixed date and will not roll forward."_s);
    fixedDate->setWordWrap(true);
    Column{nameLabel,
           name_,
           note_,
           error_,
           bindText(new QLabel, u"الفلاتر دي هتتحفظ:"_s, u"These filters will be saved:"_s),
           Wrap{std::move(tags)}.spacing(AppSpace::s6),
           fixedDate}
        .spacing(AppSpace::s8)
        .attachTo(this);
    // Done after the layout has taken the label, because showing a label without a parent would
    // open it as a window of its own. The note matters just for queries that have a start date.
    fixedDate->setVisible(query.createdFrom.has_value());
    // Typing withdraws the last error and checks the new name against the saved ones at once.
    connect(name_, &QLineEdit::textChanged, this, [this] {
        errorText_.clear();
        refresh();
    });
    connect(name_, &QLineEdit::returnPressed, this, [this] { submit(); });
    setFocusProxy(name_);
    // Sets the first state of the note and the error. The save button is not known yet, so
    // refresh() skips it here.
    retranslateUi();
}

bool SaveShipmentFilterForm::replacesExisting(const QStringList& savedNames, const QString& name) {
    return std::any_of(savedNames.begin(), savedNames.end(),
                       [&name](const QString& saved) { return SavedShipmentFilter::sameName(saved, name); });
}

// With eight filters saved, a new ninth name is refused while the name of one of the eight passes,
// since replacing does not lengthen the list.
bool SaveShipmentFilterForm::atLimit(const QStringList& savedNames, const QString& name) {
    return savedNames.size() >= SavedShipmentFiltersStore::maxFilters && !replacesExisting(savedNames, name);
}

void SaveShipmentFilterForm::submit() {
    // "  Cairo  " is returned as "Cairo", and a name of blanks alone counts as empty.
    const QString name = name_->text().trimmed();
    if (name.isEmpty()) {
        errorText_ = trText(u"اكتب اسم للفلتر"_s, u"Enter a name for the filter"_s);
        refresh();
        return;
    }
    // Enter in the name field gets here even while the save button is disabled, so the limit is
    // tested again. No error is set because the note already gives the reason.
    if (atLimit(savedNames_, name)) return;
    AppDialog::closeWith(this, std::optional<QString>(name));
}

void SaveShipmentFilterForm::retranslateUi() { refresh(); }

void SaveShipmentFilterForm::refresh() {
    // A full list is reported as soon as the form opens: the empty field matches no saved name, so
    // the limit applies until an existing name is typed.
    const QString name = name_->text();
    const bool limit = atLimit(savedNames_, name);
    if (limit) {
        note_->setText(trText(u"وصلت للحد الأقصى (8 فلاتر). امسح فلتر محفوظ أو اكتب اسم موجود علشان يتبدل."_s,
                              u"You reached the limit (8 filters). Delete one or reuse a name to replace it."_s));
        note_->setStyleSheet(u"color: "_s + cssColor(AppPalette::red500));
    } else {
        note_->setText(replacesExisting(savedNames_, name)
                           ? trText(u"فيه فلتر محفوظ بالاسم ده، وهيتبدل."_s,
                                    u"A saved filter with this name exists and will be replaced."_s)
                           : QString());
        // Removes the red left by the limit message, which would otherwise colour the replacement
        // note.
        note_->setStyleSheet({});
    }
    note_->setVisible(!note_->text().isEmpty());
    error_->setText(errorText_);
    error_->setVisible(!errorText_.isEmpty());
    // Null until ask() has made the button; a form built without ask() has no button to update.
    if (save_) save_->setEnabled(!limit);
}

// The dialog is awaited, so the caller resumes after it closes and must check that its own objects
// still exist.
QCoro::Task<std::optional<QString>> SaveShipmentFilterForm::ask(QWidget* context, const ShipmentQuery& query,
                                                                const QStringList& savedNames) {
    auto* form = new SaveShipmentFilterForm(query, savedNames);
    auto* cancel = bindText(
        withKey(new AppButton(
                    {}, [form] { AppDialog::closeWith(form, std::optional<QString>()); }, AppButtonVariant::tertiary),
                u"saved-filter-cancel"_s),
        u"إلغاء"_s, u"Cancel"_s);
    auto* save = bindText(withKey(new AppButton(
                                      {}, [form] { form->submit(); }, AppButtonVariant::primary),
                                  u"saved-filter-save"_s),
                          u"حفظ"_s, u"Save"_s);
    save->setIcon(glyphIcon(AppGlyph::checkCircle));
    // The button's click handler needs the form, so the form is made first and learns of the
    // button here. The second refresh() then applies the limit to the button before the dialog is
    // shown.
    form->save_ = save;
    form->refresh();
    AppDialogParts parts;
    parts.title = trText(u"حفظ الفلتر الحالي"_s, u"Save current filter"_s);
    parts.content = form;
    parts.actions = {cancel, save};
    parts.size = AppDialogSize::sm;
    parts.headerIcon = glyphIcon(AppGlyph::plus);
    // The outer optional is empty when the dialog ended without an answer, the inner one when
    // Cancel was pressed. Both come back to the caller as no name.
    const std::optional<std::optional<QString>> answer =
        co_await AppDialog::run<std::optional<QString>>(context, parts);
    co_return answer ? *answer : std::nullopt;
}

}  // namespace tarvo
