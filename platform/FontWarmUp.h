#pragma once
#include <thread>

// Loads fontconfig's configuration and font caches on a thread of its own while Qt starts:
// Qt would load them on the GUI thread at the first font a widget needs. Made before the
// QApplication, waited for after it and before the first widget.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp() { Wait(); }
    void Wait();

private:
    std::thread Worker;
};
