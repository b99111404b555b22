/*
 * Builds the form that links a store, reacts to the chosen platform, and sends the input to the
 * shared controller. The platform box decides which blocks are visible, what the labels say and
 * which controller call is made. Submitting checks the fields, copies their text, awaits the
 * controller and closes the dialog on success. Failures of the controller are not read from the
 * awaited result but arrive through the watch, which also locks the form while an operation runs.
 * The form owns no dialog: a free function at the end places it in one, together with its two
 * buttons.
 */
#include "features/ecommerce/presentation/widgets/connect_store_dialog.h"

#include "core/config/backend_mode_config.h"
#include "core/theme/app_theme_data.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/services/outside_link.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "features/ecommerce/presentation/ecommerce_texts.h"
#include "features/ecommerce/presentation/providers/ecommerce_controller.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

constexpr int connectFormWidth = 520;
constexpr int connectNoteIcon = 20;
constexpr qreal connectNoteRadius = 8;

QIcon connectFieldIcon(const QString& name) {
    return materialIcon(name, [] { return AppColors::textSubOn(); });
}

// An empty result means there is no problem. Text is trimmed first, so a field with only spaces
// counts as missing.
QString requiredProblem(const QLineEdit* field) {
    return field->text().trimmed().isEmpty() ? trText(u"مطلوب"_s, u"Required"_s) : QString();
}

// A value that matches neither test gets the Shopify label, in line with the fallback used for the
// platform itself.
QString addressLabelFor(const QString& provider) {
    if (provider == u"woocommerce"_s) return u"WooCommerce URL"_s;
    if (provider == u"easyorders"_s) return u"EasyOrders store ID or URL"_s;
    return u"Shopify domain"_s;
}

}  // namespace

ConnectStoreForm::ConnectStoreForm(QWidget* parent)
    : ConsumerView(parent),
      provider_(withKey(new QComboBox, u"connect-provider"_s)),
      name_(withKey(new QLineEdit, u"connect-store-name"_s)),
      address_(withKey(new QLineEdit, u"connect-store-address"_s)),
      firstKey_(withKey(new QLineEdit, u"connect-first-key"_s)),
      secondKey_(withKey(new QLineEdit, u"connect-second-key"_s)),
      nameError_(fieldErrorLine(u"connect-store-name-error"_s)),
      addressError_(fieldErrorLine(u"connect-store-address-error"_s)),
      firstKeyError_(fieldErrorLine(u"connect-first-key-error"_s)),
      shopifyNoteText_(new ThemedText(u"connect-shopify-note-text"_s, [] {
          TextStyle style = AppType::secondary();
          style.fontWeight = 700;
          return style;
      }, 4)),
      easyOrdersNoteText_(new ThemedText(u"connect-easyorders-note-text"_s, [] {
          TextStyle style = AppType::secondary();
          style.fontWeight = 700;
          return style;
      }, 4)),
      error_(new ThemedText(u"connect-error"_s, [] { return AppType::secondary().withColor(AppPalette::red500); }, 4)),
      cancel_(withKey(new AppButton(QString(), {}, AppButtonVariant::tertiary), u"connect-cancel"_s)),
      connect_(withKey(new AppButton(QString(), {}, AppButtonVariant::primary), u"connect-submit"_s)) {
    setObjectName(u"connect-store-form"_s);
    setMinimumWidth(0);
    setMaximumWidth(connectFormWidth);
    // The stored values are what the rest of the form compares against; the labels are only for
    // display. Shopify comes first, so it is both the initial choice and the one at index 0.
    for (const auto& [label, value] : {std::pair{u"Shopify"_s, u"shopify"_s}, std::pair{u"WooCommerce"_s, u"woocommerce"_s},
                                       std::pair{u"EasyOrders"_s, u"easyorders"_s}})
        provider_->addItem(label, value);
    // Connected after the items are added. Adding the first item to an empty box already changes
    // its current index, and the blocks that the slot shows or hides do not exist yet at that
    // point.
    connect(provider_, &QComboBox::currentIndexChanged, this, [this] { showProvider(); });
    name_->addAction(connectFieldIcon(u"storefront"_s), QLineEdit::LeadingPosition);
    address_->addAction(connectFieldIcon(u"link"_s), QLineEdit::LeadingPosition);
    // Addresses and keys read from left to right, also when the page itself is laid out for
    // Arabic.
    address_->setLayoutDirection(Qt::LeftToRight);
    address_->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    for (QLineEdit* key : {firstKey_, secondKey_}) {
        key->setEchoMode(QLineEdit::Password);
        key->setLayoutDirection(Qt::LeftToRight);
        // These hints ask an on-screen keyboard not to store or suggest the text and not to
        // capitalise it, which would alter a key.
        key->setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    }
    firstKey_->addAction(connectFieldIcon(u"vpn_key"_s), QLineEdit::LeadingPosition);
    secondKey_->addAction(connectFieldIcon(u"lock"_s), QLineEdit::LeadingPosition);

    // The labels that follow the platform are read again on every language switch too.
    const auto addressLabel = [this] { return addressLabelFor(provider()); };
    // The same choice of wording is made again when the form is retranslated, so a change to
    // either credential label has to be made in both places.
    const auto firstKeyLabel = [this] { return provider() == u"easyorders"_s ? u"EasyOrders API key"_s : u"Consumer key"_s; };
    const auto secondKeyLabel = [this] { return provider() == u"easyorders"_s ? u"Webhook secret"_s : u"Consumer secret"_s; };
    // Both credentials sit in one block so that they can be hidden together. The second has no
    // error line, because it is never checked.
    credentials_ = Column{FormField{.control = firstKey_, .label = firstKeyLabel, .error = firstKeyError_}.layout(),
                          FormField{.control = secondKey_, .label = secondKeyLabel}.layout()}
                       .spacing(AppSpace::s12)
                       .build();
    bindText(shopifyNoteText_, &ThemedText::setText, u"افتح صفحة الموافقة على Shopify، وبعدين ارجع واضغط تحديث."_s,
             u"Open the approval page on Shopify, then come back and press refresh."_s);
    shopifyNote_ = note(u"connect-shopify-note"_s, u"shield"_s, shopifyNoteText_);
    easyOrdersNote_ = note(u"connect-easyorders-note"_s, u"webhook"_s, easyOrdersNoteText_);
    easyOrdersNoteText_->setText(u"EasyOrders webhook URL: "_s + easyOrdersWebhookUrl(BackendModeConfig::laravelBaseUrl()));
    error_->setVisible(false);

    Column{FormField{.control = provider_, .label = bilingual(u"المنصة"_s, u"Platform"_s)}.layout(),
           FormField{.control = name_, .label = bilingual(u"اسم المتجر"_s, u"Store name"_s), .error = nameError_}.layout(),
           FormField{.control = address_, .label = addressLabel, .error = addressError_}.layout(),
           shopifyNote_,
           credentials_,
           easyOrdersNote_,
           error_}
        .spacing(AppSpace::s12)
        .attachTo(this);
    // The labels are created by the field layouts, so they can be found by name only after the
    // column is attached to the form. A name that does not match leaves the pointer null, and that
    // label is then skipped when texts are updated.
    addressLabel_ = findChild<QLabel*>(u"connect-store-address-label"_s);
    firstKeyLabel_ = findChild<QLabel*>(u"connect-first-key-label"_s);
    secondKeyLabel_ = findChild<QLabel*>(u"connect-second-key-label"_s);

    bindText(cancel_, u"إلغاء"_s, u"Cancel"_s);
    cancel_->setOnPressed([this] { AppDialog::dismissHolding(this); });
    bindText(connect_, u"ربط"_s, u"Connect"_s);
    connect_->setIcon(materialIcon(u"link"_s, [] { return AppPalette::white; }));
    connect_->setOnPressed([this] { launch(submit(), "Connecting a store"); });

    // The controller is shared with the page, so an operation started there also locks this form.
    watch(ecommerceControllerProvider, [this](const EcommerceController::State& state) {
        showBusy(state.isLoading());
        // The error is dropped while an operation is loading, so a new attempt does not run under
        // the message of the last one.
        controllerError_ = !state.isLoading() && state.hasError() ? state.error() : nullptr;
        showError();
    });
    // The first selection was made before the signal was connected, so the matching blocks and
    // labels are set up by hand here.
    showProvider();
}

// Makes a tinted box with an icon beside the given text. The icon is aligned to the top so that it
// stays level with the first line when the text wraps, and the text takes the remaining width.
QWidget* ConnectStoreForm::note(const QString& key, const QString& icon, ThemedText* text) {
    auto* box = withKey(new FilledBox([] {
                            const quint32 primary = themeInForce().scheme.primary;
                            return FilledBox::Look{.fill = color_space::withOpacity(primary, 0.08), .border = color_space::withOpacity(primary, 0.18),
                                                   .radius = connectNoteRadius};
                        }),
                        key);
    const auto primary = [] { return themeInForce().scheme.primary; };
    Row{Align{Qt::AlignTop, new TintedIconView(materialIcon(icon, primary), connectNoteIcon, primary)}, Flex{1, text}}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s12)
        .attachTo(box);
    return box;
}

// Falls back to Shopify when the box has no current item, so callers always get a platform to work
// with.
QString ConnectStoreForm::provider() const {
    const QString chosen = provider_->currentData().toString();
    return chosen.isEmpty() ? u"shopify"_s : chosen;
}

void ConnectStoreForm::setProvider(const QString& provider) {
    // An unknown value gives -1, which would clear the selection, so index 0 is used instead. For
    // example, "easyorders" gives 2 and selects the third item.
    const int index = provider_->findData(provider);
    provider_->setCurrentIndex(index < 0 ? 0 : index);
}

// Shopify shows just its approval note, WooCommerce just the credentials, and EasyOrders the
// credentials with the webhook note. Blocks are hidden and not cleared, and the labels are updated
// afterwards because they depend on the same choice.
void ConnectStoreForm::showProvider() {
    const QString chosen = provider();
    const bool shopify = chosen == u"shopify"_s;
    shopifyNote_->setVisible(shopify);
    credentials_->setVisible(!shopify);
    easyOrdersNote_->setVisible(chosen == u"easyorders"_s);
    retranslateUi();
}

// Runs on a language switch and also on each change of platform, since both can change the texts.
// It ends by building the error line again, so that a controller error is worded afresh.
void ConnectStoreForm::retranslateUi() {
    const QString chosen = provider();
    if (addressLabel_) addressLabel_->setText(addressLabelFor(chosen));
    if (firstKeyLabel_) firstKeyLabel_->setText(chosen == u"easyorders"_s ? u"EasyOrders API key"_s : u"Consumer key"_s);
    if (secondKeyLabel_) secondKeyLabel_->setText(chosen == u"easyorders"_s ? u"Webhook secret"_s : u"Consumer secret"_s);
    showError();
}

// Closing is locked along with the buttons, so the dialog can't be dismissed in the middle of an
// operation by other means. The flag is also what stops a second submit.
void ConnectStoreForm::showBusy(bool busy) {
    busy_ = busy;
    provider_->setEnabled(!busy);
    cancel_->setEnabled(!busy);
    connect_->setEnabled(!busy);
    connect_->setLoading(busy);
    AppDialog::lockClosing(this, busy);
}

// The form's own message wins over the controller's. With neither present the line is hidden, so
// it takes no space in the column.
void ConnectStoreForm::showError() {
    const QString message = !ownError_.isEmpty() ? ownError_
                            : controllerError_   ? friendlyErrorMessage(controllerError_)
                                                 : QString();
    error_->setText(message);
    error_->setVisible(!message.isEmpty());
}

// Runs the whole connect. Each early return leaves the dialog open, and the two paths that succeed
// close it.
QCoro::Task<> ConnectStoreForm::submit() {
    if (busy_) co_return;
    const QString chosen = provider();
    const bool shopify = chosen == u"shopify"_s;
    const FormField fields[] = {{.control = name_, .error = nameError_, .check = [this] { return requiredProblem(name_); }},
                                {.control = address_, .error = addressError_, .check = [this] { return requiredProblem(address_); }},
                                {.control = firstKey_,
                                 .error = firstKeyError_,
                                 .check = [this, shopify] { return shopify ? QString() : requiredProblem(firstKey_); }}};
    bool valid = true;
    // The check stands before the "and" so that it runs for each field. With name and address both
    // empty, both get their error at once; the other way round the loop would stop checking after
    // the name.
    for (const FormField& field : fields) valid = field.validate() && valid;
    if (!valid) co_return;
    // An old message of the form's own would hide whatever the controller reports for this
    // attempt, so it is cleared before the call.
    ownError_.clear();
    showError();
    const QString name = name_->text().trimmed();
    const QString address = address_->text().trimmed();
    // The form may be destroyed while the controller works, so this pointer is tested after each
    // await before a member is touched.
    const QPointer<ConnectStoreForm> self(this);
    EcommerceController& controller = read(ecommerceControllerProvider.notifier());
    if (shopify) {
        const ActionOutcome<QString> started = co_await controller.startShopifyOAuth(address, name);
        // Nothing is shown here on failure, because the watch on the controller has its error.
        if (!self || !started) co_return;
        // Strict parsing makes a malformed address an invalid URL instead of repairing it. A page
        // that fails to open is no controller error, so the form keeps its own message for it.
        if (!openOutsideLink(QUrl(started.value(), QUrl::StrictMode))) {
            ownError_ = trText(u"مقدرناش نفتح صفحة الموافقة"_s, u"Could not open the approval page"_s);
            showError();
            co_return;
        }
        // The dialog closes once the page has been opened, not when the approval is given. The
        // note in the form therefore tells the user to come back and refresh.
        AppDialog::dismissHolding(this);
        co_return;
    }
    // Both values are copied before the fields are wiped, as the calls below need them. The second
    // may be empty, since only the first is required.
    const QString first = firstKey_->text().trimmed();
    const QString second = secondKey_->text().trimmed();
    // Sent once: the fields keep no copy of the credentials, also when the connect fails.
    firstKey_->clear();
    secondKey_->clear();
    // The two calls take their arguments in a different order: WooCommerce gets both credentials
    // first, while EasyOrders gets the key, the name, the address and then the secret. All four
    // are strings, so the compiler would not notice a swap.
    const ActionOutcome<> connected = chosen == u"woocommerce"_s
                                          ? co_await controller.connectWooCommerce(first, second, name, address)
                                          : co_await controller.connectEasyOrders(first, name, address, second);
    if (!self || !connected) co_return;
    AppDialog::dismissHolding(this);
}

// The buttons are made by the form but handed to the dialog as its actions, so the form can still
// disable them and show loading while they sit outside its own layout.
QCoro::Task<> showConnectStoreDialog(QWidget* context) {
    auto* form = new ConnectStoreForm;
    AppDialogParts parts;
    parts.title = trText(u"ربط متجر"_s, u"Connect a store"_s);
    parts.content = form;
    parts.actions = {form->cancelButton(), form->connectButton()};
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"storefront"_s, [] { return themeInForce().scheme.primary; });
    co_await AppDialog::run(context, std::move(parts));
}

}  // namespace tarvo
