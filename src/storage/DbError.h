#pragma once

#include <QString>
#include <sqlite3.h>
#include <stdexcept>

// A failing prepare or step of SQLite, carrying its error code and message. Operations do not
// catch it; it reaches the user-interface code, which decides whether to ignore it.
class DbError : public std::runtime_error {
public:
    DbError(int code, const QString& message)
        : std::runtime_error(message.toStdString()), m_code(code), m_message(message) {}

    int code() const { return m_code; }
    QString message() const { return m_message; }
    // Another connection held the database longer than the busy timeout (SQLITE_BUSY or
    // SQLITE_LOCKED, extended codes included).
    bool isBusy() const { return isBusyCode(m_code); }
    static bool isBusyCode(int code) {
        const int primary = code & 0xff;
        return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    }

private:
    int m_code;
    QString m_message;
};
