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

private:
    bool m_answerYes;
    QString m_lastMessage;
};
