/*
 * Shows which company owns the code typed in a field. Each change of the field goes to
 * scheduleLookup(), which clears the result for a short code or starts the debouncer, whose call
 * launches lookup(). The answer is kept in company_, notFound_, loading_ and lastCode_; state()
 * reduces these to one state, and refresh() shows the matching card and fills it through
 * retranslateUi(). All widgets must exist before setCodeField() is called, because it can reach
 * refresh() at once.
 */
#include "features/auth/presentation/widgets/company_code_preview.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/brand_logo_url.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/localized_digits.h"
#include "core/widgets/brand/logo_square.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "features/auth/data/repositories/auth_repository.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>

namespace tarvo {

namespace {

constexpr int previewProgressWidth = 180;
constexpr int previewWarningIconSize = 20;
constexpr qreal previewCardRadius = 8;
constexpr qreal previewLogoFillOpacity = 0.12;
constexpr qreal previewTruckScale = 0.52;

// The measures that differ between the two layouts of the found card; the not-found card takes the
// compact padding in both.
struct PreviewSizes {
    int logo;
    int gap;
    qreal nameSize;
    int padding;
};
constexpr PreviewSizes largePreview{72, AppSpace::s14, 20, AppSpace::s14};
constexpr PreviewSizes compactPreview{48, AppSpace::s12, 15, AppSpace::s12};

// The look is passed as a function, so the colours come from the theme in force when it is called.
// A scheme colour of 0 counts as unset and falls back to surface or onSurface.
FilledBox* previewShell() {
    return new FilledBox([] {
        const ColorScheme& scheme = themeInForce().scheme;
        const quint32 fill = scheme.surfaceContainerHighest ? scheme.surfaceContainerHighest : scheme.surface;
        const quint32 border = scheme.outline ? scheme.outline : scheme.onSurface;
        return FilledBox::Look{color_space::withOpacity(fill, 0.5), color_space::withOpacity(border, 0.4),
                               previewCardRadius};
    });
}

QString previewText(const Json& company, const char* key) {
    return anyTextField(presentField(company, key)).value_or(QString());
}

}  // namespace

CompanyCodePreview::CompanyCodePreview(QLineEdit* codeField, QWidget* placeholder, bool largeLayout,
                                       std::chrono::milliseconds pause, QWidget* parent)
    : ConsumerView(parent), debouncer_(pause), large_(largeLayout), placeholder_(placeholder) {
    const PreviewSizes& sizes = large_ ? largePreview : compactPreview;
    progress_ = withKey(new QProgressBar, u"company-code-preview-progress"_s);
    // An equal minimum and maximum makes Qt show a busy bar, as a look-up has no measurable
    // progress.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedWidth(previewProgressWidth);

    auto* waitingBox = new QWidget;
    if (placeholder_)
        Column{placeholder_, Space{AppSpace::s10}, progress_}.attachTo(waitingBox);
    else
        Column{progress_}.attachTo(waitingBox);
    waitingBox_ = waitingBox;

    notFoundCard_ = withKey(previewShell(), u"company-code-not-found"_s);
    auto* warning = new TintedIconView(glyphIcon(AppGlyph::errorOutline), previewWarningIconSize,
                                       [] { return AppPalette::amber500; });
    auto* notFoundText =
        bindText(new QLabel, u"كود الشركة مش موجود أو مش مفعل"_s, u"Company code not found or inactive"_s);
    notFoundText->setWordWrap(true);
    notFoundText->setForegroundRole(QPalette::PlaceholderText);
    Row{warning, Space{AppSpace::s10}, Flex{1, notFoundText}}.padding(compactPreview.padding).attachTo(notFoundCard_);

    foundCard_ = withKey(previewShell(), u"company-code-found"_s);
    logo_ = new LogoSquare(sizes.logo, previewCardRadius);
    name_ = plainLabel(QString(), u"company-code-preview-name"_s);
    QFont nameFont = name_->font();
    nameFont.setPointSizeF(sizes.nameSize);
    nameFont.setWeight(QFont::ExtraBold);
    name_->setFont(nameFont);
    codeLine_ = plainLabel(QString(), u"company-code-preview-code"_s);
    // Keeps the code, the separator and the phone in left-to-right order in the Arabic interface
    // too.
    codeLine_->setLayoutDirection(Qt::LeftToRight);
    codeLine_->setForegroundRole(QPalette::PlaceholderText);
    Row{logo_, Space{sizes.gap}, Flex{1, Column{name_, codeLine_}}}.padding(sizes.padding).attachTo(foundCard_);
    if (!large_) foundCard_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    Column{waitingBox_, notFoundCard_,
           large_ ? LayoutItem(Align{Qt::AlignLeading, foundCard_}) : LayoutItem(foundCard_)}
        .attachTo(this);
    // With two or more characters in the field this only starts the pause and does not refresh,
    // hence the explicit refresh() after it to set the first visibility.
    setCodeField(codeField);
    refresh();
}

void CompanyCodePreview::setCodeField(QLineEdit* codeField) {
    // Drops every connection from the old field to this card; otherwise typing there would still
    // restart the pause. A null new field is allowed: its code reads as empty, so the card returns
    // to idle.
    if (field_) disconnect(field_, nullptr, this, nullptr);
    field_ = codeField;
    if (field_) {
        connect(field_, &QLineEdit::textChanged, this, &CompanyCodePreview::scheduleLookup);
        connect(field_, &QLineEdit::cursorPositionChanged, this, &CompanyCodePreview::scheduleLookup);
        connect(field_, &QLineEdit::selectionChanged, this, &CompanyCodePreview::scheduleLookup);
    }
    scheduleLookup();
}

// The order matters: a company found earlier outranks a running look-up. If "AB" was found and
// "ABC" is being looked up, the state stays found and the card of "AB" remains until the new
// answer arrives.
CompanyCodePreview::State CompanyCodePreview::state() const {
    if (company_) return State::found;
    if (loading_) return State::loading;
    return notFound_ ? State::notFound : State::idle;
}

// The single form in which codes are compared and sent, so " ab12 " and "AB12" count as the same
// code. Without a field it is empty.
QString CompanyCodePreview::normalizedCode() const {
    return field_ ? normalizeLocalizedDigits(field_->text()).trimmed().toUpper() : QString();
}

void CompanyCodePreview::scheduleLookup() {
    // Cancelled first, so a look-up still waiting for the previous text cannot start after the
    // field has changed.
    debouncer_.cancel();
    const QString code = normalizedCode();
    if (code.size() >= 2) {
        debouncer_.call([this, code] { launch(lookup(code), "Looking the company code up"); });
        return;
    }
    // A code under two characters forgets everything, including lastCode_, so typing the former
    // code again asks the backend anew.
    company_.reset();
    loading_ = false;
    notFound_ = false;
    lastCode_.reset();
    refresh();
}

// The code is taken by value because the coroutine outlives the call that started it and compares
// the code again after the await.
QCoro::Task<> CompanyCodePreview::lookup(QString code) {
    // Cursor and selection signals also schedule look-ups; this stops them from repeating a
    // request whose answer is already held.
    if (code == lastCode_ && (company_ || notFound_)) co_return;
    QPointer self(this);
    loading_ = true;
    notFound_ = false;
    refresh();
    std::optional<Json> answer;
    bool failed = false;
    try {
        answer = co_await read(authRepositoryProvider)->lookupCompanyByCode(code);
    } catch (...) {
        // A look-up that throws ends like one without a company: the not-found card appears.
        failed = true;
    }
    if (!self) co_return;
    // A late answer for a code the field no longer holds would describe the wrong company.
    if (code != normalizedCode()) co_return;
    company_ = failed ? std::nullopt : answer;
    notFound_ = !company_;
    loading_ = false;
    // Set before refresh(), as retranslateUi() falls back to this code when the company record has
    // none. It thus belongs to the company_ held, not to a look-up still running.
    lastCode_ = code;
    refresh();
}

// Without a placeholder the waiting box and the bar stay hidden, so idle and loading show nothing.
void CompanyCodePreview::refresh() {
    const State shown = state();
    waitingBox_->setVisible((shown == State::loading || shown == State::idle) && placeholder_);
    progress_->setVisible(shown == State::loading && placeholder_);
    notFoundCard_->setVisible(shown == State::notFound);
    foundCard_->setVisible(shown == State::found);
    retranslateUi();
}

// Runs after each state change as well as for a new language, and leaves the labels alone when no
// company is held, since their card is hidden then.
void CompanyCodePreview::retranslateUi() {
    if (!company_) return;
    const QString name = previewText(*company_, "name");
    name_->setText(name.isEmpty() ? trText(u"شركة الشحن"_s, u"Shipping Company"_s) : name);
    QString code = previewText(*company_, "code");
    if (code.isEmpty()) code = lastCode_.value_or(QString());
    QString phone = previewText(*company_, "support_phone");
    if (phone.isEmpty()) phone = previewText(*company_, "contact_phone");
    phone = phone.trimmed();
    // With code "AB12" and phone "555" the line reads "AB12 | 555"; with a blank phone it is just
    // "AB12".
    codeLine_->setText(phone.isEmpty() ? code : code + u" | "_s + phone);
    LogoSquare::Look look;
    look.logoUrl = resolveBrandLogoUrl(previewText(*company_, "logo_url")).value_or(QString());
    look.colour = themeInForce().scheme.primary;
    look.fillOpacity = previewLogoFillOpacity;
    look.lettersScale = previewTruckScale;
    look.fallbackGlyph = AppGlyph::truck;
    logo_->setLook(look);
}

}  // namespace tarvo
