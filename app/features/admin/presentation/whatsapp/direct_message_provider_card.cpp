/*
 * Lets the user choose how customers' direct messages go out, edit the Meta account data and try
 * it with a test message. The constructor builds the lasting widgets once, draws them and starts
 * load(). From then on the coroutines and the two choose methods change the members and call
 * showState(), which brings the widgets in line. Typed text stays in the fields until readForm()
 * copies it to settings_; fillForm() goes the other way after a load. The coroutines may outlive
 * the card, so they test a QPointer after waiting before they touch a member.
 */
#include "features/admin/presentation/whatsapp/direct_message_provider_card.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/repositories/notification_repository.h"
#include "features/admin/presentation/providers/notification_providers.h"
#include "features/admin/presentation/whatsapp/whatsapp_parts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"
#include "framework/view/row_when_wide.h"
#include "framework/view/view.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>

namespace tarvo {

namespace {

// The template row's own width at a card of `rowFrom` pixels: the card pads its content on both sides.
constexpr int templateRowFrom = DirectMessageProviderCard::rowFrom - 2 * AppSpace::s16;
// Opacity of the tint behind a chosen provider tile and behind the test result, so both boxes look
// alike.
constexpr qreal tileFill = 0.08;

// The key names the field through withKey(). An empty placeholder source is skipped, as there is
// nothing to bind.
QLineEdit* settingsField(const QString& key, TextSource placeholder) {
    auto* field = withKey(new QLineEdit, key);
    if (placeholder) bindText(field, std::move(placeholder));
    return field;
}

QWidget* labelled(QLineEdit* field, TextSource label) {
    return FormField{.control = field, .label = std::move(label)}.layout().build();
}

// A label that is the same in both languages: the Meta console names its fields in English.
TextSource sameInBoth(const QString& text) {
    return [text] { return text; };
}

// One provider to choose: tinted in the primary colour with a thicker border while chosen.
QWidget* providerTile(const QString& key, bool selected, TextSource title, TextSource subtitle, const QString& icon,
                      std::function<void()> choose) {
    // The colour is worked out on every call rather than stored, so the icons can ask again after
    // a theme change. The lambda is copied into both icons.
    const auto accent = [selected] { return selected ? themeInForce().scheme.primary : AppColors::textSubOn(); };
    auto* tile = withKey(new FilledBox([selected] {
                             const quint32 primary = themeInForce().scheme.primary;
                             return FilledBox::Look{
                                 .fill = selected ? color_space::withOpacity(primary, tileFill) : AppColors::cardSurface(),
                                 .border = selected ? primary : AppColors::borderColor(),
                                 .radius = AppRadius::rMedium};
                         }),
                         key);
    // The title is copied here and moved into the heading on the next line. Swapping the two would
    // leave the accessible name with an emptied source.
    bindText(tile, &QWidget::setAccessibleName, title);
    auto* heading = whatsAppTitle(key + u"-title"_s, std::move(title));
    auto* line = whatsAppText(key + u"-subtitle"_s, [] { return AppType::caption(); }, std::move(subtitle), 4);
    Row{Align{Qt::AlignTop, whatsAppIcon(selected ? u"radio_button_checked"_s : u"radio_button_unchecked"_s, 22, accent)},
        Align{Qt::AlignTop, whatsAppIcon(icon, 22, accent)}, Flex{1, Column{heading, line}.spacing(AppSpace::s2)}}
        .spacing(AppSpace::s10)
        .padding(AppSpace::s12)
        .attachTo(tile);
    // A tile's selection is fixed when it is built: the look, the icon and this property all use
    // the same captured value. Changing the choice therefore means building new tiles, which
    // showState() does.
    tile->setProperty("selected", selected);
    tapToOpen(tile, std::move(choose));
    return tile;
}

// Both are product names, so they are the same text in either language.
QString chosenProviderLabel(bool meta) { return meta ? u"Meta Cloud API"_s : u"Baileys"_s; }

}  // namespace

// The fields' bound texts read settings_ through this, which works because settings_ is declared,
// and so constructed, ahead of the widgets. form_, metaFields_, tokenLine_ and the two buttons are
// set in the body instead, so showState() must not run before they exist.
DirectMessageProviderCard::DirectMessageProviderCard(QString companyId, QWidget* parent)
    : ConsumerView(parent),
      companyId_(std::move(companyId)),
      chip_(withKey(new AppStatusChip, u"direct-provider-chip"_s)),
      state_(new RebuiltRegion),
      providerTiles_(new RebuiltRegion),
      phoneNumberId_(settingsField(u"direct-phone-number-id"_s,
                                   bilingual(u"مثال: 109876543210987"_s, u"Example: 109876543210987"_s))),
      wabaId_(settingsField(u"direct-waba-id"_s, bilingual(u"مثال: 209876543210987"_s, u"Example: 209876543210987"_s))),
      token_(settingsField(u"direct-access-token"_s, [this] {
          // Tells the user what an empty field means: with a token stored it keeps that token,
          // otherwise the placeholder just shows how a token begins.
          return settings_.hasMetaToken
                     ? trText(u"التوكن متسجل. سيبه فاضي عشان يفضل زي ما هو، أو اكتب واحد جديد."_s,
                              u"A token is stored. Leave it empty to keep it, or enter a new one."_s)
                     : u"EAAG..."_s;
      })),
      otpTemplate_(settingsField(u"direct-otp-template"_s,
                                 sameInBoth(QString::fromLatin1(DirectMessageSettings::defaultOtpTemplate)))),
      ndrTemplate_(settingsField(u"direct-ndr-template"_s,
                                 sameInBoth(QString::fromLatin1(DirectMessageSettings::defaultNdrTemplate)))),
      language_(settingsField(u"direct-template-language"_s,
                              sameInBoth(QString::fromLatin1(DirectMessageSettings::defaultLanguage)))),
      testPhone_(settingsField(u"direct-test-phone"_s, sameInBoth(u"01012345678"_s))),
      templateChips_(new RebuiltRegion),
      testResult_(new RebuiltRegion) {
    setObjectName(u"direct-message-provider-card"_s);
    token_->addAction(materialIcon(u"key"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    QAction* reveal = token_->addAction(QIcon(), QLineEdit::TrailingPosition);
    reveal->setObjectName(u"direct-token-reveal"_s);
    // Flips the flag first, then derives echo mode and icon from the new value, so the three stay
    // in step. From the start, one click turns obscureToken_ from true to false, shows the token
    // and changes the icon to "visibility_off".
    connect(reveal, &QAction::triggered, this, [this, reveal] {
        obscureToken_ = !obscureToken_;
        token_->setEchoMode(obscureToken_ ? QLineEdit::Password : QLineEdit::Normal);
        reveal->setIcon(materialIcon(obscureToken_ ? u"visibility"_s : u"visibility_off"_s,
                                     [] { return AppColors::textSubOn(); }));
    });
    // Echo mode and icon are set by hand to match obscureToken_ starting as true, since the
    // handler above has not run yet.
    token_->setEchoMode(QLineEdit::Password);
    reveal->setIcon(materialIcon(u"visibility"_s, [] { return AppColors::textSubOn(); }));
    testPhone_->addAction(materialIcon(u"phone"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    testPhone_->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    tokenLine_ = whatsAppText(u"direct-token-line"_s, [] { return AppType::caption(); },
                              [this] {
                                  return settings_.hasMetaToken
                                             ? trText(u"التوكن متسجل ومتشفر، ومش بيظهر لحد."_s,
                                                      u"The token is stored encrypted and shown to no one."_s)
                                             : trText(u"التوكن بيتحفظ متشفر، ومش بيظهر تاني بعد الحفظ."_s,
                                                      u"The token is stored encrypted and never shown again after saving."_s);
                              },
                              2);

    // The button callbacks are plain functions, so launch() starts the coroutine, with a text that
    // names the work.
    test_ = withKey(new AppButton(QString(), [this] { launch(sendTest(), "Sending a WhatsApp test"); },
                                  AppButtonVariant::secondary),
                    u"direct-test-send"_s);
    bindText(test_, u"اختبار الإرسال"_s, u"Send test"_s);
    test_->setIcon(materialIcon(u"send"_s, [] { return themeInForce().scheme.primary; }));
    saveButton_ = withKey(new AppButton(QString(), [this] { launch(save(), "Saving the message provider"); },
                                        AppButtonVariant::primary),
                          u"direct-save"_s);
    bindText(saveButton_, u"حفظ إعدادات المزود"_s, u"Save provider settings"_s);
    saveButton_->setIcon(materialIcon(u"save"_s, [] { return AppPalette::white; }));

    // The test box goes inside metaFields_ below, so it is hidden together with the account fields
    // while Baileys is chosen.
    auto* testBox = whatsAppBorderedBox(
        u"direct-test-box"_s,
        Column{whatsAppTitle(u"direct-test-title"_s,
                             bilingual(u"اختبار الربط مع Meta Cloud API"_s, u"Test the Meta Cloud API connection"_s)), templateChips_,
               Row{Flex{1, labelled(testPhone_, bilingual(u"رقم الاختبار (واتساب)"_s, u"Test number (WhatsApp)"_s))}, Align{Qt::AlignBottom, test_}}
                   .spacing(AppSpace::s10),
               testResult_}
            .spacing(AppSpace::s10)
            .build());
    // Built into one widget so that a single setVisible() in showState() hides or shows the whole
    // Meta part.
    metaFields_ = Column{labelled(phoneNumberId_, sameInBoth(u"Phone Number ID"_s)),
                         labelled(wabaId_, bilingual(u"WhatsApp Business Account ID (WABA ID - اختياري)"_s,
                                                    u"WhatsApp Business Account ID (WABA ID - optional)"_s)),
                         labelled(token_, sameInBoth(u"Permanent Access Token"_s)), tokenLine_,
                         new RowWhenWide(templateRowFrom, AppSpace::s10,
                                         {labelled(otpTemplate_, sameInBoth(u"OTP Template Name"_s)),
                                          labelled(ndrTemplate_, sameInBoth(u"NDR Template Name"_s)),
                                          labelled(language_, bilingual(u"اللغة"_s, u"Language"_s))},
                                         {3, 3, 1}),
                         testBox}
                      .spacing(AppSpace::s12)
                      .build();
    // Wraps tiles, fields and the save button in one widget, which hides them together during a
    // load or after a failed one. The chip, the note and state_ stay outside it and remain
    // visible.
    form_ = Column{providerTiles_, metaFields_, Align{Qt::AlignTrailing, saveButton_}}.spacing(AppSpace::s12).build();

    auto* card = new AppSectionCard(
        Column{Row{Align{Qt::AlignVCenter, whatsAppIcon(u"verified_user"_s, 22)},
                   Flex{1, whatsAppTitle(u"direct-title"_s, bilingual(u"مزود رسائل العملاء المباشرة (OTP & NDR)"_s,
                                                                   u"Customer Direct Message Provider (OTP & NDR)"_s))},
                   Align{Qt::AlignVCenter, chip_}}
                   .spacing(AppSpace::s10),
               whatsAppPrimaryBox(
                   u"direct-note"_s,
                   whatsAppText(u"direct-note-text"_s, [] { return AppType::body().withColor(AppColors::textOn()); },
                                bilingual(u"خلي بالك: جروبات التجار والملخص بالليل بيفضلوا يتبعتوا من واتساب الشركة بالـ QR زي ما هم. الاختيار ده بيغير رسايل العملاء بس (كود التأكيد ولينك تأكيد عدم التسليم)."_s,
                                          u"Note: the merchant groups and the nightly summary keep going out from the company WhatsApp linked by QR. This choice only changes the customer messages (the confirmation code and the failed-delivery confirmation link)."_s),
                                6)),
               state_, form_}
            .spacing(AppSpace::s12)
            .build());
    card->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    Column{card}.attachTo(this);
    // loading_ starts as true, so this first drawing already shows the progress bar with the form
    // hidden, and no empty form is seen before the stored settings arrive.
    showState();
    launch(load(), "Loading the message provider");
}

// Setting the same company again returns early, so it neither reloads nor overwrites what was
// typed. For another one the id must be stored before load() starts, because load() copies
// companyId_ and compares its answer with it.
void DirectMessageProviderCard::setCompanyId(const QString& companyId) {
    if (companyId == companyId_) return;
    companyId_ = companyId;
    launch(load(), "Loading the message provider");
}

// The empty check matters: replacing an empty string would insert the dots around every character
// of the message. With token "EAAx", the text "bad EAAx" becomes "bad ••••".
QString DirectMessageProviderCard::failureText(const std::exception_ptr& error, const QString& token) const {
    QString text = friendlyErrorMessage(error);
    if (!token.isEmpty()) text.replace(token, u"••••"_s);
    return text;
}

// Copies the fields as typed, with no trimming. The provider and hasMetaToken are left alone
// because no field holds them; they come from choose() and from the server's answers.
void DirectMessageProviderCard::readForm() {
    settings_.phoneNumberId = phoneNumberId_->text();
    settings_.wabaId = wabaId_->text();
    settings_.accessToken = token_->text();
    settings_.otpTemplate = otpTemplate_->text();
    settings_.ndrTemplate = ndrTemplate_->text();
    settings_.language = language_->text();
}

// The reverse of readForm() except for the token, whose field is emptied instead. A following
// readForm() therefore gives an empty accessToken until the user types one.
void DirectMessageProviderCard::fillForm() {
    phoneNumberId_->setText(settings_.phoneNumberId);
    wabaId_->setText(settings_.wabaId);
    token_->clear();
    otpTemplate_->setText(settings_.otpTemplate);
    ndrTemplate_->setText(settings_.ndrTemplate);
    language_->setText(settings_.language);
}

// Takes in the typed text before switching, so settings_ holds the form as the user sees it. The
// choice stays in memory until save() sends it.
void DirectMessageProviderCard::choose(const QString& provider) {
    readForm();
    settings_.provider = provider;
    showState();
}

// Affects just the next test: the kind is passed to testBody() and is not part of settings_, so
// saving ignores it.
void DirectMessageProviderCard::chooseTemplate(const QString& kind) {
    templateKind_ = kind;
    showState();
}

// Draws the whole card from the members and changes none of them, so it can be called after any
// change and more than once. The rebuilt regions get new content, while the input fields keep
// their text, cursor and focus because their text is not set here.
void DirectMessageProviderCard::showState() {
    const bool meta = settings_.usesMeta();
    chip_->setLabel(chosenProviderLabel(meta));
    chip_->setKind(meta ? AppStatusKind::success : AppStatusKind::neutral);
    if (loading_) {
        auto* bar = withKey(new QProgressBar, u"direct-loading"_s);
        // A range of 0 to 0 makes the Qt bar a busy indicator, as the length of the wait is
        // unknown.
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setMaximumHeight(4);
        state_->setContent(bar);
    } else if (loadError_) {
        auto* retry = withKey(new AppButton(QString(), [this] { launch(load(), "Loading the message provider"); },
                                            AppButtonVariant::tertiary),
                              u"direct-retry"_s);
        bindText(retry, u"إعادة المحاولة"_s, u"Retry"_s);
        // The text holds its own copy of the error, because load() clears loadError_ on a retry
        // while this line may still be asked for its text.
        state_->setContent(
            Column{whatsAppText(u"direct-load-error"_s,
                                [] { return AppType::body().withColor(themeInForce().scheme.error); },
                                [error = loadError_] { return friendlyErrorMessage(error); }, 4),
                   Align{Qt::AlignLeading, retry}}
                .spacing(AppSpace::s8)
                .build());
    } else {
        state_->clear();
    }
    // The form is hidden rather than destroyed, so its fields exist when fillForm() writes to them
    // before the form is shown again.
    form_->setVisible(!loading_ && !loadError_);
    providerTiles_->setContent(
        Column{providerTile(u"direct-provider-baileys"_s, !meta,
                            bilingual(u"Baileys (الافتراضي - مجاني)"_s, u"Baileys (default - free)"_s),
                            bilingual(u"يرسل أكواد OTP ورسائل NDR عبر نفس رقم الواتساب المربوط بالـ QR أعلاه بدون تكلفة لكل رسالة."_s,
                                      u"Sends OTP codes and NDR messages through the same WhatsApp number linked by QR above, at no cost per message."_s),
                            u"qr_code_2"_s, [this] { choose(QString::fromLatin1(DirectMessageSettings::baileys)); }),
               providerTile(u"direct-provider-meta"_s, meta,
                            bilingual(u"WhatsApp Cloud API (رسمي من Meta - ضد الحظر)"_s,
                                      u"WhatsApp Cloud API (official from Meta - ban-safe)"_s),
                            bilingual(u"يرسل أكواد OTP (قالب Authentication) وروابط NDR (قالب Utility) عبر واجهة Meta الرسمية v21.0 لحماية رقم الشركة من الحظر."_s,
                                      u"Sends OTP codes (Authentication template) and NDR links (Utility template) through Meta's official v21.0 API, protecting the company number from bans."_s),
                            u"cloud"_s, [this] { choose(QString::fromLatin1(DirectMessageSettings::metaCloudApi)); })}
            .spacing(AppSpace::s10)
            .build());
    // The fields are kept while hidden, so switching to Baileys and back does not lose what was
    // typed.
    metaFields_->setVisible(meta);
    // The token's two texts follow whether one is stored; their bindings read the same.
    tokenLine_->setText(settings_.hasMetaToken
                            ? trText(u"التوكن متسجل ومتشفر، ومش بيظهر لحد."_s, u"The token is stored encrypted and shown to no one."_s)
                            : trText(u"التوكن بيتحفظ متشفر، ومش بيظهر تاني بعد الحفظ."_s,
                                     u"The token is stored encrypted and never shown again after saving."_s));
    token_->setPlaceholderText(settings_.hasMetaToken
                                   ? trText(u"التوكن متسجل. سيبه فاضي عشان يفضل زي ما هو، أو اكتب واحد جديد."_s,
                                            u"A token is stored. Leave it empty to keep it, or enter a new one."_s)
                                   : u"EAAG..."_s);
    templateChips_->setContent(
        Row{whatsAppChoiceChip(u"direct-template-otp"_s, bilingual(u"قالب OTP"_s, u"OTP template"_s), templateKind_ == u"otp",
                               [this] { chooseTemplate(u"otp"_s); }),
            whatsAppChoiceChip(u"direct-template-ndr"_s, bilingual(u"قالب NDR"_s, u"NDR template"_s), templateKind_ == u"ndr",
                               [this] { chooseTemplate(u"ndr"_s); }),
            Stretch{}}
            .spacing(AppSpace::s8)
            .build());
    test_->setLoading(testing_);
    saveButton_->setLoading(saving_);
    // An unset message means that no test has ended since the last one began, so no result box is
    // drawn.
    if (!testMessage_) {
        testResult_->clear();
    } else {
        // A missing verdict is drawn as a failure. sendTest() sets the verdict and the message
        // together, so this is a fallback.
        const quint32 tone = testOk_.value_or(false) ? AppPalette::emerald500 : AppPalette::red500;
        QLabel* message = plainLabel(*testMessage_, u"direct-test-message"_s);
        message->setWordWrap(true);
        message->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The palette is copied, changed in one role and set back, so the label keeps its other
        // colours.
        QPalette palette = message->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgba(tone));
        message->setPalette(palette);
        auto* box = withKey(new FilledBox([tone] {
                                return FilledBox::Look{.fill = color_space::withOpacity(tone, tileFill),
                                                       .border = color_space::withOpacity(tone, 0.3),
                                                       .radius = AppRadius::rMedium};
                            }),
                            u"direct-test-result"_s);
        Column{message}.padding(AppSpace::s12).attachTo(box);
        testResult_->setContent(box);
    }
}

// Can run several times at once, after a retry or a change of company, so each run remembers its
// company and its number and may write its answer only while both are still current.
QCoro::Task<> DirectMessageProviderCard::load() {
    QPointer self(this);
    const QString company = companyId_;
    // Covers two loads for the same company, which the company comparison cannot tell apart. If
    // loads 1 and 2 are both waiting, loadGeneration_ is 2, so the answer to load 1 is dropped
    // whichever comes first.
    const int generation = ++loadGeneration_;
    loading_ = true;
    // Clears the earlier failure, so that a retry replaces the error and its button with the
    // progress bar.
    loadError_ = nullptr;
    showState();
    const auto repository = read(notificationRepositoryProvider);
    try {
        const Json stored = co_await repository->getCloudSettings(company);
        // A company changed meanwhile has its own load: this answer is not its.
        if (!self || company != companyId_ || generation != loadGeneration_) co_return;
        // Parsing is inside the try, so an answer that cannot be read ends in the same error view
        // as a failed request.
        settings_ = DirectMessageSettings::fromJson(stored);
        fillForm();
        loading_ = false;
    } catch (...) {
        // self is tested first because the other two comparisons read members of the card. A
        // failure that came too late is dropped like a late answer, so it cannot cover the result
        // of a newer load.
        if (!self || company != companyId_ || generation != loadGeneration_) co_return;
        loadError_ = std::current_exception();
        loading_ = false;
    }
    // Success and failure meet here. A dropped run has returned before this and left loading_
    // alone, so the bar stays until the current load ends.
    showState();
}

// Saves the form in one request at a time. It also refuses during a load, when the fields may
// still hold the previous company's values. A refusal from saveRefusal() is shown and nothing is
// sent.
QCoro::Task<> DirectMessageProviderCard::save() {
    if (saving_ || loading_) co_return;
    readForm();
    if (const std::optional<QString> refusal = settings_.saveRefusal()) {
        AppSnackbars::error(this, *refusal);
        co_return;
    }
    QPointer self(this);
    // The company and the settings are copied because both can change during the wait, for
    // instance through choose() or setCompanyId(). The message and the token masking must speak of
    // what was sent.
    const QString company = companyId_;
    const DirectMessageSettings sent = settings_;
    saving_ = true;
    showState();
    const auto repository = read(notificationRepositoryProvider);
    try {
        const Json answer = co_await repository->updateCloudSettings(sent.saveBody(company));
        if (!self) co_return;
        // The flag is lowered before the company is compared, since it belongs to the card.
        // Otherwise a change of company during a save would leave the button loading and block
        // later saves.
        saving_ = false;
        if (company != companyId_) {
            showState();
            co_return;
        }
        // Just this flag is taken from the answer. The other settings stay as they are on the
        // card, so edits made during the wait are not overwritten.
        settings_.hasMetaToken = DirectMessageSettings::fromJson(answer).hasMetaToken;
        // The token has been sent, so it is dropped from the field and from settings_. Clearing
        // one alone would leave a copy behind on the card.
        token_->clear();
        settings_.accessToken.clear();
        showState();
        AppSnackbars::success(this, sent.savedMessage());
    } catch (...) {
        // The exception is kept in a local so that it can still be turned into text after the
        // state is redrawn. The sent token is trimmed for the masking, so that blanks typed around
        // it do not prevent a match.
        const std::exception_ptr error = std::current_exception();
        if (!self) co_return;
        saving_ = false;
        showState();
        AppSnackbars::error(this, failureText(error, sent.accessToken.trimmed()));
    }
}

// Builds the test from the form as it stands, saved or not, and reports the outcome both in the
// box on the card and in a snackbar. The phone number is checked first, and a refused one leaves
// the previous result on show.
QCoro::Task<> DirectMessageProviderCard::sendTest() {
    if (testing_) co_return;
    readForm();
    const QString phone = testPhone_->text();
    if (const std::optional<QString> refusal = DirectMessageSettings::testPhoneRefusal(phone)) {
        AppSnackbars::error(this, *refusal);
        co_return;
    }
    QPointer self(this);
    const QString company = companyId_;
    const DirectMessageSettings sent = settings_;
    testing_ = true;
    // The earlier outcome is cleared before the request, so an old success cannot be taken for the
    // result of the test now running.
    testMessage_.reset();
    testOk_.reset();
    showState();
    const auto repository = read(notificationRepositoryProvider);
    try {
        const Json answer = co_await repository->testCloudApi(sent.testBody(company, phone, templateKind_));
        if (!self) co_return;
        // The server can answer and still report a failed test. That comes through here with ok
        // false and its own text, while a request or parse that throws goes to the catch below.
        const CloudTestResult result = CloudTestResult::fromJson(answer);
        testing_ = false;
        testOk_ = result.ok;
        testMessage_ = result.shownText();
        showState();
        if (result.ok)
            AppSnackbars::success(this, result.message);
        else
            AppSnackbars::error(this, result.message);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self) co_return;
        // The text is masked once and used for both the box and the snackbar, so neither can show
        // the token.
        const QString text = failureText(error, sent.accessToken.trimmed());
        testing_ = false;
        testOk_ = false;
        testMessage_ = text;
        showState();
        AppSnackbars::error(this, text);
    }
}

}  // namespace tarvo
