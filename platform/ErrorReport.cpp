/*
 * Rethrows the exception in flight to sort it by type, so it must be called while one is being
 * handled.
 */
#include "platform/ErrorReport.h"

#include "platform/MsgBox.h"

void ReportException(QWidget* owner) noexcept
{
    try {
        try {
            throw;
        } catch (const std::exception& e) {
            ShowErrorReport(owner, QString::fromLocal8Bit(e.what()));
        } catch (...) {
            ShowErrorReport(owner, "Unknown error");
        }
    } catch (...) {
        // Nothing is left to report with.
    }
}
