#ifndef VARNOK_ENGINE_CORE_KEY_PREFETCH_H
#define VARNOK_ENGINE_CORE_KEY_PREFETCH_H

#include "engine/core/types.h"

// After each move the search looks the new key up in its table, which lives above the core:
// the table's owner installs a hook that asks the cache for that key's line in advance.
using KeyPrefetchHook = void (*)(Key key);

void set_key_prefetch_hook(KeyPrefetchHook hook);

#endif
