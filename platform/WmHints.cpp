/*
 * Writes window properties that shape how a window manager dresses a window: its frame buttons and
 * its title.
 */
#include "platform/WmHints.h"

#include "platform/X11.h"

#include <QWidget>

namespace {
// _MOTIF_WM_HINTS fields and bits.
enum : uint32_t { HintFunctions = 1, HintDecorations = 2 };
enum : uint32_t { FuncMove = 4 };
enum : uint32_t { DecorBorder = 2, DecorTitle = 8 };
}

void SetTitleOnlyFrame(QWidget* window)
{
    if (!X11::Available()) return;
    // The first item flags which fields count; the two zeros fill the five-item layout. Naming
    // move alone leaves out the other functions.
    X11::SetProperty32(uint32_t(window->winId()), "_MOTIF_WM_HINTS", "_MOTIF_WM_HINTS",
                       {HintFunctions | HintDecorations, FuncMove, DecorBorder | DecorTitle, 0, 0});
    X11::Flush();
}

void KeepTitleEmpty(QWidget* window)
{
    if (!X11::Available()) return;
    const auto id = uint32_t(window->winId());
    X11::SetPropertyText(id, "_NET_WM_NAME", "UTF8_STRING", {});
    X11::SetPropertyText(id, "WM_NAME", "STRING", {});
    X11::Flush();
}
