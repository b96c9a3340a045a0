#pragma once

#include <QStringList>

// longroom-cli messages: one exchange with the message service now, then what is stored.
namespace MessagesCommand {
int run(const QStringList& arguments);
} // namespace MessagesCommand
