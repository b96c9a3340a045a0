#pragma once

#include <QString>

#include <vector>

class DbConnection;

// The countries the nationality choosers offer: every country with an id above 0, by name.
class CountryList {
public:
    struct Country {
        int id = 0;
        QString name;
    };

    // Throws DbError when the countries cannot be read.
    static std::vector<Country> load(DbConnection& connection);
};
