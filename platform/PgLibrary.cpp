/*
 * Loads libpq at run time and fills one static table of function pointers, through which callers
 * reach it without linking to it. The first call does all the work; later calls hand back the same
 * outcome, success or failure.
 */
#include "platform/PgLibrary.h"

#include <QLibrary>
#include <mutex>

namespace {

template <typename F>
bool Resolve(QLibrary& library, const char* name, F& into)
{
    // The cast is unchecked: F comes from the table's field, so name and field must belong
    // together.
    into = reinterpret_cast<F>(library.resolve(name));
    return into != nullptr;
}

}

const PgLibrary* LoadPgLibrary(const char** why)
{
    static PgLibrary pq;
    static bool loaded = false;
    static QByteArray failure;
    static std::once_flag once;
    // Runs once even with several threads calling, the others waiting for it; a failed load is not
    // tried again.
    std::call_once(once, [] {
        // The local QLibrary may go: its destructor does not unload, so the pointers stay valid.
        QLibrary library("pq", 5);
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (!library.load()) {
            failure = library.errorString().toUtf8();
            return;
        }
        // The first missing name ends the chain and leaves later fields null, but then the table
        // is not handed out.
        loaded = Resolve(library, "PQconnectStartParams", pq.connectStartParams) && Resolve(library, "PQconnectPoll", pq.connectPoll)
            && Resolve(library, "PQstatus", pq.status) && Resolve(library, "PQsocket", pq.socket)
            && Resolve(library, "PQerrorMessage", pq.errorMessage) && Resolve(library, "PQfinish", pq.finish)
            && Resolve(library, "PQsetnonblocking", pq.setNonblocking)
            && Resolve(library, "PQsendQuery", pq.sendQuery) && Resolve(library, "PQsendQueryParams", pq.sendQueryParams) && Resolve(library, "PQflush", pq.flush)
            && Resolve(library, "PQconsumeInput", pq.consumeInput) && Resolve(library, "PQisBusy", pq.isBusy)
            && Resolve(library, "PQgetResult", pq.getResult) && Resolve(library, "PQresultStatus", pq.resultStatus)
            && Resolve(library, "PQresultErrorField", pq.resultErrorField)
            && Resolve(library, "PQresultErrorMessage", pq.resultErrorMessage)
            && Resolve(library, "PQntuples", pq.ntuples) && Resolve(library, "PQnfields", pq.nfields)
            && Resolve(library, "PQgetvalue", pq.getvalue) && Resolve(library, "PQgetisnull", pq.getisnull)
            && Resolve(library, "PQgetlength", pq.getlength) && Resolve(library, "PQclear", pq.clear)
            && Resolve(library, "PQnotifies", pq.notifies) && Resolve(library, "PQfreemem", pq.freemem)
            && Resolve(library, "PQconninfoParse", pq.conninfoParse) && Resolve(library, "PQconninfoFree", pq.conninfoFree);
        if (!loaded) failure = "libpq.so.5 lacks a function this program uses";
    });
    // After success this is an empty string, not null.
    if (why) *why = failure.constData();
    return loaded ? &pq : nullptr;
}
