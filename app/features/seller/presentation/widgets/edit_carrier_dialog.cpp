/*
 * Edits a carrier's name and phone in a dialog and sends the result once the dialog has closed.
 * Save copies both texts into an EditedCarrier, which comes back as the dialog's result; it is
 * then turned into a SellerCarrierChange and sent through runCarrierChange. Since the dialog is
 * closed before the request starts, a failure does not bring the typed values back.
 */
#include "features/seller/presentation/widgets/edit_carrier_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/icons/app_glyph.h"
#include "features/seller/data/repositories/seller_repository.h"
#include "features/seller/presentation/widgets/carrier_changes.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// Carries the typed texts out of the dialog, so that the code after the wait does not touch the
// input fields.
struct EditedCarrier {
    QString name;
    QString phone;
};

}  // namespace

QCoro::Task<> showEditCarrierDialog(QWidget* context, ProviderContainer& container, SellerCarrier carrier) {
    QPointer page(context);
    auto* name = withKey(new QLineEdit(carrier.name), u"edit-carrier-name"_s);
    // A carrier without a phone starts with an empty field.
    auto* phone = withKey(new QLineEdit(carrier.phone.value_or(QString())), u"edit-carrier-phone"_s);
    phone->setLayoutDirection(Qt::LeftToRight);
    phone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    auto* form = Column{bindLabel(new QLabel, name, u"الاسم"_s, u"Name"_s), name,
                        bindLabel(new QLabel, phone, u"رقم المسؤول عندهم"_s, u"Contact number"_s), phone}
                     .spacing(AppSpace::s8)
                     .build();
    form->setFocusProxy(name);
    auto* cancel = bindText(withKey(new AppButton({}, {}, AppButtonVariant::tertiary), u"edit-carrier-cancel"_s),
                            u"إلغاء"_s, u"Cancel"_s);
    // Dismissing gives run no value, which the code below treats as nothing to send.
    cancel->setOnPressed([cancel] { AppDialog::dismissHolding(cancel); });
    auto* save = bindText(withKey(new AppButton({}, {}, AppButtonVariant::primary), u"edit-carrier-save"_s), u"حفظ"_s,
                          u"Save"_s);
    save->setOnPressed([save, name, phone] { AppDialog::closeWith(save, EditedCarrier{name->text(), phone->text()}); });
    AppDialogParts parts;
    parts.title = trText(u"تعديل شركة الشحن"_s, u"Edit carrier"_s);
    parts.content = form;
    parts.actions = {cancel, save};
    parts.size = AppDialogSize::sm;
    parts.headerIcon = glyphIcon(AppGlyph::truck);
    const std::optional<EditedCarrier> edited = co_await AppDialog::run<EditedCarrier>(context, std::move(parts));
    // An edit is also dropped when the page went while the dialog was open, even if Save was
    // pressed.
    if (!edited || !page) co_return;
    SellerCarrierChange change;
    // A name of only spaces leaves change.name unset too; any other name is sent untrimmed.
    if (!edited->name.trimmed().isEmpty()) change.name = edited->name;
    // The phone is set in every case, so an emptied field is sent as an empty string and not left
    // out of the change.
    change.phone = edited->phone;
    const QString id = carrier.id;
    co_await runCarrierChange(page, container, [id, change](const SellerRepository& sellers) -> QCoro::Task<void> {
        co_await sellers.updateCarrier(id, change);
    });
}

}  // namespace tarvo
