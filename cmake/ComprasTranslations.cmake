# Translations of a layer: translations/<layer>_es.ts and _en.ts (Portuguese is the source
# language), one file per layer and language holding every text of the layer's sources (subfolders
# included), are compiled to .qm and embedded in the layer's library under :/i18n/. The language
# dispatcher loads every :/i18n/*_<lang>.qm. scripts/lupdate refreshes the .ts files from the
# sources.
function(compras_translations target layer)
  file(GLOB ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/${layer}_*.ts)
  if(NOT ts_files)
    return()
  endif()
  set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  qt_add_lrelease(${target} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files)
  qt_add_resources(${target} "i18n_${layer}" PREFIX "/i18n" BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n
                   FILES ${qm_files})
endfunction()
