#pragma once
// The layout of a pixel in the window surface, whatever the screen's depth (16, 24 or 30
// bits, 2 to 4 bytes a pixel), and the screen's colours as pixel values of that layout.
#include <array>
#include <cstdint>
#include <cstring>

namespace app {

struct PixelLayout {
    int bytes_per_pixel = 4;
    std::uint32_t red_mask = 0xFF0000, green_mask = 0x00FF00, blue_mask = 0x0000FF;
    std::uint32_t alpha_mask = 0;
    bool operator==(const PixelLayout&) const = default;
};

// True when pixels of the layout can be written: 2 to 4 bytes, a mask for each colour.
bool writable(const PixelLayout& layout);

// 0xRRGGBB colours as pixel values of one layout, each channel worked out once (SDL's own
// mapping has no room for channels of more than 8 bits). Alpha, where there is one, is
// opaque.
class PixelMapping {
public:
    explicit PixelMapping(const PixelLayout& layout = {});

    std::uint32_t pixel_of(std::uint32_t rgb) const {
        return red_[(rgb >> 16) & 0xFF] | green_[(rgb >> 8) & 0xFF] | blue_[rgb & 0xFF] | alpha_;
    }
    int bytes_per_pixel() const { return bytes_per_pixel_; }

private:
    using Channel = std::array<std::uint32_t, 256>;
    static Channel channel(std::uint32_t mask);

    Channel red_{}, green_{}, blue_{};
    std::uint32_t alpha_ = 0;
    int bytes_per_pixel_ = 4;
};

// Stores a pixel value of `bytes` bytes at `at`, in the machine's byte order as SDL does.
inline void store_pixel(std::uint8_t* at, std::uint32_t pixel, int bytes) {
    switch (bytes) {
        case 2: {
            const auto value = static_cast<std::uint16_t>(pixel);
            std::memcpy(at, &value, 2);
            break;
        }
        case 3:
            // SDL's 3-byte pixels hold the value's low bytes, the lowest first.
            at[0] = static_cast<std::uint8_t>(pixel);
            at[1] = static_cast<std::uint8_t>(pixel >> 8);
            at[2] = static_cast<std::uint8_t>(pixel >> 16);
            break;
        default:
            std::memcpy(at, &pixel, 4);
            break;
    }
}

}  // namespace app
