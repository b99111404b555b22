/*
 * Builds a centred column of icon, title, message and, if given, a button. The message text comes
 * either from a bound source in the parts or from later calls to setMessage.
 */
#include "features/dashboard/presentation/merchant/portal_message.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {
constexpr int messageIconSize = 48;
}  // namespace

// Takes the parts by value so that the texts and the action can be moved into the widgets.
PortalMessage::PortalMessage(Parts parts, QWidget* parent) : View(parent) {
    setObjectName(u"portal-message"_s);
    auto* icon = new TintedIconView(parts.icon, messageIconSize, [] { return AppColors::textSubOn(); });
    auto* title = bindText(new ThemedText(u"portal-message-title"_s, [] { return AppType::sectionTitle(); }, 3),
                           std::move(parts.title));
    title->setHorizontalAlignment(Qt::AlignHCenter);
    message_ = new ThemedText(u"portal-message-text"_s, [] { return AppType::secondary(); }, 6);
    message_->setHorizontalAlignment(Qt::AlignHCenter);
    // Without a source the label stays unbound, so no binding competes with the text the owner
    // sets.
    if (parts.message) bindText(message_, std::move(parts.message));
    std::vector<LayoutItem> items{Align{Qt::AlignHCenter, icon}, title, message_};
    // Checked before either is moved from; a label without an action, or the reverse, adds no
    // button and no gap.
    if (parts.actionLabel && parts.action) {
        auto* action = bindText(withKey(new AppButton(QString(), std::move(parts.action), AppButtonVariant::secondary),
                                        u"portal-message-action"_s),
                                std::move(parts.actionLabel));
        items.emplace_back(Align{Qt::AlignHCenter, action});
    }
    // Equal stretches above and below hold the block at mid-height.
    Column{Stretch{}, Column{std::move(items)}.spacing(AppSpace::s12), Stretch{}}.padding(AppSpace::s24).attachTo(this);
}

void PortalMessage::setMessage(const QString& message) { message_->setText(message); }

}  // namespace tarvo
