/*
 * Lays out the authentication part of the page from helpers that each return a finished widget.
 * The constructor stacks them in one column and then registers two anchors, one for the whole
 * section and one for the scopes card inside it. docsTable is the helper offered to other code as
 * well: it takes ready cell widgets and sets them under headings with shared column widths.
 * AuthSection keeps no members of its own, so what the context provides is used or handed on
 * during construction.
 */
#include "features/developer_portal/presentation/sections/auth_section.h"

#include "core/localization/app_locale_registry.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"
#include "core/localization/bound_text.h"
#include "features/developer_portal/data/partner_api_address.h"
#include "features/developer_portal/data/partner_portal_data.h"
#include "features/developer_portal/presentation/widgets/code_block_view.h"
#include "features/developer_portal/presentation/widgets/docs_parts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/row_when_wide.h"

namespace tarvo {

namespace {

// Both tints of the notice, at 0.12 and at 0.4 opacity, are derived from this one colour, so a
// change here moves them together.
constexpr quint32 noticeAmber = 0xFFF59E0B;
constexpr int ctaRowFrom = 600;

// Starts from the body style on each call and changes only the weight, so the other properties
// follow AppType::body().
TextStyle authBoldBody() {
    TextStyle style = AppType::body();
    style.fontWeight = 700;
    return style;
}

// Each row holds three widgets, in the order of the three headings and the three widths given to
// docsTable below; a new column has to be added in all three places.
QWidget* scopesCard() {
    QList<QList<QWidget*>> rows;
    for (const PartnerApiScope& scope : PartnerPortalData::scopes()) {
        // The description function holds its own copy of the scope, since it can be called after
        // the loop has moved on. It asks docsEnglish() inside, so the language is looked up at
        // each call and not fixed when the card is built.
        auto* summary = Column{docsMono(u"docs-scope-name"_s, scope.scope, 12.5, std::nullopt, true),
                               docsText(u"docs-scope-description"_s, [] { return AppType::secondary(); },
                                        [scope] { return scope.localizedDescription(docsEnglish()); })}
                            .spacing(AppSpace::s4)
                            .build();
        // The stretch takes up the rest of the cell, so the tag is not drawn out to the full
        // column width.
        rows.append({Row{docsTag(u"docs-scope-chip"_s, scope.scope, docsBlue), Stretch{}}.build(), summary,
                     docsMono(u"docs-scope-endpoints"_s, scope.endpointList, 12, std::nullopt, false, 6)});
    }
    FilledBox* card = docsCard(u"docs-scopes-card"_s, 12);
    Column{cardTitleRow(u"docs-scopes-title"_s, u"صلاحيات الوصول المتاحة (API Scopes)"_s, u"Available API Scopes"_s,
                        u"api-keys"_s),
           docsTable(u"docs-scopes-table"_s,
                     {{u"معرف الصلاحية (Scope)"_s, u"Scope Identifier"_s},
                      {u"الوظيفة والوصف"_s, u"Permission Summary"_s},
                      {u"العمليات المصرحة"_s, u"Permitted Endpoints"_s}},
                     {180, 260, 260}, rows)}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(card);
    return card;
}

QWidget* securityNotice() {
    auto* notice = withKey(new FilledBox([] {
                               return FilledBox::Look{color_space::withOpacity(noticeAmber, 0.12),
                                                      color_space::withOpacity(noticeAmber, 0.4), 10};
                           }),
                           u"docs-security-notice"_s);
    // The four points are one text with line breaks in each language, so a point added or moved in
    // one has to be added or moved by hand in the other.
    Column{docsText(u"docs-security-title"_s, authBoldBody, u"تنبيه أمني بالغ الأهمية (Security Notice):"_s,
                    u"Critical Security Notice:"_s, 2),
           docsText(u"docs-security-lines"_s, [] { return AppType::body(); },
                    u"• متحطش المفاتيح أبدا في كود الواجهة أو تطبيقات الموبايل؛ المفاتيح بتتستخدم من الـ Backend بتاعك بس (Server-to-Server).\n"
                    u"• المفاتيح بتتشفر وتتحفظ بـ bcrypt، ومحدش يقدر يرجع النص الأصلي بعد ما تقفل شاشة الإنشاء.\n"
                    u"• كل شركة معزولة عن التانية (Tenant Isolation) من قاعدة البيانات نفسها، ومفتاح شركة مش هيوصل لشحنات شركة تانية.\n"
                    u"• تقدر تلغي أي مفتاح على طول من لوحة التحكم لو شاكك إنه اتسرب."_s,
                    u"• Never embed API keys in frontend JavaScript or mobile binaries; keys are strictly intended for backend server-to-server execution.\n"
                    u"• Keys are hashed at rest with bcrypt and shown only once upon creation.\n"
                    u"• Strict multi-tenant isolation is enforced at the database layer; a key can never read or mutate another company's shipments.\n"
                    u"• Compromised keys can be revoked immediately from the Tarvo Console."_s,
                    20)}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s16)
        .attachTo(notice);
    return notice;
}

QWidget* callToAction(const std::function<void()>& openConsole) {
    FilledBox* card = docsCard(u"docs-console-cta"_s, 12);
    // The label starts empty because bindText supplies it in both languages just below.
    auto* button = withKey(new AppButton(QString(), openConsole, AppButtonVariant::primary), u"docs-open-console"_s);
    bindText(button, u"تسجيل الدخول للوحة التحكم"_s, u"Open Tarvo Console"_s);
    auto* texts = Column{docsText(u"docs-console-title"_s, authBoldBody, u"تريد إنشاء مفتاح API لشركتك؟"_s,
                                  u"Ready to issue an API key for your company?"_s, 3),
                         docsText(u"docs-console-text"_s, [] { return AppType::secondary(); },
                                  u"ادخل على لوحة التحكم عشان تعمل المفاتيح وتديرها وتحدد صلاحياتها."_s,
                                  u"Sign in to the Tarvo Console to generate, rotate, and scope partner API keys."_s)}
                      .spacing(AppSpace::s4)
                      .build();
    // The shares 3 and 1 belong to the texts and the button by position, so the two lists must
    // keep the same order.
    Column{new RowWhenWide(ctaRowFrom, AppSpace::s16, {texts, button}, {3, 1})}.padding(AppSpace::s16).attachTo(card);
    return card;
}

}  // namespace

QWidget* docsTable(const QString& key, const QList<QPair<QString, QString>>& headings, const QList<int>& widths,
                   const QList<QList<QWidget*>>& rows) {
    // This sets a minimum and not a fixed width, so a cell can still grow. QList::value gives 0
    // for a column that has no width, where at() would be out of range.
    auto fixed = [&widths](int column, QWidget* cell) {
        cell->setMinimumWidth(widths.value(column));
        return cell;
    };
    std::vector<LayoutItem> lines;
    std::vector<LayoutItem> head;
    // The same number serves as flex weight and as minimum width, in the header and in the rows
    // alike, which keeps the columns aligned. Weights of 180, 260 and 260 divide 1400 of free
    // width into 360, 520 and 520. The headings of one table all share one key, so a lookup by
    // that key alone does not tell them apart.
    for (int c = 0; c < headings.size(); ++c)
        head.emplace_back(Flex{widths.value(c), fixed(c, docsText(key + u"-heading"_s, authBoldBody, headings.at(c).first,
                                                                   headings.at(c).second, 3))});
    lines.emplace_back(Row{std::move(head)}.spacing(AppSpace::s12).padding(0, AppSpace::s8));
    for (const QList<QWidget*>& row : rows) {
        // The divider goes in before its row, so one stands under the header and none after the
        // last row; without rows the header stands alone.
        lines.emplace_back(new ThemeDivider);
        std::vector<LayoutItem> cells;
        // Cells are held to the top, so a short one lines up with the first line of a taller
        // neighbour.
        for (int c = 0; c < row.size(); ++c) cells.emplace_back(Flex{widths.value(c), Align{Qt::AlignTop, fixed(c, row.at(c))}});
        lines.emplace_back(Row{std::move(cells)}.spacing(AppSpace::s12).padding(0, AppSpace::s8));
    }
    // Adds one gap for each column: widths of 180, 260 and 260 make 700 plus three times s12. This
    // is the width handed to sidewaysScroll.
    int total = 0;
    for (int w : widths) total += w + AppSpace::s12;
    return withKey(sidewaysScroll(Column{std::move(lines)}.build(), total), key);
}

AuthSection::AuthSection(DocsPageContext context, QWidget* parent) : View(parent) {
    setObjectName(u"docs-authentication"_s);
    // Kept in a variable because it is needed twice, as a part of the column and as the block of
    // the apiKeys anchor.
    QWidget* scopes = scopesCard();
    // A sample value made of the key prefix and forty times the letter x. Taking the prefix from
    // PartnerApiAddress keeps the sample in step with it.
    const QString header = u"Authorization: Bearer "_s + PartnerApiAddress::keyPrefix() + QString(40, u'x');
    Column{sectionHeader(u"shield"_s, u"authentication"_s, u"المصادقة والأمان (Authentication & Security)"_s,
                         u"Authentication & Security"_s),
           docsText(u"docs-auth-intro"_s, [] { return AppType::body(); },
                    u"تعتمد واجهة برمجة التطبيقات على مفاتيح API ثابتة ومحمية، ترسل مع كل طلب داخل ترويسة التخويل القياسية:"_s,
                    u"The Partner API authenticates requests via tenant-bound Bearer API keys passed in the standard HTTP Authorization header:"_s),
           new CodeBlockView([header] { return header; }, u"HTTP Authorization Header Format"_s, u"http"_s),
           scopes, securityNotice(), callToAction(context.openConsole)}
        .spacing(AppSpace::s16)
        .attachTo(this);
    // The attach function is optional; without it the section is built all the same but registers
    // no anchors. The second anchor lets a jump land on the scopes card instead of the top of the
    // section.
    if (context.attach) {
        context.attach(DocsAnchor::auth, this);
        context.attach(DocsAnchor::apiKeys, scopes);
    }
}

}  // namespace tarvo
