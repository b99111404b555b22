#pragma once

#include "framework/state/consumer_view.h"
#include "framework/view/text_binding.h"

#include <QtCore/QList>

namespace tarvo {

class ThemedText;

// The two lines of the employee page's app bar: the company's name ("شركة الشحن" / "Shipping Company"
// while no company is known; a known company without a name gives an empty line) over the tab's subtitle.
class EmployeeAppBarTitle : public ConsumerView {
    Q_OBJECT
public:
    explicit EmployeeAppBarTitle(TextSource subtitle, QWidget* parent = nullptr);

    QString companyLine() const;

protected:
    void retranslateUi() override;

private:
    ThemedText* company_;
    ThemedText* subtitle_;
    std::optional<QString> companyName_;
};

// The bar of a tab, 68 pixels high (more only for a larger text scale): the tenant's mark, the title, then the trailing controls.
QWidget* employeeAppBar(const QString& key, TextSource subtitle, QList<QWidget*> trailing);

}  // namespace tarvo
