// The schedule file: every whole record is listed and read, the damaged tail
// is reported, and the schedule editor takes any record as it comes.
#include "FuzzTarget.h"
#include "editors/Sched2.h"
#include "platform/ErrorReport.h"
#include "platform/MsgBox.h"
#include "store/Common.h"
#include "store/SchedFile.h"
#include "store/Setup.h"
#include "platform/WorkArea.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> data;
Setup files;
constexpr size_t kRec = sizeof(TSchedRec);
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this must come before
    // StartQt; offscreen lets the forms open without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    data = ScratchFolder();
    StartQt<QApplication>(argc, argv, data->path());
    files = Setup::InFolder(data->path());
    ScreenWidth = 800;
    ScreenHeight = 600;
    MsgBoxTesting::AnswerWith(IDOK);
    // Fonts and styles load once, here, and not within a run.
    TAddANewSched warmUp(nullptr, files);
    warmUp.FormShow();
    MsgBoxTesting::Log().clear();
    return 0;
}

extern "C" void FuzzTargetEnd()
{
    // Sets FuzzApp to null, so the exit handler from StartQt returns early and the scratch folder
    // goes with its QTemporaryDir instead.
    EndQt();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    {
        QFile file(files.SchedulesFile());
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(bytes), qint64(size)) == qint64(size));
    }
    // Declared outside the try because the names listed before a throw are still counted below.
    std::vector<std::string> names;
    bool damaged = false;
    try {
        SchedFile::LoadList(files.SchedulesFile(), names);
    } catch (const EInOutError& e) {
        FUZZ_CHECK(e.ErrorCode == 100);
        damaged = true;
    }
    // A file of two records and five more bytes must give two names and damaged set; an empty file
    // gives no names and no damage.
    FUZZ_CHECK(names.size() == size / kRec && damaged == (size % kRec != 0));
    for (size_t n = 0; n < names.size() && n < 3; ++n) {
        FUZZ_CHECK(names[n].size() <= 100);
        TAddANewSched editor(nullptr, files);
        editor.EditRecNo = int(n);
        // n stays below the count of whole records, so this load never meets the damaged tail.
        SchedFile::LoadARec(files.SchedulesFile(), int(n), editor.TheSched);
        editor.FormShow();
        FUZZ_CHECK(editor.ui.TheList->count() == editor.TheSched.EntryCount && editor.TheSched.EntryCount <= 100);
    }
    MsgBoxTesting::Log().clear();
    return 0;
}
