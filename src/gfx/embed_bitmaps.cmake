# Writes OUTPUT: a C++ source holding every INPUT_DIR/<number>.bmp as a byte array and EmbeddedBitmap().
file(GLOB bitmaps ${INPUT_DIR}/*.bmp)
list(SORT bitmaps)
set(arrays "")
set(cases "")
foreach(bitmap ${bitmaps})
  get_filename_component(number ${bitmap} NAME_WE)
  file(READ ${bitmap} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const uint8_t Bitmap${number}[] = {${bytes}};\n")
  string(APPEND cases "    case ${number}: return Bitmap${number};\n")
endforeach()
file(WRITE ${OUTPUT}.tmp "// Generated from resources/bitmaps by embed_bitmaps.cmake.\n"
  "#include \"gfx/bitmap_resources.h\"\n\nnamespace {\n${arrays}} // namespace\n\n"
  "std::span<const uint8_t> EmbeddedBitmap(int number) {\n    switch (number) {\n${cases}"
  "    default: return {};\n    }\n}\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
