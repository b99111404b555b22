/*
 * Lets a courier report why a shipment was not delivered, on two pages: a grid of reasons, then
 * the details of the one chosen. The answers live in a few fields (option, day, fee, photo,
 * error), and drawDetails rebuilds the details page from them after a change. Submitting packs
 * them for the onSubmit hook; success closes the dialog with a result, while a failure comes back
 * as a message and leaves the entries for another try. While a save runs, busy_ holds off further
 * changes.
 */
#include "features/courier/presentation/outcomes/courier_problem_sheet.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_back_button.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/dialogs/app_date_picker.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "features/courier/presentation/day/courier_view_parts.h"
#include "features/courier/presentation/outcomes/courier_problem_texts.h"
#include "features/courier/presentation/outcomes/courier_quick_status.h"
#include "framework/async/launch.h"
#include "framework/async/run_off_thread.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

using color_space::withOpacity;
using enum CourierQuickStatus;

// From this width on the reasons stand three in a row, below it two.
constexpr int problemWideContent = 560;
constexpr int problemConfirmHeight = 56;
constexpr int problemPhotoThumbnailSide = 52;

quint32 problemAccentFor(ShipmentStatus status) {
    return status == ShipmentStatus::returned ? AppPalette::red500 : AppPalette::amber500;
}

// A selected pill swaps its own icon for a check mark, so the choice is not shown by colour alone.
CourierChip::Look problemPillLook(bool selected, const QString& icon) {
    if (selected)
        return {u"check_circle"_s, AppPalette::blue600, AppColors::textOn(), AppPalette::blue600,
                withOpacity(AppPalette::blue600, 0.12)};
    return {icon, AppColors::textSubOn(), AppColors::textOn(), AppColors::borderColor(), 0};
}

QWidget* problemShipmentLine(const Shipment& shipment) {
    auto* line = courierText(u"courier-problem-shipment"_s,
                             [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 13}; });
    // The tracking number sits between the Unicode marks for a left-to-right isolate and its end,
    // so its characters keep their order inside a right-to-left Arabic line and do not disturb the
    // customer name after it.
    line->setText(u"\u2066"_s + shipment.trackingNumber + u"\u2069  ·  "_s + shipment.customerName);
    return Row{courierIcon(u"inventory_2"_s, 16, [] { return AppColors::textSubOn(); }), Flex{1, line}}
        .spacing(AppSpace::s6)
        .build();
}

ThemedText* problemHeading(const QString& key, const QString& text, qreal size, int maxLines = 2) {
    auto* title = courierText(key, [size] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = size, .fontWeight = 900};
    }, maxLines);
    title->setText(text);
    return title;
}

}  // namespace

QList<CourierProblemOption> courierProblemOptions() {
    QList<CourierProblemOption> options;
    // The list order is the order of the tiles. The key is the quick status's name, which the
    // caller turns back into the status when the full form is opened from a reason. The last field
    // is true for postponed alone, so no other reason asks for a requested day.
    for (const CourierQuickStatus value : {noAnswer, phoneClosed, customerNotHome, postponed, unclearAddress, refused, cancelled})
        options.append({courierQuickStatusName(value), courierQuickStatusProblemLabel(value), courierQuickStatusIcon(value),
                        courierQuickStatusStatus(value), courierQuickStatusReason(value), value == postponed});
    return options;
}

QString CourierProblemSheet::dayKey(CourierRequestedDay day) {
    switch (day) {
    case CourierRequestedDay::tomorrow: return u"courier-problem-day-tomorrow"_s;
    case CourierRequestedDay::afterTomorrow: return u"courier-problem-day-afterTomorrow"_s;
    case CourierRequestedDay::pick: break;
    }
    // Reached by pick, and it also gives the function a return value for the compiler after the
    // switch.
    return u"courier-problem-day-pick"_s;
}

QString CourierProblemSheet::optionKey(const QString& key) { return u"courier-problem-option-"_s + key; }

// The notes field sits between two rebuilt regions and is itself created once, so its text and
// cursor survive the redraws that replace everything around it. The reasons are drawn here; the
// details wait until an option is chosen, as drawDetails needs one.
CourierProblemSheet::CourierProblemSheet(Shipment shipment, QList<CourierProblemOption> options, Hooks hooks, QWidget* parent)
    : View(parent),
      shipment_(std::move(shipment)),
      options_(std::move(options)),
      hooks_(std::move(hooks)),
      pages_(new QStackedWidget),
      reasons_(new RebuiltRegion),
      details_(new RebuiltRegion),
      notes_(multiLineField(u"courier-problem-notes"_s, 3)) {
    setObjectName(u"courier-problem-sheet"_s);
    bindText(notes_, bilingual(u"ملاحظات (اختياري)"_s, u"Notes (optional)"_s));
    auto* detailsPage = new QWidget;
    auto* detailsEnd = new RebuiltRegion;
    detailsEnd->setObjectName(u"courier-problem-details-end"_s);
    Column{details_, notes_, detailsEnd}.spacing(AppSpace::s12).attachTo(detailsPage);
    pages_->addWidget(reasons_);
    pages_->addWidget(detailsPage);
    Column{pages_}.attachTo(this);
    drawReasons();
}

void CourierProblemSheet::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    const int columns = width() >= problemWideContent ? 3 : 2;
    // Resize events come in quick succession while a window is dragged, so the tiles are rebuilt
    // only when the column count changes, for example from 2 to 3 as the width passes from 559 to
    // 560. drawReasons stores the new count.
    if (columns != columns_) drawReasons();
}

// After back() has cleared selected_, a further Escape is no longer caught here and goes on to the
// base class.
void CourierProblemSheet::keyPressEvent(QKeyEvent* event) {
    // Back on the details page returns to the reasons; while a save runs it does nothing.
    if (event->key() == Qt::Key_Escape && (busy_ || selected_)) {
        if (!busy_) back();
        event->accept();
        return;
    }
    View::keyPressEvent(event);
}

void CourierProblemSheet::choose(int optionIndex) {
    if (busy_) return;
    // The option is copied, so the details page does not depend on the list. The index comes from
    // the tile and must lie within the list.
    selected_ = options_.at(optionIndex);
    // Answers that belong to one reason are cleared, so a fee chosen under a refusal or a day
    // chosen under a postponement does not carry over to the next reason. The photo and the notes
    // are kept.
    day_.reset();
    picked_.reset();
    collectFee_ = false;
    error_.reset();
    // Drawn before the page is switched, so the details of the previous reason do not appear
    // first.
    drawDetails();
    pages_->setCurrentIndex(1);
}

void CourierProblemSheet::back() {
    if (busy_) return;
    // An empty selected_ is what marks the reasons page: drawDetails then returns early and Escape
    // is left to the base class.
    selected_.reset();
    error_.reset();
    pages_->setCurrentIndex(0);
}

// Works out the date afresh at each call, from the day at that moment. With today the 10th,
// tomorrow gives the 11th and the day after gives the 12th, while pick gives the date from the
// calendar. Without a choice, or for a reason that does not ask for a day, there is no date.
std::optional<QDate> CourierProblemSheet::requestedDate() const {
    if (!selected_ || !selected_->asksRequestedDay || !day_) return std::nullopt;
    const QDate today = hooks_.today ? hooks_.today() : QDate::currentDate();
    switch (*day_) {
    case CourierRequestedDay::tomorrow: return today.addDays(1);
    case CourierRequestedDay::afterTomorrow: return today.addDays(2);
    case CourierRequestedDay::pick: break;
    }
    return picked_;
}

// The fee question applies to reasons recorded as returned, and just when the shipment has a
// shipping cost above 0; otherwise there would be nothing to choose between.
bool CourierProblemSheet::offersShippingFee() const {
    return selected_ && selected_->status == ShipmentStatus::returned && shipment_.shippingCost > 0;
}

double CourierProblemSheet::collectedAmount() const {
    // collectFee_ counts only while the fee is on offer, so in all other cases the amount is 0.
    return offersShippingFee() && collectFee_ ? courierShippingFeeCollected(shipment_.shippingCost) : 0;
}

QCoro::Task<void> CourierProblemSheet::selectDay(CourierRequestedDay day) {
    if (busy_) co_return;
    if (day != CourierRequestedDay::pick) {
        // Tapping the chosen day again clears it, which is how the courier takes back an optional
        // answer: tomorrow tapped twice leaves no day.
        day_ = day_ == day ? std::nullopt : std::optional(day);
        drawDetails();
        co_return;
    }
    QPointer self(this);
    const QDate today = hooks_.today ? hooks_.today() : QDate::currentDate();
    // The calendar runs from today to 60 days ahead and opens on the date picked earlier, or on
    // tomorrow when there is none. An earlier date is remembered even after the courier has
    // switched to one of the fixed days.
    const std::optional<QDate> chosen = co_await pickDate(
        this, {.title = trText(u"اختيار يوم"_s, u"Pick a day"_s), .selected = picked_.value_or(today.addDays(1)),
               .first = today, .last = today.addDays(60), .keyPrefix = u"courier-problem-date"_s});
    // Dismissing the calendar changes nothing, so a day chosen before stays chosen. day_ becomes
    // pick after a date has come back, never before.
    if (!self || !chosen) co_return;
    day_ = CourierRequestedDay::pick;
    picked_ = *chosen;
    drawDetails();
}

QCoro::Task<void> CourierProblemSheet::pickPhoto() {
    if (busy_) co_return;
    QPointer self(this);
    try {
        std::optional<CourierProofPhoto> photo = co_await pickCourierProofPhoto(this);
        if (!self || !photo) co_return;
        // Decoding and scaling a photo can take long enough to stall the interface, so they run on
        // another thread, which gets its own copy of the bytes. QImage may be used there; the
        // QPixmap is made later, in drawDetails, on the interface thread. The photo is scaled to
        // cover the square: 1000 by 500 becomes 104 by 52.
        const QImage thumbnail = co_await runOffThread([bytes = photo->bytes] {
            return QImage::fromData(bytes).scaled(problemPhotoThumbnailSide, problemPhotoThumbnailSide, Qt::KeepAspectRatioByExpanding,
                                                  Qt::SmoothTransformation);
        });
        if (!self) co_return;
        // Photo and thumbnail are replaced together, after the last wait, so a redraw in between
        // cannot show the new size beside the old picture.
        photo_ = std::move(photo);
        thumbnail_ = thumbnail;
        error_.reset();
    } catch (const CourierProofPhotoException& failure) {
        if (!self) co_return;
        // A failed pick shows its message and leaves a photo attached earlier in place.
        error_ = failure.message();
    }
    drawDetails();
}

QCoro::Task<void> CourierProblemSheet::submit() {
    if (!selected_ || busy_) co_return;
    // A reason of nothing but spaces counts as missing. The check comes before busy_ is set, so
    // the page stays usable with the message on it.
    if (selected_->reason.trimmed().isEmpty()) {
        error_ = trText(u"اختار السبب"_s, u"Please select or enter a status reason"_s);
        drawDetails();
        co_return;
    }
    // Taken from the fields before the wait. The submission has no field for the requested day, so
    // that date travels inside the composed notes, joined with what the courier typed.
    CourierProblemSubmission submission{selected_->status, selected_->reason, collectedAmount(),
                                        composeCourierProblemNotes(requestedDate(), notes_->toPlainText()),
                                        photo_ ? std::optional(photo_->bytes) : std::nullopt};
    // Set before the wait and followed by a redraw, so a second tap on confirm returns at the
    // guard above and the other controls are shown disabled.
    busy_ = true;
    error_.reset();
    drawDetails();
    QPointer self(this);
    const std::optional<QString> failure = co_await hooks_.onSubmit(std::move(submission));
    // The save can finish after the sheet has been closed; its members must not be touched then.
    if (!self) co_return;
    if (!failure) {
        // busy_ stays set here, so nothing can be changed or submitted again while the dialog
        // closes.
        AppDialog::closeWith(this, CourierProblemSheetResult{CourierProblemSheetAction::saved, std::nullopt});
        co_return;
    }
    // Cleared before the redraw, which enables the controls according to it. The reason, day, fee,
    // photo and notes are untouched, so confirming again sends the same answers.
    busy_ = false;
    error_ = *failure;
    drawDetails();
}

void CourierProblemSheet::drawReasons() {
    // Stored for resizeEvent to compare with. The first draw happens in the constructor, before a
    // layout has given the sheet its final width; a later resize corrects the count if needed.
    columns_ = width() >= problemWideContent ? 3 : 2;
    std::vector<LayoutItem> rows;
    // One pass of the loop per row. Seven options in three columns give rows of 3, 3 and 1; in two
    // columns they give 2, 2, 2 and 1.
    for (qsizetype start = 0; start < options_.size(); start += columns_) {
        std::vector<LayoutItem> cells;
        for (qsizetype i = start; i < start + columns_; ++i) {
            if (i >= options_.size()) {
                // Empty cells fill up the last row with the same stretch as the tiles, so a lone
                // tile keeps its column width instead of spreading across the row.
                cells.emplace_back(Flex{1, new QWidget});
                continue;
            }
            const CourierProblemOption& option = options_[i];
            const quint32 accent = problemAccentFor(option.status);
            auto* label = courierText(u"courier-problem-option-label"_s, [] {
                return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 14.5, .fontWeight = 800};
            }, 2);
            label->setText(option.label);
            QWidget* icon = courierTintedBox(courierIcon(option.icon, 20, [accent] { return accent; }), accent, 0.16, 0,
                                             18, QMargins(8, 8, 8, 8));
            QWidget* tile = courierTintedBox(Row{icon, Flex{1, label}}.spacing(AppSpace::s10).build(), accent, 0.07, 0.32,
                                             AppRadius::rMedium, QMargins(12, 10, 12, 10));
            tile->setObjectName(optionKey(option.key));
            tile->setMinimumHeight(64);
            // The tile passes its position in options_, not its place in the row, so the index
            // stays right for either column count.
            tapToOpen(tile, [this, i] { choose(int(i)); });
            cells.emplace_back(Flex{1, tile});
        }
        rows.emplace_back(Row{std::move(cells)}.spacing(AppSpace::s10));
    }
    auto* otherTitle = problemHeading(u"courier-problem-other-title"_s, trText(u"سبب آخر"_s, u"Other reason"_s), 14.5, 1);
    auto* otherLine = courierText(u"courier-problem-other-line"_s,
                                  [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 12}; }, 2);
    otherLine->setText(trText(u"فتح النموذج الكامل بكل الحالات والحقول"_s, u"Open the full form with every status and field"_s));
    QWidget* other = courierTintedBox(Row{courierIcon(u"more_vert"_s, 20, [] { return AppColors::textSubOn(); }),
                                          Flex{1, Column{otherTitle, otherLine}.spacing(AppSpace::s2)},
                                          courierIcon(u"chevron_right"_s, 20, [] { return AppColors::textSubOn(); })}
                                          .spacing(AppSpace::s10)
                                          .build(),
                                      AppColors::borderColor(), 0, 1, AppRadius::rMedium, QMargins(12, 10, 12, 10));
    other->setObjectName(u"courier-problem-other-reason"_s);
    other->setMinimumHeight(60);
    // No option goes with this result, which tells the caller to open the form without a reason.
    tapToOpen(other, [other] {
        AppDialog::closeWith(other, CourierProblemSheetResult{CourierProblemSheetAction::openFullForm, std::nullopt});
    });
    auto* hint = courierText(u"courier-problem-hint"_s,
                             [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 13}; }, 3);
    hint->setText(trText(u"اختار اللي حصل بس. لو العميل لسه عايزها هتطلع تاني لوحدها."_s,
                         u"Just pick what happened. If the customer still wants it, it goes out again by itself."_s));
    reasons_->setContent(Column{problemHeading(u"courier-problem-title"_s, trText(u"ماتسلمتش؟ حصل إيه؟"_s, u"Not delivered? What happened?"_s), 20),
                                problemShipmentLine(shipment_), hint, Column{std::move(rows)}.spacing(AppSpace::s10), other}
                             .spacing(AppSpace::s12)
                             .build());
}

void CourierProblemSheet::drawDetails() {
    // Nothing to draw on the reasons page. The guard also covers calls that arrive after a wait,
    // when the courier may have gone back in the meantime.
    if (!selected_) return;
    const CourierProblemOption& option = *selected_;
    const quint32 accent = problemAccentFor(option.status);
    auto* backButton = new AppBackButton([this] { back(); });
    backButton->setObjectName(u"courier-problem-back"_s);
    backButton->setEnabled(!busy_);
    std::vector<LayoutItem> rows{
        Row{backButton, courierIcon(option.icon, 24, [accent] { return accent; }),
            Flex{1, Column{problemHeading(u"courier-problem-details-title"_s, option.label, 18), problemShipmentLine(shipment_)}.spacing(AppSpace::s2)}}
            .spacing(AppSpace::s8)};

    // A missing hook counts as no contact logged. The notice that follows is advice: submit does
    // not check for a contact.
    if (hooks_.hasLoggedContact && hooks_.hasLoggedContact()) {
        auto* logged = courierText(u"courier-problem-contact-logged"_s, [] {
            return TarvoFonts::Options{.color = AppPalette::emerald500, .fontSize = 13, .fontWeight = 700};
        });
        logged->setText(trText(u"تم تسجيل تواصلك مع العميل"_s, u"Consignee contact logged"_s));
        rows.emplace_back(Row{courierIcon(u"check_circle"_s, 18, [] { return AppPalette::emerald500; }), Flex{1, logged}}
                              .spacing(AppSpace::s6));
    } else {
        auto* notice = courierText(u"courier-problem-contact-notice"_s,
                                   [] { return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 13}; }, 3);
        notice->setText(trText(u"لسه متصلتش بالعميل. كلمه الأول قبل ما تسجل إن الشحنة متسلمتش."_s,
                               u"No call logged yet. Call the consignee before recording a failed attempt."_s));
        auto* call = courierOutlinedButton(u"courier-problem-call"_s, bilingual(u"اتصال بالعميل"_s, u"Call Consignee"_s),
                                           u"phone"_s, AppPalette::amber500, 44, 13, [this] {
                                               if (hooks_.onCallCustomer) hooks_.onCallCustomer();
                                               // Redrawn after the hook has run, so that the
                                               // contact is asked for again and a call logged by it
                                               // replaces this notice with the confirmation line.
                                               drawDetails();
                                           });
        call->setEnabled(!busy_);
        rows.emplace_back(courierTintedBox(Column{Row{courierIcon(u"phone"_s, 18, [] { return AppPalette::amber500; }), Flex{1, notice}}
                                                      .spacing(AppSpace::s6),
                                                  call}
                                               .spacing(AppSpace::s8)
                                               .build(),
                                           AppPalette::amber500, 0.10, 0.30, AppRadius::rMedium, QMargins(12, 10, 12, 10)));
    }

    if (option.asksRequestedDay) {
        // The chip's own on or off value is ignored: selectDay decides, and the redraw sets the
        // selection from day_. A calendar that is dismissed therefore does not change the chosen
        // day.
        const auto pill = [this](CourierRequestedDay day, TextSource label, const QString& icon) {
            auto* chip = new CourierChip(dayKey(day), std::move(label),
                                         [this, day](bool) { launch(selectDay(day), "Choosing the requested day"); });
            chip->setSelected(day_ == day, problemPillLook(day_ == day, icon));
            chip->setEnabled(!busy_);
            return chip;
        };
        // Both tests are needed, since picked_ keeps its date when a fixed day is chosen
        // afterwards; the third pill then shows its plain label again.
        const bool showsPicked = day_ == CourierRequestedDay::pick && picked_;
        std::vector<LayoutItem> day{
            problemHeading(u"courier-problem-day-title"_s,
                    trText(u"الميعاد اللي العميل طلبه (اختياري)"_s, u"Delivery date requested by consignee (optional)"_s), 13),
            Wrap{pill(CourierRequestedDay::tomorrow, bilingual(u"غدا"_s, u"Tomorrow"_s), u"today"_s),
                 pill(CourierRequestedDay::afterTomorrow, bilingual(u"بعد غد"_s, u"Day after tomorrow"_s), u"event"_s),
                 pill(CourierRequestedDay::pick,
                      showsPicked ? TextSource([date = *picked_] { return courierRequestedDateLabel(date, false); })
                                  : bilingual(u"اختيار يوم"_s, u"Pick a day"_s),
                      u"calendar_today"_s)}
                .spacing(AppSpace::s8)};
        // Shown once there is a date to write, as the note would promise something untrue before
        // that.
        if (requestedDate()) {
            auto* hint = courierText(u"courier-problem-day-hint"_s,
                                     [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 12}; }, 2);
            hint->setText(trText(u"الميعاد هيتكتب في الملاحظات علشان التشغيل يشوفه."_s, u"The date is added to the notes for dispatch."_s));
            day.emplace_back(hint);
        }
        rows.emplace_back(Column{std::move(day)}.spacing(AppSpace::s8));
    }

    if (offersShippingFee()) {
        const QString currency = AppCurrencyBuildContext().currencyLabel();
        // The two chips act as one choice: both write the same flag, and the redraw selects one of
        // them from it. Tapping the selected chip leaves it selected.
        auto* nothing = new CourierChip(u"courier-problem-collect-nothing"_s,
                                        [currency] { return trText(u"بدون تحصيل"_s, u"No collection"_s) + u"\n0.00 "_s + currency; },
                                        [this](bool) { collectFee_ = false; drawDetails(); });
        auto* fee = new CourierChip(u"courier-problem-collect-shipping"_s,
                                    [cost = shipment_.shippingCost] {
                                        return trText(u"رسوم الشحن فقط"_s, u"Shipping fee only"_s) + u"\n"_s +
                                               AppCurrencyBuildContext().formatMoney(cost);
                                    },
                                    [this](bool) { collectFee_ = true; drawDetails(); });
        nothing->setSelected(!collectFee_, problemPillLook(!collectFee_, u"money_off"_s));
        fee->setSelected(collectFee_, problemPillLook(collectFee_, u"local_shipping"_s));
        nothing->setEnabled(!busy_);
        fee->setEnabled(!busy_);
        rows.emplace_back(Column{problemHeading(u"courier-problem-collect-title"_s, trText(u"المبلغ المحصل من العميل"_s, u"Collected from consignee"_s), 13),
                                 Row{Flex{1, nothing}, Flex{1, fee}}.spacing(AppSpace::s8)}
                              .spacing(AppSpace::s8));
    }

    if (!photo_) {
        auto* add = courierOutlinedButton(u"courier-problem-photo"_s,
                                          bilingual(u"إضافة صورة إثبات (اختياري)"_s, u"Add Proof Photo (optional)"_s),
                                          u"photo_camera"_s, std::nullopt, 52, 14,
                                          [this] { launch(pickPhoto(), "Attaching a proof photo"); });
        add->setEnabled(!busy_);
        rows.emplace_back(add);
    } else {
        auto* attached = problemHeading(u"courier-problem-photo-attached"_s, trText(u"تم إرفاق صورة الإثبات"_s, u"Proof photo attached"_s), 13, 1);
        auto* size = courierText(u"courier-problem-photo-size"_s,
                                 [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 12}; });
        size->setText(courierProblemPhotoSizeLine(photo_->bytes.size()));
        auto* change = courierOutlinedButton(u"courier-problem-photo"_s, bilingual(u"تغيير"_s, u"Change"_s), {}, std::nullopt, 36, 12,
                                             [this] { launch(pickPhoto(), "Changing the proof photo"); });
        // Removing clears the photo and its thumbnail together, and the redraw brings back the
        // button for adding one.
        auto* remove = new AppIconButton(materialIcon(u"delete"_s, {}), trText(u"إزالة الصورة"_s, u"Remove Photo"_s), [this] {
            if (busy_) return;
            photo_.reset();
            thumbnail_ = QImage();
            drawDetails();
        });
        remove->setObjectName(u"courier-problem-remove-photo"_s);
        change->setEnabled(!busy_);
        remove->setEnabled(!busy_);
        // The picture itself, or an image sign on light blue when the bytes cannot be drawn.
        QWidget* preview = courierTintedBox(courierIcon(u"image"_s, 28, [] { return AppPalette::blue600; }), AppPalette::blue600,
                                            0.10, 0, AppRadius::rSmall, QMargins(12, 12, 12, 12));
        // The thumbnail is null when the bytes could not be decoded; the photo is still attached
        // and sent. Otherwise the part from the top left corner is cut out as a square, so a
        // thumbnail of 104 by 52 shows its left half.
        if (!thumbnail_.isNull()) {
            auto* picture = new QLabel;
            picture->setPixmap(QPixmap::fromImage(thumbnail_.copy(0, 0, problemPhotoThumbnailSide, problemPhotoThumbnailSide)));
            preview = picture;
        }
        // Set after the choice above, so the picture and the image sign carry the same name and
        // size.
        preview->setObjectName(u"courier-problem-photo-thumbnail"_s);
        preview->setFixedSize(problemPhotoThumbnailSide, problemPhotoThumbnailSide);
        rows.emplace_back(courierTintedBox(Row{preview,
                                               Flex{1, Column{attached, size}.spacing(AppSpace::s2)}, change, remove}
                                               .spacing(AppSpace::s8)
                                               .build(),
                                           AppColors::borderColor(), 0, 1, AppRadius::rMedium, QMargins(8, 8, 8, 8)));
    }
    // Set by hand, because the notes field is not rebuilt with the rest and would otherwise keep
    // its earlier state after a save.
    notes_->setEnabled(!busy_);
    details_->setContent(Column{std::move(rows)}.spacing(AppSpace::s12).build());

    std::vector<LayoutItem> end;
    if (error_) {
        auto* text = courierText(u"courier-problem-error-text"_s, [] {
            return TarvoFonts::Options{.color = 0xFFB91C1C, .fontSize = 13, .fontWeight = 700};
        }, 4);
        text->setText(*error_);
        QWidget* banner = courierTintedBox(Row{courierIcon(u"error"_s, 18, [] { return AppPalette::red500; }), Flex{1, text}}
                                               .spacing(AppSpace::s6)
                                               .build(),
                                           AppPalette::red500, 0.08, 0.30, AppRadius::rMedium, QMargins(12, 10, 12, 10));
        banner->setObjectName(u"courier-problem-error"_s);
        end.emplace_back(banner);
    }
    // The summary reads collectedAmount() and requestedDate(), the same methods submit uses, so
    // the courier sees the amount and day that would be sent. The amount is listed even when it is
    // 0; the day and the photo appear when there is one.
    QStringList parts{option.reason.trimmed(),
                      trText(u"التحصيل: "_s, u"Collected: "_s) + AppCurrencyBuildContext().formatMoney(collectedAmount())};
    if (const std::optional<QDate> date = requestedDate())
        parts << trText(u"ميعاد العميل: "_s, u"Requested: "_s) + courierRequestedDateLabel(*date);
    if (photo_) parts << trText(u"مع صورة إثبات"_s, u"with proof photo"_s);
    auto* summary = courierText(u"courier-problem-summary-text"_s,
                                [] { return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 13}; }, 4);
    summary->setText(trText(u"هيتسجل: "_s, u"Will record: "_s) + parts.join(u" · "_s));
    QWidget* summaryBox = courierTintedBox(Row{courierIcon(u"checklist"_s, 18, [] { return AppPalette::blue600; }), Flex{1, summary}}
                                               .spacing(AppSpace::s6)
                                               .build(),
                                           AppPalette::blue600, 0.07, 0, AppRadius::rMedium, QMargins(12, 10, 12, 10));
    summaryBox->setObjectName(u"courier-problem-summary"_s);
    end.emplace_back(summaryBox);
    auto* confirm = courierFilledButton(u"courier-problem-confirm"_s,
                                        busy_ ? bilingual(u"جاري الحفظ..."_s, u"Saving..."_s) : bilingual(u"تأكيد وحفظ"_s, u"Confirm & Save"_s),
                                        u"check"_s, option.status == ShipmentStatus::returned ? AppPalette::red500 : AppPalette::blue600,
                                        problemConfirmHeight, 16, [this] { launch(submit(), "Recording a failed attempt"); });
    // The button is marked as loading rather than disabled here; a tap that still reaches submit
    // ends at its busy_ check.
    confirm->setLoading(busy_);
    end.emplace_back(confirm);
    auto* fullForm = courierOutlinedButton(u"courier-problem-full-form"_s, bilingual(u"فتح النموذج الكامل"_s, u"Open Full Form"_s),
                                           u"edit_note"_s, std::nullopt, 48, 14, [this] {
                                               // The chosen option goes along, unlike from the
                                               // reasons page, so the caller can start the form
                                               // with its status and reason.
                                               AppDialog::closeWith(this, CourierProblemSheetResult{CourierProblemSheetAction::openFullForm, selected_});
                                           });
    fullForm->setEnabled(!busy_);
    end.emplace_back(fullForm);
    // The constructor keeps no member for this region, so it is found by the object name given
    // there; the two names must stay the same. It is rebuilt apart from details_ because the notes
    // field stands between them.
    auto* region = findChild<RebuiltRegion*>(u"courier-problem-details-end"_s);
    region->setContent(Column{std::move(end)}.spacing(AppSpace::s10).build());
}

QCoro::Task<std::optional<CourierProblemSheetResult>> showCourierProblemSheetOver(QWidget* context, Shipment shipment,
                                                                                 QList<CourierProblemOption> options,
                                                                                 CourierProblemSheet::Hooks hooks) {
    AppDialogParts parts;
    // Created without a parent and handed over in the dialog's parts. The answer is empty when the
    // sheet is dismissed; otherwise it is the CourierProblemSheetResult passed to closeWith, whose
    // type must match the one named in run.
    parts.content = new CourierProblemSheet(std::move(shipment), std::move(options), std::move(hooks));
    co_return co_await AppDialog::run<CourierProblemSheetResult>(context, std::move(parts));
}

}  // namespace tarvo
