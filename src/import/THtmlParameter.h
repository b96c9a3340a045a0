#pragma once

#include <QString>

// One attribute of a tag as the tokenizer cut it (or, for a comment, the comment's text).
struct THtmlParameter {
    QString Full;  // the attribute as written, quotes included; for a comment its text
    QString Name;  // everything before the first "=" of Full (all of Full without one)
    QString Value; // everything after the first "=", every " and ' removed; empty without "="
};
