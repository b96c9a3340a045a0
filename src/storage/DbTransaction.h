#pragma once

class DbConnection;

// Rolls back the transaction if the object goes out of scope before commit() is called.
// The transaction takes the write lock at its start (BEGIN IMMEDIATE): values read inside it
// cannot change under the writer, and a database in use by another writer fails here, before
// anything is read or written, instead of half-way.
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
