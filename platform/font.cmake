# Turn the console font (PSF1, 256 glyphs of 8 x 16 in code-page-437 order) into a table.
set(KZO_FONT_FILE /usr/share/consolefonts/default8x16.psf.gz CACHE FILEPATH "8x16 PSF1 console font")
if(NOT EXISTS ${KZO_FONT_FILE})
  message(FATAL_ERROR "${KZO_FONT_FILE} is missing: install Debian's console-data")
endif()
set(psf ${CMAKE_BINARY_DIR}/generated/default8x16.psf)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated)
execute_process(COMMAND gzip -dc ${KZO_FONT_FILE} OUTPUT_FILE ${psf} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot unpack ${KZO_FONT_FILE}")
endif()
file(READ ${psf} hex HEX)
string(SUBSTRING "${hex}" 0 4 magic)
string(SUBSTRING "${hex}" 6 2 charsize)
if(NOT magic STREQUAL "3604" OR NOT charsize STREQUAL "10")
  message(FATAL_ERROR "${KZO_FONT_FILE} is not an 8x16 PSF1 font")
endif()
# Glyph data: 256 x 16 bytes after the 4-byte header.
string(SUBSTRING "${hex}" 8 8192 glyphs)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," glyphs "${glyphs}")
file(WRITE ${CMAKE_BINARY_DIR}/generated/font_data.cpp.in
  "// Generated from ${KZO_FONT_FILE} at configure time.\n"
  "namespace platform {\nextern const unsigned char kFont8x16[256 * 16] = {${glyphs}};\n}\n")
configure_file(${CMAKE_BINARY_DIR}/generated/font_data.cpp.in
  ${CMAKE_BINARY_DIR}/generated/font_data.cpp COPYONLY)
set(KZO_FONT_SOURCE ${CMAKE_BINARY_DIR}/generated/font_data.cpp)
