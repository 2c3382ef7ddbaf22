#include "screen_reader.h"

#include <array>
#include <limits>
#include <sstream>

#include "font.h"
#include "palette.h"

namespace e2e {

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
    if (magic != "P6" || width <= 0 || height <= 0 || maxval != 255)
        return std::nullopt;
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

int palette_index(std::uint32_t rgb) {
    for (int i = 0; i < 16; ++i)
        if (screen::kPaletteRgb[i] == rgb)
            return i;
    return -1;
}

bool glyph_fits(const std::vector<int>& logical, int x0, int y0, int code, int foreground) {
    for (int y = 0; y < 16; ++y) {
        const std::uint8_t bits = screen::glyph_row(static_cast<std::uint8_t>(code), y);
        for (int x = 0; x < 8; ++x) {
            const bool lit = logical[(y0 + y) * 640 + x0 + x] == foreground;
            if (lit != ((bits & (0x80 >> x)) != 0))
                return false;
        }
    }
    return true;
}

ReadCell read_cell(const std::vector<int>& logical, int x0, int y0) {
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
    if (colours[1] == -2)
        return {32, -1, colours[0], true};
    ReadCell best;
    for (int pick = 0; pick < 2; ++pick) {
        const int foreground = colours[pick], background = colours[1 - pick];
        for (int code = 0; code < 256; ++code) {
            if (!glyph_fits(logical, x0, y0, code, foreground))
                continue;
            const ReadCell found{static_cast<std::uint8_t>(code), foreground, background, true};
            if (background == 0)
                return found;
            if (!best.matched)
                best = found;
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

ReadScreen read_cells(const std::vector<int>& logical, int rows) {
    ReadScreen screen{rows, {}};
    screen.cells.reserve(static_cast<std::size_t>(rows) * 80);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < 80; ++column)
            screen.cells.push_back(read_cell(logical, column * 8, row * 16));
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
        return count * 30 / screen.rows;  // per row, so that both heights compare fairly
    };
    ReadScreen text = read_as(25), graphics = read_as(30);
    return matched(graphics) > matched(text) ? graphics : text;
}

std::string ReadScreen::row_text(int row) const {
    std::string text;
    for (int column = 1; column <= 80; ++column) {
        const ReadCell& c = cell(row, column);
        text.push_back(c.matched ? static_cast<char>(c.code) : '?');
    }
    return text;
}

std::string ReadScreen::row_trimmed(int row) const {
    std::string text = row_text(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace e2e
