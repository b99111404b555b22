#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtWidgets/QAbstractButton>
#include <optional>

namespace tarvo {

struct CompanySiteContent;

// One contact detail of a company site: what it is, the text as stored and where a press leads.
struct SiteContactItem {
    QString key;   // "phone", "whatsapp", "email", "address", "hours"
    QString icon;
    QString label;
    QString value;
    std::optional<QUrl> link;
    bool leftToRight = false;  // telephone and WhatsApp numbers
};

// The contact items in their order, each only when its text is present, labelled in the interface
// language.
QList<SiteContactItem> siteContactItems(const CompanySiteContent& content);

// One contact item on a tinted row; with a link the row ends in a chevron and a press opens it, without
// one the row is not pressable.
class SiteContactTile : public QAbstractButton {
    Q_OBJECT
public:
    explicit SiteContactTile(const SiteContactItem& item, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The contact section: the item tiles two to a row from 720 px of inner width, then the outlined
// buttons of the stored social and web addresses (only http and https ones open).
QWidget* siteContactSection(const CompanySiteContent& content);

}  // namespace tarvo
