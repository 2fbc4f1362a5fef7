// The whole bake: sheets to pictures, pictures to atlas pages, and one index. Unchanged work is taken from the cache.
#pragma once

#include "support.h"

namespace bake {

void bake_all(const Path& art_folder, const Path& output, const Path& cache);

}  // namespace bake
