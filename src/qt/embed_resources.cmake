# Writes OUTPUT: a C++ source holding the resource texts INPUTS (separated by |), joined, as
# EmbeddedResourceText().
string(REPLACE "|" ";" inputs "${INPUTS}")
set(bytes "")
foreach(input ${inputs})
  file(READ ${input} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," chunk "${hex}")
  string(APPEND bytes "${chunk}0x0a,")
endforeach()
file(WRITE ${OUTPUT}.tmp "// Generated from resources/*.txt by embed_resources.cmake.\n"
  "#include \"qt/embedded_resources.h\"\n\nnamespace {\nconst char ResourceBytes[] = {${bytes}};\n}\n\n"
  "std::string_view EmbeddedResourceText() {\n"
  "    return std::string_view(ResourceBytes, sizeof ResourceBytes);\n}\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
