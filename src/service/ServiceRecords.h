#pragma once

#include <QList>
#include <QString>

// The records of the message service that the program reads, with the fields in the service's
// order.
struct MessageData {
    int Msg_ID = 0;
    QString Msg_Hdr;
    QString Msg_Date;
    int Msg_Type = 0;
    QString Msg_Desc;
};

struct Version_Info {
    int Major = 0;
    int Minor = 0;
    int Release = 0;
    int Build = 0;
    QString DateRelease;
    QString URL;

    // "Major.Minor.Release.Build", the form the program keeps and compares.
    QString text() const {
        return QStringLiteral("%1.%2.%3.%4").arg(Major).arg(Minor).arg(Release).arg(Build);
    }
};

// What the program tells the service about itself.
struct ServiceIdentity {
    int teamId = 0;
    QString teamName;
    QString manager;
    QString version;
};
