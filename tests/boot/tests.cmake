# The cross-promotion board on the real binary: online against the development server, then offline
# from its cache.
set(PROMO_RUN ${CMAKE_CURRENT_BINARY_DIR}/promo)
file(MAKE_DIRECTORY ${PROMO_RUN})
add_test(NAME boot_promo_board
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/boot/promo_run.sh $<TARGET_FILE:berrycafe> ${PROMO_RUN})
set_tests_properties(boot_promo_board PROPERTIES TIMEOUT 120)
