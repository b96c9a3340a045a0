#pragma once

#include "core/Prompts.h"

#include <cstdio>

// Prompts of the command line: messages go to the standard error stream and every
// confirmation takes the answer given by the command's flags.
class ConsolePrompts : public Prompts {
public:
    explicit ConsolePrompts(bool answerYes = false) : m_answerYes(answerYes) {}
    PromptAnswer ask(const PromptRequest& request) override;

    void setAnswerYes(bool yes) { m_answerYes = yes; }
    QString lastMessage() const { return m_lastMessage; }
    // The error messages printed so far, so that a command says why it failed only once.
    int errorsShown() const { return m_errorsShown; }

private:
    bool m_answerYes;
    QString m_lastMessage;
    int m_errorsShown = 0;
};
