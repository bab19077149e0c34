# The cafe screen end to end: a driver script on the cafe bot's prepared save, and the bot itself.
set(CAFE_DATA ${CMAKE_CURRENT_SOURCE_DIR}/data/cafe)
set(CAFE_RUN ${CMAKE_CURRENT_BINARY_DIR}/cafe)
set(FRESH ${CMAKE_CURRENT_SOURCE_DIR}/app/fresh_data.sh)
file(MAKE_DIRECTORY ${CAFE_RUN})
add_test(NAME cafe_serve_one
         COMMAND ${FRESH} ${CAFE_RUN}/serve_one -- $<TARGET_FILE:berrycafe> --headless --bot cafe --data ${CAFE_RUN}/serve_one
                 --clock 2026-12-23T10:00:00 --seed 7 --lang ko --script ${CAFE_DATA}/serve_one.txt
         WORKING_DIRECTORY ${CAFE_RUN})
add_test(NAME cafe_bot_120
         COMMAND ${FRESH} ${CAFE_RUN}/bot -- $<TARGET_FILE:berrycafe> --headless --bot cafe --minutes 120 --seed 1 --lang ko --data ${CAFE_RUN}/bot
                 --clock 2026-12-23T10:00:00
         WORKING_DIRECTORY ${CAFE_RUN})
# The same bot on a save whose cafe closed six hours ago: it reads and closes the barista's earnings as a
# player would, then serves.
add_test(NAME cafe_bot_payout
         COMMAND ${FRESH} ${CAFE_RUN}/bot_payout -- bash -c
                 "$<TARGET_FILE:cafe-save> write ${CAFE_RUN}/bot_payout/cafe_employee.save < ${CAFE_DATA}/payout_employee.json && $<TARGET_FILE:berrycafe> --headless --bot cafe --minutes 120 --seed 1 --lang ko --data ${CAFE_RUN}/bot_payout --clock 2026-12-23T10:00:00 | tee /dev/stderr | grep -Eq 'customers served: [1-9]'"
         WORKING_DIRECTORY ${CAFE_RUN})
set_tests_properties(cafe_serve_one cafe_bot_120 cafe_bot_payout PROPERTIES TIMEOUT 300)
add_test(NAME cafe_map_settings
         COMMAND ${FRESH} ${CAFE_RUN}/map_settings -- $<TARGET_FILE:berrycafe> --headless --bot cafe --data ${CAFE_RUN}/map_settings
                 --clock 2026-12-23T18:00:00 --seed 7 --lang ko --script ${CAFE_DATA}/map_settings.txt
         WORKING_DIRECTORY ${CAFE_RUN})
set_tests_properties(cafe_map_settings PROPERTIES TIMEOUT 300)
add_test(NAME cafe_map_manual
         COMMAND ${FRESH} ${CAFE_RUN}/map_manual -- $<TARGET_FILE:berrycafe> --headless --bot cafe --data ${CAFE_RUN}/map_manual
                 --clock 2026-12-23T18:00:00 --seed 7 --lang ko --script ${CAFE_DATA}/map_manual.txt
         WORKING_DIRECTORY ${CAFE_RUN})
# The discount re-draw offer by berries, by video and refused, with a window open: from the boot
# screen, whose ad controller shows the videos, on a prepared save with the clock file written first.
add_test(NAME cafe_redraw
         COMMAND ${FRESH} ${CAFE_RUN}/redraw -- bash -c
                 "CAFE_SAVE=$<TARGET_FILE:cafe-save> ${CMAKE_SOURCE_DIR}/scripts/prepare-data.sh ${CAFE_RUN}/redraw && $<TARGET_FILE:cafe-save> write ${CAFE_RUN}/redraw/cafe_time.save < ${CAFE_DATA}/discount_time.json && $<TARGET_FILE:berrycafe> --headless --data ${CAFE_RUN}/redraw --clock 2026-12-23T11:00:00 --seed 2 --lang ko --ads reward --script ${CAFE_DATA}/redraw.txt && grep -q ad_discountproduct ${CAFE_RUN}/redraw/analytics.jsonl && grep -q use_berry_discountproduct ${CAFE_RUN}/redraw/analytics.jsonl"
         WORKING_DIRECTORY ${CAFE_RUN})
add_test(NAME cafe_floors
         COMMAND ${FRESH} ${CAFE_RUN}/floors -- $<TARGET_FILE:berrycafe> --headless --bot cafe --data ${CAFE_RUN}/floors
                 --clock 2026-12-23T10:00:00 --seed 7 --lang ko --script ${CAFE_DATA}/floors.txt
         WORKING_DIRECTORY ${CAFE_RUN})
# A furnished cafe: the store file is written first, then the bot's set-up opens the cafe on it.
add_test(NAME cafe_furnished
         COMMAND ${FRESH} ${CAFE_RUN}/furnished -- bash -c
                 "$<TARGET_FILE:cafe-save> write ${CAFE_RUN}/furnished/cafe_store.save < ${CAFE_DATA}/furnished_store.json && $<TARGET_FILE:berrycafe> --headless --bot cafe --data ${CAFE_RUN}/furnished --clock 2026-12-23T10:00:00 --seed 2 --lang ko --script ${CAFE_DATA}/furnished.txt"
         WORKING_DIRECTORY ${CAFE_RUN})
add_test(NAME cafe_basket_recipe
         COMMAND ${FRESH} ${CAFE_RUN}/basket_recipe -- $<TARGET_FILE:berrycafe> --headless --bot cafe --data ${CAFE_RUN}/basket_recipe
                 --clock 2026-12-23T10:00:00 --seed 7 --lang ko --script ${CAFE_DATA}/basket_recipe.txt
         WORKING_DIRECTORY ${CAFE_RUN})
set_tests_properties(cafe_basket_recipe PROPERTIES TIMEOUT 300)
add_test(NAME cafe_manual_pages
         COMMAND ${FRESH} ${CAFE_RUN}/manual_pages -- $<TARGET_FILE:berrycafe> --headless --bot cafe --data ${CAFE_RUN}/manual_pages
                 --clock 2026-12-23T18:00:00 --seed 7 --lang ko --script ${CAFE_DATA}/manual_pages.txt
         WORKING_DIRECTORY ${CAFE_RUN})
set_tests_properties(cafe_manual_pages PROPERTIES TIMEOUT 300)
