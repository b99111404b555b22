#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>

namespace tarvo {

// A request body that Qt's HTTP client can read once and never rewind. Qt sends a request again by
// itself when its connection closes before any answer, even after the server read it; over this body
// such a resend fails at once (QNetworkReply::ContentReSendError), so the request reaches the server at
// most once.
class SingleSendBody : public QIODevice {
public:
    explicit SingleSendBody(QByteArray bytes, QObject* parent = nullptr);

    bool isSequential() const override { return false; }
    qint64 size() const override { return bytes_.size(); }
    bool reset() override { return false; }
    // Forward only.
    bool seek(qint64 position) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QByteArray bytes_;
};

}  // namespace tarvo
