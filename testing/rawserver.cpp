// SPDX-License-Identifier: MIT
#include "testing/rawserver.h"

#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QTcpServer>

#include <future>

namespace tolvane::test {

namespace {

// For 127.0.0.1, valid until 2126, made for this server only.
constexpr const char *key = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQghaxMrHs8a9HbbNPb
ctUc3s+Fqy1J2+ATHqJXMTSjEfqhRANCAAQqttQDqIW+uGDY95IUPDOpfetW83f4
aUZcEjno+SRKrEatAIB5wKevdPQqUk5fuK6Q2xAs/jan6d0Tq+JXvD8f
-----END PRIVATE KEY-----
)";

constexpr const char *certificate = R"(-----BEGIN CERTIFICATE-----
MIIBkDCCATagAwIBAgIUdT/ZRhuWZKPWMcN1yKx82IlRz7QwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTEyNTExNTY0OVoYDzIxMjYxMTAx
MTE1NjQ5WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQqttQDqIW+uGDY95IUPDOpfetW83f4aUZcEjno+SRKrEatAIB5wKev
dPQqUk5fuK6Q2xAs/jan6d0Tq+JXvD8fo2QwYjAdBgNVHQ4EFgQUCGdvtkMsyzBV
iL4tw0WcrjkK90gwHwYDVR0jBBgwFoAUCGdvtkMsyzBViL4tw0WcrjkK90gwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC
IQDJmmfpD2/TqrDQCLjYgNpI4+QJ53FlmpUW1pIYi/ckqwIgJ6EdoHqkE6mTFadD
Kc8UzswLp6M369Nc0Msj063wVk4=
-----END CERTIFICATE-----
)";

constexpr int pollInterval = 100; // ms, between checks whether the server has to stop

void trustCertificate()
{
    static const bool isTrusted = [] {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificate(QSslCertificate(certificate));
        QSslConfiguration::setDefaultConfiguration(configuration);
        return true;
    }();
    Q_UNUSED(isTrusted)
}

} // namespace

RawServer::Connection::Connection(QSslSocket &s, const std::atomic<bool> &stopped)
    : socket(s)
    , isStopped(stopped)
{
}

bool RawServer::Connection::write(QByteArrayView bytes) const
{
    const auto canWrite = [this] {
        return !isStopped && socket.state() == QAbstractSocket::ConnectedState;
    };
    socket.write(bytes.data(), bytes.size());
    while (canWrite() && (socket.bytesToWrite() > 0 || socket.encryptedBytesToWrite() > 0))
        socket.waitForBytesWritten(pollInterval);
    return canWrite();
}

RawServer::RawServer(const QString &scheme, std::function<void(const Connection &)> respond)
    : m_scheme(scheme)
    , m_respond(std::move(respond))
{
    trustCertificate();
    std::promise<QString> url;
    std::future<QString> started = url.get_future();
    m_thread = std::thread([this, &url] {
        // Hands over descriptors, since QTcpServer would create plain sockets.
        class Listener final : public QTcpServer
        {
        public:
            qintptr accepted = -1;

        protected:
            void incomingConnection(qintptr socket) override { accepted = socket; }
        };
        Listener listener;
        listener.listen(QHostAddress::LocalHost);
        url.set_value(
            QStringLiteral("%1://127.0.0.1:%2/").arg(m_scheme).arg(listener.serverPort()));
        while (!m_isStopped) {
            if (listener.waitForNewConnection(pollInterval))
                serve(std::exchange(listener.accepted, -1));
        }
    });
    m_url = started.get();
}

RawServer::~RawServer()
{
    m_isStopped = true;
    m_thread.join();
}

void RawServer::serve(qintptr descriptor)
{
    QSslSocket socket;
    socket.setSocketDescriptor(descriptor);
    if (m_scheme == QLatin1String("https")) {
        socket.setLocalCertificate(QSslCertificate(certificate));
        socket.setPrivateKey(QSslKey(key, QSsl::Ec));
        socket.startServerEncryption();
    }
    QByteArray head;
    while (!m_isStopped && socket.state() == QAbstractSocket::ConnectedState) {
        if (socket.waitForReadyRead(pollInterval))
            head += socket.readAll();
        if (head.contains("\r\n\r\n"))
            return m_respond(Connection(socket, m_isStopped));
    }
}

} // namespace tolvane::test
