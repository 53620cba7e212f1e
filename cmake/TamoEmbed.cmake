# tamo_embed_generated(LIB RESOURCE name GENERATOR exe [ARGS ...] OUTPUTS files... [DEPENDS ...]
#                      PREFIX /prefix BASE dir [SOURCES ...] COMMENT text)
# Runs a generator of ours at build time and embeds what it writes, uncompressed (the files are
# pictures and packed skins that compression cannot shrink), as Qt resources of the static
# library LIB under PREFIX; resource paths are the outputs' paths relative to BASE, and
# Q_INIT_RESOURCE(name) loads them.
function(tamo_embed_generated lib)
  cmake_parse_arguments(ARG "" "RESOURCE;GENERATOR;PREFIX;BASE;COMMENT" "ARGS;OUTPUTS;DEPENDS;SOURCES"
                        ${ARGN})
  add_custom_command(OUTPUT ${ARG_OUTPUTS}
    COMMAND ${ARG_GENERATOR} ${ARG_ARGS}
    DEPENDS ${ARG_GENERATOR} ${ARG_DEPENDS}
    COMMENT "${ARG_COMMENT}"
    VERBATIM)
  add_library(${lib} STATIC ${ARG_SOURCES})
  target_include_directories(${lib} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${lib} PUBLIC Qt6::Core PRIVATE tamo_product_flags)
  qt_add_resources(${lib} ${ARG_RESOURCE}
    PREFIX ${ARG_PREFIX}
    BASE ${ARG_BASE}
    FILES ${ARG_OUTPUTS}
    OPTIONS -no-compress)
endfunction()
