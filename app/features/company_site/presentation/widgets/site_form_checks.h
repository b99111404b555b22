#pragma once

#include "framework/view/text_binding.h"

#include <functional>
#include <vector>

class QWidget;

namespace tarvo {

struct FormField;

// The labelled fields of one editor tab and their checks, given the field's text. A save asks every
// tab in turn, so a field out of view still stops it.
class SiteFormChecks {
public:
    using Check = std::function<QString(const QString&)>;

    SiteFormChecks();
    ~SiteFormChecks();

    // The field under its label, and its error line when it has a check.
    QWidget* field(QWidget* control, TextSource label, Check check = {});
    // Shows every finding; true when all pass.
    bool validate() const;
    void clear();

private:
    std::vector<FormField> fields_;
};

// The message of a field that must not be blank after trimming.
SiteFormChecks::Check siteRequiredCheck(QString messageAr, QString messageEn);

// A tab's column as the editor shows it: scrolling, 20 px of room on every side, at most 820 wide, at
// the top and the reading start.
QWidget* siteTabScroll(QWidget* column, const QString& key);

}  // namespace tarvo
