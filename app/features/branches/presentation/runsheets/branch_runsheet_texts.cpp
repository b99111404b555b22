#include "features/branches/presentation/runsheets/branch_runsheet_texts.h"

#include "core/localization/app_locale_registry.h"
#include "core/theme/app_palette.h"

#include <QtCore/QLocale>

namespace tarvo {

qint64 branchRunsheetRemaining(const BranchRunsheetItem& runsheet) {
    if (runsheet.status == RunsheetStatus::created) return runsheet.shipmentCount;
    const qint64 open = runsheet.shipmentCount - runsheet.deliveredCount - runsheet.returnedCount;
    if (open > 0) return open;
    return runsheet.unreceivedCount > 0 ? runsheet.unreceivedCount : 0;
}

QString branchRunsheetStageLabel(RunsheetStatus status) {
    switch (status) {
    case RunsheetStatus::created:
        return u"لسه متبعتش"_s;
    case RunsheetStatus::active:
        return u"مع المندوب"_s;
    case RunsheetStatus::accountingReview:
        return u"مستني الحسابات"_s;
    case RunsheetStatus::returnsReceiving:
        return u"مستني المرتجعات"_s;
    case RunsheetStatus::closed:
        return u"اتقفل"_s;
    }
    return u"لسه متبعتش"_s;
}

quint32 branchRunsheetStageTone(RunsheetStatus status) {
    switch (status) {
    case RunsheetStatus::created:
        return AppPalette::amber500;
    case RunsheetStatus::active:
        return AppPalette::sky600;
    case RunsheetStatus::accountingReview:
    case RunsheetStatus::returnsReceiving:
        return AppPalette::orange500;
    case RunsheetStatus::closed:
        return AppPalette::emerald500;
    }
    return AppPalette::amber500;
}

QString branchRunsheetCreatedText(const QDateTime& createdAt) {
    // Figures stay Western as everywhere else; only the marker follows the language.
    const QLocale language(AppLocaleRegistry::isEn() ? QLocale::English : QLocale::Arabic);
    const QTime time = createdAt.time();
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    const QString marker = time.hour() < 12 ? language.amText() : language.pmText();
    return u"%1 - %2:%3 %4"_s.arg(createdAt.date().toString(u"yyyy/MM/dd"_s))
        .arg(hour, 2, 10, QChar(u'0'))
        .arg(time.minute(), 2, 10, QChar(u'0'))
        .arg(marker);
}

QString branchRunsheetChipLabel(BranchRunsheetFilter filter, const std::optional<BranchRunsheetSummary>& summary) {
    const QString label = branchRunsheetFilterLabel(filter);
    if (!summary) return label;
    qint64 count = summary->total;
    switch (filter) {
    case BranchRunsheetFilter::created:
        count = summary->created;
        break;
    case BranchRunsheetFilter::active:
        count = summary->active;
        break;
    case BranchRunsheetFilter::returnsReceiving:
        count = summary->returnsReceiving;
        break;
    case BranchRunsheetFilter::closed:
        count = summary->closed;
        break;
    case BranchRunsheetFilter::all:
        break;
    }
    return u"%1 (%2)"_s.arg(label).arg(count);
}

QString branchRunsheetEmptyText(BranchRunsheetFilter filter) {
    switch (filter) {
    case BranchRunsheetFilter::created:
        return u"مفيش شيتات لسه متبعتتش في الفرع ده."_s;
    case BranchRunsheetFilter::active:
        return u"مفيش شيتات مع المناديب في الفرع ده."_s;
    case BranchRunsheetFilter::returnsReceiving:
        return u"مفيش شيتات مستنية مرتجعات."_s;
    case BranchRunsheetFilter::closed:
        return u"مفيش شيتات اتقفلت في الفرع ده."_s;
    case BranchRunsheetFilter::all:
        break;
    }
    return u"مفيش شيتات على الفرع ده لسه."_s;
}

QString branchRunsheetsTitle(const QString& branchName) { return u"شيتات المناديب · "_s + branchName; }

QString branchRunsheetsNotice(const QString& branchName) {
    return u"الشيتات دي تبع فرع "_s + branchName + u". اعمل شيت جديد من زرار إنشاء شيت اللي فوق."_s;
}

}  // namespace tarvo
