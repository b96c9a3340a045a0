#pragma once

#include <QString>

enum class PromptKind { Error, Information, Confirmation };
enum class PromptButtons { Ok, YesNo, OkCancel };

struct PromptRequest {
    PromptKind kind = PromptKind::Information;
    QString text;
    PromptButtons buttons = PromptButtons::Ok;
    QString tickText; // a "don't ask again" tick is shown when not empty
};

struct PromptAnswer {
    bool accepted = true; // OK or Yes
    bool ticked = false;
};

// Every message to the user goes through this interface: the GUI shows a message box in the
// current theme, tests script the answers, the command line prints and answers by its flags.
class Prompts {
public:
    virtual ~Prompts() = default;
    virtual PromptAnswer ask(const PromptRequest& request) = 0;

    void error(const QString& text) { ask({PromptKind::Error, text, PromptButtons::Ok, {}}); }
    void information(const QString& text) {
        ask({PromptKind::Information, text, PromptButtons::Ok, {}});
    }
    bool confirm(const QString& text, PromptButtons buttons = PromptButtons::YesNo) {
        return ask({PromptKind::Confirmation, text, buttons, {}}).accepted;
    }
};
