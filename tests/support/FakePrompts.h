#pragma once

#include "core/Prompts.h"

#include <QList>
#include <QStringList>

#include <functional>

// Scripted prompts for tests: records every request and returns queued answers; when the
// queue is empty it returns the default answer.
class FakePrompts : public Prompts {
public:
    PromptAnswer ask(const PromptRequest& request) override {
        requests.append(request);
        texts.append(request.text);
        if (onAsk)
            onAsk(request);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return defaultAnswer;
    }

    void queue(bool accepted, bool ticked = false) { answers.append({accepted, ticked}); }
    void clear() {
        requests.clear();
        texts.clear();
        answers.clear();
    }
    int count(const QString& text) const { return int(texts.count(text)); }

    QList<PromptRequest> requests;
    QStringList texts;
    QList<PromptAnswer> answers;
    PromptAnswer defaultAnswer{true, false};
    // Runs while the message is "on screen", before the answer is given.
    std::function<void(const PromptRequest&)> onAsk;
};
