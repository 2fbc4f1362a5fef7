/*
 * Reads and writes PNG files through libpng's simplified API, as 8-bit RGBA with tightly packed
 * rows, which is the layout that Bitmap keeps. When a call fails, libpng leaves the reason in the
 * image's message, and that goes into the exception.
 */
#include "engine/graphics/bitmap.h"

#include <fmt/core.h>
#include <png.h>

#include "engine/core/log.h"

namespace engine {

Bitmap load_png(const std::filesystem::path& path, int spare_rows) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str())) {
        image.format = PNG_FORMAT_RGBA;
        // libpng fills just the picture's own rows, from the top, so the spare ones at the end
        // keep their clear fill.
        Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height) + spare_rows);
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return bitmap;
    }
    throw FatalError(fmt::format("cannot read the picture {}: {}", path.string(), image.message));
}

void save_png(const Bitmap& bitmap, const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, bitmap.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("cannot write the picture {}: {}", path.string(), image.message));
    }
}

}  // namespace engine
