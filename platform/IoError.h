#pragma once
#include <QString>
#include <stdexcept>

// An input/output error of a file that is already open, by its error code.
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(int code);
    int ErrorCode;
};

QString IoErrorText(int code);
int IoErrorCode(int errnum);
