/*
 * Moves a field's length limit into its validator, which exempts the text last given to Show. The
 * constructor must read maxLength before raising it.
 */
#include "platform/TypingLimit.h"

#include <QLineEdit>

TypingLimit::TypingLimit(QLineEdit* field) : AnsiValidator(field), field(field), limit(field->maxLength())
{
    field->setMaxLength(32767);
    field->setValidator(this);
}

QValidator::State TypingLimit::validate(QString& input, int& pos) const
{
    const State state = AnsiValidator::validate(input, pos);
    return input.size() > limit && input != shown ? Invalid : state;
}

void TypingLimit::Show(const QString& text)
{
    // Set before setText, so that validation during that call already exempts the text.
    shown = text;
    field->setText(text);
}

bool TypingLimit::Unchanged() const
{
    return field->text() == shown;
}
