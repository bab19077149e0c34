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
