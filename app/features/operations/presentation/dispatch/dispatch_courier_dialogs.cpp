/*
 * Runs the desk's two courier dialogs, which differ in their head, texts and the providers they
 * follow. runCourierDialog builds the picker body and the buttons, lets `follow` attach the
 * providers, and waits for the dialog. Provider updates move the body between a progress bar, a
 * failure text and a combo box. A pick goes through the body's callback into a shared optional and
 * enables the confirm button, whose click closes the dialog with that id. The Consumer carries the
 * watches, so it has to live while the dialog is open.
 */
#include "features/operations/presentation/dispatch/dispatch_courier_dialogs.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "features/branches/presentation/providers/branch_courier_providers.h"
#include "features/courier_tracking/presentation/providers/courier_directory_provider.h"
#include "features/operations/presentation/dispatch/dispatch_desk_rules.h"
#include "features/operations/presentation/dispatch/dispatch_desk_texts.h"
#include "features/operations/presentation/runsheets/runsheet_view_parts.h"
#include "framework/state/consumer.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"
#include "framework/view/view.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

namespace tarvo {

namespace {

// A range of 0 to 0 turns the bar into a busy indicator, as the load has no known length.
QWidget* centredProgress(int height) {
    auto* bar = new QProgressBar;
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setMaximumWidth(120);
    auto* box = withKey(Column{Stretch{}, Align{Qt::AlignHCenter, bar}, Stretch{}}.build(), u"dispatch-courier-loading"_s);
    box->setFixedHeight(height);
    return box;
}

// The picker of a courier dialog: it follows what `choices` reads from the providers and reports each
// choice, nothing while none is chosen.
class CourierPickerBody : public QWidget {
public:
    CourierPickerBody(std::function<void(const std::optional<QString>&)> onChosen, QWidget* head = nullptr)
        : onChosen_(std::move(onChosen)), region_(new RebuiltRegion) {
        std::vector<LayoutItem> items;
        // The head sits outside the region, so replacing the picker leaves it in place.
        if (head) items.push_back(head);
        items.push_back(region_);
        Column{std::move(items)}.spacing(AppSpace::s12).attachTo(this);
    }

    // Nothing while loading; a failure's text; or the couriers to offer.
    void showLoading(int height) { setBody(centredProgress(height)); }
    void showFailure(const QString& text) {
        setBody(colouredLine(trText(u"المناديب ماتحملوش: "_s, u"Couriers did not load: "_s) + text,
                             u"dispatch-courier-error"_s, AppPalette::red500));
    }
    // Builds a new combo box for each list and finds the earlier choice by id, not by row, so a
    // reload that reorders the couriers keeps it. While nothing is chosen, no id equals the empty
    // optional.
    void showChoices(const QList<CourierChoice>& choices) {
        const std::optional<QString> kept = chosen_;
        auto* box = withKey(new QComboBox, u"dispatch-courier-select"_s);
        box->setPlaceholderText(trText(u"اختار المندوب"_s, u"Select Courier"_s));
        box->setAccessibleName(box->placeholderText());
        for (const CourierChoice& choice : choices) {
            // Only the shown name is cut, at 320 pixels; the id travels as item data and is what a
            // choice reports.
            box->addItem(materialIcon(u"delivery_dining"_s, [] { return AppColors::textSubOn(); }),
                         box->fontMetrics().elidedText(choice.name, Qt::ElideRight, 320), choice.id);
            if (kept == choice.id) box->setCurrentIndex(box->count() - 1);
        }
        // With no row current, an earlier choice that the new list lacks is dropped and reported,
        // which disables the confirm button; otherwise it could still send that courier.
        if (box->currentIndex() < 0) choose(std::nullopt);
        // Connected after the filling, so putting the kept choice back is not reported as a new
        // one.
        QObject::connect(box, &QComboBox::currentIndexChanged, box, [this, box](int index) {
            choose(index < 0 ? std::nullopt : std::optional(box->itemData(index).toString()));
        });
        auto* label = plainLabel(trText(u"اختار المندوب"_s, u"Select Courier"_s), {});
        setBody(Column{label, box}.spacing(AppSpace::s6).build());
    }

private:
    void setBody(QWidget* body) { region_->setContent(body); }
    // Stores before it reports, and is the one place that changes chosen_, so the field and what
    // the dialog was told stay in step.
    void choose(std::optional<QString> id) {
        chosen_ = std::move(id);
        onChosen_(chosen_);
    }

    std::function<void(const std::optional<QString>&)> onChosen_;
    RebuiltRegion* region_;
    std::optional<QString> chosen_;
};

// What sets one dialog apart from the other. runCourierDialog calls `follow` once, before the
// dialog opens, and places `head` above the picker; a null head leaves the picker alone.
struct CourierDialogParts {
    QString title;
    QString subtitle;
    QString confirm;
    QIcon icon;
    QWidget* head = nullptr;
    // Fills the picker from the providers it watches.
    std::function<void(Consumer&, CourierPickerBody*)> follow;
};

// Takes the parts by value so that they live in the coroutine's frame across the wait; both
// callers pass a temporary that is gone once their call expression ends.
QCoro::Task<std::optional<QString>> runCourierDialog(QWidget* context, CourierDialogParts parts) {
    auto* confirm = withKey(new AppButton(parts.confirm, {}, AppButtonVariant::primary), u"dispatch-courier-confirm"_s);
    confirm->setIcon(glyphIcon(AppGlyph::checkCircle));
    confirm->setEnabled(false);
    // Shared by the picker's callback, which writes it, and the confirm click, which reads it, so
    // it lasts as long as either handler.
    auto chosen = std::make_shared<std::optional<QString>>();
    auto* body = new CourierPickerBody(
        [confirm, chosen](const std::optional<QString>& id) {
            *chosen = id;
            confirm->setEnabled(id.has_value());
        },
        parts.head);
    body->setObjectName(u"dispatch-courier-dialog"_s);
    auto consumer = std::make_shared<Consumer>();
    parts.follow(*consumer, body);
    QObject::connect(confirm, &QAbstractButton::clicked, confirm, [confirm, chosen] {
        if (*chosen) AppDialog::closeWith(confirm, **chosen);
    });
    auto* cancel = withKey(new AppButton(trText(u"إلغاء"_s, u"Cancel"_s), {}, AppButtonVariant::tertiary),
                           u"dispatch-courier-cancel"_s);
    QObject::connect(cancel, &QAbstractButton::clicked, cancel, [cancel] { AppDialog::dismissHolding(cancel); });
    AppDialogParts dialog{.title = parts.title,
                          .subtitle = parts.subtitle,
                          .content = body,
                          .actions = {cancel, confirm},
                          .size = AppDialogSize::sm,
                          .headerIcon = parts.icon};
    std::optional<QString> picked = co_await AppDialog::run<QString>(context, std::move(dialog));
    // Lets go of the Consumer as soon as the dialog has answered, as nothing is left for the
    // watches to update.
    consumer.reset();
    co_return picked;
}

}  // namespace

QCoro::Task<std::optional<QString>> pickDispatchCourier(QWidget* context, QString title) {
    return runCourierDialog(
        context, {.title = std::move(title),
                  .confirm = trText(u"متابعة"_s, u"Continue"_s),
                  .icon = materialIcon(u"delivery_dining"_s, [] { return AppColors::textOn(); }),
                  .follow = [](Consumer& consumer, CourierPickerBody* body) {
                      consumer.watch(courierDirectoryProvider, [body](const AsyncValue<QList<CourierProfileSummary>>& v) {
                          // The error is tested first, so a failure that still carries an older
                          // list shows as a failure, while a list present during a reload stays on
                          // offer.
                          if (v.hasError()) return body->showFailure(friendlyErrorMessage(v.error()));
                          if (!v.hasValue()) return body->showLoading(90);
                          QList<CourierChoice> choices;
                          for (const CourierProfileSummary& courier : v.value())
                              choices << CourierChoice{courier.id, courier.fullName};
                          body->showChoices(choices);
                      });
                  }});
}

QCoro::Task<std::optional<QString>> pickRunsheetCourier(QWidget* context, qint64 hubId, int count, double expectedTotal) {
    const QString amount = AppCurrency::format(expectedTotal);
    const auto line = [](const QString& label, const QString& value, const QString& key) {
        QLabel* name = mutedLine(label, {});
        name->setWordWrap(false);
        auto* shown = plainLabel(value, key);
        QFont bold = shown->font();
        bold.setWeight(QFont::Bold);
        shown->setFont(bold);
        return Row{name, Stretch{}, shown}.build();
    };
    QWidget* head = Column{line(trText(u"عدد الشحنات"_s, u"Shipment Count"_s), QString::number(count),
                                u"dispatch-runsheet-count"_s),
                           line(trText(u"التحصيل المتوقع"_s, u"Expected collection"_s), amount,
                                u"dispatch-runsheet-total"_s)}
                        .spacing(AppSpace::s6)
                        .build();
    return runCourierDialog(
        context,
        {.title = dispatchRunsheetDialogTitle(count),
         .subtitle = dispatchCollectionText(expectedTotal),
         .confirm = trText(u"إنشاء الشيت"_s, u"Create Runsheet"_s),
         .icon = materialIcon(u"assignment"_s, [] { return AppColors::textOn(); }),
         .head = head,
         .follow = [hubId](Consumer& consumer, CourierPickerBody* body) {
             // The latest state of both providers, kept because either may report first and each
             // refill needs the two together.
             auto branch = std::make_shared<AsyncValue<QList<BranchCourierItem>>>();
             auto directory = std::make_shared<AsyncValue<QList<CourierProfileSummary>>>();
             // Runs after every report, so the list can change under the user: with the directory
             // in and the branch still loading it offers the directory, then switches to the
             // branch's active couriers when they come. A choice not among them is cleared by
             // showChoices.
             const auto refill = [body, branch, directory] {
                 const auto choices = runsheetCourierChoices(*branch, *directory);
                 if (!choices) return body->showLoading(80);
                 body->showChoices(*choices);
             };
             consumer.watch(branchCouriersListProvider(hubId),
                            [branch, refill](const AsyncValue<QList<BranchCourierItem>>& v) {
                                *branch = v;
                                refill();
                            });
             consumer.watch(courierDirectoryProvider,
                            [directory, refill](const AsyncValue<QList<CourierProfileSummary>>& v) {
                                *directory = v;
                                refill();
                            });
         }});
}

}  // namespace tarvo
