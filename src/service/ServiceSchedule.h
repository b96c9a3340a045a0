#pragma once

#include <QDateTime>
#include <QString>

// When the message service is due, from the moment of the last completed exchange ("Last_Date")
// and the check frequency ("Updates"). Moments are Unix seconds of the instant (UTC), the form
// sent to the service and stored in "Last_Date".
class ServiceSchedule {
public:
    enum Frequency { OnStart = 0, Daily = 1, Weekly = 2, Monthly = 3, Never = 4 };

    // The stored "Last_Date": decimal seconds; a date written "yyyy/MM/dd" (with or without a
    // time "hh:mm:ss"), read in that fixed form whatever the locale, at local midnight; absent
    // means a day long past (2007/01/01). Text of neither form gives now.
    static qint64 lastDate(const QString& stored, const QDateTime& now);
    // Whether an exchange is due. An unknown frequency is taken as "Never": nothing is sent
    // that the user did not choose.
    static bool due(int frequency, qint64 lastDate, qint64 now);
};
