# A layer of the module: every .cpp under src/<layer> (subfolders included) goes into the static
# library compras_<layer>, which carries the layer's translations (ComprasTranslations.cmake).
#
#   compras_layer(<layer> [LAYERS <lower layer>...] [LIBRARIES <library>...] [EXCLUDE <file>...])
#
# LAYERS names the layers below this one that it uses; a layer may only name layers declared
# before it, so the order of the add_subdirectory() calls in the top CMakeLists.txt is the order
# of the layers, bottom to top. LIBRARIES are the outside libraries the layer itself uses. EXCLUDE
# leaves files of the folder out of the library (relative to the folder).
#
# A folder without sources yet is a layer still to be written: it gets no target, and a layer
# above it that names it links what it would have linked.
function(compras_layer layer)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LAYERS;LIBRARIES;EXCLUDE")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "compras_layer(${layer}): unexpected ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  get_property(declared GLOBAL PROPERTY COMPRAS_LAYERS)
  if(layer IN_LIST declared)
    message(FATAL_ERROR "compras_layer(${layer}): declared twice")
  endif()

  set(links ${ARG_LIBRARIES})
  foreach(lower IN LISTS ARG_LAYERS)
    if(NOT lower IN_LIST declared)
      message(FATAL_ERROR "compras_layer(${layer}): '${lower}' is not a layer declared below it")
    endif()
    if(TARGET compras_${lower})
      list(APPEND links compras_${lower})
    else()
      get_property(passed GLOBAL PROPERTY COMPRAS_LAYER_LINKS_${lower})
      list(APPEND links ${passed})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES links)
  set_property(GLOBAL APPEND PROPERTY COMPRAS_LAYERS ${layer})

  set(folder ${PROJECT_SOURCE_DIR}/src/${layer})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(file IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${folder}/${file})
  endforeach()
  if(NOT sources)
    set_property(GLOBAL PROPERTY COMPRAS_LAYER_LINKS_${layer} ${links})
    return()
  endif()

  add_library(compras_${layer} STATIC ${sources})
  target_include_directories(compras_${layer} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(compras_${layer} PUBLIC ${links})
  compras_translations(compras_${layer} ${layer})
endfunction()
