// Copied into an installed bin/ folder, says where a program there finds its files.
#include "platform/DataDir.h"
#include "platform/Help.h"
#include "platform/ProgramFiles.h"
#include "platform/Sound.h"
#include "platform/System.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString data = DataDirFor(ExeFilePath());
    const QString sound = TimeUpSound(data);
    std::printf("data=%s\nhelp=%s\nsound=%s\nsound_ms=%lld\nmodule=%s\nhash_module=%s\n", qPrintable(data),
                qPrintable(FindHelpFile("ROTAPASS.HLP")), qPrintable(sound), WaveDurationMs(sound),
                qPrintable(FindProgramModule("librotapass_sound.so")), qPrintable(FindProgramModule("librotapass_hash.so")));
    // The German page, found through the German translation installed beside it.
    qputenv("LANGUAGE", "de");
    LoadTranslations(app);
    std::printf("help_de=%s\n", qPrintable(FindHelpFile("ROTAPASS.HLP")));
    return 0;
}
