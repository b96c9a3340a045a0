#pragma once

class DbConnection;

// Rolls back the transaction if the object goes out of scope before commit() is called.
class DbTransaction {
public:
    explicit DbTransaction(DbConnection& connection);
    ~DbTransaction();
    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;

    void commit();

private:
    DbConnection& m_connection;
    bool m_active = false;
};
