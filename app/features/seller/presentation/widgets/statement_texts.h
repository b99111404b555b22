#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct SellerStatementLine;

// The statement page's texts made from data, in the interface language and the seller wording in force.

// What the backend did, or would do, with a line: the action's label ("Order not found"), the backend's
// reason for an error ("Not applied" without one), or the code itself for an action it does not know.
QString statementActionLabel(const SellerStatementLine& line);
// The colour of a line's title: green for deliveries, amber for returns, red for problems, else the
// secondary text colour.
quint32 statementActionColour(const QString& action);
// Under a line's title: the order's waybill, its own number and customer, "(found by phone)" when matched
// by phone; without an order, the carrier's status text; else nothing.
QString statementLineSubtitle(const SellerStatementLine& line);

// An amount in the current currency with its figure and currency kept on one line.
QString statementMoney(double amount);
// "orders.csv · 1234 rows" (the name in a first-strong isolate); a sheet of the drop-down, "Sheet1 (1234)"; an empty header, "Column 3".
QString statementFileLine(const QString& fileName, qsizetype rows);
QString statementSheetEntry(const QString& sheetName, qsizetype rows);
QString statementColumnName(const QString& header, int column);
// "Shipped  (12)": one status of the sheet with its count.
QString statementStatusLine(const QString& status, int count);
// "Working on 500 of 1234…".
QString statementProgress(int done, int total);

// The preview card: a counter's chip ("3 marked delivered"), the money line and the rows past those shown.
QString statementCounterChip(const QString& key, qint64 count);
QString statementProblemsChip(qsizetype count);
QString statementMoneyLine(double collected, double fees);
QString statementRemainder(qsizetype more);

// The applied card: its title, its subtitle and the heading of the lines to look at.
QString statementAppliedTitle(const QString& carrierName);
QString statementAppliedSubtitle(qint64 delivered, qint64 returned, double collected, double fees);
QString statementAppliedProblems(qsizetype count);

}  // namespace tarvo
