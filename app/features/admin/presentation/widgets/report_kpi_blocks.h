#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

namespace tarvo {

class ReportLoadingSkeleton;

// The KPI grids of the HR and inventory reports and their loading placeholders: five columns from 900
// pixels, else three; placeholder cards twice as wide as high from 900, else a third of the width less
// the gaps over a height of 112, within 0.5 .. 1.3.
struct ReportKpiRules {
    static int columnsFor(qreal width);
    static double aspectRatio(qreal width);
    static double placeholderAspectRatio(qreal width);
};

// One KPI card's content; values arrive as text.
struct ReportKpi {
    QString label;
    QString value;
    QString icon;  // a Material icon name
    quint32 color = 0;
    bool highlighted = false;
};

// A KPI card: the icon, the value shrunk to fit and the label, centred; a highlighted card is tinted.
QWidget* reportKpiCard(const ReportKpi& kpi);

// The cards in the KPI columns with 10 pixels between them.
QWidget* reportKpiGrid(const QList<ReportKpi>& kpis);

// Figures on coloured banners, each taking an equal share of its row: the value in white over its label.
QWidget* reportGradientStat(const QString& label, const QString& value);
QWidget* reportWhiteStat(const QString& label, const QString& value);

// A payroll figure in a box tinted with its colour.
QWidget* reportPayrollStat(const QString& label, const QString& value, quint32 color);

// An attendance chip: the label, then the value in its colour, on one line.
QWidget* reportAttendanceChip(const QString& label, const QString& value, quint32 color);

// The message of a report part without data, centred.
QWidget* reportEmptyHint(const QString& message);

// The HR and inventory reports' placeholders while they load.
ReportLoadingSkeleton* hrReportLoadingSkeleton();
ReportLoadingSkeleton* inventoryReportLoadingSkeleton();

}  // namespace tarvo
