/*
 * Builds an expandable card for one partner API endpoint out of its own copy of the record. The
 * constructor makes the frame, the head and an empty body region; body() fills that region at the
 * first opening and calls parameterTable() and responseChips() for its larger blocks. The chips
 * report to selectResponse(), which changes selectedResponseCode_ and replaces the contents of the
 * response region alone, so the rest of the body stays as it is. Texts that depend on the language
 * are handed over as functions holding copies of their data, so they can be read again later.
 */
#include "features/developer_portal/presentation/widgets/endpoint_card_view.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/monospaced_style.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/expandable_row.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/developer_portal/presentation/developer_portal_texts.h"
#include "features/developer_portal/presentation/widgets/code_block_view.h"
#include "features/developer_portal/presentation/widgets/docs_parts.h"
#include "features/developer_portal/services/docs_clipboard.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

// The same width for every row, so the descriptions start at one line down the whole table.
constexpr int parameterNameWidth = 140;
constexpr quint32 noteAmber = 0xFFF59E0B;
constexpr quint32 successGreen = 0xFF10B981;
constexpr quint32 requiredRed = 0xFFEF4444;


// Looks at the start of the text, so "200 OK" would count too, while "204" or "422" does not and
// leaves its chip with docsBlue.
bool successStatus(const QString& status) { return status.startsWith(u"200"_s) || status.startsWith(u"201"_s); }

// Handed to docsText() as a function and not as a finished style, so the base is taken from
// AppType::body() at each call.
TextStyle cardHeading() {
    TextStyle style = AppType::body();
    style.fontWeight = 700;
    return style;
}

}  // namespace

// The method is upper-cased first, so "post" and "POST" get the same colour; an empty method falls
// through to the last line.
quint32 methodColor(const QString& method) {
    const QString m = method.toUpper();
    if (m == u"POST") return docsBlue;
    if (m == u"GET") return docsTeal;
    if (m == u"DELETE") return 0xFFEF4444;
    if (m == u"PUT" || m == u"PATCH") return 0xFFFF8F00;
    return 0xFF9E9E9E;
}

// `endpoint` is moved into endpoint_, so everything after the initialiser list has to read
// endpoint_ and not the parameter.
EndpointCardView::EndpointCardView(PartnerApiEndpoint endpoint, bool initiallyExpanded, QWidget* parent)
    : View(parent), endpoint_(std::move(endpoint)) {
    setObjectName(u"endpoint-card"_s);
    // The first response in the record's order starts selected; with no responses the code stays
    // empty and responseChips() makes no chips.
    selectedResponseCode_ = endpoint_.responsesJson.isEmpty() ? QString() : endpoint_.responsesJson.first().first;
    const quint32 colour = methodColor(endpoint_.method);
    // The look is worked out from the row's state at the moment it is asked for: an open row gives
    // a border in the method's colour at 0.4 opacity, a closed one the theme's border colour.
    auto* frame = withKey(new FilledBox([this, colour] {
                              const bool open = row_ && row_->isExpanded();
                              return FilledBox::Look{AppColors::cardSurface(),
                                                     open ? color_space::withOpacity(colour, 0.4) : AppColors::borderColor(),
                                                     10};
                          }),
                          u"endpoint-card-frame"_s);
    row_ = nullptr;
    // The body is made the first time the card opens: a closed card costs only its head.
    auto* body = withKey(new RebuiltRegion, u"endpoint-body"_s);
    row_ = withKey(new ExpandableRow(u"endpoint"_s, head(), body), u"endpoint-row"_s);
    // Does nothing once the region has content, so closing and reopening keeps the same widgets
    // and the chosen response. `this->body()` is spelled out because the local `body` hides the
    // method.
    const auto fill = [this, body] {
        if (!body->content()) body->setContent(this->body());
    };
    // Filled by hand before setExpanded(), because the toggle handler is installed only afterwards
    // and takes no part in the initial opening.
    if (initiallyExpanded) fill();
    row_->setExpanded(initiallyExpanded);
    // The border depends on whether the row is open, so the frame has to be repainted at each
    // toggle.
    row_->setOnToggled([frame, fill](bool expanded) {
        if (expanded) fill();
        frame->update();
    });
    Column{row_}.padding(AppSpace::s16).attachTo(frame);
    Column{frame}.attachTo(this);
}

bool EndpointCardView::isExpanded() const { return row_->isExpanded(); }

// Puts the method badge beside a column of path, summary and scope. The badge is aligned to the
// top, so it stays level with the path when the summary wraps.
QWidget* EndpointCardView::head() {
    const quint32 colour = methodColor(endpoint_.method);
    auto* badge = docsTag(u"endpoint-method"_s, endpoint_.method, colour);
    auto* path = docsMono(u"endpoint-path"_s, endpoint_.canonicalPath, 13, std::nullopt, true, 2);
    auto self = std::make_shared<QWidget*>(this);
    const QString canonical = endpoint_.canonicalPath;
    // Copies the same canonical path that the head shows; the notice is worded at the tap, not
    // when the button is made.
    auto* copy = withKey(new AppIconButton(materialIcon(u"content_copy"_s, [] { return AppColors::textSubOn(); }), QString(),
                                           [self, canonical] {
                                               DocsClipboard::copyWithNotice(*self, canonical,
                                                                             docs_texts::endpointPathCopied(canonical));
                                           },
                                           16),
                         u"endpoint-copy-path"_s);
    bindToolTip(copy, u"نسخ المسار"_s, u"Copy path"_s);
    // The two languages read differently named fields: English takes summaryEn, Arabic takes
    // titleAr.
    auto* summary = docsText(u"endpoint-summary"_s, [] { return AppType::secondary(); },
                             [e = endpoint_] { return docsEnglish() ? e.summaryEn : e.titleAr; }, 3);
    auto* scope = docsTag(u"endpoint-scope"_s, endpoint_.requiredScope, 0xFF64748B);
    auto* pathRow = Row{path, copy, Stretch{}}.spacing(AppSpace::s4).build();
    // A path reads left to right in Arabic too. Setting the direction on the row itself keeps it
    // from inheriting a right-to-left layout, which would also move the copy button to the other
    // side of the path.
    pathRow->setLayoutDirection(Qt::LeftToRight);
    return Row{Align{Qt::AlignTop, badge},
               Flex{1, Column{pathRow, summary, Row{scope, Stretch{}}}.spacing(AppSpace::s4)}}
        .spacing(AppSpace::s12)
        .build();
}

// Each parameter becomes a row with name and location in the fixed column, description and example
// in the remaining width. body() calls this only when there are parameters.
QWidget* EndpointCardView::parameterTable() {
    std::vector<LayoutItem> rows;
    for (qsizetype i = 0; i < endpoint_.parameters.size(); ++i) {
        const PartnerEndpointParam& p = endpoint_.parameters.at(i);
        auto* nameColumn = Column{docsMono(u"endpoint-param-name"_s, p.name, 12.5, std::nullopt, true, 2),
                                  docsMono(u"endpoint-param-in"_s, p.in, 11, AppColors::textSubOn())}
                               .spacing(AppSpace::s2)
                               .build();
        if (p.required) {
            auto* required = docsText(u"endpoint-param-required"_s, [] {
                TextStyle style = AppType::caption();
                style.color = requiredRed;
                return style;
            }, u"*مطلوب"_s, u"*Required"_s, 1);
            // The name column is already built, so the label is appended to its layout; the cast
            // holds only as long as Column makes a QBoxLayout.
            static_cast<QBoxLayout*>(nameColumn->layout())->addWidget(required);
        }
        nameColumn->setFixedWidth(parameterNameWidth);
        auto* example = withKey(new QLabel, u"endpoint-param-example"_s);
        // Left to itself, QLabel guesses the format and could draw an example that contains tags
        // as rich text.
        example->setTextFormat(Qt::PlainText);
        example->setTextInteractionFlags(Qt::TextSelectableByMouse);
        example->setFont(monospacedStyle(12).toFont(example->font()));
        bindText(example, [value = p.example] { return docs_texts::example(value); });
        // `[p]` copies the whole parameter although `p` is a reference, so the description can be
        // read again after the loop has ended.
        auto* row = Row{nameColumn,
                        Flex{1, Column{docsText(u"endpoint-param-description"_s, [] { return AppType::secondary(); },
                                                [p] { return p.localizedDescription(docsEnglish()); }),
                                       example}
                                    .spacing(AppSpace::s4)}}
                        .spacing(AppSpace::s12)
                        .padding(AppSpace::s12)
                        .build();
        rows.emplace_back(row);
        // Dividers go between rows: 3 parameters give 2 of them, after indexes 0 and 1.
        if (i + 1 < endpoint_.parameters.size()) rows.emplace_back(new ThemeDivider);
    }
    FilledBox* table = docsCard(u"endpoint-parameters"_s, 8);
    Column{std::move(rows)}.attachTo(table);
    return table;
}

// Builds the chips and the code block together for the code selected now. A chip's variant is
// fixed when it is created, so a new selection needs a new set, which selectResponse() asks for.
QWidget* EndpointCardView::responseChips() {
    std::vector<LayoutItem> chips;
    for (const auto& [status, example] : endpoint_.responsesJson) {
        const bool selected = status == selectedResponseCode_;
        auto* chip = withKey(new AppButton(status, [this, s = status] { selectResponse(s); },
                                           selected ? AppButtonVariant::primary : AppButtonVariant::tertiary),
                             u"endpoint-response-"_s + status);
        chip->setCompact(true);
        chip->setProperty("selected", selected);
        chip->setProperty("chipColour", successStatus(status) ? successGreen : docsBlue);
        chips.emplace_back(chip);
    }
    chips.emplace_back(Stretch{});
    auto* row = Row{std::move(chips)}.spacing(AppSpace::s8).build();
    // A copy, so this code block keeps to the status it was built for when selectedResponseCode_
    // changes later.
    const QString status = selectedResponseCode_;
    auto* code = new CodeBlockView([e = endpoint_, status] { return e.response(status).value_or(QString()); },
                                   docs_texts::responseTitle(status), u"json"_s);
    return Column{row, code}.spacing(AppSpace::s8).build();
}

// Before the first opening responses_ is still null; the code is then just stored, and body()
// builds the chips from it later. `status` is not checked against the record, and an unknown one
// leaves no chip selected.
void EndpointCardView::selectResponse(const QString& status) {
    if (status == selectedResponseCode_) return;
    selectedResponseCode_ = status;
    if (responses_) responses_->setContent(responseChips());
}

QWidget* EndpointCardView::body() {
    std::vector<LayoutItem> parts;
    parts.emplace_back(new ThemeDivider);
    // Whether the box exists is settled here, once, from the English note; a later language switch
    // changes only the text inside it.
    if (endpoint_.localizedImplementationNote(true)) {
        auto* note = withKey(new FilledBox([] {
                                 return FilledBox::Look{color_space::withOpacity(noteAmber, 0.12),
                                                        color_space::withOpacity(noteAmber, 0.4), 10};
                             }),
                             u"endpoint-note"_s);
        auto* text = docsText(u"endpoint-note-text"_s, [] {
            TextStyle style = AppType::body();
            style.fontWeight = 600;
            // Chosen inside the style function, so the text colour follows the theme in force
            // whenever the style is read.
            style.color = themeInForce().isDark() ? 0xFFFDE68A : 0xFF92400E;
            return style;
        }, [e = endpoint_] { return e.localizedImplementationNote(docsEnglish()).value_or(QString()); });
        Row{Align{Qt::AlignTop, new TintedIconView(materialIcon(u"info"_s, [] { return noteAmber; }), 18, [] { return noteAmber; })},
            Flex{1, text}}
            .spacing(AppSpace::s8)
            .padding(AppSpace::s12)
            .attachTo(note);
        parts.emplace_back(note);
    }
    parts.emplace_back(docsText(u"endpoint-description"_s, [] { return AppType::body(); },
                                [e = endpoint_] { return e.localizedDescription(docsEnglish()); }));
    if (!endpoint_.parameters.isEmpty()) {
        parts.emplace_back(docsText(u"endpoint-parameters-heading"_s, cardHeading, u"معاملات الطلب والترويسات (Parameters & Headers)"_s,
                                    u"Parameters & Headers"_s, 2));
        parts.emplace_back(parameterTable());
    }
    // The request sample is optional, and dereferencing it is valid only inside this check.
    if (endpoint_.requestBodyJson) {
        parts.emplace_back(docsText(u"endpoint-request-heading"_s, cardHeading, u"جسم الطلب (Request Body JSON)"_s,
                                    u"Request Body (JSON)"_s, 2));
        parts.emplace_back(new CodeBlockView([body = *endpoint_.requestBodyJson] { return body; },
                                             TextSource([] { return trText(u"مثال البيانات المرسلة"_s, u"Payload Example"_s); }),
                                             u"json"_s));
    }
    parts.emplace_back(docsText(u"endpoint-responses-heading"_s, cardHeading, u"الردود المتوقعة (Responses)"_s,
                                u"Expected Responses"_s, 2));
    // A region of its own lets selectResponse() swap the chips and the sample without rebuilding
    // the note, the parameters or the request sample.
    responses_ = withKey(new RebuiltRegion, u"endpoint-responses"_s);
    responses_->setContent(responseChips());
    parts.emplace_back(responses_);
    auto self = std::make_shared<QWidget*>(this);
    // Made without a label, which bindText() supplies below; the notice takes the language in
    // force at the tap.
    auto* curl = withKey(new AppButton(QString(),
                                       [self, line = endpoint_.curlExample] {
                                           DocsClipboard::copyWithNotice(
                                               *self, line, trText(u"أمر cURL اتنسخ"_s, u"Copied cURL command to clipboard"_s));
                                       },
                                       AppButtonVariant::secondary),
                         u"endpoint-copy-curl"_s);
    bindText(curl, u"نسخ أمر cURL للطلب"_s, u"Copy Request cURL"_s);
    parts.emplace_back(Row{Stretch{}, curl});
    return Column{std::move(parts)}.spacing(AppSpace::s12).padding(0, AppSpace::s4).build();
}

}  // namespace tarvo
