/*
 * Runs two modal dialogs as coroutines: one collects six prices to apply to all zones, the other
 * picks a merchant to copy prices from. Each function builds its widgets, hands them to
 * AppDialog::run and stays suspended until the dialog closes. A button or a tapped entry ends the
 * dialog through closeWith, whose value becomes the result of the task, while Cancel goes through
 * dismissHolding and supplies no value. Whatever the open dialog still uses, such as the list
 * model, therefore has to live in the coroutine's own frame.
 */
#include "features/admin/presentation/pricing/pricing_bulk_dialogs.h"

#include "core/widgets/page_frame/box_painting.h"
#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"
#include "framework/view/lazy_list_model.h"
#include "framework/view/view.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLineEdit>
#include <array>
#include <memory>

namespace tarvo {

namespace {

constexpr int bulkDialogWidth = 400;
constexpr int chooserHeight = 400;

// One input of the uniform price dialog. The key only names the widget, as in uniform-return_fee;
// it does not decide which price the input fills, its position in uniformFields does.
struct UniformField {
    const char* key;
    const char16_t* ar;
    const char16_t* en;
    bool withCurrency;
    const char16_t* start;
    const char16_t* icon;
};

// The order is a contract with the Apply handler, which reads the inputs by index 0 to 5.
// Reordering these entries without changing the handler would put, say, the return fee into the
// base cost without any error.
const std::array<UniformField, 6> uniformFields{{
    {"base_cost_override", u"سعر الشحن الأساسي", u"Base Shipping Rate", true, u"", u"local_shipping"},
    {"return_fee", u"رسوم المرتجع", u"Return Fee", true, u"", u"assignment_return"},
    {"extra_kg_cost", u"سعر الكيلو الزائد", u"Extra Kg Rate", true, u"", u"inventory"},
    {"cod_fee_fixed", u"رسوم تحصيل ثابتة", u"Fixed COD Fee", true, u"0", u"payments"},
    {"cod_fee_percent", u"نسبة رسوم تحصيل %", u"COD Fee Percentage (%)", false, u"0", u"percent"},
    {"min_shipping_cost", u"الحد الأدنى للشحن", u"Minimum Shipping Rate", true, u"0", u"price_change"},
}};

// One labelled price field of the dialog: the icon in front, one line, a decimal keyboard.
FormField dialogField(QLineEdit* field, TextSource label, const QString& icon) {
    // The colour is passed as a function, not a value, so it is looked up when the icon asks for
    // it.
    field->addAction(materialIcon(icon, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    // This is a hint for on-screen keyboards and does not restrict what can be typed, so the text
    // still has to go through readUniformField.
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return FormField{.control = field, .label = std::move(label)};
}

// A merchant of the chooser: the name in semi-bold over the phone, laid out left to right.
class ChooserEntry : public View {
public:
    // The tap handler reads merchant_ when the tap happens, not when the entry is made, so
    // onChoose gets whichever merchant setMerchant stored last. The entry can thus be built before
    // it has a merchant.
    explicit ChooserEntry(std::function<void(const PricingMerchant&)> onChoose) {
        name_ = new ThemedText(u"copy-source-name"_s, [] {
            TextStyle style = AppType::body().withColor(AppColors::textOn());
            style.fontWeight = 600;
            return style;
        });
        phone_ = new ThemedText(u"copy-source-phone"_s, [] { return AppType::caption(); });
        Column{name_, phone_}.spacing(AppSpace::s2).padding(AppSpace::s12, AppSpace::s8).attachTo(this);
        setLayoutDirection(Qt::LeftToRight);
        tapToOpen(this, [this, onChoose = std::move(onChoose)] { onChoose(merchant_); });
    }
    // May be called again on the same entry, so it overwrites everything the previous merchant
    // left behind. Visibility is set both ways for that reason: a phone line hidden for one
    // merchant comes back for the next one that has a number.
    void setMerchant(const PricingMerchant& merchant) {
        merchant_ = merchant;
        setObjectName(u"copy-source-"_s + merchant.id);
        name_->setText(merchant.displayName());
        phone_->setText(merchant.phone);
        phone_->setVisible(!merchant.phone.isEmpty());
        setAccessibleName(merchant.displayName());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        paintOutlinedCard(*this, AppRadius::rSmall);
    }

private:
    PricingMerchant merchant_;
    ThemedText* name_;
    ThemedText* phone_;
};

}  // namespace

// Creates the inputs in table order and keeps their pointers in fields in the same order, which is
// what lets the Apply handler address them by index.
QCoro::Task<std::optional<UniformPrices>> askUniformPricing(QWidget* context) {
    std::vector<LayoutItem> items;
    QList<QLineEdit*> fields;
    for (const UniformField& each : uniformFields) {
        auto* field = withKey(new QLineEdit(QString::fromUtf16(each.start)),
                              u"uniform-"_s + QString::fromLatin1(each.key));
        const QString ar = QString::fromUtf16(each.ar);
        const QString en = QString::fromUtf16(each.en);
        const bool withCurrency = each.withCurrency;
        // The label is a function, so the language and the currency are looked up each time it is
        // called. The percentage input skips the currency: its label stays "COD Fee Percentage
        // (%)", while the return fee reads "Return Fee (EGP)" when the currency label is EGP.
        TextSource label = [ar, en, withCurrency] {
            if (!withCurrency) return trText(ar, en);
            return trText(ar, en) + u" ("_s + AppCurrencyBuildContext().currencyLabel() + u")"_s;
        };
        items.emplace_back(dialogField(field, std::move(label), QString::fromUtf16(each.icon)).layout());
        fields << field;
    }
    auto* content = new QWidget;
    content->setMaximumWidth(bulkDialogWidth);
    Column{std::move(items)}.spacing(AppSpace::s12).attachTo(content);

    auto* cancel =
        withKey(new AppButton(trText(u"إلغاء"_s, u"Cancel"_s), {}, AppButtonVariant::tertiary), u"uniform-cancel"_s);
    cancel->setOnPressed([cancel] { AppDialog::dismissHolding(cancel); });
    auto* apply =
        withKey(new AppButton(trText(u"طبق على كل المناطق"_s, u"Apply to All Zones"_s), {}, AppButtonVariant::primary),
                u"uniform-apply"_s);
    apply->setIcon(materialIcon(u"check"_s, [] { return AppPalette::white; }));
    // Captures a copy of the pointer list and reads the texts only on the press, so the result
    // holds what the inputs contain at that moment. Index 4 is the percentage and index 5 the
    // minimum, following uniformFields.
    apply->setOnPressed([apply, fields] {
        AppDialog::closeWith(apply, UniformPrices{.baseCostOverride = readUniformField(fields[0]->text()),
                                                  .returnFee = readUniformField(fields[1]->text()),
                                                  .extraKgCost = readUniformField(fields[2]->text()),
                                                  .codFeeFixed = readUniformField(fields[3]->text()),
                                                  .codFeePercent = readUniformField(fields[4]->text()),
                                                  .minShippingCost = readUniformField(fields[5]->text())});
    });
    AppDialogParts parts;
    parts.title = trText(u"سعر واحد لكل المناطق"_s, u"Apply Uniform Pricing to All Zones"_s);
    parts.content = content;
    parts.actions = {cancel, apply};
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"tune"_s, [] { return AppPalette::blue600; });
    co_return co_await AppDialog::run<UniformPrices>(context, std::move(parts));
}

// Takes the candidates by value because the body goes on after a suspension; a reference could
// dangle by then. They are moved into the model, which the rows read from.
QCoro::Task<std::optional<PricingMerchant>> chooseSourceMerchant(QWidget* context, QList<PricingMerchant> candidates) {
    // The model lives as long as this task, which outlives the dialog showing it.
    auto model = std::make_unique<LazyListItems<PricingMerchant>>(
        [](const PricingMerchant& merchant) { return merchant.id; });
    model->setItems(std::move(candidates));
    auto* list = withKey(new LazyList, u"copy-sources"_s);
    list->setSpacing(AppSpace::s8);
    list->setModel(model.get());
    // The unique_ptr can't be copied into the row callback, so the callback gets a plain pointer
    // with the full item type. It stays valid while the dialog is open, because the model is held
    // across the co_await below.
    LazyListItems<PricingMerchant>* items = model.get();
    // The first function makes an entry without a merchant and the second fills it for a row
    // number. A choice closes the dialog through the list, not through the entry that was tapped.
    list->setRows<ChooserEntry>(
        [list] {
            return new ChooserEntry([list](const PricingMerchant& merchant) { AppDialog::closeWith(list, merchant); });
        },
        [items](ChooserEntry& entry, int row) { entry.setMerchant(items->at(row)); });
    auto* scroll = withKey(new AppPageBody(Column{list, Stretch{}}.build(), AppPageBody::fullWidth), u"copy-sources-scroll"_s);
    scroll->setMaximumWidth(bulkDialogWidth);
    // The fixed height bounds the area in which the merchants scroll, however many there are.
    scroll->setFixedHeight(chooserHeight);

    auto* cancel =
        withKey(new AppButton(trText(u"إلغاء"_s, u"Cancel"_s), {}, AppButtonVariant::tertiary), u"copy-cancel"_s);
    cancel->setOnPressed([cancel] { AppDialog::dismissHolding(cancel); });
    AppDialogParts parts;
    parts.title = trText(u"انسخ الأسعار من تاجر تاني"_s, u"Copy Pricing Rules from Another Merchant"_s);
    parts.content = Column{scroll}.build();
    parts.actions = {cancel};
    parts.size = AppDialogSize::md;
    // The content brings its own scrolling body, so the dialog's scrolling is turned off to avoid
    // one scroll area inside another.
    parts.scrollable = false;
    parts.headerIcon = materialIcon(u"content_copy"_s, [] { return AppPalette::blue600; });
    // The list holds the model weakly, so the model may go first.
    co_return co_await AppDialog::run<PricingMerchant>(context, std::move(parts));
}

}  // namespace tarvo
