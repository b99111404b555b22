#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace tarvo {

struct BranchAssignmentItem;

// The assignments tab's texts that take values (Arabic, shown in both languages); dates are the local
// calendar day as 2025-03-07.

// "مدير فرع", "مشغل فرع", "مساعدة مؤقتة" or "مراقب".
QString assignmentFunctionLabel(const BranchAssignmentItem& item);
// "بدء التعيين: 2025-03-07", then " | هاتف: " and the phone when it has one.
QString assignmentStartLine(const BranchAssignmentItem& item);
// The help period, its end "غير محدد" when open: compact "الفترة: من ... إلى ...", wide "الفترة
// المعتمدة: من ... إلى ..." with " | هاتف: " and the phone.
QString assignmentHelpPeriodLine(const BranchAssignmentItem& item, bool compact);

// The candidate pager's line: "صفحة 2", with "، وفيه كمان" while more pages follow.
QString candidatePageText(qint64 page, bool hasMore);
// A candidate's role in the help dialog: "مندوب", "مشغل", "مدير فرع", else the role as it is.
QString candidateRoleLabel(const QString& role);
// The help period's button: "2025-03-01  إلى  2025-03-08".
QString helpPeriodText(const QDateTime& start, const QDateTime& end);
// The move dialog's subtitle: "الموظف / المندوب: " with the name and the role in parentheses.
QString moveMemberSubtitle(const BranchAssignmentItem& member);
// "شيتات مفتوحة: 1 | شحنات في التوصيل: 0".
QString moveWorkloadLine(qint64 openRunsheets, qint64 shipmentsInDelivery);

// The pager of a roster section: shown while there are several pages, and while the page is past the
// first, so that a later page that came back empty can be left.
bool showsAssignmentPager(qint64 total, qint64 page);

}  // namespace tarvo
