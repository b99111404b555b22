/*
 * Builds the list of scale options and runs it in a dialog with a single button. A press on an
 * option goes to the notifier of displayScaleProvider and changes nothing in the row itself. The
 * watch on that provider then calls refresh(), which throws the rows away and builds them again
 * from the new choice, so the provider stays the one source of what is selected.
 */
#include "core/display/display_scale_dialog.h"

#include "core/display/display_scale.h"
#include "core/display/display_scale_controller.h"
#include "core/display/display_scale_scope.h"
#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/style_sheet_values.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "framework/view/layout_builder.h"
#include "framework/view/layout_emptying.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

namespace tarvo {

namespace {

constexpr int scaleOptionRadius = 10;

// Makes one row, for example "○  Large   110%", or without the last part when `trailing` is empty.
// The button is created without a parent, so the caller has to put it into a layout that gives it
// one.
QToolButton* scaleOption(const QString& key, const QString& label, const QString& trailing, bool selected,
                         std::function<void()> onPressed) {
    auto* option = new QToolButton;
    option->setObjectName(key);
    option->setText((selected ? u"◉  "_s : u"○  "_s) + label + (trailing.isEmpty() ? QString() : u"   "_s + trailing));
    // The label alone, so that assistive tools don't read out the circle mark that stands for the
    // selection.
    option->setAccessibleName(label);
    option->setCheckable(true);
    option->setChecked(selected);
    option->setToolButtonStyle(Qt::ToolButtonTextOnly);
    option->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    option->setCursor(Qt::PointingHandCursor);
    const AppThemeData& theme = themeInForce();
    // An outlineVariant of 0 counts as not set, and the border then takes the onSurface colour.
    const quint32 outline = theme.scheme.outlineVariant ? theme.scheme.outlineVariant : theme.scheme.onSurface;
    // The selected row gets the primary colour as border, a tint of it at 0.10 as background and
    // weight 800; the others get the outline colour, no background and weight 600. The six values
    // fill %1 to %6 in order.
    option->setStyleSheet(u"QToolButton { text-align: left; padding: %1 %2; border-radius: %3; border: 1px solid %4; "
                          u"background: %5; font-weight: %6; }"_s
                              .arg(cssPx(AppSpace::s12), cssPx(AppSpace::s14), cssPx(scaleOptionRadius),
                                   cssColor(selected ? theme.scheme.primary : outline),
                                   selected ? cssColor(theme.scheme.primary, 0.10) : u"transparent"_s,
                                   selected ? u"800"_s : u"600"_s));
    // The button is also the context of the connection, so the handler goes away with it when
    // refresh() replaces the rows.
    QObject::connect(option, &QToolButton::clicked, option, std::move(onPressed));
    return option;
}

}  // namespace

DisplayScaleDialogContent::DisplayScaleDialogContent(QWidget* parent)
    : ConsumerView(parent), options_(Column{}.spacing(AppSpace::s6).build()) {
    setObjectName(u"display-scale-dialog"_s);
    QLabel* intro = bindText(plainLabel({}, u"display-scale-intro"_s), u"اختار المقاس اللي مريحك، وهيتغير على طول."_s,
                             u"Pick the size that suits you. It changes right away."_s);
    intro->setWordWrap(true);
    intro->setForegroundRole(QPalette::PlaceholderText);
    QLabel* hint = bindText(plainLabel({}, u"display-scale-hint"_s),
                            u"وممكن كمان تدوس Ctrl وتلف بكرة الماوس، أو Ctrl مع + و -. وCtrl مع 0 يرجعه تلقائي."_s,
                            u"You can also hold Ctrl and turn the mouse wheel, or press Ctrl with + and -. Ctrl with 0 "
                            u"goes back to automatic."_s);
    hint->setWordWrap(true);
    hint->setForegroundRole(QPalette::PlaceholderText);
    // The value handed over is ignored, because refresh() reads the provider itself and so serves
    // the first fill as well.
    watch(displayScaleProvider, [this](const std::optional<double>&) { refresh(); });
    Column{intro, Space{AppSpace::s14}, options_, Space{AppSpace::s12}, hint}.attachTo(this);
    refresh();
}

void DisplayScaleDialogContent::refresh() {
    // The cast holds because options_ was built by Column; a container with another kind of layout
    // would break it.
    auto* list = static_cast<QBoxLayout*>(options_->layout());
    // Without this, each change of the choice would append a second set of rows under the old one.
    emptyLayout(list);
    const std::optional<double> chosen = read(displayScaleProvider);
    const bool english = AppLocaleRegistry::isEn();
    // Taken from the scope, since in automatic mode the provider holds no number to show.
    const double effective = DisplayScaleScope::current().effective;
    // The percentage appears here only while automatic is chosen. With a fixed choice the
    // effective scale comes from that choice, so it would not tell what fitting the screen gives.
    list->addWidget(scaleOption(u"display-scale-auto"_s, trText(u"تلقائي على قد الشاشة"_s, u"Fit my screen"_s),
                                chosen ? QString() : DisplayScale::percent(effective), !chosen, [this] {
                                    read(displayScaleProvider.notifier()).choose(std::nullopt);
                                }));
    // The preset is captured by value below, as the press comes long after the loop has ended. The
    // object name drops the percent sign: "110%" gives "display-scale-110".
    for (const double preset : DisplayScale::presets()) {
        const QString percent = DisplayScale::percent(preset);
        // An empty choice equals no preset, so automatic leaves all of these rows unselected. The
        // comparison of the doubles is exact: a choice that is merely close to a preset marks
        // none.
        list->addWidget(scaleOption(u"display-scale-"_s + percent.chopped(1), DisplayScale::label(preset, english),
                                    percent, chosen == preset,
                                    [this, preset] { read(displayScaleProvider.notifier()).choose(preset); }));
    }
}

// The awaited result is dropped on purpose: each press has already applied its scale, so closing
// the dialog confirms nothing and undoes nothing.
QCoro::Task<> showDisplayScaleDialog(QWidget* context) {
    auto* done = new AppButton(trText(u"تمام"_s, u"Done"_s), {}, AppButtonVariant::primary);
    done->setObjectName(u"display-scale-done"_s);
    // The value passed has to match the bool that run<bool>() below waits for.
    done->setOnPressed([done] { AppDialog::closeWith(done, true); });
    AppDialogParts parts;
    parts.title = trText(u"حجم الشاشة"_s, u"Screen size"_s);
    parts.content = new DisplayScaleDialogContent;
    parts.actions = {done};
    parts.size = AppDialogSize::sm;
    co_await AppDialog::run<bool>(context, std::move(parts));
}

}  // namespace tarvo
