# The hair salon end to end: its bot over ten games, and driver scripts on the bot's prepared save.
set(SALON_DATA ${CMAKE_CURRENT_SOURCE_DIR}/data/parttime)
set(SALON_RUN ${CMAKE_CURRENT_BINARY_DIR}/salon)
set(FRESH ${CMAKE_CURRENT_SOURCE_DIR}/app/fresh_data.sh)
file(MAKE_DIRECTORY ${SALON_RUN})
# Ten games at a fixed seed and skill: every check holds, and the bot both wins and loses.
add_test(NAME salon_bot_10
         COMMAND ${FRESH} ${SALON_RUN}/bot -- bash -c
                 "$<TARGET_FILE:berrycafe> --headless --bot salon --minutes 60 --seed 1 --lang ko --data ${SALON_RUN}/bot --clock 2026-12-23T10:00:00 | tee /dev/stderr | grep -Eq 'won [1-9][0-9]*, lost [1-9]'"
         WORKING_DIRECTORY ${SALON_RUN})
set_tests_properties(salon_bot_10 PROPERTIES TIMEOUT 300)
