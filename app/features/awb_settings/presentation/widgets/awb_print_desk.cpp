/*
 * Builds the desk's three cards and runs the look-up between them. The summary pulls the form
 * through the sources handed in and keeps no copy, so it is as fresh as the last refresh. The
 * look-up field drives two things: a text change moves the log to that number's key, and Return or
 * the print button starts the coroutine that finds the shipment, prints its label, records the
 * print and reloads the log. The widget may be gone when a wait in that coroutine ends, so its
 * existence is checked before it is used again.
 */
#include "features/awb_settings/presentation/widgets/awb_print_desk.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"
#include "core/router/router_provider.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/filled_box.h"
#include "features/awb_settings/presentation/screens/awb_display_flags.h"
#include "features/awb_settings/presentation/screens/awb_paper_texts.h"
#include "features/awb_settings/presentation/widgets/awb_print_log_list.h"
#include "features/shipment/data/documents/awb_printing.h"
#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

constexpr int lookupFieldMaxWidth = 320;
constexpr qreal deskPillRadius = 12;
constexpr double deskPillTintOpacity = 0.06;
constexpr int deskIconSize = 20;

// A summary pill: a small caption over a bold value.
QWidget* deskPill(const QString& key, const QString& captionAr, const QString& captionEn, QLabel* value) {
    // The look is a function that reads the theme in force whenever it is called, so no colour is
    // fixed at the time the pill is built.
    auto* box = new FilledBox([] {
        const quint32 primary = themeInForce().scheme.primary;
        return FilledBox::Look{.fill = color_space::withOpacity(primary, deskPillTintOpacity),
                               .border = themeInForce().scheme.outlineVariant,
                               .radius = deskPillRadius};
    });
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    Column{bindText(new QLabel, captionAr, captionEn), value}
        .spacing(AppSpace::s2)
        .padding(AppSpace::s12, AppSpace::s8)
        .attachTo(box);
    return withKey(box, key);
}

QLabel* deskIcon(AppGlyph glyph) {
    auto* icon = new QLabel;
    icon->setPixmap(glyphIcon(glyph).pixmap(deskIconSize, deskIconSize));
    return icon;
}

QLabel* deskHeading(const QString& ar, const QString& en) {
    auto* heading = bindText(new QLabel, ar, en);
    QFont font = heading->font();
    font.setBold(true);
    // A 10 pt label font becomes an 11.5 pt heading.
    font.setPointSizeF(font.pointSizeF() * 1.15);
    heading->setFont(font);
    return heading;
}

}  // namespace

// The order matters. The log list has to exist before the cards are built, because the log card
// lays it out and the look-up card connects the field to it. The refresh comes last, since it
// writes into the value labels that the operations card creates. It also calls both sources, so
// they must be able to answer while the desk is being constructed.
AwbPrintDesk::AwbPrintDesk(Sources sources, QWidget* parent)
    : ConsumerView(parent), sources_(std::move(sources)), lookup_(withKey(new QLineEdit, u"awb-lookup-field"_s)) {
    logs_ = new AwbPrintLogList;
    Column{buildOperationsCard(), buildLookupCard(), buildLogCard()}.spacing(AppSpace::s16).attachTo(this);
    refresh();
}

QWidget* AwbPrintDesk::buildOperationsCard() {
    // One label for each pill, in the order template, size, style, copies, fields. The pills below
    // and refresh() address them by these positions, so a new pill means changing all three
    // places.
    for (int i = 0; i < 5; ++i) pillValues_ << plainLabel(QString(), u"awb-desk-pill-value-%1"_s.arg(i));
    // The inner function holds its own copy of the location, as the button calls it long after
    // this method has returned. The router is read at the click.
    auto goTo = [this](const QString& location) { return [this, location] { read(routerProvider)->go(location); }; };
    auto outlined = [&](const QString& key, const QString& ar, const QString& en, const QString& location) {
        return withKey(bindText(new AppButton(QString(), goTo(location), AppButtonVariant::secondary), ar, en), key);
    };
    return new AppSectionCard(Column{
        Row{deskIcon(AppGlyph::print), deskHeading(u"مركز البوالص والطباعة"_s, u"AWB & Print Operations Center"_s),
            Stretch{}}
            .spacing(AppSpace::s8),
        Wrap{deskPill(u"awb-desk-pill-template"_s, u"القالب"_s, u"Template"_s, pillValues_[0]),
             deskPill(u"awb-desk-pill-size"_s, u"المقاس"_s, u"Size"_s, pillValues_[1]),
             deskPill(u"awb-desk-pill-style"_s, u"النمط"_s, u"Style"_s, pillValues_[2]),
             deskPill(u"awb-desk-pill-copies"_s, u"النسخ"_s, u"Copies"_s, pillValues_[3]),
             deskPill(u"awb-desk-pill-fields"_s, u"العناصر"_s, u"Fields"_s, pillValues_[4])}
            .spacing(AppSpace::s8),
        Wrap{outlined(u"awb-desk-shipments"_s, u"طباعة من الشحنات"_s, u"Print from Shipments"_s, shipmentsRoute()),
             outlined(u"awb-desk-bulk-upload"_s, u"رفع Excel"_s, u"Bulk Excel Import"_s, bulkUploadRoute()),
             outlined(u"awb-desk-zones"_s, u"أسعار الشحن"_s, u"Zone Rates"_s, zonesRoute())}
            .spacing(AppSpace::s8)}
                                  .spacing(AppSpace::s12)
                                  .build());
}

QWidget* AwbPrintDesk::buildLookupCard() {
    lookup_->setMaximumWidth(lookupFieldMaxWidth);
    // Keeps the number reading left to right when the interface is laid out right to left.
    lookup_->setLayoutDirection(Qt::LeftToRight);
    bindText(lookup_, u"بحث برقم البوليصة"_s, u"Search by AWB Number"_s);
    // The log follows the typing itself; printing waits for Return or the button. Clearing the
    // field changes its text too, so the clear button brings back the unfiltered log without any
    // code of its own.
    connect(lookup_, &QLineEdit::textChanged, this, [this] { followLookupText(); });
    connect(lookup_, &QLineEdit::returnPressed, this, [this] { launch(printByNumber(), "Printing a looked-up AWB"); });
    auto* print = withKey(bindText(new AppButton(
                                       QString(), [this] { launch(printByNumber(), "Printing a looked-up AWB"); },
                                       AppButtonVariant::secondary),
                                   u"طباعة / إعادة طباعة"_s, u"Print / Reprint"_s),
                          u"awb-lookup-print"_s);
    auto* clear = withKey(bindText(new AppButton(
                                       QString(), [this] { lookup_->clear(); }, AppButtonVariant::tertiary),
                                   u"مسح البحث"_s, u"Clear"_s),
                          u"awb-lookup-clear"_s);
    return new AppSectionCard(Wrap{lookup_, print, clear}.spacing(AppSpace::s8).build());
}

QWidget* AwbPrintDesk::buildLogCard() {
    // The key is asked for at the click, not when the button is built, because each change of the
    // look-up text gives the list another one.
    auto* reload = withKey(new AppIconButton(AppGlyph::refresh, QString(),
                                             [this] { container().invalidate(awbPrintLogsProvider(logs_->key())); }),
                           u"awb-print-log-refresh"_s);
    bindToolTip(reload, u"تحديث السجل"_s, u"Refresh Log"_s);
    return new AppSectionCard(
        Column{Row{deskIcon(AppGlyph::document), deskHeading(u"سجل طباعة البوالص"_s, u"AWB Print Audit Log"_s),
                   Stretch{}, reload}
                   .spacing(AppSpace::s8),
               logs_}
            .spacing(AppSpace::s8)
            .build());
}

// Trims the text just as printByNumber() does, so the log shown and the label printed belong to
// the same number. " 123 " filters by "123"; a field of blanks gives a key without a number, the
// same as an empty field.
void AwbPrintDesk::followLookupText() {
    const QString text = lookup_->text().trimmed();
    logs_->setKey({text.isEmpty() ? std::nullopt : std::optional<QString>(text)});
}

void AwbPrintDesk::refresh() {
    const AwbSettingsForm form = sources_.form();
    pillValues_[0]->setText(form.effectiveTemplateName());
    pillValues_[1]->setText(awbPaperSizeLabel(form.chosen.paperSize));
    pillValues_[2]->setText(awbLayoutStyleLabel(form.chosen.layoutStyle));
    pillValues_[3]->setText(QString::number(form.copiesShown(sources_.loaded())));
    // Shown fields over the number of display flags, so the total follows the flag list when that
    // grows.
    pillValues_[4]->setText(QString::number(form.shownFieldCount()) + u" / "_s +
                            QString::number(awbDisplayFlags().size()));
}

// The pill values are set as plain strings and not bound to both languages like the captions, so
// they have to be written again when the language changes.
void AwbPrintDesk::retranslateUi() { refresh(); }

QCoro::Task<> AwbPrintDesk::printByNumber() {
    const QString number = lookup_->text().trimmed();
    if (number.isEmpty()) co_return;
    // Becomes null when the desk is destroyed during one of the waits below. After each wait it is
    // tested before any member is touched or the desk is used as a parent again.
    QPointer self(this);
    const auto repository = read(shipmentRepositoryProvider);
    try {
        const std::optional<Shipment> shipment = co_await repository->findShipmentByTracking(number);
        if (!self) co_return;
        if (!shipment) {
            AppSnackbars::error(this, trText(u"مفيش بوليصة بالرقم ده"_s, u"No shipment found for this AWB number"_s));
            co_return;
        }
        // While a loaded configuration exists it wins over the form, so unsaved edits visible in
        // the summary do not reach this label.
        const std::optional<AwbConfig> loaded = sources_.loaded();
        const AwbConfig config = loaded ? *loaded : sources_.form().toConfig(u"dynamic"_s);
        // Printing comes before the record, so a print that throws skips to the handler and leaves
        // no entry in the log.
        co_await PrinterService::printAWB(this, *shipment, config);
        if (!self) co_return;
        const QList<Shipment> printed{*shipment};
        // Records the very configuration the label was printed with. The type is "reprint" even
        // for a shipment's first print from here, and awbPrintTypeLabel() has a name for that
        // type.
        co_await repository->recordAwbPrints(config.toJson(), u"reprint"_s, printed);
        if (!self) co_return;
        // Uses the list's present key, which may differ from the number just printed if the field
        // was edited meanwhile; what is on screen is what gets reloaded.
        container().invalidate(awbPrintLogsProvider(logs_->key()));
        AppSnackbars::success(this, trText(u"تم تجهيز البوليصة للطباعة"_s, u"AWB prepared for printing"_s));
    } catch (...) {
        // Takes failures of the search, the printing and the recording alike. An error after the
        // print therefore shows a message although the label has already gone through the printing
        // step.
        if (self) AppSnackbars::error(this, friendlyErrorMessage(std::current_exception()));
    }
}

}  // namespace tarvo
