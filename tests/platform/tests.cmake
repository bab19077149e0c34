# The classes live in an assembly named as the game's ("Assembly-CSharp"), so the peer is built as Assembly-CSharp.exe.
# Interoperability with .NET: the Mono peer is compiled here and the platform tests run it.
find_program(BERRY_MCS mcs)
find_program(BERRY_MONO mono)
if(BERRY_MCS AND BERRY_MONO AND TARGET platform_tests)
  set(NRBF_PEER ${CMAKE_BINARY_DIR}/nrbf-peer/Assembly-CSharp.exe)
  file(GLOB NRBF_PEER_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/peer/*.cs)
  add_custom_command(OUTPUT ${NRBF_PEER}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/nrbf-peer
    COMMAND ${BERRY_MCS} -nologo -warnaserror -out:${NRBF_PEER} ${NRBF_PEER_SRC}
    DEPENDS ${NRBF_PEER_SRC}
    COMMENT "Compiling the Mono save-file peer")
  add_custom_target(nrbf_peer ALL DEPENDS ${NRBF_PEER})
  add_dependencies(platform_tests nrbf_peer)
  target_compile_definitions(platform_tests PRIVATE BERRY_MONO="${BERRY_MONO}" BERRY_NRBF_PEER="${NRBF_PEER}")
elseif(TARGET platform_tests)
  message(WARNING "mcs or mono not found: the save-file interoperability tests will fail (install mono-mcs mono-runtime)")
endif()
# The game's save files are checked against the same peer, which also holds the game's C# records.
if(TARGET game_tests)
  target_sources(game_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/nrbf/PeerProcess.cpp)
  target_include_directories(game_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/nrbf)
  if(BERRY_MCS AND BERRY_MONO)
    add_dependencies(game_tests nrbf_peer)
    target_compile_definitions(game_tests PRIVATE BERRY_MONO="${BERRY_MONO}" BERRY_NRBF_PEER="${NRBF_PEER}")
  endif()
endif()

# The reader's fuzz target, built with clang's libFuzzer in its own tree; skipped without clang.
find_program(BERRY_CLANGXX NAMES clang++ clang++-14 clang++-15 clang++-16)
if(BERRY_CLANGXX)
  add_test(NAME nrbf_fuzz
    COMMAND ${CMAKE_SOURCE_DIR}/fuzz/run-fuzz.sh ${BERRY_CLANGXX} ${CMAKE_BINARY_DIR}/fuzz 60
            ${CMAKE_SOURCE_DIR}/tests/data/nrbf)
  set_tests_properties(nrbf_fuzz PROPERTIES TIMEOUT 900)
else()
  message(STATUS "clang++ not found: the NRBF fuzz test is skipped")
endif()
