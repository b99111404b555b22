/*
 * Builds the Arabic lines and labels of the assignments tab and its dialogs from plain values, and
 * decides whether a roster needs a pager. The functions keep no state; the date lines share
 * assignmentDay and the lines with a phone share assignmentPhonePart.
 */
#include "features/branches/presentation/assignments/branch_assignment_texts.h"

#include "features/branches/data/models/branch_assignment_models.h"
#include "features/branches/data/models/branch_page_result.h"

namespace tarvo {

namespace {

// The conversion to local time comes before the date is taken: 22:30 UTC on 7 March is already
// 2025-03-08 at UTC+2.
QString assignmentDay(const QDateTime& moment) { return moment.toLocalTime().date().toString(u"yyyy-MM-dd"_s); }

// Brings its own separator, so a missing or empty phone leaves no trailing bar.
QString assignmentPhonePart(const BranchAssignmentItem& item) {
    return item.phone && !item.phone->isEmpty() ? u" | هاتف: "_s + *item.phone : QString();
}

}  // namespace

QString assignmentFunctionLabel(const BranchAssignmentItem& item) {
    switch (item.assignmentFunction) {
    case BranchAssignmentFunction::manager: return u"مدير فرع"_s;
    case BranchAssignmentFunction::helper: return u"مساعدة مؤقتة"_s;
    case BranchAssignmentFunction::viewer: return u"مراقب"_s;
    // Shares the label after the switch, which also serves a value outside the listed ones.
    case BranchAssignmentFunction::operator_: break;
    }
    return u"مشغل فرع"_s;
}

QString assignmentStartLine(const BranchAssignmentItem& item) {
    return u"بدء التعيين: "_s + assignmentDay(item.startedAt) + assignmentPhonePart(item);
}

QString assignmentHelpPeriodLine(const BranchAssignmentItem& item, bool compact) {
    // A period without an end still gets a text here, so both layouts below can use it as it is.
    const QString end = item.endedAt ? assignmentDay(*item.endedAt) : u"غير محدد"_s;
    if (compact) return u"الفترة: من "_s + assignmentDay(item.startedAt) + u" إلى "_s + end;
    return u"الفترة المعتمدة: من "_s + assignmentDay(item.startedAt) + u" إلى "_s + end + assignmentPhonePart(item);
}

QString candidatePageText(qint64 page, bool hasMore) {
    return u"صفحة "_s + QString::number(page) + (hasMore ? u"، وفيه كمان"_s : QString());
}

QString candidateRoleLabel(const QString& role) {
    if (role == u"courier"_s) return u"مندوب"_s;
    if (role == u"operation"_s) return u"مشغل"_s;
    if (role == u"hub_manager"_s) return u"مدير فرع"_s;
    // An unlisted role stays visible as its raw value instead of turning into a blank.
    return role;
}

QString helpPeriodText(const QDateTime& start, const QDateTime& end) {
    return assignmentDay(start) + u"  إلى  "_s + assignmentDay(end);
}

QString moveMemberSubtitle(const BranchAssignmentItem& member) {
    return u"الموظف / المندوب: "_s + member.fullName + u" ("_s + member.roleDisplayName() + u")"_s;
}

QString moveWorkloadLine(qint64 openRunsheets, qint64 shipmentsInDelivery) {
    return u"شيتات مفتوحة: "_s + QString::number(openRunsheets) + u" | شحنات في التوصيل: "_s +
           QString::number(shipmentsInDelivery);
}

bool showsAssignmentPager(qint64 total, qint64 page) {
    constexpr qint64 size = BranchPageResult<BranchAssignmentItem>::defaultPageSize;
    // Rounds the page count up. With 20 a page, a total of 20 gives 39 / 20 = 1 and no pager,
    // while 21 gives 40 / 20 = 2. A total of 0 on page 2 still shows it through the second test.
    return (total + size - 1) / size > 1 || page > 1;
}

}  // namespace tarvo
