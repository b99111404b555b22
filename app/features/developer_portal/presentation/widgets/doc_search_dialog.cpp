/*
 * Builds the documentation search as a dialog panel whose result travels back to the awaiting
 * caller. Typing updates query_, each real change makes the results region draw itself again
 * through list(), and list() takes its records from results(), which searches the shared index
 * with the current query. A press or key on a row closes the surrounding dialog with that row's
 * record, and this is the value run() completes with. query_ must therefore be set before the
 * region is asked to redraw, since list() reads it rather than receiving it.
 */
#include "features/developer_portal/presentation/widgets/doc_search_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/theme/app_type.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"
#include "features/developer_portal/data/partner_portal_data.h"
#include "features/developer_portal/presentation/developer_portal_texts.h"
#include "features/developer_portal/presentation/widgets/docs_parts.h"
#include "features/developer_portal/services/doc_search.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// Both heights are fixed so that the dialog keeps its size while the result list grows, shrinks or
// runs empty.
constexpr int searchHeight = 520;
constexpr int resultsHeight = 380;

// Comparing the optional with a literal is false when it holds nothing, so a record without a
// method falls through to the grey, the same as a method other than POST and GET. Its badge then
// reads "API".
quint32 badgeColour(const std::optional<QString>& method) {
    if (method == u"POST") return docsBlue;
    if (method == u"GET") return docsTeal;
    return 0xFF64748B;
}

// One result: its badge, title and subtitle, an arrow; a press chooses it.
class SearchResultRow : public View {
public:
    // The title and subtitle lambdas each take their own copy of the record, so the texts can be
    // asked for again after a language change without pointing back into this row.
    explicit SearchResultRow(DocSearchItem item) : item_(std::move(item)) {
        setObjectName(u"docs-search-result"_s);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(docsEnglish() ? item_.titleEn : item_.titleAr);
        auto* title = docsText(u"docs-search-title"_s, [] {
            TextStyle style = AppType::body();
            style.fontSize = 13;
            style.fontWeight = 700;
            return style;
        }, [i = item_] { return docsEnglish() ? i.titleEn : i.titleAr; }, 2);
        auto* subtitle = docsText(u"docs-search-subtitle"_s, [] {
            TextStyle style = AppType::secondary();
            style.fontSize = 11.5;
            return style;
        }, [i = item_] { return docsEnglish() ? i.subtitleEn : i.subtitleAr; }, 1);
        const auto arrow = [] { return AppColors::textSubOn(); };
        Row{Align{Qt::AlignTop, docsTag(u"docs-search-badge"_s, item_.method.value_or(u"API"_s), badgeColour(item_.method))},
            Flex{1, Column{title, subtitle}.spacing(AppSpace::s2)},
            new TintedIconView(materialIcon(u"arrow_forward"_s, arrow), 18, arrow)}
            .spacing(AppSpace::s12)
            .padding(AppSpace::s8, AppSpace::s10)
            .attachTo(this);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) choose();
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Keys that do not choose the row go on to View, so that its handling of other keys, such
        // as moving the focus, is kept.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
            choose();
        else
            View::keyPressEvent(event);
    }

private:
    // The type handed over here has to match the one run() names in AppDialog::run, DocSearchItem.
    void choose() { AppDialog::closeWith(this, item_); }

    DocSearchItem item_;
};

}  // namespace

DocSearchPanel::DocSearchPanel(QWidget* parent) : View(parent) {
    setObjectName(u"docs-search"_s);
    field_ = withKey(new QLineEdit, u"docs-search-field"_s);
    field_->addAction(materialIcon(u"search"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    field_->setClearButtonEnabled(true);
    bindText(field_, u"ابحث عن عملية، صلاحية، حدث ويبهوك، رمز خطأ..."_s,
             u"Search endpoints, scopes, webhook events, status codes..."_s);
    list_ = withKey(new RebuiltRegion, u"docs-search-results"_s);
    // Compares the trimmed text, so blanks at the ends do not rebuild the rows: going from "quote"
    // to "quote " leaves query_ as it was and returns early.
    connect(field_, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString trimmed = text.trimmed();
        if (trimmed == query_) return;
        query_ = trimmed;
        list_->setDrawn([this] { return list(); });
    });
    Column{field_, list_}.spacing(AppSpace::s12).attachTo(this);
    // The first drawing, with query_ still empty; the handler above runs only once the text
    // changes.
    list_->setDrawn([this] { return list(); });
    // Takes 20-step spacing off twice, once for the top and once for the bottom, so searchHeight
    // counts the margins around the panel too.
    setMinimumHeight(searchHeight - 2 * AppSpace::s20);
    // Focus waits for the next turn of the event loop, because the panel is not yet inside a shown
    // dialog while it is being constructed. Naming field_ as the context drops the call if the
    // field is destroyed first.
    QTimer::singleShot(0, field_, [field = field_] { field->setFocus(); });
}

QList<DocSearchItem> DocSearchPanel::results() const { return docSearchResults(PartnerPortalData::searchIndex(), query_); }

// Builds the whole region anew for each query: a heading row, a divider and the body. An empty
// query gets a topics heading instead of a count, though its records still come from results().
QWidget* DocSearchPanel::list() {
    const QList<DocSearchItem> found = results();
    const QString header = query_.isEmpty() ? trText(u"أقسام التوثيق الشائعة"_s, u"Popular Documentation Topics"_s)
                                            : docs_texts::searchResultsHeader(int(found.size()));
    auto* heading = new ThemedText(u"docs-search-header"_s, [] { return AppType::label(); }, 2);
    heading->setText(header);
    auto* hint = new ThemedText(u"docs-search-hint"_s, [] { return AppType::caption(); }, 2);
    hint->setText(trText(u"اختر للانتقال للقسم"_s, u"Select to jump to section"_s));
    QWidget* body;
    if (found.isEmpty()) {
        auto* none = new ThemedText(u"docs-search-empty"_s, [] { return AppType::secondary(); }, 3);
        none->setText(docs_texts::noSearchResults(query_));
        none->setHorizontalAlignment(Qt::AlignHCenter);
        // The stretches above and below centre the message, and the minimum height makes this body
        // as tall as the scrolling one.
        body = Column{Stretch{}, none, Stretch{}}.build();
        body->setMinimumHeight(resultsHeight);
    } else {
        std::vector<LayoutItem> rows;
        for (qsizetype i = 0; i < found.size(); ++i) {
            // Dividers go between rows only: three records give two dividers, one record gives
            // none.
            if (i > 0) rows.emplace_back(new ThemeDivider);
            rows.emplace_back(new SearchResultRow(found.at(i)));
        }
        // Takes up the room left over, so a short list stays at the top instead of spreading its
        // rows over the full height.
        rows.emplace_back(Stretch{});
        auto* scroll = new AppPageBody(Column{std::move(rows)}.build(), AppPageBody::fullWidth);
        scroll->setFixedHeight(resultsHeight);
        body = scroll;
    }
    return Column{Row{Flex{1, heading}, hint}.spacing(AppSpace::s8), new ThemeDivider, body}.spacing(AppSpace::s8).build();
}

QCoro::Task<std::optional<DocSearchItem>> DocSearchPanel::run(QWidget* context) {
    AppDialogParts parts;
    parts.content = new DocSearchPanel;
    parts.size = AppDialogSize::md;
    // The result list scrolls by itself, so the dialog must not add a second scroll around the
    // panel and carry the search field away with it.
    parts.scrollable = false;
    parts.closeButton = false;
    parts.barrierDismissible = true;
    co_return co_await AppDialog::run<DocSearchItem>(context, std::move(parts));
}

}  // namespace tarvo
