#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// Lets only one Longroom run per data folder. The first start listens on a local socket named
// after the data folder; a later start connects to it, asks the running one to come to the
// front, and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& dataDir, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the one instance; false when another one runs (and was asked
    // to come to the front).
    bool tryBecomePrimary();

    static QString serverName(const QString& dataDir);

Q_SIGNALS:
    void activationRequested();

private:
    void onNewConnection();

    QString m_name;
    QLocalServer* m_server = nullptr;
};
