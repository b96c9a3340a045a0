#pragma once

#include "core/Prompts.h"

class QWidget;

// Prompts of the windows: a modal message box in the current theme.
class MessageBoxPrompts : public Prompts {
public:
    explicit MessageBoxPrompts(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    PromptAnswer ask(const PromptRequest& request) override;

private:
    QWidget* m_parent;
};
