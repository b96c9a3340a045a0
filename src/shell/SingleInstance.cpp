/*
 * Grants one instance per data folder through a local socket named from a hash of the folder.
 * tryBecomePrimary first connects as a client. If a server answers, it sends the activate message
 * and returns false. Otherwise it listens, and any later client whose data contains the message
 * makes it emit activationRequested.
 */
#include "shell/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace {
// The reader matches the trimmed form, so the trailing newline is not needed to trigger
// activation.
const QByteArray ActivateMessage = QByteArrayLiteral("activate\n");
}

SingleInstance::SingleInstance(const QString& dataDir, QObject* parent)
    : QObject(parent), m_name(serverName(dataDir)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString& dataDir) {
    // The absolute path is used so that relative and absolute spellings of the same folder give
    // the same name.
    const QByteArray key = QDir(dataDir).absolutePath().toUtf8();
    // The first 16 hex digits of the SHA-1 keep the name short and free of path characters.
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("longroom-") + QString::fromLatin1(hash);
}

bool SingleInstance::tryBecomePrimary() {
    {
        QLocalSocket socket;
        socket.connectToServer(m_name);
        // If no server answers within 500 ms, no primary instance is assumed.
        if (socket.waitForConnected(500)) {
            socket.write(ActivateMessage);
            socket.waitForBytesWritten(500);
            socket.disconnectFromServer();
            return false;
        }
    }
    // The server is parented to this object, so it is deleted along with it.
    m_server = new QLocalServer(this);
    // UserAccessOption restricts the socket to the current user.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // A socket file left by a crashed instance: nobody answered on it, so take it over.
        QLocalServer::removeServer(m_name);
        m_server->listen(m_name);
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    return true;
}

void SingleInstance::onNewConnection() {
    // The loop drains every connection queued before this slot ran.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().contains(ActivateMessage.trimmed()))
                Q_EMIT activationRequested();
        });
        // Each socket deletes itself after its client disconnects.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}
