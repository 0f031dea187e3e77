/*
 * Finds out the type of the exception in flight by rethrowing it, so it must be called from within
 * a catch block, as Guarded does.
 */
#include "platform/ErrorReport.h"

#include "platform/MsgBox.h"

#include <QCoreApplication>

void ReportException(QWidget* owner) noexcept
{
    try {
        try {
            throw;
        } catch (const std::exception& e) {
            ShowErrorReport(owner, QString::fromLocal8Bit(e.what()));
        } catch (...) {
            ShowErrorReport(owner, QCoreApplication::translate("ErrorReport", "Unknown error"));
        }
    } catch (...) {
        // Nothing is left to report with.
    }
}
