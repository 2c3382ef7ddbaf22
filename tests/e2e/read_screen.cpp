// Prints what a person reads on a screenshot of the whole X screen: the program's text
// rows, and the colours of every cell, for the journeys' shell assertions.
//   read_screen [--rows 25|30] [--box X Y W H] SHOT|-   (a PPM, or a dump of xwd)
// Output, one line each:
//   ROWS n
//   Tnn <text>     row nn's 80 cells; '?' where no glyph fits, \xNN for bytes outside ASCII
//   Fnn <colours>  a hex digit per cell: its foreground, '-' for a cell of one colour
//   Bnn <colours>  a hex digit per cell: its background, '?' where no glyph fits
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "screen_reader.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: read_screen [--rows 25|30] [--box X Y W H] SHOT|-\n");
    return 2;
}

std::string shown_text(const e2e::ReadScreen& screen, int row) {
    std::string text;
    for (int column = 1; column <= 80; ++column) {
        const e2e::ReadCell& cell = screen.cell(row, column);
        if (!cell.matched) {
            text += '?';
        } else if (cell.code >= 32 && cell.code < 127 && cell.code != '\\') {
            text += static_cast<char>(cell.code);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", cell.code);
            text += escaped;
        }
    }
    return text;
}

char colour_digit(int colour) { return "0123456789abcdef"[colour & 15]; }

}  // namespace

int main(int argc, char** argv) {
    int rows = 0;
    int box[4] = {0, 0, 0, 0};
    bool box_given = false;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rows") == 0 && i + 1 < argc) {
            rows = std::atoi(argv[++i]);
            if (rows != 25 && rows != 30)
                return usage();
        } else if (std::strcmp(argv[i], "--box") == 0 && i + 4 < argc) {
            for (int& value : box)
                value = std::atoi(argv[++i]);
            box_given = true;
        } else if (path == nullptr) {
            path = argv[i];
        } else {
            return usage();
        }
    }
    if (path == nullptr)
        return usage();

    std::string bytes;
    if (std::strcmp(path, "-") == 0) {
        bytes.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
        std::ifstream file(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(file), {});
    }
    const auto shot = e2e::parse_screenshot(bytes);
    if (!shot) {
        std::fprintf(stderr, "read_screen: neither a binary PPM nor an xwd dump: %s\n", path);
        return 1;
    }
    if (!box_given) {
        box[2] = shot->width;
        box[3] = shot->height;
    }
    if (box[2] <= 0 || box[3] <= 0 || box[0] < 0 || box[1] < 0 || box[0] + box[2] > shot->width ||
        box[1] + box[3] > shot->height) {
        std::fprintf(stderr, "read_screen: the box lies outside the %dx%d screenshot\n",
                     shot->width, shot->height);
        return 1;
    }

    const e2e::ReadScreen screen = e2e::read_screen(*shot, box[0], box[1], box[2], box[3], rows);
    std::printf("ROWS %d\n", screen.rows);
    for (int row = 1; row <= screen.rows; ++row) {
        std::string foreground, background;
        for (int column = 1; column <= 80; ++column) {
            const e2e::ReadCell& cell = screen.cell(row, column);
            foreground += !cell.matched         ? '?'
                          : cell.foreground < 0 ? '-'
                                                : colour_digit(cell.foreground);
            background += cell.matched ? colour_digit(cell.background) : '?';
        }
        std::printf("T%02d %s\nF%02d %s\nB%02d %s\n", row, shown_text(screen, row).c_str(), row,
                    foreground.c_str(), row, background.c_str());
    }
    return 0;
}
