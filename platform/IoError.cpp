/*
 * Maps errno values to a small set of I/O error codes, and those codes to messages. EInOutError
 * takes such a code, not an errno.
 */
#include "platform/IoError.h"

#include <cerrno>

QString IoErrorText(int code)
{
    switch (code) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case 100: return "Read beyond end of file";
    case 101: return "Disk full";
    case 106: return "Invalid numeric input";
    default: return QString("I/O error %1").arg(code);
    }
}

int IoErrorCode(int errnum)
{
    switch (errnum) {
    case ENOENT: return 2;
    case ENOTDIR: case ENAMETOOLONG: case EINVAL: return 3;
    case EMFILE: case ENFILE: return 4;
    case EACCES: case EPERM: case EROFS: case EISDIR: case ETXTBSY: return 5;
    case ENOSPC: case EFBIG: case EDQUOT: return 101;
    // The offset keeps other errnos apart from the codes above: EIO, 5 on Linux, becomes 1005, not
    // "File access denied".
    default: return 1000 + errnum;
    }
}

EInOutError::EInOutError(int code)
    : std::runtime_error(IoErrorText(code).toStdString()), ErrorCode(code)
{
}
