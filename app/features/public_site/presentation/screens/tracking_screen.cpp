/*
 * Lets a visitor look a shipment up by number and phone digits, and shows the answer under the
 * search card. Search copies the cleaned field contents into the submitted pair, and showResult
 * then rebuilds the result area from that pair alone, so typing changes nothing until a search
 * runs. The pair forms the key of the tracking provider, and an AsyncValueView turns the
 * provider's state into the shipment view or one of two notice cards. The constructor must build
 * the search card, the guide and the result host before its first showResult, which uses them.
 */
#include "features/public_site/presentation/screens/tracking_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/style_sheet_values.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/localized_digits.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "core/widgets/text/themed_text.h"
#include "features/public_site/presentation/screens/tracked_shipment_view.h"
#include "features/public_site/presentation/widgets/tracking_icon_bubble.h"
#include "features/public_site/presentation/widgets/tracking_notice_card.h"
#include "features/public_site/presentation/providers/public_tracking_providers.h"
#include "framework/view/layout_builder.h"
#include "framework/view/width_class_watcher.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// Width of the cards alone: the constructor adds the page's left and right padding on top, so the
// padding does not eat into the 640.
constexpr int trackingContentMaxWidth = 640;
constexpr int trackingSideBySideWidth = 520;  // the search card's inner width from which the fields pair up
constexpr int trackingSearchBubble = 44;

// The text starts empty because bindText supplies it from the Arabic and English strings. The
// colour goes in as a function, so it is read from the theme in force when the bubble asks for it.
QWidget* trackingGuideRow(AppGlyph glyph, const QString& ar, const QString& en) {
    auto* text = bindText(new ThemedText(
                              QString(), [] { return AppType::body(); }, 3),
                          &ThemedText::setText, ar, en);
    return Row{new TrackingIconBubble(
                   glyph, [] { return themeInForce().scheme.primary; }, 32),
               Flex{1, text}}
        .spacing(AppSpace::s12)
        .build();
}

}  // namespace

TrackingScreen::TrackingScreen(std::optional<QString> awb, bool embedded, std::function<void(int)> switchPortalTab,
                               QWidget* parent)
    : ConsumerView(parent), embedded_(embedded), switchPortalTab_(std::move(switchPortalTab)) {
    setObjectName(u"tracking-screen"_s);
    auto* search = buildSearchCard();
    guide_ = buildGuide();
    // Starts as an empty column and keeps its place below the guide; showResult puts at most one
    // view into it.
    resultHost_ = withKey(Column{}.build(), u"tracking-result-area"_s);
    auto* content = Column{search, guide_, resultHost_}.spacing(AppSpace::s16).build();
    // The trailing stretch takes up spare height, so the cards stay at the top of a tall window.
    auto* scroll = new AppPageBody(Column{content, Stretch{}}.build(), trackingContentMaxWidth + 2 * AppSpace::s16);
    scroll->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s32));
    if (embedded_) {
        Column{Flex{1, scroll}}.attachTo(this);
    } else {
        auto* title = bindText(new ThemedText(u"tracking-title"_s, [] { return AppType::sectionTitle(); }),
                               &ThemedText::setText, u"تتبع الشحنة"_s, u"Track Shipment"_s);
        Column{Row{Flex{1, title}, new LanguageSwitcherButton}.padding(AppSpace::s16, AppSpace::s8), Flex{1, scroll}}
            .attachTo(this);
    }
    // Trimmed the same way as in search, so " 123 " opens the page as "123" and a blank argument
    // counts as no number at all.
    const QString initial = awb.value_or(QString()).trimmed();
    if (!initial.isEmpty()) {
        // Filling both the field and the submitted number makes the showResult call below look it
        // up at once, with no digits yet. Pressing the button unchanged then matches the submitted
        // pair.
        number_->setText(initial);
        submittedNumber_ = initial;
    }
    showResult();
}

// Sets number_, digits_ and numberError_, which search and the constructor use without a null
// check.
QWidget* TrackingScreen::buildSearchCard() {
    number_ = withKey(new QLineEdit, u"tracking-number"_s);
    bindText(number_, u"أدخل رقم التتبع أو البوليصة"_s, u"Enter tracking or waybill number"_s);
    digits_ = withKey(new QLineEdit, u"tracking-digits"_s);
    // Accepts ASCII, Arabic-Indic and Extended Arabic-Indic digits, and refuses a fifth one. The
    // lower bound of 0 matters: QLineEdit emits returnPressed only for acceptable input, so a
    // pattern of exactly four would make Return do nothing on an empty or partly filled field.
    digits_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9\u0660-\u0669\u06F0-\u06F9]{0,4}"_s), digits_));
    digits_->setInputMethodHints(Qt::ImhDigitsOnly);
    numberError_ = bindText(withKey(new QLabel, u"tracking-number-error"_s), u"أدخل رقم التتبع أولا"_s,
                            u"Enter the tracking number first"_s);
    numberError_->setTextFormat(Qt::PlainText);
    numberError_->hide();
    // Return walks through the form: from the number to the digits, and from the digits to the
    // search.
    connect(number_, &QLineEdit::returnPressed, this, [this] { focusDigits(); });
    connect(digits_, &QLineEdit::returnPressed, this, [this] { search(); });
    auto* show = withKey(new AppButton(
                             QString(), [this] { search(); }, AppButtonVariant::primary),
                         u"tracking-search"_s);
    show->setExpand(true);
    show->setIcon(glyphIcon(AppGlyph::preview));
    bindText(show, u"عرض حالة الشحنة"_s, u"Show shipment status"_s);

    auto* numberBox = FormField{.control = number_,
                                .label = bilingual(u"رقم التتبع"_s, u"Tracking Number"_s),
                                .error = numberError_}
                          .layout()
                          .build();
    auto* digitsBox =
        FormField{.control = digits_,
                  .label = bilingual(u"آخر 4 أرقام من رقم الهاتف"_s, u"Last 4 digits of recipient phone"_s)}
            .layout()
            .build();
    // The stretch factors give the number three parts of the width and the digits two while the
    // fields share a row.
    auto* fields = withKey(Row{Flex{3, numberBox}, Flex{2, digitsBox}}.spacing(AppSpace::s12).build(),
                           u"tracking-search-fields"_s);
    auto* heading = bindText(new ThemedText(u"tracking-search-heading"_s, [] { return AppType::cardTitle(); }),
                             &ThemedText::setText, u"تابع شحنتك"_s, u"Track your shipment"_s);
    auto* line = bindText(new ThemedText(
                              QString(), [] { return AppType::secondary(); }, 3),
                          &ThemedText::setText, u"أدخل رقم البوليصة وآخر 4 أرقام من هاتف المستلم لعرض حالة الشحنة."_s,
                          u"Enter the waybill number and the last 4 digits of the recipient phone."_s);
    auto* card = new CardFrame;
    Column{Row{new TrackingIconBubble(
                   AppGlyph::truck, [] { return themeInForce().scheme.primary; }, trackingSearchBubble),
               Flex{1, Column{heading, line}.spacing(AppSpace::s4)}}
               .spacing(AppSpace::s12),
           fields, show}
        .spacing(AppSpace::s16)
        .padding(AppSpace::s20)
        .attachTo(card);
    // One breakpoint gives two classes: at 519 the class is 0 and the fields stack, at 520 they
    // share a row. Qt mirrors LeftToRight under a right-to-left layout direction, so Arabic needs
    // no case of its own. The cast relies on the fields row having a QBoxLayout.
    new WidthClassWatcher(fields, {trackingSideBySideWidth}, [fields](int widthClass) {
        static_cast<QBoxLayout*>(fields->layout())
            ->setDirection(widthClass == 0 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    });
    return withKey(card, u"tracking-search-card"_s);
}

QWidget* TrackingScreen::buildGuide() {
    auto* card = new AppSectionCard(Column{
        trackingGuideRow(AppGlyph::document, u"رقم التتبع مطبوع على البوليصة، وتجده أيضا في رسالة شركة الشحن."_s,
                         u"The tracking number is printed on the waybill and included in the carrier message."_s),
        trackingGuideRow(AppGlyph::checkCircle, u"آخر 4 أرقام من هاتف المستلم تحمي بيانات الشحنة من أي شخص آخر."_s,
                         u"The last 4 phone digits keep the shipment details private."_s),
        trackingGuideRow(AppGlyph::refresh, u"تقدر تطلب تغيير ميعاد أو عنوان التسليم من هنا."_s,
                         u"You can request a new delivery date or address from this page."_s)}
                                        .spacing(AppSpace::s12)
                                        .build());
    bindText(card, &AppSectionCard::setTitle, u"كيف تتابع شحنتك؟"_s, u"How tracking works"_s);
    return withKey(card, u"tracking-guide"_s);
}

// A blank number is not rejected early: it shows the error, then is submitted like any other, so
// showResult clears the previous answer and brings the guide back.
void TrackingScreen::search() {
    const QString number = number_->text().trimmed();
    // Digits typed in Arabic form become ASCII, so "٠١٢٣" and "0123" give the same key and share
    // one answer. Whatever is still not an ASCII digit is dropped next.
    QString digits = normalizeLocalizedDigits(digits_->text());
    digits.remove(QRegularExpression(u"[^0-9]"_s));
    // Set on each search, so the message takes the error colour of the theme in force at that
    // moment.
    numberError_->setStyleSheet(u"color: "_s + cssColor(themeInForce().scheme.error));
    numberError_->setVisible(number.isEmpty());
    // Repeating a search whose answer is shown or still pending leaves the view alone. A failed
    // look-up falls through, so pressing the button again works as a retry.
    if (number == submittedNumber_ && digits == submittedDigits_ && result_ && !failedLookUp()) return;
    submittedNumber_ = number;
    submittedDigits_ = digits;
    showResult();
}

void TrackingScreen::focusDigits() { digits_->setFocus(Qt::OtherFocusReason); }

// Blank digits become nullopt instead of an empty string, so "not given" has a single form in the
// key. One to three digits are passed on as typed.
ShipmentTrackingKey TrackingScreen::submittedKey() const {
    return {submittedNumber_, submittedDigits_.isEmpty() ? std::nullopt : std::optional(submittedDigits_)};
}

// The number is tested first, so the provider is not read for a blank one.
bool TrackingScreen::failedLookUp() const {
    return !submittedNumber_.isEmpty() && read(trackingProvider(submittedKey())).hasError();
}

void TrackingScreen::showResult() {
    // Deleting at once also takes the old view out of the host's layout, so two answers never
    // stand together. The pointer is cleared before the early return below, since search tests it
    // and the next call deletes it again.
    delete result_;
    result_ = nullptr;
    guide_->setVisible(submittedNumber_.isEmpty());
    if (submittedNumber_.isEmpty()) return;

    // The remembered failure has to be dropped before the view is created, or the view would start
    // from the old error.
    const ShipmentTrackingKey key = submittedKey();
    // Only an answer is remembered: a search of a number whose look-up failed asks again.
    if (failedLookUp()) container().invalidate(trackingProvider(key));
    // Copied into the callback, so an answer is judged by the digits it was asked with and not by
    // what the field holds when it arrives.
    const QString digits = submittedDigits_;
    auto* found = withKey(Column{}.build(), u"tracking-answer"_s);
    result_ = new AsyncValueView(
        trackingProvider(key), found,
        {.show =
             [this, found, digits](const std::optional<Shipment>& shipment) {
                 // The callback can run again for a later answer, so the previous content goes
                 // first. Only direct children are listed: deeper widgets die with their parents,
                 // and a recursive list would delete them twice.
                 qDeleteAll(found->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
                 QWidget* shown = nullptr;
                 // A shipment that comes back is shown whatever the number of digits; they are
                 // handed on, and the view decides from them how much to reveal.
                 if (shipment) {
                     shown = new TrackedShipmentView(*shipment, digits, [this] { focusDigits(); }, switchPortalTab_);
                 } else if (digits.size() == 4) {
                     // With all four digits given, no shipment means the details do not match.
                     shown = new TrackingNoticeCard(
                         u"tracking-not-found"_s,
                         {.glyph = AppGlyph::warningTriangle,
                          .colour = AppPalette::amber500,
                          .title =
                              bilingual(u"لم نعثر على شحنة بهذه البيانات"_s, u"No shipment matches these details"_s),
                          .body = bilingual(u"راجع البيانات وحاول مرة أخرى:"_s,
                                            u"Please check the details and try again:"_s),
                          .bullets = {bilingual(u"اكتب رقم البوليصة كما هو مطبوع تماما."_s,
                                                u"Type the waybill number exactly as printed."_s),
                                      bilingual(u"الأرقام الأربعة من هاتف المستلم، وليس هاتف المرسل."_s,
                                                u"The 4 digits belong to the recipient phone, not the sender."_s),
                                      bilingual(u"إذا استمرت المشكلة، تواصل مع التاجر أو شركة الشحن."_s,
                                                u"If it still fails, contact the merchant or the carrier."_s)},
                          .action = std::nullopt});
                 } else {
                     // With zero to three digits, a missing shipment proves nothing about the
                     // number, so the card asks for the digits instead. For example, "12" has size
                     // 2 and lands here.
                     shown = new TrackingNoticeCard(
                         u"tracking-verify-to-continue"_s,
                         {.glyph = AppGlyph::info,
                          .colour = themeInForce().scheme.primary,
                          .title = bilingual(u"خطوة واحدة لعرض شحنتك"_s, u"One more step to see your shipment"_s),
                          .body = bilingual(
                              u"علشان نحمي بيانات المستلم، اكتب آخر 4 أرقام من تليفونه واضغط عرض حالة الشحنة."_s,
                              u"To protect the recipient, enter the last 4 digits of their phone, then tap “Show shipment status”."_s),
                          .bullets = {},
                          .action = TrackingNoticeCard::Action{
                              bilingual(u"إدخال آخر 4 أرقام"_s, u"Enter last 4 digits"_s), [this] { focusDigits(); }}});
                 }
                 // Each branch above sets shown. Adding it to the layout makes found its parent,
                 // which is how the clean-up at the top of this callback finds it next time.
                 found->layout()->addWidget(shown);
             },
         .isEmpty = {},
         .empty = {}});
    resultHost_->layout()->addWidget(result_);
}

}  // namespace tarvo
