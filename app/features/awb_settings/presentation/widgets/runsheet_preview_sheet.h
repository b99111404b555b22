#pragma once

#include "features/awb_settings/data/models/runsheet_layout.h"

#include <QtWidgets/QWidget>

namespace tarvo {

// What the runsheet preview is given: the design, the title and company line as shown.
struct RunsheetPreview {
    RunsheetLayout layout;
    QString title;
    QString companyLine;
};

// A painted mock-up of the printed runsheet on fixed sample rows: a white sheet 920 wide in landscape
// (640 in portrait), padded by the page margin, with the header, the information boxes, the totals,
// the table of the chosen columns and the signature lines the design turns on. The printed sheet
// itself is laid out by the printer; this only shows the design.
class RunsheetPreviewSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize landscapeSheet{920, 650};
    static constexpr QSize portraitSheet{640, 900};

    explicit RunsheetPreviewSheet(QWidget* parent = nullptr);

    void setPreview(RunsheetPreview preview);
    const RunsheetPreview& preview() const { return preview_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RunsheetPreview preview_;
};

}  // namespace tarvo
