// A labelled contact sheet of one art sheet on a night-blue ground, for the artist to look at.
#pragma once

#include <string>

#include "support.h"

namespace bake {

/// Shows the symbols whose id contains `only`, each on a patch the size of its viewBox.
void write_preview(const Path& sheet_file, const Path& png, double zoom, const std::string& only);

}  // namespace bake
