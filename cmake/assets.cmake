# The `assets` target fills the folder that the programs read, laid out as it is when installed. Text assets are
# copied here; each baker under tools/ adds its own step.
set(NIGHTLATCH_ASSET_DIR "${PROJECT_BINARY_DIR}/share/nightlatch")

set(asset_sources "${PROJECT_SOURCE_DIR}/assets")
file(GLOB_RECURSE text_assets CONFIGURE_DEPENDS RELATIVE "${asset_sources}"
    "${asset_sources}/data/*" "${asset_sources}/effects/*" "${asset_sources}/maps/*" "${asset_sources}/rigs/*"
    "${asset_sources}/settings.json")

set(copied_assets)
foreach(asset IN LISTS text_assets)
    add_custom_command(OUTPUT "${NIGHTLATCH_ASSET_DIR}/${asset}"
        COMMAND "${CMAKE_COMMAND}" -E copy "${asset_sources}/${asset}" "${NIGHTLATCH_ASSET_DIR}/${asset}"
        DEPENDS "${asset_sources}/${asset}" COMMENT "Copying ${asset}")
    list(APPEND copied_assets "${NIGHTLATCH_ASSET_DIR}/${asset}")
endforeach()

# The typeface is Debian's, and its licence goes wherever it does.
find_file(FONT_FILE Lato-Black.ttf PATHS /usr/share/fonts/truetype/lato REQUIRED)
add_custom_command(OUTPUT "${NIGHTLATCH_ASSET_DIR}/fonts/Lato-Black.ttf" "${NIGHTLATCH_ASSET_DIR}/fonts/OFL.txt"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${NIGHTLATCH_ASSET_DIR}/fonts"
    COMMAND "${CMAKE_COMMAND}" -E copy "${FONT_FILE}" "${asset_sources}/fonts/OFL.txt" "${NIGHTLATCH_ASSET_DIR}/fonts"
    DEPENDS "${FONT_FILE}" "${asset_sources}/fonts/OFL.txt" COMMENT "Copying the font")
list(APPEND copied_assets "${NIGHTLATCH_ASSET_DIR}/fonts/Lato-Black.ttf")

# The pictures that the code names itself, for the content check.
file(GLOB_RECURSE code_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h")
add_custom_command(OUTPUT "${NIGHTLATCH_ASSET_DIR}/art/named-in-code.txt"
    COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUTPUT=${NIGHTLATCH_ASSET_DIR}/art/named-in-code.txt
        -P "${PROJECT_SOURCE_DIR}/cmake/pictures_in_code.cmake"
    DEPENDS ${code_sources} "${PROJECT_SOURCE_DIR}/cmake/pictures_in_code.cmake" COMMENT "Listing the pictures the code names")
list(APPEND copied_assets "${NIGHTLATCH_ASSET_DIR}/art/named-in-code.txt")

add_custom_target(assets ALL DEPENDS ${copied_assets})

# Runs after the bakers too, which the tools add to this target as dependencies.
add_custom_command(TARGET assets POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -DFOLDER=${NIGHTLATCH_ASSET_DIR} -P "${PROJECT_SOURCE_DIR}/cmake/asset_list.cmake"
    COMMENT "Listing the assets")
