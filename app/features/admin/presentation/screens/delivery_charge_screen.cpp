#include "features/admin/presentation/screens/delivery_charge_screen.h"

#include "core/localization/bound_text.h"
#include "core/router/argument_lines.h"
#include "core/router/root_navigator_key.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QTimer>
#include <qcoro/qcorosignal.h>

#include <memory>

namespace tarvo {

DeliveryChargeScreen::DeliveryChargeScreen(bool isAdmin, std::optional<qint64> runsheetId, QWidget* parent)
    : View(parent) {
    setObjectName(u"delivery-charge-screen"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"العمولات واعتماد المحاولات"_s, u"Delivery Charge Policies & Attempt Reviews"_s);
    header->setBack([this] { FullScreenPage::closeContaining(this); }, u"delivery-charge-back"_s,
                    [] { return u"رجوع"_s; });
    const std::optional<int> runsheet = runsheetId ? std::optional<int>(int(*runsheetId)) : std::nullopt;
    const QStringList arguments = ArgumentLines().add(u"isAdmin"_s, isAdmin).add(u"runsheetId"_s, runsheet);
    Column{header,
           Column{Stretch{}, plainLabel(u"DeliveryChargeScreen"_s, u"pending_page_screen"_s),
                  bindText(plainLabel({}, u"pending_page_notice"_s), u"هذه الصفحة قيد الإنشاء"_s,
                           u"This page is being built"_s),
                  plainLabel(arguments.join(u'\n'), u"pending_page_arguments"_s), Stretch{}}
               .padding(AppSpace::s24)
               .spacing(AppSpace::s8)}
        .attachTo(this);
}

QCoro::Task<> openDeliveryChargeScreen(QWidget* context, bool isAdmin, std::optional<qint64> runsheetId) {
    // Over the caller's own window, which is the dialog's when a dialog opens the page.
    QWidget* over = context ? context->window() : rootNavigatorKey().currentContext();
    if (!over) co_return;
    FullScreenPage* page = FullScreenPage::open(over, new DeliveryChargeScreen(isAdmin, runsheetId));
    // The page's destruction is relayed through a timer this task owns, so the wait never depends on an
    // object that is going away.
    auto closed = std::make_unique<QTimer>();
    closed->setSingleShot(true);
    QObject::connect(page, &QObject::destroyed, closed.get(), [timer = closed.get()] { timer->start(0); });
    co_await qCoro(closed.get(), &QTimer::timeout);
}

}  // namespace tarvo
