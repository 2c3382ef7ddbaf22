/*
 * Turns the bytes of a screenshot into a grid of text cells with their colours. The parsers reduce
 * a binary PPM or an X window dump to one packed RGB value per pixel, or return nothing when they
 * cannot read it. A box of that picture is then sampled down to 640 logical pixels a line, held as
 * palette indexes, and each 8 x 16 cell is compared with the glyphs. A cell that cannot be read
 * stays unmatched and does not stop the rest. When the caller gives no row count, both screen
 * heights are read and the better fit is kept.
 */
#include "screen_reader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <sstream>

#include "glyph_match.h"
#include "palette.h"

namespace e2e {

// Accepts only the binary form with 8-bit channels. Bytes after the last pixel are ignored.
std::optional<Image> parse_ppm(const std::string& bytes) {
    std::istringstream in(bytes);
    std::string magic;
    int width = 0, height = 0, maxval = 0;
    // Converters write a comment line into the header; skip any before each number.
    const auto skip_comments = [&in] {
        while ((in >> std::ws).peek() == '#')
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    };
    in >> magic;
    skip_comments();
    in >> width;
    skip_comments();
    in >> height;
    skip_comments();
    in >> maxval;
    // A number that could not be read is left at 0, so this test also refuses a header that is cut
    // short or malformed.
    if (magic != "P6" || width <= 0 || height <= 0 || maxval != 255)
        return std::nullopt;
    // Drops exactly one byte. Skipping all white space here would also swallow first pixel bytes
    // that happen to have the value of a blank or a line feed.
    in.get();  // the single blank after the header
    const std::size_t offset = static_cast<std::size_t>(in.tellg());
    const std::size_t count = static_cast<std::size_t>(width) * height;
    if (bytes.size() < offset + count * 3)
        return std::nullopt;
    Image image{width, height, std::vector<std::uint32_t>(count)};
    for (std::size_t i = 0; i < count; ++i) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + offset + i * 3);
        image.rgb[i] = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    }
    return image;
}

namespace {

// The header of an X window dump: 25 unsigned 32-bit fields, most significant byte
// first, then the window's name.
enum XwdField {
    // The values up to kColourCount are field positions, not byte offsets: kWidth is 4 and so
    // starts at byte 16.
    kHeaderSize = 0,
    kFileVersion = 1,
    kPixmapFormat = 2,
    kWidth = 4,
    kHeight = 5,
    kByteOrder = 7,
    kBitsPerPixel = 11,
    kBytesPerLine = 12,
    kRedMask = 14,
    kGreenMask = 15,
    kBlueMask = 16,
    kColourCount = 19,
    kFieldCount = 25,
};

// The caller must make sure that four bytes exist from this position. The cast to unsigned char
// keeps bytes from 0x80 up from being sign-extended over the higher ones.
std::uint32_t big_endian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// One colour channel of a pixel value, scaled to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t maximum = 1;
    int bits = 0;
    // Derives position and width from the mask: 0xF800 gives shift 11, maximum 31 and 5 bits.
    explicit Channel(std::uint32_t channel_mask) : mask(channel_mask) {
        // Without a set bit the search below would never end. The defaults then make the channel
        // read as 0.
        if (mask == 0)
            return;
        while (((mask >> shift) & 1) == 0)
            ++shift;
        maximum = mask >> shift;
        while ((maximum >> bits) != 0)
            ++bits;
    }
    std::uint32_t of(std::uint32_t pixel) const {
        const std::uint32_t value = (pixel & mask) >> shift;
        // Full strength maps to 255 whatever the width: with a maximum of 31, the value 31 gives
        // 255 and 16 gives 131.
        return maximum == 255 ? value : value * 255 / maximum;
    }
};

}  // namespace

std::optional<Image> parse_xwd(const std::string& bytes) {
    if (bytes.size() < kFieldCount * 4)
        return std::nullopt;
    std::uint32_t field[kFieldCount];
    for (int i = 0; i < kFieldCount; ++i)
        field[i] = big_endian(bytes, static_cast<std::size_t>(i) * 4);
    const std::uint32_t bits = field[kBitsPerPixel];
    // The limit of 32768 a side is tested before any size is computed, so the later casts to int
    // keep their values.
    if (field[kFileVersion] != 7 || field[kPixmapFormat] != 2 ||
        (bits != 16 && bits != 24 && bits != 32) || field[kWidth] == 0 || field[kHeight] == 0 ||
        field[kWidth] > 1 << 15 || field[kHeight] > 1 << 15)
        return std::nullopt;
    const std::size_t width = field[kWidth], height = field[kHeight];
    const std::size_t per_line = field[kBytesPerLine], per_pixel = bits / 8;
    // The pixels follow the header and the colour table, whose entries take 12 bytes each; 256
    // colours move them by 3072 bytes.
    const std::size_t offset = field[kHeaderSize] + std::size_t{field[kColourCount]} * 12;
    // Lines may be padded, so a line can be longer than its pixels need but never shorter. Line
    // starts are therefore found with per_line, not with the width.
    if (per_line < width * per_pixel || bytes.size() < offset + per_line * height)
        return std::nullopt;
    const bool most_significant_first = field[kByteOrder] == 1;
    const Channel red(field[kRedMask]), green(field[kGreenMask]), blue(field[kBlueMask]);
    // The last value is the width of the narrowest channel, for example 5 for masks of 5, 6 and 5
    // bits.
    Image image{static_cast<int>(width), static_cast<int>(height),
                std::vector<std::uint32_t>(width * height),
                std::min({red.bits, green.bits, blue.bits})};
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const auto* p =
                reinterpret_cast<const unsigned char*>(bytes.data() + offset + y * per_line) +
                x * per_pixel;
            std::uint32_t pixel = 0;
            // Builds the pixel in the dump's own byte order: the bytes 12 34 56 (hexadecimal)
            // become 0x123456 with the most significant first, otherwise 0x563412.
            for (std::size_t i = 0; i < per_pixel; ++i)
                pixel |= std::uint32_t{p[i]}
                         << (8 * (most_significant_first ? per_pixel - 1 - i : i));
            image.rgb[y * width + x] =
                (red.of(pixel) << 16) | (green.of(pixel) << 8) | blue.of(pixel);
        }
    }
    return image;
}

std::optional<Image> parse_screenshot(const std::string& bytes) {
    // Input shorter than two bytes simply compares unequal and is then refused by parse_xwd for
    // its length.
    if (bytes.compare(0, 2, "P6") == 0)
        return parse_ppm(bytes);
    return parse_xwd(bytes);
}

namespace {

// Only an exact colour counts; -1 makes read_cell give up the cell.
int palette_index(std::uint32_t rgb) {
    for (int i = 0; i < 16; ++i)
        if (screen::kPaletteRgb[i] == rgb)
            return i;
    return -1;
}

// The cell at (row, column), both from 1.
ReadCell read_cell(const std::vector<int>& logical, int row, int column) {
    const int x0 = 8 * (column - 1), y0 = 16 * (row - 1);
    // -2 marks a free slot, because -1 already means a pixel outside the palette. Such a pixel
    // therefore never equals a slot and reaches the test that rejects the cell.
    std::array<int, 2> colours{-2, -2};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int c = logical[(y0 + y) * 640 + x0 + x];
            if (c == colours[0] || c == colours[1])
                continue;
            if (c < 0)
                return {};
            if (colours[0] == -2) {
                colours[0] = c;
            } else if (colours[1] == -2) {
                colours[1] = c;
            } else {
                return {};  // three colours: not a text cell
            }
        }
    }
    // A cell of one colour is read as a blank. Its foreground cannot be known, hence -1.
    if (colours[1] == -2)
        return {32, -1, colours[0], true};
    ReadCell best;
    // Either colour may be the ink, and some glyphs are the inverse of others, so both assignments
    // are tried.
    for (int pick = 0; pick < 2; ++pick) {
        const int foreground = colours[pick], background = colours[1 - pick];
        for (int code = 0; code < 256; ++code) {
            if (glyphs::glyph_mismatch(logical, row, column, static_cast<std::uint8_t>(code),
                                       foreground, background))
                continue;
            const ReadCell found{static_cast<std::uint8_t>(code), foreground, background, true};
            // Background 0 wins at once. Any other match is only kept in reserve while the swapped
            // colours are tried.
            if (background == 0)
                return found;
            if (!best.matched)
                best = found;
            // The lowest matching code is enough for this pair of colours.
            break;
        }
    }
    return best;
}

}  // namespace

std::vector<int> sample_logical(const Image& shot, int width, int height, int x0, int y0, int w,
                                int h) {
    std::vector<int> logical(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const int sy = y0 + static_cast<int>((y + 0.5) * h / height);
        for (int x = 0; x < width; ++x) {
            const int sx = x0 + static_cast<int>((x + 0.5) * w / width);
            logical[static_cast<std::size_t>(y) * width + x] = palette_index(shot.at(sx, sy));
        }
    }
    return logical;
}

// Expects lines of 640 values and 16 lines per row, and stores the cells row after row.
ReadScreen read_cells(const std::vector<int>& logical, int rows) {
    ReadScreen screen{rows, {}};
    screen.cells.reserve(static_cast<std::size_t>(rows) * 80);
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= 80; ++column)
            screen.cells.push_back(read_cell(logical, row, column));
    return screen;
}

ReadScreen read_screen(const Image& shot, int x0, int y0, int w, int h, int rows) {
    const auto read_as = [&](int text_rows) {
        return read_cells(sample_logical(shot, 640, text_rows * 16, x0, y0, w, h), text_rows);
    };
    if (rows != 0)
        return read_as(rows);
    const auto matched = [](const ReadScreen& screen) {
        int count = 0;
        for (const ReadCell& cell : screen.cells)
            count += cell.matched;
        // All 2000 cells of 25 rows and all 2400 of 30 rows both score 2400.
        return count * 30 / screen.rows;  // per row, so that both heights compare fairly
    };
    ReadScreen text = read_as(25), graphics = read_as(30);
    // A tie goes to 25 rows, as for a screen of one palette colour, where every cell matches at
    // both heights.
    return matched(graphics) > matched(text) ? graphics : text;
}

std::string ReadScreen::row_text(int row) const {
    std::string text;
    for (int column = 1; column <= 80; ++column) {
        const ReadCell& c = cell(row, column);
        // Codes are passed on as raw bytes, so an unmatched cell looks the same as a real question
        // mark.
        text.push_back(c.matched ? static_cast<char>(c.code) : '?');
    }
    return text;
}

std::string ReadScreen::row_trimmed(int row) const {
    std::string text = row_text(row);
    // In a row of blanks nothing is found, and npos + 1 wraps to 0, so the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace e2e
