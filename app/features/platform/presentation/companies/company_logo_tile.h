#pragma once

#include "framework/view/view.h"

#include <QtCore/QString>

namespace tarvo {

// A company card's logo: 58 x 58 with rounded corners and a border in the tint at a quarter; the logo at
// its (resolved) address fitted on white, else, without an address or when it cannot be loaded, the
// local-shipping mark in the tint on a light wash of it.
class CompanyLogoTile : public View {
    Q_OBJECT
public:
    static constexpr int side = 58;

    explicit CompanyLogoTile(QWidget* parent = nullptr);

    // The summary's address as the backend gave it, and the tint.
    void setLogo(const QString& logoUrl, quint32 tint);
    const QString& address() const { return address_; }
    bool showsImage() const;
    bool showsFallback() const;

    QSize sizeHint() const override { return {side, side}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString address_;  // resolved; empty without one
    quint32 tint_ = 0;
};

}  // namespace tarvo
