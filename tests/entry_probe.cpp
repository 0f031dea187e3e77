/*
 * Runs the program with message boxes answered IDOK, prints their log, returns its code.
 */
#include "app/Program.h"
#include "platform/MsgBox.h"

#include <cstdio>

int main(int argc, char** argv)
{
    MsgBoxTesting::AnswerWith(IDOK);
    const int code = RunProgram(argc, argv);
    for (const QString& shown : MsgBoxTesting::Log()) std::printf("%s\n", qPrintable(shown));
    return code;
}
