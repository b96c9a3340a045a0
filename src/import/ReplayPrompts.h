#pragma once

#include "core/Prompts.h"

#include <QStringList>

// The answers of a page read again from the archive: the page was stored once, so every
// question its import asked was answered Yes; the errors it meets now are kept as the reason
// it is refused, and information is let pass.
class ReplayPrompts : public Prompts {
public:
    PromptAnswer ask(const PromptRequest& request) override {
        if (request.kind == PromptKind::Error || request.kind == PromptKind::Warning)
            errors << request.text;
        return {true, false};
    }

    QStringList errors;
};
