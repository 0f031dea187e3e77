#pragma once
#include <QString>
#include <QValidator>
#include <string>
#include <string_view>

// The data files hold Windows-1252 bytes. Every byte maps to one character and
// back, including the five the code page leaves undefined.
QString FromAnsi(std::string_view bytes);
std::string ToAnsi(const QString& text);
bool IsAnsi(const QString& text);

// Refuses typed characters that Windows-1252 cannot hold.
class AnsiValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
