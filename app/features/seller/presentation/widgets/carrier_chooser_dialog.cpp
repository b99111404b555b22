/*
 * Lets the user pick a carrier from a list of buttons or add a new one, and returns the choice as
 * the dialog's result. chooseHandoverCarrier puts a CarrierChooserOptions view inside a small
 * AppDialog. Each button closes that dialog with a carrier, while the last one first opens the add
 * dialog on top and closes the chooser with what comes back.
 */
#include "features/seller/presentation/widgets/carrier_chooser_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/icons/app_glyph.h"
#include "features/seller/presentation/widgets/add_carrier_dialog.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>

namespace tarvo {

namespace {

AppButton* carrierChooserOption(const QString& label, AppGlyph glyph, std::function<void()> onPressed,
                                const QString& key) {
    auto* option = withKey(new AppButton(label, std::move(onPressed), AppButtonVariant::tertiary), key);
    option->setIcon(glyphIcon(glyph));
    option->setExpand(true);
    return option;
}

}  // namespace

CarrierChooserOptions::CarrierChooserOptions(ProviderContainer& container, const QList<SellerCarrier>& carriers,
                                             QWidget* parent)
    : View(parent), container_(container) {
    std::vector<LayoutItem> options;
    for (const SellerCarrier& carrier : carriers) {
        // The names are kept for addCarrier, which hands them to the add dialog.
        names_.insert(carrier.name);
        // The carrier is captured by value because the list is only a reference during
        // construction, while the button may be pressed much later. The value passed to closeWith
        // has the type that chooseHandoverCarrier asks of AppDialog::run.
        options.push_back(carrierChooserOption(
            carrier.name, AppGlyph::truck, [this, carrier] { AppDialog::closeWith(this, carrier); },
            u"carrier-choice-"_s + carrier.id));
    }
    options.push_back(bindText(carrierChooserOption(
                                   {}, AppGlyph::plus, [this] { launch(addCarrier(), "Adding a carrier to hand to"); },
                                   u"carrier-choice-new"_s),
                               u"شركة شحن جديدة"_s, u"A new carrier"_s));
    Column{std::move(options)}.spacing(AppSpace::s4).attachTo(this);
}

QCoro::Task<> CarrierChooserOptions::addCarrier() {
    // The chooser can be destroyed while the add dialog is awaited, so it is tested through this
    // pointer before it is used again.
    QPointer self(this);
    QCoro::Task<std::optional<SellerCarrier>> dialog = showAddCarrierDialog(this, container_, names_);
    const std::optional<SellerCarrier> added = co_await std::move(dialog);
    if (self && added) AppDialog::closeWith(this, *added);
}

QCoro::Task<std::optional<SellerCarrier>> chooseHandoverCarrier(QWidget* context, ProviderContainer& container,
                                                                QList<SellerCarrier> carriers, qsizetype count) {
    auto* options = new CarrierChooserOptions(container, carriers);
    AppDialogParts parts;
    parts.title = trText(u"سلم %1 أوردر لمين؟"_s, u"Hand %1 orders to which carrier?"_s).arg(count);
    parts.content = options;
    parts.size = AppDialogSize::sm;
    parts.headerIcon = glyphIcon(AppGlyph::truck);
    // This function is not a coroutine: it builds the options at the call and hands back the
    // dialog's own task.
    return AppDialog::run<SellerCarrier>(context, std::move(parts));
}

}  // namespace tarvo
