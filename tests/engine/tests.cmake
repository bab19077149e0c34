# The scene loader's fuzz target: scene and template files through the real loader for a bounded time,
# built with clang's libFuzzer in its own tree; skipped without clang.
find_program(BERRY_CLANGXX NAMES clang++ clang++-14 clang++-15 clang++-16)
if(BERRY_CLANGXX)
  add_test(NAME scene_fuzz
    COMMAND ${CMAKE_SOURCE_DIR}/fuzz/run-fuzz.sh ${BERRY_CLANGXX} ${CMAKE_BINARY_DIR}/fuzz-scene 30
            ${CMAKE_SOURCE_DIR}/tests/data/engine scene_load_fuzzer */*.json)
  set_tests_properties(scene_fuzz PROPERTIES TIMEOUT 900)
else()
  message(STATUS "clang++ not found: the scene fuzz test is skipped")
endif()
