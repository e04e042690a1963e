# The asset tool: enciphers content/ into ${GAME_BUILD_ASSETS} and generates the string-pool C++ data.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(GAME_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated/game)
file(GLOB_RECURSE GAME_CONTENT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set(GAME_ASSET_OUTPUTS ${GAME_GENERATED_DIR}/string_pool_data.cpp ${GAME_GENERATED_DIR}/asset_keys.cpp)

add_custom_command(
  OUTPUT ${GAME_ASSET_OUTPUTS} ${CMAKE_BINARY_DIR}/assets.stamp
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/assets.py
          --content ${CMAKE_SOURCE_DIR}/content
          --assets-out ${GAME_BUILD_ASSETS}
          --cpp-out ${GAME_GENERATED_DIR}
          --stamp ${CMAKE_BINARY_DIR}/assets.stamp
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/assets.py ${GAME_CONTENT_FILES}
  COMMENT "Enciphering content into the runtime asset forms"
  VERBATIM)
add_custom_target(game-assets DEPENDS ${GAME_ASSET_OUTPUTS} ${CMAKE_BINARY_DIR}/assets.stamp)

target_sources(game PRIVATE ${GAME_ASSET_OUTPUTS})
add_dependencies(game game-assets)
# Generated data: a huge initializer, no warnings of interest.
set_source_files_properties(${GAME_ASSET_OUTPUTS} PROPERTIES COMPILE_OPTIONS "-w")

# Every runner of the game searches the build's generated assets first, then the source pack.
target_compile_definitions(game PUBLIC GAME_BUILD_ASSETS_DIR="${GAME_BUILD_ASSETS}"
                                       GAME_SOURCE_ASSETS_DIR="${GAME_SOURCE_ASSETS}")

# Level files 1..4600: written by tools/make_levels.py into the build tree, then enciphered into
# the runtime forms. The step runs again only when the generator, the asset tool or the keys change.
set(GAME_LEVEL_JSON_DIR ${CMAKE_BINARY_DIR}/generated/levels)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/levels.stamp
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/make_levels.py --out ${GAME_LEVEL_JSON_DIR}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/assets.py
          --content ${CMAKE_SOURCE_DIR}/content
          --levels ${GAME_LEVEL_JSON_DIR}
          --assets-out ${GAME_BUILD_ASSETS}
          --stamp ${CMAKE_BINARY_DIR}/levels.stamp
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/make_levels.py ${CMAKE_SOURCE_DIR}/tools/assets.py
          ${CMAKE_SOURCE_DIR}/content/keys.json
  COMMENT "Generating and enciphering the level files"
  VERBATIM)
# Part of every build, beside the compiling; the programs that read levels wait for it.
add_custom_target(game-levels ALL DEPENDS ${CMAKE_BINARY_DIR}/levels.stamp)
foreach(reader game-host game-bench game-tests host-tests)
  if(TARGET ${reader})
    add_dependencies(${reader} game-levels)
  endif()
endforeach()
