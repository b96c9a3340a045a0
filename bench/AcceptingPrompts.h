#pragma once

#include "core/Prompts.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

// The benchmarks' stand-in for the user: every question is answered Yes or OK, without a tick,
// so that an import runs through as the user would let it.
class AcceptingPrompts : public Prompts {
public:
    PromptAnswer ask(const PromptRequest&) override { return {true, false}; }
};

// A benchmark whose setup fails has nothing to measure: say why and stop.
[[noreturn]] inline void benchFailure(const QString& error) {
    std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
    std::abort();
}
