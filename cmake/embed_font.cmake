# Turns a gzip-compressed PSF1 font into a C++ source holding its 256 glyphs of 16 rows.
# Usage: cmake -DFONT_FILE=<psf.gz> -DOUTPUT=<cpp> -P embed_font.cmake
if(NOT EXISTS "${FONT_FILE}")
  message(FATAL_ERROR "font not found: ${FONT_FILE} (install the console-data package)")
endif()
get_filename_component(out_dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
set(raw "${OUTPUT}.psf")
execute_process(COMMAND gzip -dc "${FONT_FILE}" OUTPUT_FILE "${raw}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "could not decompress ${FONT_FILE}")
endif()
file(READ "${raw}" header LIMIT 4 HEX)
string(SUBSTRING "${header}" 0 4 magic)
string(SUBSTRING "${header}" 6 2 charsize)
if(NOT magic STREQUAL "3604" OR NOT charsize STREQUAL "10")
  message(FATAL_ERROR "${FONT_FILE} is not a PSF1 font with 16-row glyphs")
endif()
file(READ "${raw}" glyphs OFFSET 4 LIMIT 4096 HEX)
string(LENGTH "${glyphs}" hex_length)
if(NOT hex_length EQUAL 8192)
  message(FATAL_ERROR "${FONT_FILE} holds fewer than 256 glyphs")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${glyphs}")
file(WRITE "${OUTPUT}"
  "// Generated at build time from ${FONT_FILE}; do not edit.\n"
  "#include \"font.h\"\n"
  "namespace screen {\n"
  "const std::array<std::uint8_t, 256 * 16> kFontGlyphs = {${bytes}};\n"
  "}  // namespace screen\n")
file(REMOVE "${raw}")
