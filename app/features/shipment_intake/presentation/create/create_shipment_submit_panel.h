#pragma once

#include "framework/view/view.h"

#include <QtCore/QStringList>
#include <functional>
#include <optional>

class QBoxLayout;
class QStackedWidget;

namespace tarvo {

class AppButton;
class ShipmentPricingSession;
class ThemedText;
struct ShipmentPricingInputs;

// What the submit panel says about the price, in the order the cases are tried.
enum class QuoteCase { noInputs, loading, failed, waiting, priced };
QuoteCase quoteCaseOf(const ShipmentPricingSession& session, const std::optional<ShipmentPricingInputs>& inputs);

// What the panel shows: the price case, the quote's amount and breakdown, the delivery-time line, and
// whether the two create buttons may be pressed or spin.
struct SubmitPanelContent {
    QuoteCase quoteCase = QuoteCase::noInputs;
    QString amount;
    QStringList breakdown;
    std::optional<QString> estimate;
    bool enabled = false;
    bool busy = false;
};

// The bordered box at the end of the create form: the total, the two create buttons ("submit" with
// whether to stay for another shipment) and "Retry" after a failed quote. Wide, the texts take the room
// at the start and the buttons follow on the same line; narrow, the buttons stack below at full width.
class CreateShipmentSubmitPanel : public View {
    Q_OBJECT
public:
    CreateShipmentSubmitPanel(std::function<void(bool addAnother)> submit, std::function<void()> retry,
                              QWidget* parent = nullptr);

    void present(const SubmitPanelContent& content);
    void setWide(bool wide);

private:
    std::function<void(bool)> submit_;
    QStackedWidget* status_;
    ThemedText* amount_;
    ThemedText* breakdown_;
    ThemedText* estimate_;
    AppButton* create_;
    AppButton* addAnother_;
    QBoxLayout* main_;
    QBoxLayout* buttons_;
};

}  // namespace tarvo
