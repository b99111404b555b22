/*
 * Builds a centred card with badge, heading, body, progress bar and retry button, and switches it
 * between starting and failed. The state lies in error_ alone: a null pointer means starting, a
 * set one means failed, and the texts, the badge glyph and the tone are derived from it.
 * showStarting, showFailure and setBrand first store what changed and then run retranslateUi and
 * showBadge, which read it back, so storing must come before those two calls.
 */
#include "core/presentation/startup_status_app.h"

#include "core/localization/app_locale_registry.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/brand/public_tenant_logo.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "framework/async/timeout_error.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QLocale>
#include <QtGui/QColor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

namespace tarvo {

namespace {

constexpr int badgeSize = 48;
constexpr int badgeIconSize = 28;
constexpr int badgeRadius = 12;
constexpr int cardMaxWidth = 480;

// The type behind an exception_ptr shows only when it is thrown, so the error is rethrown and
// caught here. The pointer must not be null, which std::rethrow_exception requires; retranslateUi
// gets here only with error_ set.
bool isTimeout(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TimeoutError&) {
        return true;
    } catch (...) {
        return false;
    }
}

QString inLanguage(bool english, const QString& ar, const QString& en) { return english ? en : ar; }

QString rgba(quint32 argb, double opacity = 1.0) {
    QColor colour = QColor::fromRgba(argb);
    colour.setAlphaF(colour.alphaF() * opacity);
    return u"rgba(%1,%2,%3,%4)"_s
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alphaF());
}

}  // namespace

// The badge and its icon get their tone through callbacks that ask badgeTone, so no colour is
// stored that would have to be replaced when error_ or the theme changes.
StartupStatusApp::StartupStatusApp(QWidget* parent)
    : View(parent),
      badge_(withKey(new FilledBox([this] {
          return FilledBox::Look{color_space::withOpacity(badgeTone(), 0.1), 0, badgeRadius};
      }), u"startup_badge"_s)),
      heading_(plainLabel({}, u"startup_heading"_s)),
      body_(plainLabel({}, u"startup_body"_s)),
      icon_(new TintedIconView({}, badgeIconSize, [this] { return badgeTone(); })),
      progress_(withKey(new QProgressBar, u"startup_progress"_s)),
      retryButton_(withKey(new QPushButton, u"startup_retry"_s)) {
    badge_->setFixedSize(badgeSize, badgeSize);
    Center{icon_}.attachTo(badge_);
    QFont headingFont = heading_->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
    headingFont.setBold(true);
    heading_->setFont(headingFont);
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setWordWrap(true);
    body_->setAlignment(Qt::AlignCenter);
    body_->setWordWrap(true);
    progress_->setRange(0, 0);  // runs without end
    progress_->setFixedHeight(4);
    progress_->setTextVisible(false);
    // retry_ is looked up at the click, so this one connection serves whichever callback
    // showFailure stored last; with an empty one the click does nothing.
    connect(retryButton_, &QPushButton::clicked, this, [this] {
        if (retry_) retry_();
    });

    auto* card = withKey(new QFrame, u"startup_card"_s);
    card->setMaximumWidth(cardMaxWidth);
    card->setFrameShape(QFrame::StyledPanel);
    Column{Align{Qt::AlignHCenter, badge_}, heading_, body_, progress_, Align{Qt::AlignHCenter, retryButton_}}
        .padding(24)
        .spacing(12)
        .attachTo(card);
    // The stretches on all four sides keep the card in the middle when the window is larger than
    // the card may grow.
    Column{Stretch{}, Row{Stretch{}, Flex{1, card}, Stretch{}}, Stretch{}}.padding(24).attachTo(this);
    // Gives the labels, which were made empty, their first texts and the badge its truck.
    showStarting();
}

void StartupStatusApp::showStarting() {
    error_ = nullptr;
    retry_ = nullptr;
    progress_->show();
    retryButton_->hide();
    retranslateUi();
    showBadge();
}

// The error must not be null: the button would appear, but the heading and the badge would still
// take their starting form.
void StartupStatusApp::showFailure(std::exception_ptr error, std::function<void()> retry) {
    error_ = std::move(error);
    retry_ = std::move(retry);
    progress_->hide();
    // Read from the style's images when first needed: loading them cost the first frame ten milliseconds.
    if (retryButton_->icon().isNull()) retryButton_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    retryButton_->show();
    retranslateUi();
    showBadge();
}

void StartupStatusApp::setBrand(std::optional<BrandConfig> brand) {
    brand_ = std::move(brand);
    // showBadge makes a logo only when there is none, so the pointer must be cleared for a new
    // brand to get its own. Without a brand none is made and the icon returns.
    delete logo_;  // the logo of another brand, if any
    logo_ = nullptr;
    retranslateUi();
    showBadge();
}

QString StartupStatusApp::startupErrorMessage(const std::exception_ptr& error, bool english) {
    if (isTimeout(error))
        return inLanguage(english, u"السيستم اتأخر يفتح. اتأكد من النت وجرب تاني."_s,
                    u"Server connection timed out. Check your internet connection and try again."_s);
    return inLanguage(english, u"حصلت مشكلة وإحنا بنفتح السيستم. جرب تاني بعد شوية."_s,
                u"An error occurred while initializing core services. Please try again."_s);
}

QString StartupStatusApp::productName(const std::optional<BrandConfig>& brand, bool english) {
    const QLocale locale(english ? QLocale::English : QLocale::Arabic);
    // A name of spaces only is trimmed to nothing and so counts as missing, which gives the
    // product's own name.
    const QString named = brand ? brand->appNameFor(locale).trimmed() : QString();
    if (!named.isEmpty()) return named;
    return inLanguage(english, u"ترفو"_s, u"Tarvo"_s);
}

void StartupStatusApp::retranslateUi() {
    const bool english = AppLocaleRegistry::isEn();
    const QString name = productName(brand_, english);
    if (!error_) {
        heading_->setText(inLanguage(english, u"جاري تجهيز "_s, u"Starting "_s) + name);
        body_->setText(inLanguage(english, u"ثواني وهنفتح لك السيستم."_s,
                            u"Initializing secure connection and core workspace services."_s));
    } else {
        heading_->setText(inLanguage(english, u"مش قادرين نفتح "_s, u"Unable to start "_s) + name);
        body_->setText(startupErrorMessage(error_, english));
    }
    retryButton_->setText(inLanguage(english, u"إعادة المحاولة"_s, u"Retry"_s));
    // The style sheet holds the colour as fixed text, so it is written anew on each run to follow
    // the theme.
    body_->setStyleSheet(u"color:%1;"_s.arg(rgba(themeInForce().secondaryText)));
}

quint32 StartupStatusApp::badgeTone() const {
    const AppThemeData& theme = themeInForce();
    return error_ ? theme.scheme.error : theme.scheme.primary;
}

// With a brand the logo stays through a failure and only the tone behind it changes. The hidden
// icon is still kept up to date, so it is right as soon as setBrand takes the brand away.
void StartupStatusApp::showBadge() {
    if (brand_ && !logo_) {
        // The logo fills the whole badge, over the icon it stands in for.
        logo_ = new PublicTenantLogo(brand_, badgeSize, badge_);
        logo_->setGeometry(badge_->rect());
        logo_->show();
    }
    icon_->setVisible(!brand_);
    icon_->setIcon(glyphIcon(error_ ? AppGlyph::cloudOff : AppGlyph::truck));
    icon_->setObjectName(error_ ? u"startup_badge_cloud_off"_s : u"startup_badge_truck"_s);
    // The badge's fill depends on error_, which the badge itself does not watch, so it is told to
    // repaint.
    badge_->update();
}

}  // namespace tarvo
