/*
 * Prints each prompt to the standard error stream and answers confirmations automatically,
 * recording the last message and counting the errors shown.
 */
#include "core/ConsolePrompts.h"

PromptAnswer ConsolePrompts::ask(const PromptRequest& request) {
    m_lastMessage = request.text;
    if (request.kind == PromptKind::Error)
        ++m_errorsShown;
    QString text = request.text;
    // Windows line breaks are folded into a single "\n", so the printed text gets no doubled blank
    // lines.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1String("\n\r"), QLatin1String("\n"));
    const char* prefix = request.kind == PromptKind::Error     ? "error: "
                         : request.kind == PromptKind::Warning ? "warning: "
                                                               : "";
    std::fprintf(stderr, "%s%s\n", prefix, text.toLocal8Bit().constData());
    // Errors, warnings and information return the default answer, which is accepted and not
    // ticked.
    if (request.kind != PromptKind::Confirmation)
        return {};
    std::fprintf(stderr, "  -> %s\n", m_answerYes ? "yes" : "no");
    // Confirmations always take m_answerYes, whatever buttons or default the request names, and
    // the tick is never set.
    return {m_answerYes, false};
}
