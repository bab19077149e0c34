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
# A won game in Korean and a lost one in English, with the help pages, a pause and the end panel; the saved
# wallet then holds the 40 berries (Rabbit's curiosity earns no bonus) and 3 or 1 status items, and the
# salon job is free again.
set(SALON_PAY "import json,sys; d=json.load(sys.stdin); print(d['berry'], sum(i['cnt'] for i in d['items'].values() if i['meta']['option']=='stat'))")
add_test(NAME salon_won_ko
         COMMAND ${FRESH} ${SALON_RUN}/won_ko -- bash -c
                 "cd ${SALON_RUN}/won_ko && $<TARGET_FILE:berrycafe> --headless --bot salon --data ${SALON_RUN}/won_ko --clock 2026-12-23T10:00:00 --seed 5 --lang ko --script ${SALON_DATA}/salon_won_ko.txt && test \"$($<TARGET_FILE:cafe-save> dump ${SALON_RUN}/won_ko/cafe_inventory.save | python3 -c \"${SALON_PAY}\")\" = '240 3' && $<TARGET_FILE:cafe-save> dump ${SALON_RUN}/won_ko/cafe_parttime.save | grep -q '\"salonFrd\": null'"
         WORKING_DIRECTORY ${SALON_RUN})
add_test(NAME salon_lost_en
         COMMAND ${FRESH} ${SALON_RUN}/lost_en -- bash -c
                 "cd ${SALON_RUN}/lost_en && $<TARGET_FILE:berrycafe> --headless --bot salon --data ${SALON_RUN}/lost_en --clock 2026-12-23T10:00:00 --seed 6 --lang en --script ${SALON_DATA}/salon_lost_en.txt && test \"$($<TARGET_FILE:cafe-save> dump ${SALON_RUN}/lost_en/cafe_inventory.save | python3 -c \"${SALON_PAY}\")\" = '240 1' && $<TARGET_FILE:cafe-save> dump ${SALON_RUN}/lost_en/cafe_parttime.save | grep -q '\"salonFrd\": null'"
         WORKING_DIRECTORY ${SALON_RUN})
set_tests_properties(salon_won_ko salon_lost_en PROPERTIES TIMEOUT 300)
# The sandwich and delivery games end to end: their bots, ten games each at a fixed seed, and driver
# scripts on a prepared save (a friend gone along to each job) that check the screens, the end panel
# and the saved wallet.
set(JOB_DATA ${CMAKE_CURRENT_SOURCE_DIR}/data/parttime)
set(JOB_RUN ${CMAKE_CURRENT_BINARY_DIR}/parttime)
file(MAKE_DIRECTORY ${JOB_RUN})
foreach(game sandwich delivery)
  add_test(NAME ${game}_bot_10
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/fresh_data.sh ${JOB_RUN}/${game}_bot -- bash -c
                   "$<TARGET_FILE:berrycafe> --headless --bot ${game} --games 10 --seed 1 --lang ko --data ${JOB_RUN}/${game}_bot --clock 2026-12-23T10:00:00 | tee /dev/stderr | grep -Eq 'won [1-9].*, lost [1-9]'"
           WORKING_DIRECTORY ${JOB_RUN})
  set_tests_properties(${game}_bot_10 PROPERTIES TIMEOUT 300)
endforeach()
set(JOB_GAME ${CMAKE_CURRENT_SOURCE_DIR}/parttime/job_game_run.sh $<TARGET_FILE:berrycafe> $<TARGET_FILE:cafe-save>)
add_test(NAME sandwich_won COMMAND ${JOB_GAME} ${JOB_RUN}/sandwich_won ko sandwich_scene ${JOB_DATA}/sandwich_won.txt --berry 240 sandwich)
add_test(NAME sandwich_lost COMMAND ${JOB_GAME} ${JOB_RUN}/sandwich_lost ko sandwich_scene ${JOB_DATA}/sandwich_lost.txt --berry 215 sandwich)
add_test(NAME sandwich_pause COMMAND ${JOB_GAME} ${JOB_RUN}/sandwich_pause en sandwich_scene ${JOB_DATA}/sandwich_pause.txt)
add_test(NAME sandwich_help_ko COMMAND ${JOB_GAME} ${JOB_RUN}/sandwich_help_ko ko sandwich_scene ${JOB_DATA}/sandwich_help.txt --help-unseen)
add_test(NAME sandwich_help_en COMMAND ${JOB_GAME} ${JOB_RUN}/sandwich_help_en en sandwich_scene ${JOB_DATA}/sandwich_help.txt --help-unseen)
add_test(NAME delivery_won COMMAND ${JOB_GAME} ${JOB_RUN}/delivery_won ko delivery_scene ${JOB_DATA}/delivery_won.txt --berry 240 delivery)
add_test(NAME delivery_lost COMMAND ${JOB_GAME} ${JOB_RUN}/delivery_lost en delivery_scene ${JOB_DATA}/delivery_lost.txt --berry 215 delivery)
add_test(NAME delivery_pause COMMAND ${JOB_GAME} ${JOB_RUN}/delivery_pause ko delivery_scene ${JOB_DATA}/delivery_pause.txt)
add_test(NAME delivery_help_ko COMMAND ${JOB_GAME} ${JOB_RUN}/delivery_help_ko ko delivery_scene ${JOB_DATA}/delivery_help.txt --help-unseen)
add_test(NAME delivery_help_en COMMAND ${JOB_GAME} ${JOB_RUN}/delivery_help_en en delivery_scene ${JOB_DATA}/delivery_help.txt --help-unseen)
set_tests_properties(sandwich_won sandwich_lost sandwich_pause sandwich_help_ko sandwich_help_en delivery_won delivery_lost delivery_pause
                     delivery_help_ko delivery_help_en PROPERTIES TIMEOUT 300)
