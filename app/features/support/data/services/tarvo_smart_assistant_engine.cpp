/*
 * Answers support questions on the device from fixed rules and the built-in guides, with no
 * network call in this code. A question is first normalised, then tested against the guardrail,
 * training and policy phrases, and only then scored against the guides, whose texts went through
 * the same normalising. The best guide is shown with buttons that suit its id and the user's role;
 * too weak a match leads to a reply that points to the support team. Only the prepared guide texts
 * and phrase lists are kept between calls, so one answer does not influence the next.
 */
#include "features/support/data/services/tarvo_smart_assistant_engine.h"

#include "core/router/page_routes.h"
#include "features/support/data/knowledge/tarvo_fin_kb_data.h"

#include <QtCore/QStringList>
#include <initializer_list>
#include <vector>

namespace tarvo {

namespace {

// English comes first and Arabic second, here and in actionLink; both are QStrings, so a swap
// would compile.
QString inLanguage(bool isEn, const QString& en, const QString& ar) { return isEn ? en : ar; }

AssistantActionLink actionLink(bool isEn, const QString& en, const QString& ar, const QString& route) {
    return {inLanguage(isEn, en, ar), route};
}

// The three rules before scoring, as alternatives in normalised spelling, each found anywhere in the
// normalised question (also inside a longer word).
const QStringList& guardrailWords() {
    // Written as normalize() leaves them, with heh in place of teh marbuta and in lower case. A
    // phrase in ordinary spelling, or one with punctuation, could never match.
    static const QStringList words{u"كلمه السر بتاعتي"_s, u"الباسورد هو"_s,      u"رمز otp"_s,
                                   u"بيانات عميل تاني"_s, u"شحنه حد تاني"_s,     u"other customer data"_s,
                                   u"my password is"_s,   u"share otp"_s};
    return words;
}
const QStringList& trainingWords() {
    // Single words are enough here, so a question that merely mentions a video gets the library
    // reply and not a guide.
    static const QStringList words{u"فيديو"_s, u"تدريب"_s,   u"شرح عملي"_s,   u"دروس"_s,
                                   u"video"_s, u"training"_s, u"walkthrough"_s};
    return words;
}
const QStringList& policyWords() {
    // These cover terms that the answer leaves to the support team to confirm, so they must be
    // tested before the guides are scored.
    static const QStringList words{u"مواعيد الدعم"_s, u"ساعات العمل"_s,   u"سياسه الاسترداد"_s,
                                   u"استرجاع الاشتراك"_s, u"خصم خاص"_s, u"sla"_s,
                                   u"support hours"_s, u"working hours"_s, u"refund policy"_s};
    return words;
}

bool containsAnyOf(const QString& text, const QStringList& words) {
    for (const QString& word : words)
        if (text.contains(word)) return true;
    return false;
}

// Each entry's normalised texts, made once: the questions change, the base never does.
struct PreparedEntry {
    QString full;     // id, both titles, keywords, both bodies
    QString heading;  // both titles and keywords
};

// The space between parts keeps the last word of one from fusing with the first word of the next,
// which would create false matches and hide real ones.
QString joinedParts(std::initializer_list<QStringView> parts) {
    QString text;
    for (const QStringView part : parts) {
        if (!text.isEmpty()) text += u' ';
        text += part;
    }
    return text;
}

// Holds one element per guide in the order of finKbEntries(), because bestEntry returns a position
// in this vector and answer() uses it on the base itself. Filtering or sorting here would pair a
// score with the wrong guide.
const std::vector<PreparedEntry>& preparedEntries() {
    static const std::vector<PreparedEntry> prepared = [] {
        std::vector<PreparedEntry> all;
        // The heading's parts stand side by side in the full text as well, so a question found in
        // the heading is found in the full text too.
        for (const FinKbEntry& e : finKbEntries())
            all.push_back({TarvoSmartAssistantEngine::normalize(
                               joinedParts({e.id, e.titleAr, e.titleEn, e.keywords, e.bodyAr, e.bodyEn})),
                           TarvoSmartAssistantEngine::normalize(joinedParts({e.titleAr, e.titleEn, e.keywords}))});
        return all;
    }();
    return prepared;
}

AssistantReply fixedReply(const QString& title, const QString& text, QList<AssistantActionLink> actions) {
    return {title, text, std::move(actions)};
}

// A visitor has no role and so belongs to no group, which lets callers pass the optional without
// testing it first.
bool isOneOf(std::optional<UserRole> role, std::initializer_list<UserRole> roles) {
    if (!role) return false;
    for (const UserRole r : roles)
        if (*role == r) return true;
    return false;
}

bool isOneOf(QStringView id, std::initializer_list<QStringView> ids) {
    for (const QStringView i : ids)
        if (id == i) return true;
    return false;
}

}  // namespace

// Brings questions, guides and phrases to one spelling: lower case, unified Arabic letters, no
// vowel marks, and single spaces between words. For example "  SH-02!" becomes "sh 02". Both sides
// of a comparison must pass through here, so a new rule may also require the phrase lists above to
// be respelled.
QString TarvoSmartAssistantEngine::normalize(const QString& text) {
    const QString lower = text.toLower();
    QString out;
    // The result never outgrows the lowered text, since a written space stands for at least one
    // dropped character.
    out.reserve(lower.size());
    bool pendingSpace = false;
    for (qsizetype i = 0; i < lower.size(); ++i) {
        char32_t c = lower[i].unicode();
        // Joins a surrogate pair into one code point, so that letters beyond the basic plane are
        // classified correctly. An unpaired half is neither letter nor number and acts as a
        // separator.
        if (QChar::isHighSurrogate(c) && i + 1 < lower.size() && lower[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(lower[i], lower[i + 1]);
            ++i;
        }
        if (c == 0x0623 || c == 0x0625 || c == 0x0622) c = 0x0627;  // alef with hamza or madda: bare alef
        else if (c == 0x0629) c = 0x0647;                         // teh marbuta: heh
        else if (c == 0x0649) c = 0x064A;                         // alef maksura: yeh
        // Skipped without touching pendingSpace, so a vowel mark inside a word does not split it
        // in two.
        if ((c >= 0x064B && c <= 0x0652) || c == 0x0640) continue;  // diacritics and tatweel vanish
        if (!QChar::isLetter(c) && !QChar::isNumber(c)) {
            // Only remembers that a gap is due. Nothing is written while the output is empty,
            // which avoids a leading space, and a run of separators still counts as one gap.
            pendingSpace = !out.isEmpty();  // punctuation, symbols and spaces all part words
            continue;
        }
        // The space is written only when another letter or digit follows, so the result has no
        // trailing space either.
        if (pendingSpace) out += u' ';
        pendingSpace = false;
        if (QChar::requiresSurrogates(c)) {
            out += QChar(QChar::highSurrogate(c));
            out += QChar(QChar::lowSurrogate(c));
        } else {
            out += QChar(char16_t(c));
        }
    }
    return out;
}

// Expects a question that is already normalised. Scores every guide by plain substring search and
// returns the position and score of the best, leaving it to answer() to decide whether that score
// is enough.
TarvoSmartAssistantEngine::Match TarvoSmartAssistantEngine::bestEntry(const QString& question) {
    Match best;
    // An empty string is contained in every text, so without this each guide would collect both
    // whole-question bonuses and the first would win.
    if (question.isEmpty()) return best;
    struct Token {
        QString word;
        QString stem;
    };
    std::vector<Token> tokens;
    for (const QString& word : question.split(u' ', Qt::SkipEmptyParts)) {
        // One-character words would be found inside almost any text and add points without
        // meaning. They still count as part of the whole question below.
        if (word.size() < 2) continue;
        // Drops the Arabic article "ال" so that "الشحنات", seven letters, also finds "شحنات". The
        // length limit leaves at least three letters, because a shorter rest would match too
        // freely.
        const bool shortened = word.startsWith(u"ال"_s) && word.size() > 4;
        tokens.push_back({word, shortened ? word.mid(2) : word});
    }
    const auto& entries = preparedEntries();
    for (qsizetype i = 0; i < qsizetype(entries.size()); ++i) {
        const PreparedEntry& entry = entries[size_t(i)];
        int score = 0;
        // A question found in the heading gets both bonuses, 42 points. "merchant returns
        // tracking" is the English title of ME-02 and scores 18 + 24 there, plus 8 for each of its
        // three words, 66 in total.
        if (entry.full.contains(question)) score += 18;
        if (entry.heading.contains(question)) score += 24;
        for (const Token& token : tokens) {
            // A word scores once per guide, at the higher rate if the heading has it. A word
            // repeated in the question is a separate token and scores again.
            if (entry.heading.contains(token.word) || entry.heading.contains(token.stem)) score += 8;
            else if (entry.full.contains(token.word) || entry.full.contains(token.stem)) score += 3;
        }
        // Strictly greater, so on a tie the guide that comes earlier in the base stays the winner.
        if (score > best.score) best = {i, score};
    }
    return best;
}

AssistantReply TarvoSmartAssistantEngine::welcome(bool isEn, std::optional<UserRole> role) {
    const QString text =
        isEn ? u"Welcome to Tarvo Smart Assistant! 👋\nAsk me anything about shipments, the 27-governorate Excel "
               u"template, warehouse intake, courier runsheets, COD settlements, or account access."_s
             : u"أهلا بيك في مساعد ترفو الذكي! 👋\nتقدر تسألني عن إنشاء الشحنات، رفع شيت الإكسل (27 محافظة)، استلام "
               u"المخزن، شيتات المناديب، تقفيل العهدة وفواتير التجار، أو الصلاحيات."_s;
    // The button depends on the role: training videos for a user with one, company registration
    // for a visitor.
    const AssistantActionLink action =
        role ? actionLink(isEn, u"Training Videos"_s, u"فيديوهات التدريب"_s, trainingRoute())
             : actionLink(isEn, u"Register New Company"_s, u"تسجيل شركة جديدة"_s, startCompanyRoute());
    return fixedReply(inLanguage(isEn, u"Tarvo Fin Knowledge Base"_s, u"مساعد ترفو الذكي"_s), text, {action});
}

// Runs the checks from strictest to loosest, and the first that applies gives the reply. A
// question that asks for a training video and also contains "share otp" therefore gets the
// security reply.
AssistantReply TarvoSmartAssistantEngine::answer(const QString& question, bool isEn, std::optional<UserRole> role) {
    const QString q = normalize(question);
    // Also catches input made only of punctuation, spaces or emoji, which normalises to nothing.
    if (q.isEmpty()) return welcome(isEn, role);
    if (containsAnyOf(q, guardrailWords()))
        return fixedReply(
            inLanguage(isEn, u"Security Guardrail"_s, u"حماية الحساب والخصوصية"_s),
            inLanguage(isEn,
                 u"For security, never share passwords, OTP codes, or payment credentials in chat. I also cannot "
                 u"access or disclose records belonging to another account."_s,
                 u"عشان أمان حسابك، متكتبش كلمة السر أو كود التحقق هنا في المحادثة. وأنا مش هقدر أعرض بيانات حساب أو عميل تاني."_s),
            supportActions(isEn, role));
    // Visitors skip this rule, since its button opens the training route; their question goes on
    // to the policy phrases and the guides.
    if (role && containsAnyOf(q, trainingWords()))
        return fixedReply(
            inLanguage(isEn, u"Training Library · 34 Lessons"_s, u"مكتبة التدريب · 34 درس"_s),
            inLanguage(isEn,
                 u"Tarvo includes 34 step-by-step recorded walkthroughs covering workspace setup, Excel upload, hub "
                 u"intake, runsheets, courier app, COD custody, and merchant settlements."_s,
                 u"مكتبة التدريب في ترفو فيها 34 درس عملي متسجل، بيشرحوا خطوة بخطوة إعداد الشركة، ورفع الإكسل، واستلام "
                 u"المخزن، وشيتات المناديب، وتقفيل العهدة وفواتير التجار."_s),
            {actionLink(isEn, u"Open Training Videos"_s, u"فتح مكتبة التدريب"_s, trainingRoute())});
    if (containsAnyOf(q, policyWords()))
        return fixedReply(
            inLanguage(isEn, u"Verified Policy Boundary"_s, u"حدود السياسات المعتمدة"_s),
            inLanguage(isEn,
                 u"I don't want to guess an unverified policy — custom discounts, refund terms, and dedicated SLA "
                 u"hours are confirmed directly by our Sales & Support team."_s,
                 u"دي معلومة مش متأكد منها كسياسة عامة منشورة، وعشان ما أديكش معلومة غير دقيقة تقدر تفتح تذكرة أو "
                 u"تتواصل مع الفريق المتخصص لتأكيدها مباشرة."_s),
            supportActions(isEn, role));
    const Match best = bestEntry(q);
    // Six points take one heading word (8) or two body words (3 + 3). A longer question with just
    // one body word in common stays at 3 and is passed to the support team, while a one-word
    // question found in a body gets 18 + 3 = 21 and is answered.
    if (best.entry < 0 || best.score < 6)
        return fixedReply(
            inLanguage(isEn, u"Human Escalation · PR-08"_s, u"تحويل للفريق المختص · PR-08"_s),
            inLanguage(isEn,
                 u"I'm not 100% certain about that from Tarvo's verified knowledge base. To avoid giving inaccurate "
                 u"information, please share the screen name or AWB in a support ticket so our team can verify it "
                 u"for you."_s,
                 u"دي معلومة مش متأكد منها 100% في قاعدة معرفة ترفو، وعشان ما أديكش معلومة غلط تقدر تفتح طلب دعم مع "
                 u"ذكر اسم الشاشة أو رقم البوليصة وهيتابع معاك الفريق المختص."_s),
            supportActions(isEn, role));
    // The position is valid here because the prepared texts follow the order of this base.
    const FinKbEntry& entry = finKbEntries()[size_t(best.entry)];
    const QString kind = entry.isProcedure ? inLanguage(isEn, u"Guided Procedure"_s, u"إجراء إرشادي"_s)
                                           : inLanguage(isEn, u"Verified Guide"_s, u"دليل موثق"_s);
    // The language decides only what is shown. Matching covers both languages, so an Arabic
    // question with English selected can still find its guide and is answered in English.
    const QStringView title = isEn ? entry.titleEn : entry.titleAr;
    const QStringView body = isEn ? entry.bodyEn : entry.bodyAr;
    // For SH-02 in English the heading reads "Verified Guide · SH-02", and the text is the guide's
    // title, an empty line and its body, passed on with its bullets and ** marks unchanged.
    return {kind + u" · "_s + entry.id.toString(), title.toString() + u"\n\n"_s + body.toString(),
            actionsForEntry(entry.id, isEn, role)};
}

// Gives the way to human support that suits the role, and does so for any role: those not named
// here end at the feedback board. The later lines dereference the role, so the visitor case must
// come first.
QList<AssistantActionLink> TarvoSmartAssistantEngine::supportActions(bool isEn, std::optional<UserRole> role) {
    if (!role) return {actionLink(isEn, u"Track / Submit Ticket"_s, u"تتبع شحنة أو شكوى"_s, trackingRoute())};
    using enum UserRole;
    if (isOneOf(role, {admin, platformOwner, operation, customerService}))
        return {actionLink(isEn, u"Support Tickets"_s, u"تذاكر الدعم والشكاوى"_s, complaintsRoute()),
                actionLink(isEn, u"Report an Issue"_s, u"الإبلاغ عن مشكلة"_s, bugReportRoute())};
    if (*role == merchant) return {actionLink(isEn, u"Submit Support Ticket"_s, u"تقديم شكوى للدعم"_s, complaintPortalRoute())};
    return {actionLink(isEn, u"Feedback & Support"_s, u"الاقتراحات والبلاغات"_s, feedbackBoardRoute())};
}

// Maps a guide's id to the screen where its steps are carried out, if the role is one that gets
// that button. The ids tested for users with a role do not overlap, so the order of those tests
// does not matter. An id renamed in the base matches nothing here and quietly falls back to the
// support buttons.
QList<AssistantActionLink> TarvoSmartAssistantEngine::actionsForEntry(QStringView id, bool isEn,
                                                                      std::optional<UserRole> role) {
    // Visitors get a button for three guides only; for the others the list is empty, without the
    // support fallback that users with a role get.
    if (!role) {
        if (id == u"PR-01") return {actionLink(isEn, u"Register New Company"_s, u"تسجيل شركة جديدة"_s, startCompanyRoute())};
        if (id == u"GS-03") return {actionLink(isEn, u"Track Shipment"_s, u"تتبع شحنة"_s, trackingRoute())};
        if (id == u"GS-02") return {actionLink(isEn, u"Apps & Downloads"_s, u"صفحة التطبيقات"_s, appsRoute())};
        return {};
    }
    using enum UserRole;
    // Customer service and finance are not in this group, so for SH-02 they get their support
    // button and not bulk upload.
    const bool staff = isOneOf(role, {admin, platformOwner, operation, hubManager});
    // The role is known to be set here, because the visitor branch above has returned.
    const bool merchantToo = staff || *role == merchant;
    if (merchantToo && id == u"SH-02")
        return {actionLink(isEn, u"Open Bulk Upload"_s, u"فتح رفع شيت Excel"_s, bulkUploadRoute())};
    if (merchantToo && id == u"SH-01")
        return {actionLink(isEn, u"New Shipment"_s, u"إنشاء شحنة جديدة"_s, createShipmentRoute())};
    if (merchantToo && isOneOf(id, {u"SH-03", u"SH-04", u"SH-05"}))
        return {actionLink(isEn, u"Open Shipments"_s, u"فتح الشحنات"_s, shipmentsRoute())};
    if (staff && id == u"BR-02")
        return {actionLink(isEn, u"Open Warehouse Intake"_s, u"فتح استلام المخزن"_s, warehouseRoute())};
    if (staff && isOneOf(id, {u"BR-03", u"PR-05", u"TS-04"}))
        return {actionLink(isEn, u"Open Dispatch Desk"_s, u"فتح مكتب التوزيع والشيتات"_s, dispatchDeskRoute())};
    if (staff && id == u"BR-01") return {actionLink(isEn, u"Open Branches"_s, u"فتح دليل الفروع"_s, branchDirectoryRoute())};
    if (isOneOf(role, {finance, admin, platformOwner}) &&
        isOneOf(id, {u"CF-01", u"CF-02", u"CF-03", u"CF-04", u"CF-05", u"PR-07", u"TS-05"})) {
        // Splits the money guides into custody and general finance. Finance opens the custody
        // screen for CF-01 and its home for CF-03, whereas admin and platform owner reach the same
        // settlement screen for both, with only the label differing.
        const bool custody = isOneOf(id, {u"CF-01", u"CF-02", u"PR-07", u"TS-05"});
        const QString route =
            *role == finance ? (custody ? financeCustodyRoute() : financeHomeRoute()) : cashSettlementRoute();
        return {custody ? actionLink(isEn, u"Courier Custody"_s, u"عهدة المناديب"_s, route)
                        : actionLink(isEn, u"Finance & Settlements"_s, u"المالية والتسويات"_s, route)};
    }
    if (*role == merchant && id == u"ME-04")
        return {actionLink(isEn, u"Store Integrations"_s, u"ربط المتاجر"_s, merchantEcommerceRoute())};
    if (*role == merchant && id == u"ME-03")
        return {actionLink(isEn, u"My Invoices"_s, u"فواتيري"_s, merchantInvoicesRoute())};
    // The apps page is offered to every role, with a different label from the visitor's button.
    if (id == u"GS-02") return {actionLink(isEn, u"Apps & Editions"_s, u"التطبيقات والنسخ"_s, appsRoute())};
    // Reached when the guide has no screen of its own or the role does not get that button, so a
    // user with a role still has somewhere to go.
    return supportActions(isEn, role);
}

}  // namespace tarvo
