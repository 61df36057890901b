/*
 * Counts a session start; the class keeps no other state.
 */
#include "storage/session_params.h"

void SessionParams::reset() { ++resets_; }
