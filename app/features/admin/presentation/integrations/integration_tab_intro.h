#pragma once

#include "framework/view/text_binding.h"

#include <QtWidgets/QWidget>

class QBoxLayout;
class QResizeEvent;

namespace tarvo {

// The heading of a section of the integrations page: the title over the subtitle, taking the free width,
// and the section's action beside them from 700 pixels of width; narrower, the action goes under them at
// the end of the line.
class IntegrationTabIntro : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowFromWidth = 700;

    IntegrationTabIntro(const QString& key, TextSource title, TextSource subtitle, QWidget* action,
                        QWidget* parent = nullptr);

    bool isRow() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QBoxLayout* layout_;
    QWidget* action_;
};

}  // namespace tarvo
