# The shipped content: signs every configuration text under content/config into the build's
# resource folder and copies the product file beside them (tools/sign_content.cpp). A release
# build passes its own product file (ids, links, cipher and signing keys):
#   cmake -DDELVE_PRODUCT_FILE=/path/to/product.json ...

set(DELVE_PRODUCT_FILE "${CMAKE_SOURCE_DIR}/content/product.json" CACHE FILEPATH
    "Product settings (ids, links, cipher and signing keys) shipped with the build")
set(DELVE_RESOURCE_DIR "${CMAKE_BINARY_DIR}/resources")

file(GLOB_RECURSE delve_content_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/config/*")
set(delve_content_stamp "${CMAKE_BINARY_DIR}/content.stamp")

add_custom_command(
  OUTPUT "${delve_content_stamp}"
  COMMAND sign_content --config "${CMAKE_SOURCE_DIR}/content/config"
          --product "${DELVE_PRODUCT_FILE}" --out "${DELVE_RESOURCE_DIR}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${delve_content_stamp}"
  DEPENDS sign_content ${delve_content_files} "${DELVE_PRODUCT_FILE}"
  COMMENT "Signing the configuration texts into ${DELVE_RESOURCE_DIR}"
  VERBATIM)
# The hand-made chunk layouts are designer data read as text assets: content/chunks/Chunk1.json
# becomes the asset "ChunkLayouts/Chunk1".
file(GLOB delve_chunk_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/chunks/*.json")
set(delve_chunk_outputs)
foreach(chunk_file ${delve_chunk_files})
  get_filename_component(chunk_name "${chunk_file}" NAME_WE)
  set(chunk_out "${DELVE_RESOURCE_DIR}/ChunkLayouts/${chunk_name}.txt")
  add_custom_command(
    OUTPUT "${chunk_out}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${chunk_file}" "${chunk_out}"
    DEPENDS "${chunk_file}"
    VERBATIM)
  list(APPEND delve_chunk_outputs "${chunk_out}")
endforeach()
# The scenery looks of the biomes: content/biomes/biomes.json becomes "BiomeLooks/biomes".
set(delve_biome_looks "${DELVE_RESOURCE_DIR}/BiomeLooks/biomes.txt")
add_custom_command(
  OUTPUT "${delve_biome_looks}"
  COMMAND "${CMAKE_COMMAND}" -E copy "${CMAKE_SOURCE_DIR}/content/biomes/biomes.json"
          "${delve_biome_looks}"
  DEPENDS "${CMAKE_SOURCE_DIR}/content/biomes/biomes.json"
  VERBATIM)
# The creatures' clip tables (animation lengths, event times, bones): content/creatures/Creature1.json
# becomes the asset "CreatureClips/Creature1".
file(GLOB delve_creature_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/creatures/*.json")
set(delve_creature_outputs)
foreach(creature_file ${delve_creature_files})
  get_filename_component(creature_name "${creature_file}" NAME_WE)
  set(creature_out "${DELVE_RESOURCE_DIR}/CreatureClips/${creature_name}.txt")
  add_custom_command(
    OUTPUT "${creature_out}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${creature_file}" "${creature_out}"
    DEPENDS "${creature_file}"
    VERBATIM)
  list(APPEND delve_creature_outputs "${creature_out}")
endforeach()
# The clip tables of the boss road: content/boss/ZeVerez.json becomes "BossClips/ZeVerez".
file(GLOB delve_boss_clip_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/boss/*.json")
set(delve_boss_clip_outputs)
foreach(clip_file ${delve_boss_clip_files})
  get_filename_component(clip_name "${clip_file}" NAME_WE)
  set(clip_out "${DELVE_RESOURCE_DIR}/BossClips/${clip_name}.txt")
  add_custom_command(
    OUTPUT "${clip_out}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${clip_file}" "${clip_out}"
    DEPENDS "${clip_file}"
    VERBATIM)
  list(APPEND delve_boss_clip_outputs "${clip_out}")
endforeach()
# The drawn pictures of the interface's sprites: content/pictures/pictures.tsv becomes
# "Pictures/pictures".
set(delve_pictures "${DELVE_RESOURCE_DIR}/Pictures/pictures.txt")
add_custom_command(
  OUTPUT "${delve_pictures}"
  COMMAND "${CMAKE_COMMAND}" -E copy "${CMAKE_SOURCE_DIR}/content/pictures/pictures.tsv"
          "${delve_pictures}"
  DEPENDS "${CMAKE_SOURCE_DIR}/content/pictures/pictures.tsv"
  VERBATIM)
add_custom_target(delve_content ALL DEPENDS "${delve_content_stamp}" ${delve_chunk_outputs}
                  "${delve_biome_looks}" ${delve_creature_outputs} ${delve_boss_clip_outputs}
                  "${delve_pictures}")

# The game and the tests are defined after this file is included: link them to the content once
# the whole project has been read.
function(delve_link_content)
  if(TARGET delve)
    add_dependencies(delve delve_content)
  endif()
  if(TARGET delve_test_support)
    target_compile_definitions(delve_test_support PUBLIC DELVE_RESOURCE_DIR="${DELVE_RESOURCE_DIR}")
    get_property(test_targets DIRECTORY "${CMAKE_SOURCE_DIR}/tests" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${test_targets})
      if(target MATCHES "_tests$")
        add_dependencies(${target} delve_content)
      endif()
    endforeach()
  endif()
  if(TARGET tools_tests)
    target_compile_definitions(tools_tests PRIVATE DELVE_SIGN_CONTENT="$<TARGET_FILE:sign_content>")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL delve_link_content)
