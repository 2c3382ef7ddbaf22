#include "pixel_format.h"

#include <bit>

namespace app {

bool writable(const PixelLayout& layout) {
    return layout.bytes_per_pixel >= 2 && layout.bytes_per_pixel <= 4 && layout.red_mask != 0 &&
           layout.green_mask != 0 && layout.blue_mask != 0;
}

PixelMapping::PixelMapping(const PixelLayout& layout)
    : red_(channel(layout.red_mask)),
      green_(channel(layout.green_mask)),
      blue_(channel(layout.blue_mask)),
      alpha_(layout.alpha_mask),
      bytes_per_pixel_(layout.bytes_per_pixel) {}

PixelMapping::Channel PixelMapping::channel(std::uint32_t mask) {
    Channel values{};
    if (mask == 0)
        return values;
    const int shift = std::countr_zero(mask);
    const std::uint32_t maximum = mask >> shift;
    // Rounded to the nearest level: 0, 255 and the palette's 0x55 and 0xAA land on the
    // same levels at 10 bits a channel as a screenshot reads back.
    for (std::uint32_t value = 0; value < 256; ++value)
        values[value] = ((value * maximum + 127) / 255) << shift;
    return values;
}

}  // namespace app
