#pragma once
#include "platform/Ansi.h"
#include "platform/AnsiValidator.h"

class QLineEdit;

// Holds what the user types into a field to the field's designed maximum
// length. A longer text that the program shows there stays whole until the
// user changes it; the field itself then no longer cuts any text.
class TypingLimit : public AnsiValidator {
public:
    explicit TypingLimit(QLineEdit* field);
    State validate(QString& input, int& pos) const override;

    void Show(const QString& text); // the program's own text, however long
    bool Unchanged() const;         // the field still holds that text

private:
    QLineEdit* field;
    int limit;
    QString shown;
};
