#pragma once
#include <QValidator>

// Refuses typed characters that Windows-1252 cannot hold.
class AnsiValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
