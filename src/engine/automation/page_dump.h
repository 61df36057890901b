// The browser build's display tree for its page, as `dump` writes it for scripts: the page (and
// the browser test, which plays from it) calls `tilwan_dump()` and reads the JSON text, which
// stays valid until the next call.
#pragma once

extern "C" const char* tilwan_dump();
