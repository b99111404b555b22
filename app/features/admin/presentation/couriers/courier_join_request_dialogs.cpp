/*
 * Asks for the one decision each join request needs before it is sent: the branch for an approval,
 * the reason for a rejection. Both coroutines build their field and buttons, hand them to
 * AppDialog and wait. Confirm closes the dialog with a value and cancel without one, so the caller
 * gets an empty optional when the user backs out. Nothing is changed on the server from here.
 */
#include "features/admin/presentation/couriers/courier_join_request_dialogs.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/couriers/courier_fleet_texts.h"
#include "features/branches/data/models/hub.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int joinRejectLines = 3;

// Wraps a fixed text as a TextSource for the form labels; the closure owns its copy, as it
// outlives this call.
TextSource joinDialogText(QString text) {
    return [text = std::move(text)] { return text; };
}

// The callback needs the button itself to find the dialog to dismiss, so it is set after the
// button is made.
AppButton* joinCancelButton(const QString& key) {
    auto* cancel = withKey(new AppButton(u"إلغاء"_s, {}, AppButtonVariant::tertiary), key);
    cancel->setOnPressed([cancel] { AppDialog::dismissHolding(cancel); });
    return cancel;
}

}  // namespace

// The request and hubs are taken by value because a coroutine keeps its parameters in its own
// frame, whatever happens to the caller's copies while the dialog is open.
QCoro::Task<std::optional<qint64>> askJoinApprovalHub(QWidget* context, Json request, QList<Hub> hubs) {
    auto* hub = withKey(new QComboBox, u"join-approve-hub"_s);
    // The hub's id travels as the item's data, so the result does not depend on the text, which
    // two hubs may share.
    for (const Hub& each : hubs)
        hub->addItem(materialIcon(u"store"_s, [] { return AppPalette::slate500; }), hubChoiceText(each), each.id);
    hub->setCurrentIndex(0);
    auto* text = new ThemedText(
        u"join-approve-text"_s, [] { return AppType::body(); }, 3);
    text->setText(approveJoinRequestText(request));
    auto* confirm =
        withKey(new AppButton(u"اعتماد المندوب"_s, {}, AppButtonVariant::primary), u"join-approve-confirm"_s);
    confirm->setIcon(materialIcon(u"verified_user"_s, [] { return AppPalette::white; }));
    confirm->setOnPressed([hub, confirm] {
        // With no hubs the combo box has no current item and its index is -1; confirm then does
        // nothing instead of returning 0, which is what empty data would convert to.
        if (hub->currentIndex() >= 0) AppDialog::closeWith(confirm, hub->currentData().toLongLong());
    });
    auto* content = new QWidget;
    Column{text, FormField{.control = hub, .label = joinDialogText(u"الفرع الأساسي"_s)}.layout()}
        .spacing(AppSpace::s12)
        .attachTo(content);
    AppDialogParts parts;
    parts.title = u"موافقة على طلب المندوب"_s;
    parts.content = content;
    parts.actions = {joinCancelButton(u"join-approve-cancel"_s), confirm};
    parts.size = AppDialogSize::sm;
    co_return co_await AppDialog::run<qint64>(context, std::move(parts));
}

QCoro::Task<std::optional<QString>> askJoinRejectionReason(QWidget* context) {
    // Confirm is made below without a callback, so it starts disabled, matching the empty field.
    auto* reason = multiLineField(u"join-reject-reason"_s, joinRejectLines);
    reason->setPlaceholderText(u"اكتب سبب واضح، المندوب هيشوفه"_s);
    auto* confirm = withKey(new AppButton(u"تأكيد الرفض"_s, {}, AppButtonVariant::danger), u"join-reject-confirm"_s);
    // Enabled only while the reason holds more than blanks: the button has a callback only then.
    QObject::connect(reason, &QPlainTextEdit::textChanged, confirm, [reason, confirm] {
        // Runs at each edit, so deleting the text back to blanks takes the callback away again.
        if (trimmedText(reason).isEmpty()) return confirm->setOnPressed({});
        // The text is read again when the button is pressed, and trimmed the same way as in the
        // test, so the value returned is never blank.
        confirm->setOnPressed([reason, confirm] { AppDialog::closeWith(confirm, trimmedText(reason)); });
    });
    auto* content = new QWidget;
    Column{FormField{.control = reason, .label = joinDialogText(u"سبب الرفض"_s)}.layout()}.attachTo(content);
    reason->setFocus();
    AppDialogParts parts;
    parts.title = u"رفض طلب المندوب"_s;
    parts.content = content;
    parts.actions = {joinCancelButton(u"join-reject-cancel"_s), confirm};
    parts.size = AppDialogSize::sm;
    parts.destructive = true;
    parts.headerIcon = materialIcon(u"cancel"_s, [] { return AppPalette::red500; });
    co_return co_await AppDialog::run<QString>(context, std::move(parts));
}

}  // namespace tarvo
