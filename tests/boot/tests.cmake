# The cross-promotion board on the real binary: online against the development server, then offline
# from its cache.
set(PROMO_RUN ${CMAKE_CURRENT_BINARY_DIR}/promo)
file(MAKE_DIRECTORY ${PROMO_RUN})
add_test(NAME boot_promo_board
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/boot/promo_run.sh $<TARGET_FILE:berrycafe> ${PROMO_RUN})
set_tests_properties(boot_promo_board PROPERTIES TIMEOUT 120)

# The promotion list's reader under libFuzzer for a bounded time, from the fixture lists; skipped without clang.
find_program(BERRY_CLANGXX NAMES clang++ clang++-14 clang++-15 clang++-16)
if(BERRY_CLANGXX)
  add_test(NAME promo_list_fuzz
    COMMAND ${CMAKE_SOURCE_DIR}/fuzz/run-fuzz.sh ${BERRY_CLANGXX} ${CMAKE_BINARY_DIR}/fuzz-promo 10
            ${CMAKE_SOURCE_DIR}/tests/data/promo/server/moregames promo_list_fuzzer *.*)
  set_tests_properties(promo_list_fuzz PROPERTIES TIMEOUT 900)
else()
  message(STATUS "clang++ not found: the promotion list fuzz test is skipped")
endif()

# The boot screen's bot: a first start in each language, touched where the image is drawn.
foreach(lang en ko)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/boot_bot_${lang})
  add_test(NAME boot_bot_${lang}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/fresh_data.sh ${dir} -- $<TARGET_FILE:berrycafe> --headless --bot boot
                   --lang ${lang} --data ${dir} --clock 2026-12-23T10:00:00 --seed 1)
  set_tests_properties(boot_bot_${lang} PROPERTIES TIMEOUT 120)
endforeach()
