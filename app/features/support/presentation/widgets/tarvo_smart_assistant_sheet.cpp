/*
 * Builds the assistant's chat sheet and runs its conversation. Text from the field or from a
 * suggested prompt goes through send, which asks the local engine at once and appends the question
 * and then the reply; append adds a bubble to the layout and the item to the stored list.
 * Scrolling is split in two: send only raises a flag, and the scroll bar's range change later
 * starts the glide to the end. An action inside a bubble ends in openAction, which dismisses the
 * sheet before it pushes the route. The free function at the end turns the stored role text into a
 * role and runs the sheet as a dialog.
 */
#include "features/support/presentation/widgets/tarvo_smart_assistant_sheet.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/text_selection_area.h"
#include "features/support/data/models/assistant_quick_prompts.h"
#include "features/support/data/services/tarvo_smart_assistant_engine.h"
#include "features/support/presentation/widgets/assistant_prompt_row.h"
#include "features/support/presentation/widgets/platform_support_config_dialog.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPropertyAnimation>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace tarvo {

namespace {

// The tile is 36 px wide and high; its icon is inset by 8 px on each side, which leaves 36 - 2 * 8
// = 20 px for the glyph.
constexpr int headerIconTile = 36;
constexpr qreal sheetCorner = 21;  // the card's corner less its border
constexpr int scrollToEndMs = 220;
// Both ends of the gradient are fixed 0xAARRGGBB values rather than theme colours, so text and
// icons on the band use white in every theme.
constexpr quint32 headerNavyTop = 0xFF0B1F4B;
constexpr quint32 headerNavyEnd = 0xFF1E3A8A;

// The dark blue band, its top corners rounded with the card's.
void paintHeaderBand(QPainter& painter, const QRectF& box) {
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, QColor::fromRgba(headerNavyTop));
    gradient.setColorAt(1, QColor::fromRgba(headerNavyEnd));
    QPainterPath band;
    // The path runs clockwise from the bottom left. Each top corner is a quadratic curve with the
    // box's own corner as its control point: for a box at 0,0 it leaves the left edge at y = 21
    // and meets the top edge at x = 21. The bottom corners stay square, because the conversation
    // continues right below.
    band.moveTo(box.left(), box.bottom());
    band.lineTo(box.left(), box.top() + sheetCorner);
    band.quadTo(box.topLeft(), QPointF(box.left() + sheetCorner, box.top()));
    band.lineTo(box.right() - sheetCorner, box.top());
    band.quadTo(box.topRight(), QPointF(box.right(), box.top() + sheetCorner));
    band.lineTo(box.bottomRight());
    band.closeSubpath();
    painter.fillPath(band, gradient);
}

// Makes a wrapping label whose colour is set in its own palette, since the band stays dark
// whatever the theme. The text starts empty and is filled by the caller through bindText.
QLabel* bandText(const QString& key, const TextStyle& style, quint32 colour) {
    QLabel* label = plainLabel(QString(), key);
    label->setWordWrap(true);
    label->setFont(style.toFont());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(colour));
    label->setPalette(palette);
    return label;
}

// The look shared by the band's buttons: white content, at half opacity when disabled, with a
// minimum size of 36 by 36 that matches the icon tile beside them. Only the icon size differs
// between callers.
ButtonLook onBandLook(int iconSize) {
    ButtonLook look;
    look.foreground = AppPalette::white;
    look.disabledForeground = color_space::withOpacity(AppPalette::white, 0.5);
    look.overlay = AppPalette::white;
    look.radius = 8;
    look.label = AppType::label();
    look.minWidth = 36;
    look.minHeight = 36;
    look.sidePadding = AppSpace::s10;
    look.iconSize = iconSize;
    return look;
}

}  // namespace

// Builds the widgets from the conversation outwards, then adds the welcome, then fills the texts
// that depend on the language. The order matters: append needs the bubble layout with its stretch
// in place, and retranslateUi needs the field and the prompt row.
TarvoSmartAssistantSheet::TarvoSmartAssistantSheet(std::optional<UserRole> role, QWidget* parent)
    : ConsumerView(parent),
      role_(role),
      chat_(nullptr),
      bubbles_(nullptr),
      prompts_(new AssistantPromptRow([this](const QString& query) { send(query); })),
      input_(withKey(new QLineEdit, u"assistant-input"_s)) {
    setObjectName(u"tarvo-smart-assistant-sheet"_s);
    auto* list = new QWidget;
    bubbles_ = new QVBoxLayout(list);
    bubbles_->setContentsMargins(0, 0, 0, 0);
    bubbles_->setSpacing(AppSpace::s12);
    // This stretch must stay the last item of the layout: append counts back from it to find where
    // a new bubble goes.
    bubbles_->addStretch(1);
    new TextSelectionArea(list);  // every answer can be copied
    auto* body = withKey(new AppPageBody(list, AppPageBody::fullWidth), u"assistant-chat"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    chat_ = body;
    // The new bubbles are laid out before the end is known: go there once the range has grown.
    connect(chat_->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        // Range changes with neither a pending question nor a running glide, such as those from
        // the first layout or a resize, leave the reader's position alone.
        if (scrollPending_ || glide_) scrollToEnd();
    });

    bindText(input_, &QWidget::setAccessibleName, u"سؤالك"_s, u"Your question"_s);
    // The Enter key and the send button both pass the field's current text to send, so trimming
    // and the check for an empty question happen in one place.
    connect(input_, &QLineEdit::returnPressed, this, [this] { send(input_->text()); });
    auto* sendButton = bindText(withKey(new AppButton(QString(), [this] { send(input_->text()); },
                                                      AppButtonVariant::primary),
                                        u"assistant-send"_s),
                                u"إرسال"_s, u"Send"_s);
    sendButton->setIcon(materialIcon(u"send"_s, [] { return AppPalette::white; }));
    auto* inputRow = Row{Flex{1, input_}, sendButton}.spacing(AppSpace::s8).padding(AppSpace::s12).build();

    Column{buildHeader(), Flex{1, chat_}, new ThemeDivider, prompts_, inputRow}.attachTo(this);
    // The welcome before the first frame, in the language in force now.
    const AssistantReply welcome = TarvoSmartAssistantEngine::welcome(AppLocaleRegistry::isEn(), role_);
    // The leading false marks the item as the assistant's. The scroll flag is not raised here, so
    // the conversation opens at its top.
    append({false, welcome.text, welcome.title, welcome.actions});
    // Called by hand to fill the placeholder and the prompts for the first time; inside a
    // constructor the call resolves to this class's own override.
    retranslateUi();
}

QWidget* TarvoSmartAssistantSheet::buildHeader() {
    auto* tile = new PaintedArea(
        [](QPainter& p, const QRectF& box) {
            QPainterPath square;
            square.addRoundedRect(box, 10, 10);
            p.fillPath(square, QColor::fromRgba(color_space::withOpacity(AppPalette::white, 0.16)));
            materialIcon(u"auto_awesome"_s, [] { return AppPalette::white; })
                .paint(&p, box.adjusted(8, 8, -8, -8).toRect());
        },
        QSize(headerIconTile, headerIconTile));
    QLabel* title = bindText(bandText(u"assistant-title"_s, AppType::cardTitle(), AppPalette::white),
                             u"مساعد ترفو الذكي"_s, u"Tarvo Smart Assistant"_s);
    QLabel* subtitle =
        bindText(bandText(u"assistant-subtitle"_s, AppType::caption(), color_space::withOpacity(AppPalette::white, 0.8)),
                 u"بيرد من أدلة ترفو المعتمدة (49 دليل)"_s, u"Grounded on 49 verified Tarvo operational guides"_s);
    std::vector<LayoutItem> row{Align{Qt::AlignTop, tile},
                                Flex{1, Column{title, subtitle}.spacing(AppSpace::s2)}};
    // An empty role compares unequal to any value, so the settings button is also left out when
    // there is no role.
    if (role_ == UserRole::platformOwner) {
        auto* settings = bindText(withKey(new PaintedButton, u"assistant-settings"_s), u"الإعدادات"_s, u"Settings"_s);
        settings->setLook([] { return onBandLook(18); });
        settings->setIcon(materialIcon(u"settings"_s, [] { return AppPalette::white; }));
        settings->setOnPressed([this] { showPlatformSupportConfigDialog(this); });
        row.push_back(Align{Qt::AlignTop, settings});
    }
    auto* close = bindToolTip(withKey(new PaintedButton, u"assistant-close"_s), u"إغلاق"_s, u"Close"_s);
    close->setLook([] { return onBandLook(20); });
    close->setIcon(glyphIcon(AppGlyph::close));
    close->setOnPressed([this] { AppDialog::dismissHolding(this); });
    bindText(close, &QWidget::setAccessibleName, u"إغلاق"_s, u"Close"_s);
    row.push_back(Align{Qt::AlignTop, close});
    auto* band = withKey(new PaintedArea(paintHeaderBand), u"assistant-header"_s);
    Row{std::move(row)}.spacing(AppSpace::s12).padding(QMargins(AppSpace::s16, AppSpace::s14, AppSpace::s12, AppSpace::s14)).attachTo(band);
    return band;
}

// Covers only the texts that are not bound with bindText. Items already in the conversation are
// not rebuilt: a question asked after a language change is answered in the new language, below the
// older bubbles.
void TarvoSmartAssistantSheet::retranslateUi() {
    input_->setPlaceholderText(trText(u"اكتب سؤالك هنا (مثال: رفع شيت إكسل، شيت المندوب، العهدة)..."_s,
                                      u"Ask anything (e.g. Excel upload, runsheet, custody)..."_s));
    prompts_->setPrompts(assistantQuickPrompts(AppLocaleRegistry::isEn(), role_));
}

void TarvoSmartAssistantSheet::send(const QString& question) {
    const QString asked = question.trimmed();
    if (asked.isEmpty()) return;
    // The engine answers synchronously, so the question and its reply are appended as a pair and
    // no other question can come between them.
    const AssistantReply reply = TarvoSmartAssistantEngine::answer(asked, AppLocaleRegistry::isEn(), role_);
    append({true, asked, {}, {}});
    append({false, reply.text, reply.title, reply.actions});
    input_->clear();
    // Only a request: the new bubbles have not been laid out yet, so the bar's maximum is still
    // the old one. The range change handler carries it out.
    scrollPending_ = true;
}

void TarvoSmartAssistantSheet::append(AssistantChatItem item) {
    // Before the stretch that keeps the bubbles at the top.
    bubbles_->insertWidget(bubbles_->count() - 1, assistantChatLine(item, [this](const QString& route) {
                               openAction(route);
                           }));
    // Moved last, because the bubble above is built from the same item.
    items_.append(std::move(item));
}

void TarvoSmartAssistantSheet::openAction(const QString& route) {
    // The router is read before the dismissal, while this view is certain to exist; afterwards
    // only the local pointer is needed.
    const std::shared_ptr<AppRouter> router = read(routerProvider);
    AppDialog::dismissHolding(this);
    // The route guard decides whether the role may see it.
    if (router) router->push(route);
}

void TarvoSmartAssistantSheet::scrollToEnd() {
    scrollPending_ = false;
    if (!chat_->isVisible()) return;
    QScrollBar* bar = chat_->verticalScrollBar();
    // A range that grows again while gliding moves the glide's end with it.
    if (glide_) return glide_->setEndValue(bar->maximum());
    // The bar owns the animation, which deletes itself when it stops. The QPointer then turns
    // null, and that is how the next call knows to start a new glide. No start value is set, so it
    // begins at the bar's current position.
    glide_ = new QPropertyAnimation(bar, "value", bar);
    glide_->setDuration(scrollToEndMs);
    glide_->setEasingCurve(QEasingCurve::OutCubic);
    glide_->setEndValue(bar->maximum());
    glide_->start(QAbstractAnimation::DeleteWhenStopped);
}

void showTarvoSmartAssistant(QWidget* context, std::optional<QString> role) {
    if (!context || !context->isVisible()) return;
    // No role stays distinct from a parsed one, so the sheet can tell a visitor before sign-in
    // from a user.
    const std::optional<UserRole> userRole = role ? std::optional(parseUserRole(*role)) : std::nullopt;
    AppDialogParts parts;
    parts.title = trText(u"مساعد ترفو الذكي"_s, u"Tarvo Smart Assistant"_s);
    parts.content = new TarvoSmartAssistantSheet(userRole);
    parts.bottomSheet = true;
    // The lambda captures nothing and takes its values as parameters, which are kept in the
    // coroutine's frame. Captures would be lost with the temporary lambda once the coroutine
    // suspends.
    launch([](QWidget* at, AppDialogParts sheet) -> QCoro::Task<> { co_await AppDialog::run(at, std::move(sheet)); }(
               context, std::move(parts)),
           "Showing the support assistant");
}

}  // namespace tarvo
