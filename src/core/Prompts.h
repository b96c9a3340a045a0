#pragma once

#include <QString>

enum class PromptKind { Error, Information, Confirmation, Warning };
enum class PromptButtons { Ok, YesNo, OkCancel };

struct PromptRequest {
    PromptKind kind = PromptKind::Information;
    QString text;
    PromptButtons buttons = PromptButtons::Ok;
    QString tickText; // a "don't ask again" tick is shown when not empty
    bool defaultNo = false; // Return answers No (or Cancel): for questions that lose data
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
    void warning(const QString& text) { ask({PromptKind::Warning, text, PromptButtons::Ok, {}}); }
    void information(const QString& text) {
        ask({PromptKind::Information, text, PromptButtons::Ok, {}});
    }
    bool confirm(const QString& text, PromptButtons buttons = PromptButtons::YesNo) {
        return ask({PromptKind::Confirmation, text, buttons, {}}).accepted;
    }
    // A Yes/No question whose default answer is No.
    bool confirmDefaultNo(const QString& text) {
        return ask({PromptKind::Confirmation, text, PromptButtons::YesNo, {}, true}).accepted;
    }
};
