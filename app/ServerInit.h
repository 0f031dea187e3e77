#pragma once
#include <QString>

struct Setup;

// rotapass --init-server: builds or updates the server's schema, and fills a
// server that holds no shared data yet with this computer's names, schedules
// and limits. What it did, or why it could not, goes into *told. The exit code:
// 0 done, 1 not.
int InitServer(const QString& conninfo, const Setup& where, const QString& computer, QString* told);
