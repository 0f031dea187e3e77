/*
 * Places the program's own folder under the user's state directory.
 */
#include "platform/StateDir.h"

#include "platform/Places.h"

QString StateDir()
{
    return StateHome() + "/rotapass";
}
