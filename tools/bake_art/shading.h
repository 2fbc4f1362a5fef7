// The house shading: turns one shape marked with data-shade into shade, base, highlight and ink outline.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>

#include "support.h"

namespace bake {

class Shading {
public:
    explicit Shading(const Path& palette_file);

    /// Replaces `shape` in its document. Its children become details, clipped to it and under its outline.
    void expand(pugi::xml_node shape, const std::string& clip_id) const;

private:
    struct Ramp {
        std::string light, base, shade;
    };

    Ramp ramp(const std::string& name_or_colours) const;

    std::string ink_;
    std::map<std::string, std::string> ramps_;
};

}  // namespace bake
