#include "features/feedback/presentation/widgets/feedback_states.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {
constexpr int stateIconSide = 48;
constexpr quint32 mutedGreyBlue = 0xFF94A3B8;
constexpr quint32 errorRed = 0xFFEF4444;
constexpr quint32 errorBorder = 0xFFFECACA;

ThemedText* centred(const QString& key, const QString& text, std::function<TextStyle()> style) {
    auto* label = new ThemedText(key, std::move(style), 6);
    label->setHorizontalAlignment(Qt::AlignHCenter);
    label->setText(text);
    return label;
}
}  // namespace

AppEmptyState::AppEmptyState(AppEmptyStateParts parts, QWidget* parent) : CardFrame(parent) {
    setObjectName(u"feedback_empty_state"_s);
    std::vector<LayoutItem> items{
        Align{Qt::AlignHCenter, new TintedIconView(parts.icon, stateIconSide, [] { return mutedGreyBlue; })},
        centred(u"feedback_empty_title"_s, parts.title, [] { return AppType::sectionTitle(); })};
    // A given message wins even when empty; the subtitle stands in only for no message at all.
    const QString text = parts.message ? *parts.message : parts.subtitle.value_or(QString());
    if (!text.isEmpty())
        items.emplace_back(centred(u"feedback_empty_message"_s, text,
                                   [] { return AppType::secondary().withColor(AppColors::textSubOn()); }));
    if (parts.action)
        items.emplace_back(Align{Qt::AlignHCenter, parts.action});
    else if (!parts.actionLabel.isEmpty() && parts.onAction)
        items.emplace_back(Align{Qt::AlignHCenter, withKey(new AppButton(parts.actionLabel, parts.onAction,
                                                                         AppButtonVariant::primary),
                                                           u"feedback_empty_action"_s)});
    Column{std::move(items)}.spacing(AppSpace::s12).padding(AppSpace::s24).attachTo(this);
}

AppErrorState::AppErrorState(const QString& title, const QString& message, std::function<void()> onRetry,
                             QWidget* parent)
    : CardFrame(parent) {
    setObjectName(u"feedback_error_state"_s);
    auto* retry = withKey(new AppButton(QString(), std::move(onRetry), AppButtonVariant::secondary),
                          u"feedback_error_retry"_s);
    bindText(retry, u"إعادة المحاولة"_s, u"Retry"_s);
    retry->setIcon(materialIcon(u"refresh"_s, [] { return AppColors::textOn(); }));
    Column{Align{Qt::AlignHCenter, new TintedIconView(materialIcon(u"error"_s, [] { return errorRed; }), stateIconSide,
                                                      [] { return errorRed; })},
           centred(u"feedback_error_title"_s, title, [] { return AppType::sectionTitle(); }),
           centred(u"feedback_error_message"_s, message,
                   [] { return AppType::secondary().withColor(AppColors::textSubOn()); }),
           Align{Qt::AlignHCenter, retry}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s24)
        .attachTo(this);
}

void AppErrorState::paintEvent(QPaintEvent* event) {
    CardFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(errorBorder), 1));
    painter.setBrush(Qt::NoBrush);
    const QRectF frame = QRectF(rect().marginsRemoved(frameInset)).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(frame, AppRadius::rLarge, AppRadius::rLarge);
}

}  // namespace tarvo
