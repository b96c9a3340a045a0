/*
 * Reads every country with an id above 0 from LRCountry, sorted by name, converting each id
 * through StrictColumns::wholeNumber.
 */
#include "views/players/CountryList.h"

#include "model/StrictColumns.h"
#include "storage/DbStatement.h"

std::vector<CountryList::Country> CountryList::load(DbConnection& connection) {
    DbStatement query(connection, QStringLiteral("Select CTY_ID, CTY_Name from LRCountry "
                                                 "where CTY_ID > 0 order by CTY_Name Asc"));
    std::vector<Country> countries;
    while (query.step())
        countries.push_back({int(StrictColumns::wholeNumber(query, 0)), query.text(1)});
    return countries;
}
