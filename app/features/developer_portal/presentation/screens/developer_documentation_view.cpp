#include "features/developer_portal/presentation/screens/developer_documentation_view.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/text_selection_area.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QResizeEvent>

namespace tarvo {

namespace {

constexpr int docsTextLines = 8;
constexpr int docsGapBetweenBlocks = AppSpace::s40;

struct Heading {
    const char* key;
    const char16_t* ar;
    const char16_t* en;
};

// The content sections, in the order of the document.
constexpr Heading sectionHeadings[] = {
    {"docs-quick-start", u"البدء السريع", u"Quick Start"},
    {"docs-authentication", u"المصادقة والأمان", u"Authentication & Security"},
    {"docs-idempotency", u"عدم التكرار (Idempotency)", u"Idempotency"},
    {"docs-api-reference", u"مرجع العمليات", u"API Reference"},
    {"docs-webhooks", u"الويبهوك (Webhooks)", u"Webhooks"},
    {"docs-errors", u"دليل رموز وحالات الأخطاء", u"Error Codes Reference"},
    {"docs-downloads", u"التحميلات والمواصفات", u"SDKs & Downloads"},
};

ThemedText* text(const QString& key, std::function<TextStyle()> style, const QString& ar, const QString& en) {
    auto* shown = new ThemedText(key, std::move(style), docsTextLines);
    bindText(shown, &ThemedText::setText, ar, en);
    return shown;
}

QWidget* overviewBlock() {
    return Column{text(u"docs-badge"_s, [] { return AppType::caption(); },
                       u"توثيق المطورين الرسمي · Partner API v1.0"_s,
                       u"Official Developer Documentation · Partner API v1.0"_s),
                  text(u"docs-title"_s, [] { return AppType::pageTitle(); },
                       u"دليل التكامل البرمجي لترفو (Partner API)"_s, u"Tarvo Partner API Integration Guide"_s),
                  text(u"docs-introduction"_s, [] { return AppType::body(); },
                       u"REST API بيربط سيستمك بترفو مباشرة (Server-to-Server): المتاجر الإلكترونية، ومنصات البيع، "
                       u"وأنظمة ERP وCRM، في مصر والخليج وأي سوق تاني."_s,
                       u"Enterprise Server-to-Server REST API engineered to connect e-commerce storefronts, "
                       u"marketplaces, and ERP/OMS platforms directly with Tarvo across MENA, GCC, and international "
                       u"markets."_s)}
        .spacing(AppSpace::s12)
        .build();
}

}  // namespace

DeveloperDocumentationView::DeveloperDocumentationView(std::optional<QString> section, bool embedded, QWidget* parent)
    : View(parent), section_(std::move(section)), embedded_(embedded) {
    setObjectName(u"developer-documentation"_s);
    std::vector<LayoutItem> blocks{overviewBlock()};
    for (const Heading& heading : sectionHeadings)
        blocks.emplace_back(text(QString::fromLatin1(heading.key), [] { return AppType::sectionTitle(); },
                                 QString::fromUtf16(heading.ar), QString::fromUtf16(heading.en)));
    blocks.emplace_back(Column{new ThemeDivider,
                               text(u"docs-footer"_s, [] { return AppType::caption(); },
                                    u"ترفو · توثيق واجهة الشركاء الرسمية v1.0"_s,
                                    u"TARVO · Official Partner API Documentation v1.0"_s)}
                            .spacing(AppSpace::s12)
                            .padding(QMargins(0, AppSpace::s20, 0, 0)));
    blocks.emplace_back(Stretch{});
    QWidget* column = Column{std::move(blocks)}.spacing(docsGapBetweenBlocks).build();
    new TextSelectionArea(column);
    body_ = withKey(new AppPageBody(column, maximumColumnWidth), u"developer-documentation-column"_s);
    Column{body_}.attachTo(this);
}

void DeveloperDocumentationView::resizeEvent(QResizeEvent* event) {
    const int side = event->size().width() >= wideMarginFrom ? AppSpace::s32 : AppSpace::s16;
    body_->setContentPadding(QMargins(side, AppSpace::s24, side, AppSpace::s24));
    View::resizeEvent(event);
}

}  // namespace tarvo
