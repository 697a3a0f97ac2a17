# Writes OUTPUT: a C++ file that hands every shader source in INPUTS (a |-separated list) to the
# renderer's embedded sources under VIRTUAL_DIR, from the function FUNCTION.
string(REPLACE "|" ";" INPUTS "${INPUTS}")
set(text "// Generated from the shader sources; do not edit.\n#include \"Platform/Render/ShaderRegistry.h\"\n\nvoid ${FUNCTION}()\n{\n")
foreach(input ${INPUTS})
  get_filename_component(name ${input} NAME)
  file(READ ${input} body)
  # Raw string literals cannot hold their own delimiter; shaders never contain it.
  string(APPEND text "\tFShaderSourceDirectories::AddEmbeddedSource(\"${VIRTUAL_DIR}/${name}\", R\"BF_SHADER(${body})BF_SHADER\");\n")
endforeach()
string(APPEND text "}\n")
file(WRITE ${OUTPUT}.tmp "${text}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
