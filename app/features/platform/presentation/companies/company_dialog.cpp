/*
 * Builds the form that creates or edits a carrier company and returns what was entered. One flag,
 * set from whether a company was passed in, decides the mode: creating adds a code field and the
 * administrator's fields, editing leaves them out and keeps the stored code. While creating, the
 * code follows the typed name and the subdomain follows the code, each until the user edits it by
 * hand. Edits that affect the preview end in redraw, which refreshes the address, logo and
 * colours. Submitting checks the listed fields and closes the dialog with the collected result.
 */
#include "features/platform/presentation/companies/company_dialog.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "features/platform/data/models/platform_regions.h"
#include "features/platform/presentation/companies/company_form_rules.h"
#include "features/platform/presentation/companies/logo_upload_box.h"
#include "framework/async/launch.h"
#include "framework/async/run_off_thread.h"
#include "framework/platform/file_selection_plugin.h"
#include "framework/platform/platform_registrar.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"
#include "framework/view/row_when_wide.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// The width at which paired fields, such as country and currency, may share a row.
constexpr int sideBySideFrom = 420;
constexpr int formMaxWidth = 540;
constexpr int squareSide = 42;
constexpr int swatchSide = 28;
// Painted wherever the typed text does not parse as a colour, so a half-typed value still gives
// the preview something to draw.
constexpr quint32 unreadableColor = 0xFF2563EB;
// Kept in upper case because isSwatchSelected compares them with the upper-cased field text; a
// lower-case entry would never appear selected.
const char16_t* const swatchColors[] = {u"#0F5E9C", u"#2563EB", u"#0D9488", u"#16A34A",
                                        u"#D97706", u"#DC2626", u"#7C3AED", u"#0F172A"};

// What a picked logo file holds, read off the UI thread.
struct PickedLogo {
    // Empty when the file could not be opened, which pickLogo treats like an empty file.
    QByteArray bytes;
    QString fileName;
};

}  // namespace

// One brand colour to tap: a circle, the selected one with a check mark and a thicker border.
class CompanyDialogForm::Swatch : public QAbstractButton {
public:
    Swatch(const QString& color, CompanyDialogForm* form) : QAbstractButton(form), color_(color), form_(form) {
        // mid(1) drops the "#", so "#0F5E9C" gives the name "company-swatch-0F5E9C".
        setObjectName(u"company-swatch-"_s + color.mid(1));
        setFixedSize(swatchSide, swatchSide);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(color);
        connect(this, &QAbstractButton::clicked, this, [this] {
            form_->color_->setText(color_);
            // setText does not emit textEdited, so the form's handler for typed colours does not
            // run and the preview must be refreshed here.
            form_->redraw();
        });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const quint32 fill = tryParseHexColor(color_).value_or(unreadableColor);
        const bool selected = form_->isSwatchSelected(color_);
        const qreal border = selected ? 3 : 1;
        painter.setPen(QPen(QColor::fromRgba(selected ? AppColors::textOn() : AppColors::borderColor()), border));
        painter.setBrush(QColor::fromRgba(fill));
        // A pen is centred on its outline, so the circle is inset by half the pen's width: 1.5 for
        // the selected border of 3, 0.5 otherwise. Without this the border would be cut off at the
        // widget's edge.
        painter.drawEllipse(QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2));
        if (!selected) return;
        // The mark's colour is derived from the fill, since one fixed colour could not stand out
        // on both light and dark swatches. The inset of 6 on each side leaves it 16 of the 28
        // pixels.
        const quint32 mark = AppColors::foregroundOn(fill);
        materialIcon(u"check"_s, [mark] { return mark; }).paint(&painter, rect().adjusted(6, 6, -6, -6));
    }

private:
    QString color_;
    CompanyDialogForm* form_;
};

// The square in the brand colour being typed.
class CompanyDialogForm::ColorSquare : public QWidget {
public:
    // Keeps the form and not a colour: the text is parsed at each paint, so the square needs an
    // update() after every change, which redraw gives it.
    explicit ColorSquare(CompanyDialogForm* form) : QWidget(form), form_(form) { setFixedSize(squareSide, squareSide); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor::fromRgba(AppColors::borderColor()), 1));
        painter.setBrush(QColor::fromRgba(tryParseHexColor(form_->color_->text()).value_or(unreadableColor)));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), AppRadius::rSmall, AppRadius::rSmall);
    }

private:
    CompanyDialogForm* form_;
};

namespace {

// The address strip, tinted with the brand colour being typed.
class CompanyUrlStrip : public QWidget {
public:
    // Takes a function so that the tint is asked for at paint time and follows the typed colour
    // without being set again.
    CompanyUrlStrip(std::function<quint32()> colour, QWidget* parent = nullptr)
        : QWidget(parent), colour_(std::move(colour)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const quint32 tint = colour_();
        painter.setPen(QPen(QColor::fromRgba(color_space::withOpacity(tint, 0.3)), 1));
        painter.setBrush(QColor::fromRgba(color_space::withOpacity(tint, 0.08)));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), AppRadius::rSmall, AppRadius::rSmall);
    }

private:
    std::function<quint32()> colour_;
};

}  // namespace

// leftToRight pins the direction for values such as codes, addresses and phone numbers, which
// would otherwise follow the right-to-left layout of the Arabic interface.
QLineEdit* CompanyDialogForm::field(const QString& key, const QString& icon, bool leftToRight, const QString& hint) {
    auto* edit = withKey(new QLineEdit, key);
    edit->addAction(materialIcon(icon, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    if (leftToRight) edit->setLayoutDirection(Qt::LeftToRight);
    if (!hint.isEmpty()) edit->setPlaceholderText(hint);
    return edit;
}

// inputs_ must be initialised before editing_, and editing_ before the two edited flags, because
// each reads the one before it. When editing, both flags start true, so typing a new name never
// replaces the stored code or subdomain.
CompanyDialogForm::CompanyDialogForm(CompanyDialogInputs inputs, QWidget* parent)
    : View(parent),
      inputs_(std::move(inputs)),
      editing_(inputs_.company.has_value()),
      suffix_(drawCompanyCodeSuffix()),
      codeEdited_(editing_),
      slugEdited_(editing_),
      countries_(platformSupportedCountryCodes()),
      currencies_(platformSupportedCurrencyCodes()) {
    setObjectName(u"company-dialog-form"_s);
    setMaximumWidth(formMaxWidth);
    // When creating, an empty summary stands in, so the prefilling below needs no separate branch.
    const PlatformCompanySummary company = inputs_.company.value_or(PlatformCompanySummary{});

    name_ = field(u"company-name"_s, u"business"_s, false);
    name_->setText(company.name);
    logoUrl_ = field(u"company-logo-url"_s, u"image"_s, true);
    // An override wins over the company's own address, and without either the field starts empty.
    // The subdomain below follows the same order.
    logoUrl_->setText(inputs_.logoUrlOverride.value_or(company.logoUrl.value_or(QString())));
    slug_ = field(u"company-subdomain"_s, u"language"_s, true, u"company"_s);
    slug_->setText(inputs_.slugOverride.value_or(company.slug.value_or(QString())));
    customDomain_ = field(u"company-custom-domain"_s, u"public"_s, true, u"portal.company.com"_s);
    customDomain_->setText(inputs_.customDomain.value_or(QString()));
    color_ = field(u"company-color"_s, u"palette"_s, true, u"#0F5E9C"_s);
    color_->setText(colorFieldText(inputs_.primaryColorOverride));
    phone_ = field(u"company-phone"_s, u"phone"_s, true, u"+966500000000"_s);
    phone_->setText(inputs_.phoneOverride.value_or(QString()));

    country_ = withKey(new QComboBox, u"company-country"_s);
    currency_ = withKey(new QComboBox, u"company-currency"_s);
    const QString askedCountry = inputs_.countryCodeOverride.value_or(u"EG"_s).trimmed().toUpper();
    // The asked code is trimmed and upper-cased before the lookup, so " eg " counts as "EG". An
    // unsupported code falls back to the first in the list, and value(0) gives an empty text if
    // the list is empty.
    countryCode_ = countries_.contains(askedCountry) ? askedCountry : countries_.value(0);
    // The country's default currency is used only when no currency was passed in. A currency that
    // is passed in but not supported falls back to the first in the list, not to the country's
    // default. This needs countryCode_ to be settled already.
    const QString askedCurrency = inputs_.currencyCodeOverride
                                      ? inputs_.currencyCodeOverride->trimmed().toUpper()
                                      : platformDefaultCurrencyForCountry(countryCode_);
    currencyCode_ = currencies_.contains(askedCurrency) ? askedCurrency : currencies_.value(0);
    fillRegionChoices();
    // activated is emitted for the user's choices only, so refilling the boxes or setting their
    // index from code does not call back into chooseCountry or chooseCurrency.
    connect(country_, &QComboBox::activated, this, [this](int index) { chooseCountry(country_->itemData(index).toString()); });
    connect(currency_, &QComboBox::activated, this, [this](int index) { chooseCurrency(currency_->itemData(index).toString()); });

    host_ = plainLabel(QString(), u"company-url"_s);
    QFont bold = host_->font();
    bold.setBold(true);
    host_->setFont(bold);
    host_->setLayoutDirection(Qt::LeftToRight);
    // Lets the address be selected with the mouse, besides the copy button.
    host_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    copy_ = withKey(new AppIconButton(materialIcon(u"content_copy"_s, [] { return AppColors::textOn(); }), QString(),
                                      [this] { copyUrl(); }),
                    u"company-url-copy"_s);
    bindToolTip(copy_, u"نسخ رابط الشركة"_s, u"Copy Company URL"_s);
    // Shared by the strip and its link icon, so both take the same colour from the field and fall
    // back alike while the text does not parse.
    const auto brandColour = [this] { return tryParseHexColor(color_->text()).value_or(unreadableColor); };
    strip_ = withKey(new CompanyUrlStrip(brandColour), u"company-url-strip"_s);
    Row{new TintedIconView(materialIcon(u"link"_s, {}), 18, brandColour), Flex{1, host_}, copy_}
        .padding(AppSpace::s12, AppSpace::s6)
        .spacing(AppSpace::s8)
        .attachTo(strip_);

    // The click handler cannot await, so the pick is launched on its own and may still be running
    // when the form closes; pickLogo guards itself against that.
    logoBox_ = new LogoUploadBox([this] { launch(pickLogo(), "Picking a company logo"); }, [this] { clearLogo(); });
    square_ = new ColorSquare(this);
    std::vector<LayoutItem> swatchItems;
    for (const char16_t* colour : swatchColors) {
        // Each swatch is both kept in swatches_, for redraw to repaint, and placed in the wrapping
        // row further down.
        swatches_ << new Swatch(QString::fromUtf16(colour), this);
        swatchItems.emplace_back(swatches_.last());
    }

    // Names each error line after its field, for example "company-name-error".
    const auto error = [](const QString& key) { return fieldErrorLine(key + u"-error"_s); };
    const FormField nameField{.control = name_, .label = bilingual(u"اسم الشركة"_s, u"Company Name"_s),
                              .error = error(u"company-name"_s), .check = [this] { return requiredFieldCheck(name_->text()); }};
    const FormField slugField{.control = slug_, .label = bilingual(u"النطاق الفرعي (Subdomain)"_s, u"Subdomain"_s),
                              .error = error(u"company-subdomain"_s), .check = [this] { return subdomainCheck(slug_->text()); }};
    const FormField domainField{.control = customDomain_,
                                .label = bilingual(u"نطاق مخصص (اختياري)"_s, u"Custom Domain (optional)"_s),
                                .error = error(u"company-custom-domain"_s),
                                .check = [this] { return customDomainCheck(customDomain_->text()); }};
    // Has no check and is not in checked_, so any text here, an empty one included, lets the form
    // be submitted.
    const FormField logoField{.control = logoUrl_, .label = bilingual(u"رابط الشعار (اختياري)"_s, u"Logo URL (optional)"_s)};
    const FormField colorField{.control = color_, .label = bilingual(u"لون الهوية"_s, u"Brand Color"_s),
                               .error = error(u"company-color"_s),
                               .shown = Row{square_, Flex{1, color_}}.spacing(AppSpace::s8),
                               .check = [this] { return brandColorCheck(color_->text()); }};
    const FormField phoneField{.control = phone_, .label = bilingual(u"هاتف الدعم"_s, u"Support Phone"_s),
                               .error = error(u"company-phone"_s), .check = [this] { return supportPhoneCheck(phone_->text()); }};
    const FormField countryField{.control = country_, .label = bilingual(u"الدولة"_s, u"Operating Country"_s)};
    const FormField currencyField{.control = currency_, .label = bilingual(u"العملة الافتراضية"_s, u"Operating Currency"_s)};
    // The fields submit validates in both modes; the blocks for creation below add theirs.
    checked_ = {nameField, slugField, domainField, colorField, phoneField};

    std::vector<LayoutItem> items{nameField.layout(),
                                  new RowWhenWide(sideBySideFrom, AppSpace::s12,
                                                  {countryField.layout().build(), currencyField.layout().build()})};
    if (!editing_) {
        // The code field is created only here. Code that runs in both modes must test editing_ or
        // code_ before using it, as syncGeneratedCode and result do.
        code_ = field(u"company-code"_s, u"qr_code"_s, true, u"CO-1234"_s);
        code_->setText(company.code);
        const FormField codeField{.control = code_, .label = bilingual(u"كود الشركة"_s, u"Company Code"_s),
                                  .error = error(u"company-code"_s), .check = [this] { return companyCodeCheck(code_->text()); }};
        // Index 1 puts the code's check right after the name's, in the order the fields appear on
        // screen.
        checked_.insert(1, codeField);
        items.emplace_back(codeField.layout());
        // textEdited reports typing and not setText, so a generated code does not mark itself as
        // edited by hand. With textChanged the first generated code would end the generation.
        connect(code_, &QLineEdit::textEdited, this, [this] { followCode(); });
        connect(name_, &QLineEdit::textEdited, this, [this] {
            syncGeneratedCode();
            redraw();
        });
    }
    items.emplace_back(slugField.layout());
    items.emplace_back(strip_);
    items.emplace_back(domainField.layout());
    items.emplace_back(logoField.layout());
    items.emplace_back(logoBox_);
    items.emplace_back(new RowWhenWide(sideBySideFrom, AppSpace::s12, {colorField.layout().build(), phoneField.layout().build()}));
    items.emplace_back(Wrap{std::move(swatchItems)}.spacing(AppSpace::s8, AppSpace::s8));
    if (!editing_) {
        // The administrator's fields also exist only when creating; result and the destructor test
        // their pointers for null.
        adminName_ = field(u"company-admin-name"_s, u"admin_panel_settings"_s, false);
        adminEmail_ = field(u"company-admin-email"_s, u"email"_s, true);
        adminPassword_ = field(u"company-admin-password"_s, u"lock"_s, true);
        adminPassword_->setEchoMode(QLineEdit::Password);
        const FormField adminNameField{.control = adminName_,
                                       .label = bilingual(u"اسم مسؤول الشركة"_s, u"Company Administrator Name"_s),
                                       .error = error(u"company-admin-name"_s),
                                       .check = [this] { return requiredFieldCheck(adminName_->text()); }};
        const FormField adminEmailField{.control = adminEmail_,
                                        .label = bilingual(u"البريد الإلكتروني للمسؤول"_s, u"Administrator Email"_s),
                                        .error = error(u"company-admin-email"_s),
                                        .check = [this] { return adminEmailCheck(adminEmail_->text()); }};
        const FormField adminPasswordField{.control = adminPassword_,
                                           .label = bilingual(u"كلمة مرور المسؤول"_s, u"Administrator Password"_s),
                                           .error = error(u"company-admin-password"_s),
                                           .check = [this] { return adminPasswordCheck(adminPassword_->text()); }};
        checked_ << adminNameField << adminEmailField << adminPasswordField;
        items.emplace_back(new ThemeDivider);
        items.emplace_back(adminNameField.layout());
        items.emplace_back(adminEmailField.layout());
        items.emplace_back(adminPasswordField.layout());
    }
    connect(slug_, &QLineEdit::textEdited, this, [this] {
        // From here on neither the name nor the code changes the subdomain, even if the user
        // empties it again.
        slugEdited_ = true;
        redraw();
    });
    // textChanged is used here because the address also changes from code, when a file is picked
    // or the logo is cleared. It is connected after the prefilling, so redraw cannot run before
    // the widgets it needs exist.
    connect(logoUrl_, &QLineEdit::textChanged, this, [this] { redraw(); });
    connect(color_, &QLineEdit::textEdited, this, [this] {
        // When completedColorText offers a replacement, it is written back into the field. That
        // setText emits no textEdited, so this handler does not call itself.
        if (const std::optional<QString> completed = completedColorText(color_->text())) {
            color_->setText(*completed);
            color_->setCursorPosition(int(completed->size()));
        }
        redraw();
    });

    // The buttons belong to the form until the dialog sets them in its action row: a form shown alone
    // (or closed before its dialog took them) would otherwise leak them.
    cancel_ = withKey(new AppButton(QString(), [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary,
                                    this),
                      u"company-dialog-cancel"_s);
    bindText(cancel_, u"إلغاء"_s, u"Cancel"_s);
    submit_ = withKey(new AppButton(QString(), [this] { submit(); }, AppButtonVariant::primary, this),
                      u"company-dialog-submit"_s);
    if (editing_) {
        bindText(submit_, u"حفظ"_s, u"Save"_s);
        submit_->setIcon(materialIcon(u"save"_s, [] { return AppPalette::white; }));
    } else {
        bindText(submit_, u"إنشاء الشركة"_s, u"Create Company"_s);
        submit_->setIcon(materialIcon(u"add_business"_s, [] { return AppPalette::white; }));
        // Generates the code and the subdomain for the starting name, before anything is typed. It
        // comes after both fields have been prefilled, so the generated values are the ones that
        // remain.
        syncGeneratedCode();
    }
    // Giving the form focus puts the cursor in the name field.
    setFocusProxy(name_);
    Column{std::move(items)}.spacing(AppSpace::s12).attachTo(this);
    // Runs after the host label, logo box, square, strip and swatches are built, because it uses
    // all of them.
    redraw();
    retranslateUi();
}

CompanyDialogForm::~CompanyDialogForm() {
    // The typed password goes with the form, not with the freed text's memory.
    if (adminPassword_) adminPassword_->clear();
}

// The order is the order handed to the dialog: cancel first, then submit.
QList<QWidget*> CompanyDialogForm::actions() const { return {cancel_, submit_}; }

// Does nothing when editing or once the code was edited by hand. suffix_ is drawn once per form,
// so retyping the same name gives the same code instead of a new one on each keystroke.
void CompanyDialogForm::syncGeneratedCode() {
    if (editing_ || codeEdited_ || !code_) return;
    const QString generated = companyCodeFromName(name_->text(), suffix_);
    // Returning on an unchanged code leaves the cursor and the subdomain as they are.
    if (generated == code_->text()) return;
    code_->setText(generated);
    code_->setCursorPosition(int(generated.size()));
    // setText does not emit the code field's textEdited, so followCode does not run and the
    // subdomain has to be carried along here.
    if (!slugEdited_) {
        const QString slug = subdomainFromCode(generated);
        slug_->setText(slug);
        slug_->setCursorPosition(int(slug.size()));
    }
}

void CompanyDialogForm::followCode() {
    // Ends the generation from the name for the rest of the form's life; emptying the code field
    // does not bring it back.
    codeEdited_ = true;
    const QString typed = code_->text();
    if (typed != typed.toUpper()) {
        // Upper-cases while typing: "co-12" becomes "CO-12". The comparison above avoids rewriting
        // a text that is already in upper case, which would move the cursor for nothing.
        code_->setText(typed.toUpper());
        code_->setCursorPosition(int(typed.size()));
    }
    if (!slugEdited_) {
        // Reads the field again, because typed still holds the text from before the upper-casing.
        const QString slug = subdomainFromCode(code_->text());
        slug_->setText(slug);
        slug_->setCursorPosition(int(slug.size()));
    }
    redraw();
}

// Rebuilds both lists in the current language. Clearing a box loses its selection, so it is
// restored from countryCode_ and currencyCode_, which hold the real choice. Each entry carries its
// code as data, so the language of the labels has no effect on what is submitted.
void CompanyDialogForm::fillRegionChoices() {
    const bool english = AppLocaleRegistry::isEn();
    country_->clear();
    for (const QString& code : std::as_const(countries_)) country_->addItem(platformCountryLabel(code, english), code);
    country_->setCurrentIndex(int(countries_.indexOf(countryCode_)));
    currency_->clear();
    for (const QString& code : std::as_const(currencies_))
        currency_->addItem(platformCurrencyOptionLabel(code, english), code);
    currency_->setCurrentIndex(int(currencies_.indexOf(currencyCode_)));
}

void CompanyDialogForm::chooseCountry(const QString& code) {
    countryCode_ = code;
    const QString currency = platformDefaultCurrencyForCountry(code);
    // A new country replaces the chosen currency with its default, even one the user picked
    // before. If that default is not supported, the current currency stays.
    if (currencies_.contains(currency)) chooseCurrency(currency);
}

void CompanyDialogForm::chooseCurrency(const QString& code) {
    currencyCode_ = code;
    // Needed when the choice comes from chooseCountry, where the currency box itself was not
    // touched. When the user picked the currency directly, it sets the index the box already has.
    currency_->setCurrentIndex(int(currencies_.indexOf(code)));
}

bool CompanyDialogForm::isSwatchSelected(const QString& color) const {
    // Only the typed text is normalised, so " #0f5e9c " matches the swatch "#0F5E9C".
    return color == color_->text().trimmed().toUpper();
}

// Built from the subdomain field alone; the custom domain does not change the address shown or
// copied.
QString CompanyDialogForm::companyUrl() const { return u"https://"_s + companyHost(slug_->text()); }

// Brings everything derived from the fields up to date in one place. It writes to no input field,
// so it can be called from their change handlers without looping. The square, strip and swatches
// hold no colour of their own and only need a repaint.
void CompanyDialogForm::redraw() {
    host_->setText(companyUrl());
    logoBox_->setLogo(logoUrl_->text().trimmed(), logoBytes_, logoFileName_);
    square_->update();
    strip_->update();
    for (Swatch* swatch : std::as_const(swatches_)) swatch->update();
}

void CompanyDialogForm::copyUrl() {
    QGuiApplication::clipboard()->setText(companyUrl());
    AppSnackbars::success(this, trText(u"تم نسخ رابط الشركة"_s, u"Company URL copied to clipboard"_s));
}

void CompanyDialogForm::takeLogoFile(QByteArray bytes, QString fileName) {
    // The file is stored before the address is cleared, because clearing a filled address emits
    // textChanged and so runs redraw, which must already find the new file.
    logoBytes_ = std::move(bytes);
    logoFileName_ = std::move(fileName);
    logoUrl_->clear();
    // Still needed after clear(): an address that was already empty emits no textChanged, and the
    // new file would not be shown.
    redraw();
}

// Drops the picked file and the address together, so neither brings a logo back. The file goes
// first, so that a redraw caused by clearing the address no longer sees it.
void CompanyDialogForm::clearLogo() {
    logoBytes_.reset();
    logoFileName_.reset();
    logoUrl_->clear();
    redraw();
}

QCoro::Task<> CompanyDialogForm::pickLogo() {
    // The form can be destroyed while either co_await below is pending. The pointer then turns
    // null, so it must be tested after each one before any member is touched.
    QPointer self(this);
    FileDialogRequest request{.parent = this,
                              .title = trText(u"شعار الشركة"_s, u"Company logo"_s),
                              .nameFilters = {u"Images (*.png *.jpg *.jpeg *.webp)"_s}};
    const std::optional<QString> path = co_await platformRegistrar().fileSelection().pickOpenFile(std::move(request));
    // Without a path nothing was picked, and the current logo stays.
    if (!self || !path) co_return;
    const QString chosen = *path;
    // The lambda captures a copy of the path and no form, so the worker thread touches no widget
    // and no member. The file is read there to keep a slow disk from blocking the interface.
    PickedLogo picked = co_await runOffThread([chosen] {
        QFile file(chosen);
        return PickedLogo{file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), QFileInfo(chosen).fileName()};
    });
    // A file that is empty or could not be opened changes nothing and shows no message; the
    // earlier logo remains.
    if (!self || picked.bytes.isEmpty()) co_return;
    takeLogoFile(std::move(picked.bytes), std::move(picked.fileName));
}

void CompanyDialogForm::retranslateUi() {
    // The labels in the boxes are plain item texts, so a change of language has to rebuild them;
    // the chosen codes survive it.
    fillRegionChoices();
    // The button has no caption, so its tooltip also serves as its accessible name.
    copy_->setAccessibleName(copy_->toolTip());
}

// Collects the fields in their normalised form. When editing, the code comes from the company
// passed in, since there is no code field, and the administrator's values are empty. The password
// is the one text taken untrimmed, because spaces at its ends may belong to it. A custom domain
// such as " Portal.Company.COM " becomes "portal.company.com", and a blank one becomes no value.
CompanyDialogResult CompanyDialogForm::result() const {
    const QString domain = customDomain_->text().trimmed().toLower();
    return {.name = name_->text().trimmed(),
            .code = editing_ ? inputs_.company->code : code_->text().trimmed().toUpper(),
            .logoUrl = logoUrl_->text().trimmed(),
            .logoBytes = logoBytes_,
            .logoFileName = logoFileName_,
            .primaryColor = normalizedColor(color_->text()),
            .phone = phone_->text().trimmed(),
            .slug = slug_->text().trimmed().toLower(),
            .customDomain = domain.isEmpty() ? std::nullopt : std::optional(domain),
            .countryCode = countryCode_,
            .currencyCode = currencyCode_,
            .adminEmail = adminEmail_ ? adminEmail_->text().trimmed() : QString(),
            .adminPassword = adminPassword_ ? adminPassword_->text() : QString(),
            .adminName = adminName_ ? adminName_->text().trimmed() : QString()};
}

void CompanyDialogForm::submit() {
    bool valid = true;
    // validate() stands before "&& valid" so that it runs for every field and each shows its own
    // error. The other way round, the first failure would skip the remaining checks and the user
    // would discover the errors one at a time.
    for (const FormField& checked : std::as_const(checked_)) valid = checked.validate() && valid;
    if (!valid) return;
    // Reached only when every check passed; the collected result travels to the waiting
    // showCompanyDialog through the dialog's close.
    AppDialog::closeWith(this, result());
}

QCoro::Task<std::optional<CompanyDialogResult>> showCompanyDialog(QWidget* context, CompanyDialogInputs inputs) {
    // Read before inputs is moved into the form, because the title below still needs it.
    const bool editing = inputs.company.has_value();
    auto* form = new CompanyDialogForm(std::move(inputs));
    AppDialogParts parts;
    parts.title = editing ? trText(u"تعديل شركة شحن"_s, u"Edit Carrier Company"_s)
                          : trText(u"شركة شحن جديدة"_s, u"New Carrier Company"_s);
    parts.content = form;
    // The form makes the buttons itself, since they act on its fields, and the dialog places them
    // in its action row.
    parts.actions = form->actions();
    parts.size = AppDialogSize::lg;
    parts.headerIcon = materialIcon(u"apartment"_s, [] { return AppPalette::white; });
    co_return co_await AppDialog::run<CompanyDialogResult>(context, std::move(parts));
}

}  // namespace tarvo
