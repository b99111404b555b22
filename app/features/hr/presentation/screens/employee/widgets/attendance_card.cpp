/*
 * Draws today's attendance as a card whose content depends on the state that attendanceDayState
 * derives from the record. The card keeps the record and the busy flag; setToday stores a new
 * record and has the day region redraw through drawDay, while setBusy changes the existing widgets
 * without a redraw. Because the button is made anew with each drawing, drawDay also reads the busy
 * flag. The cover lies outside the layout and is placed by hand over the frame.
 */
#include "features/hr/presentation/screens/employee/widgets/attendance_card.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/hr/presentation/screens/employee/attendance_day.h"
#include "features/hr/presentation/texts/hr_texts.h"
#include "features/hr/presentation/widgets/hr_view_parts.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QAbstractButton>

namespace tarvo {

namespace {

constexpr int buttonHeight = 54;
constexpr int stateIconSize = 56;

struct DayLook {
    quint32 accent;
    QString icon;
    QString headingAr;
    QString headingEn;
};

// Ready leaves the switch and takes the last return, which therefore also serves as the fallback
// for a value outside the named states.
DayLook lookOf(AttendanceDayState state) {
    switch (state) {
    case AttendanceDayState::onDuty:
        return {AppPalette::sky500, u"schedule"_s, u"إنت في الشغل دلوقتي"_s, u"Checked In — On Duty"_s};
    case AttendanceDayState::completed:
        return {AppPalette::emerald500, u"check_circle"_s, u"يوم الشغل خلص"_s, u"Workday Completed"_s};
    case AttendanceDayState::ready:
        break;
    }
    return {AppPalette::blue600, u"fingerprint"_s, u"جاهز تسجل حضورك؟"_s, u"Ready to Check In?"_s};
}

// "Label: value", the value in bold.
QWidget* fact(const QString& key, const QString& label, const QString& value) {
    auto* labelText = hrText(key + u"-label"_s, label + u':',
                             [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 13}; });
    auto* valueText = hrText(key + u"-value"_s, value, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 13, .fontWeight = 800};
    });
    return withKey(Row{labelText, valueText}.spacing(AppSpace::s4).build(), key);
}

// The disabled button keeps its white text and only its background fades to 45 percent opacity, so
// a red Check Out button stays recognisably red while an action runs.
ButtonLook actionLook(quint32 colour) {
    ButtonLook look;
    look.background = colour;
    look.foreground = AppPalette::white;
    look.disabledBackground = color_space::withOpacity(colour, 0.45);
    look.disabledForeground = AppPalette::white;
    look.overlay = AppPalette::white;
    look.radius = AppRadius::rMedium;
    look.minHeight = buttonHeight;
    look.iconSize = 22;
    look.label = TarvoFonts::ui({.fontSize = 16, .fontWeight = 800});
    return look;
}

}  // namespace

AttendanceCard::AttendanceCard(std::function<void()> onAction, QWidget* parent)
    : View(parent), onAction_(std::move(onAction)) {
    setObjectName(u"attendance-card"_s);
    frame_ = new CardFrame;
    day_ = new RebuiltRegion;
    Column{day_}.padding(AppSpace::s20).attachTo(frame_);
    Column{frame_}.attachTo(this);
    // The cover is a child of the card but is not added to its Column, so it can lie over the
    // frame instead of taking a row below it.
    cover_ = withKey(new FilledBox([] { return FilledBox::Look{0x8A0F172A, 0, AppRadius::rLarge}; }, this),
                     u"attendance-card-busy"_s);
    Center{new ProgressSpinner(32, 3, AppPalette::white)}.attachTo(cover_);
    cover_->hide();
    // Comes last because drawDay reads the other fields; setToday passes the same function again
    // to have the day drawn from the new record.
    day_->setDrawn([this] { return drawDay(); });
}

void AttendanceCard::setToday(const std::optional<AttendanceRecord>& today) {
    today_ = today;
    day_->setDrawn([this] { return drawDay(); });
}

// Can be called in any state: for a completed day there is no action button, so the loop finds
// nothing to change and only the cover reacts.
void AttendanceCard::setBusy(bool busy) {
    busy_ = busy;
    cover_->setVisible(busy);
    // Raising puts the cover above its sibling, the frame, so that it is painted over the card's
    // content.
    if (busy) cover_->raise();
    // The button is looked up on each call and not kept in a field, since a redraw replaces it and
    // a stored pointer would go stale.
    for (QAbstractButton* button : day_->findChildren<QAbstractButton*>()) button->setEnabled(!busy);
}

void AttendanceCard::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    // Frame and cover share the card as parent, so the frame's geometry can be used without
    // mapping coordinates. Taking off the frame's inset keeps the cover on the visible card.
    cover_->setGeometry(frame_->geometry().marginsRemoved(CardFrame::frameInset));
}

QWidget* AttendanceCard::drawDay() const {
    const AttendanceDayState state = attendanceDayState(today_);
    const DayLook look = lookOf(state);
    const quint32 accent = look.accent;
    auto* icon = withKey(new TintedIconView(materialIcon(look.icon, [accent] { return accent; }), stateIconSize,
                                            [accent] { return accent; }),
                         u"attendance-card-icon"_s);
    auto* heading = hrText(u"attendance-card-heading"_s, trText(look.headingAr, look.headingEn), [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 19, .fontWeight = 800};
    }, 2);
    heading->setHorizontalAlignment(Qt::AlignHCenter);

    std::vector<LayoutItem> facts;
    if (state != AttendanceDayState::ready) {
        // Both dereferences are unchecked: they rely on attendanceDayState giving a state other
        // than ready only for a record that has a check-in time.
        facts.emplace_back(fact(u"attendance-fact-in"_s, trText(u"دخول"_s, u"In"_s), hrClockText(*today_->checkInTime)));
        // Exit time and hours are tested separately, each being optional. A record with only a
        // check-in time gives one fact; one with all three values gives three.
        if (today_->checkOutTime)
            facts.emplace_back(
                fact(u"attendance-fact-out"_s, trText(u"خروج"_s, u"Out"_s), hrClockText(*today_->checkOutTime)));
        if (today_->totalHours)
            facts.emplace_back(fact(u"attendance-fact-hours"_s, trText(u"ساعات العمل"_s, u"Hours"_s),
                                    hrOneDecimal(*today_->totalHours)));
    }
    std::vector<LayoutItem> parts{Center{icon}, heading};
    if (!facts.empty()) {
        // A stretch at each end centres the facts, so three facts make a row of five items. In the
        // ready state the list is empty and no row is added.
        facts.insert(facts.begin(), Stretch{});
        facts.emplace_back(Stretch{});
        parts.emplace_back(Row{std::move(facts)}.spacing(AppSpace::s16));
    }
    // The record itself is tested here because this step is also reached in the ready state, where
    // there may be no record at all.
    if (today_ && today_->isLate) {
        auto* chip = withKey(new AppStatusChip(employeeLateChipText(today_->lateMinutes), AppStatusKind::warning),
                             u"attendance-card-late"_s);
        chip->setDense(true);
        parts.emplace_back(Center{chip});
    }
    if (state != AttendanceDayState::completed) {
        const bool checkOut = state == AttendanceDayState::onDuty;
        auto* button = withKey(new PaintedButton, u"attendance-card-action"_s);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);  // the card's whole width
        const quint32 colour = checkOut ? AppPalette::red500 : AppPalette::emerald500;
        button->setLook([colour] { return actionLook(colour); });
        button->setIcon(materialIcon(checkOut ? u"logout"_s : u"photo_camera"_s, [] { return AppPalette::white; }));
        button->setText(checkOut ? trText(u"تسجيل الانصراف"_s, u"Check Out"_s) : trText(u"تسجيل الحضور"_s, u"Check In"_s));
        // The same callback serves check-in and check-out and gets no argument, so its owner has
        // to know from its own data which one is meant.
        button->setOnPressed(onAction_);
        // A redraw during a running action creates a new button that setBusy has not touched;
        // without this line it would be enabled.
        button->setEnabled(!busy_);
        parts.emplace_back(button);
    }
    return Column{std::move(parts)}.spacing(AppSpace::s12).build();
}

}  // namespace tarvo
