#pragma once
#include <QString>
#include <string>
#include <string_view>

// The data files hold Windows-1252 bytes. Every byte maps to one character and
// back, including the five the code page leaves undefined.
QString FromAnsi(std::string_view bytes);
std::string ToAnsi(const QString& text);
bool IsAnsi(const QString& text);
