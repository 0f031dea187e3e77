/*
 * Judges the whole text through IsAnsi; empty input is Acceptable.
 */
#include "platform/AnsiValidator.h"

#include "platform/Ansi.h"

QValidator::State AnsiValidator::validate(QString& input, int&) const
{
    return IsAnsi(input) ? Acceptable : Invalid;
}
