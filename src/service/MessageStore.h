#pragma once

#include "service/ServiceRecords.h"

#include <QList>
#include <QString>

class DbConnection;

// What an exchange with the message service keeps: the messages (LRMessages) and the settings
// "Last_Date", "CVersion" and "CVUrl". Each step is one transaction, so a step that fails
// leaves the database as it was.
class MessageStore {
public:
    explicit MessageStore(DbConnection& connection) : m_connection(connection) {}

    // The stored "Last_Date" text; throws DbError when it cannot be read.
    QString lastDateText();
    // Stores the messages not stored yet, in order, and moves "Last_Date" on to the moment of
    // the exchange in the same transaction: the messages fetched are then never asked for
    // again, even when a later step fails. A message identifier of 0 or below cannot be
    // deleted once shown, so such messages are left out.
    bool storeMessages(const QList<MessageData>& messages, qint64 exchangeMoment);
    // Moves "Last_Date" on without messages (the service had none for the team).
    bool storeLastDate(qint64 exchangeMoment);
    // Stores "CVersion" and then "CVUrl".
    bool storeVersion(const Version_Info& version);

    // The messages stored and not shown yet, by identifier; throws DbError.
    QList<MessageData> storedMessages();

    // Why the last step failed.
    QString error() const { return m_error; }

private:
    void insertMessage(const MessageData& message);
    bool setSetting(int key, const QString& value);

    DbConnection& m_connection;
    QString m_error;
};
