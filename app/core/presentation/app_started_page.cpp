/*
 * Shows one centred message that holds its Arabic and English lines together, so it reads the same
 * in either language. The constructor creates the label before it calls retranslateUi, which fills
 * it.
 */
#include "core/presentation/app_started_page.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace tarvo {

AppStartedPage::AppStartedPage(QWidget* parent) : View(parent), message_(new QLabel) {
    setObjectName("app_started_page");
    message_->setObjectName("app_started_message");
    message_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message_);
    retranslateUi();
}

void AppStartedPage::retranslateUi() {
    message_->setText(QStringLiteral("تم تشغيل التطبيق\nThe application started"));
}

}  // namespace tarvo
