#pragma once

struct Setup;

// A save that is ended while it commits can leave its complete temporary copy
// beside the file, named like "ROTAUSER.DAT.dggdPa". Removes this account's
// copies of the schedule, user names, settings and cycle state files; nothing else.
void RemoveSaveLeftovers(const Setup& setup);
