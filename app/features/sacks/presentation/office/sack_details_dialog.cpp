/*
 * Shows one sack in a dialog and lets its label be printed from there. The view builds its lines
 * and photo card from a copy of the sack, and showSackDetails puts that view into a dialog and
 * waits for it to close. Printing is wired from outside the view, because the press has to close
 * the dialog and then carry on over the screen behind it.
 */
#include "features/sacks/presentation/office/sack_details_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "features/sacks/data/models/sack.h"
#include "features/sacks/presentation/sack_labels.h"
#include "features/sacks/presentation/sack_photos.h"
#include "features/sacks/presentation/sack_texts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtCore/QPointer>

namespace tarvo {

namespace {

constexpr int sackDetailLines = 4;

// The sack's lines, made again on a language switch.
class SackDetailsView : public View {
public:
    // The four texts start empty and are filled by retranslateUi at the end. The print button is
    // made in the body because it needs its text binding, key and icon before the column takes it.
    SackDetailsView(const Sack& sack, QWidget* parent = nullptr)
        : View(parent),
          sack_(sack),
          route_(new ThemedText(u"sack-details-route"_s, [] { return AppType::body(); }, sackDetailLines)),
          status_(new ThemedText(u"sack-details-status"_s, [stage = sack.stage()] {
              // The stage is copied into the capture, so the style function does not reach back
              // into the view.
              TextStyle style = AppType::body().withColor(sackStageColor(stage));
              style.fontWeight = 800;
              return style;
          }, sackDetailLines)),
          courier_(new ThemedText(u"sack-details-courier"_s, [] { return AppType::body(); }, sackDetailLines)),
          group_(new ThemedText(u"sack-details-group"_s, [] { return AppType::body(); }, sackDetailLines)) {
        // Shown or hidden once, as sack_ never changes after construction. retranslateUi still
        // writes a hidden line, with value_or turning a missing name into an empty string.
        courier_->setVisible(sack_.courierName && !sack_.courierName->isEmpty());
        group_->setVisible(sack_.receiverGroupName && !sack_.receiverGroupName->isEmpty());
        print_ = bindText(withKey(new AppButton(QString(), {}, AppButtonVariant::secondary), u"sack-details-print"_s),
                          u"اطبع الليبل"_s, u"Print the label"_s);
        print_->setIcon(materialIcon(u"print"_s, [] { return AppColors::textOn(); }));
        Column{route_, status_, courier_, group_, new SackPhotosCard(sack_.id), Align{Qt::AlignLeading, print_}}
            .spacing(AppSpace::s8)
            .attachTo(this);
        retranslateUi();
    }

    AppButton* print() const { return print_; }

protected:
    void retranslateUi() override {
        route_->setText(sackRouteLine(sack_));
        status_->setText(sackStatusText(sack_));
        courier_->setText(trText(u"المندوب: "_s, u"Courier: "_s) + sack_.courierName.value_or(QString()));
        group_->setText(trText(u"جروب المستلم: "_s, u"Receiver group: "_s) + sack_.receiverGroupName.value_or(QString()));
    }

private:
    Sack sack_;
    ThemedText* route_;
    ThemedText* status_;
    ThemedText* courier_;
    ThemedText* group_;
    AppButton* print_ = nullptr;
};

}  // namespace

// The sack and companyName come by value, so the coroutine and the press handler hold their own
// copies however long the dialog stands.
QCoro::Task<> showSackDetails(QWidget* screen, Sack sack, std::function<QString()> companyName) {
    auto* view = new SackDetailsView(sack);
    const QPointer<QWidget> asking(screen);
    // The dialog is dismissed first, so the print flow opens over the screen and not over a
    // closing dialog. From there on the handler uses only its captured copies, never the view. If
    // the screen has gone meanwhile, nothing is printed.
    view->print()->setOnPressed([view, asking, sack, companyName] {
        AppDialog::dismissHolding(view);
        if (asking)
            launch(printSackLabels(asking, {sack}, companyName ? companyName() : QString(), 1), "Printing a sack label");
    });
    AppDialogParts parts;
    parts.title = trText(u"شكارة"_s, u"Sack"_s) + u' ' + sack.code;
    parts.content = view;
    parts.size = AppDialogSize::lg;
    parts.headerIcon = materialIcon(u"inventory_2"_s, [] { return AppColors::textOn(); });
    co_await AppDialog::run(screen, std::move(parts));
}

}  // namespace tarvo
