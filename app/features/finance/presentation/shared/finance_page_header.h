#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>

class QWidget;

namespace tarvo {

class AppPageHeader;

// What a money page's header says, Arabic first, and its one refresh action.
struct FinancePageHeading {
    QString titleAr;
    QString titleEn;
    QString subtitleAr;
    QString subtitleEn;
    QString icon;
    QString refreshTipAr;
    QString refreshTipEn;
    QList<QWidget*> actionsBefore;  // stand before the refresh button
};

// The header of a money page: its title, subtitle and icon, and a refresh button keyed
// "finance_page_refresh" that runs `onRefresh`.
AppPageHeader* financePageHeader(const FinancePageHeading& heading, std::function<void()> onRefresh);

}  // namespace tarvo
