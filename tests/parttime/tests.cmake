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
# As many games as asked for, in English.
add_test(NAME salon_bot_games_en
         COMMAND ${FRESH} ${SALON_RUN}/bot_en -- bash -c
                 "$<TARGET_FILE:berrycafe> --headless --bot salon --games 3 --seed 4 --lang en --data ${SALON_RUN}/bot_en --clock 2026-12-23T10:00:00 | tee /dev/stderr | grep -q '^salon bot: 3 games'"
         WORKING_DIRECTORY ${SALON_RUN})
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
# Leaving through the pause panel, in both languages: the part-time screen again, nothing paid, the salon
# job free.
foreach(lang ko en)
  add_test(NAME salon_leave_${lang}
           COMMAND ${FRESH} ${SALON_RUN}/leave_${lang} -- bash -c
                   "cd ${SALON_RUN}/leave_${lang} && $<TARGET_FILE:berrycafe> --headless --bot salon --data ${SALON_RUN}/leave_${lang} --clock 2026-12-23T10:00:00 --seed 5 --lang ${lang} --script ${SALON_DATA}/salon_leave.txt && test \"$($<TARGET_FILE:cafe-save> dump ${SALON_RUN}/leave_${lang}/cafe_inventory.save | python3 -c \"${SALON_PAY}\")\" = '200 0' && $<TARGET_FILE:cafe-save> dump ${SALON_RUN}/leave_${lang}/cafe_parttime.save | grep -q '\"salonFrd\": null'"
           WORKING_DIRECTORY ${SALON_RUN})
  set_tests_properties(salon_leave_${lang} PROPERTIES TIMEOUT 300)
endforeach()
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
# Leaving each game through its pause, and its result board's OK, land on the part-time screen in both
# languages, with the job free again.
foreach(game sandwich delivery)
  foreach(lang ko en)
    add_test(NAME ${game}_leave_${lang} COMMAND ${JOB_GAME} ${JOB_RUN}/${game}_leave_${lang} ${lang} ${game}_scene ${JOB_DATA}/${game}_leave.txt --berry 200 ${game})
    add_test(NAME ${game}_ok_${lang} COMMAND ${JOB_GAME} ${JOB_RUN}/${game}_ok_${lang} ${lang} ${game}_scene ${JOB_DATA}/${game}_ok.txt --berry 215 ${game})
    set_tests_properties(${game}_leave_${lang} ${game}_ok_${lang} PROPERTIES TIMEOUT 300)
  endforeach()
endforeach()
# The part-time screens end to end: driver scripts on the part-time bot's prepared save, each
# followed by a read-back of the saves with the inspector, and the bot itself in both languages.
set(PT_DATA ${CMAKE_CURRENT_SOURCE_DIR}/data/parttime)
set(PT_RUN ${CMAKE_CURRENT_BINARY_DIR}/parttime)
set(PT_FRESH ${CMAKE_CURRENT_SOURCE_DIR}/app/fresh_data.sh)
set(PT_CHECK ${CMAKE_CURRENT_SOURCE_DIR}/parttime/check_saves.py)
file(MAKE_DIRECTORY ${PT_RUN})
# A friend sent alone, counted down, collected: 20 berries, one item, the quest counted, the job free.
add_test(NAME parttime_alone
         COMMAND ${PT_FRESH} ${PT_RUN}/alone -- bash -c
                 "$<TARGET_FILE:berrycafe> --headless --bot parttime --data ${PT_RUN}/alone --clock 2026-12-23T10:00:00 --seed 7 --lang ko --script ${PT_DATA}/alone.txt && ${PT_CHECK} $<TARGET_FILE:cafe-save> ${PT_RUN}/alone berry=220 ticket=9 items=21 free=Babysitter,Sandwich,Delivery,Salon happiness=Dog:80 quest=Dog:1"
         WORKING_DIRECTORY ${PT_RUN})
add_test(NAME parttime_alone_en
         COMMAND ${PT_FRESH} ${PT_RUN}/alone_en -- $<TARGET_FILE:berrycafe> --headless --bot parttime --data ${PT_RUN}/alone_en
                 --clock 2026-12-23T10:00:00 --seed 7 --lang en --script ${PT_DATA}/alone_en.txt
         WORKING_DIRECTORY ${PT_RUN})
# Going together and losing the babysitter game: 15 berries, no item, the job free.
add_test(NAME parttime_babysitter_lose
         COMMAND ${PT_FRESH} ${PT_RUN}/lose -- bash -c
                 "$<TARGET_FILE:berrycafe> --headless --bot parttime --data ${PT_RUN}/lose --clock 2026-12-23T10:00:00 --seed 7 --lang ko --step 0.05 --script ${PT_DATA}/lose.txt && ${PT_CHECK} $<TARGET_FILE:cafe-save> ${PT_RUN}/lose berry=215 ticket=8 items=20 free=Babysitter happiness=Dog:80 quest=Dog:1"
         WORKING_DIRECTORY ${PT_RUN})
# Going together and winning all five levels: 40 berries and three items; the other friends still away.
add_test(NAME parttime_babysitter_win
         COMMAND ${PT_FRESH} ${PT_RUN}/win -- bash -c
                 "$<TARGET_FILE:berrycafe> --headless --bot parttime --data ${PT_RUN}/win --clock 2026-12-23T10:00:00 --seed 2 --lang ko --step 0.05 --script ${PT_DATA}/win.txt && ${PT_CHECK} $<TARGET_FILE:cafe-save> ${PT_RUN}/win berry=240 ticket=5 items=23 free=Babysitter on=Sandwich:Rabbit on=Delivery:Dog on=Salon:Lesser happiness=Deer:80 quest=Deer:1"
         WORKING_DIRECTORY ${PT_RUN})
add_test(NAME parttime_babysitter_win_en
         COMMAND ${PT_FRESH} ${PT_RUN}/win_en -- bash -c
                 "$<TARGET_FILE:berrycafe> --headless --bot parttime --data ${PT_RUN}/win_en --clock 2026-12-23T10:00:00 --seed 2 --lang en --step 0.05 --script ${PT_DATA}/win_en.txt && ${PT_CHECK} $<TARGET_FILE:cafe-save> ${PT_RUN}/win_en berry=240 ticket=5 items=23 free=Babysitter happiness=Deer:80 quest=Deer:1"
         WORKING_DIRECTORY ${PT_RUN})
# A pause and its continue, then leaving the game through the pause: no reward, the job free.
add_test(NAME parttime_babysitter_pause
         COMMAND ${PT_FRESH} ${PT_RUN}/pause -- bash -c
                 "$<TARGET_FILE:berrycafe> --headless --bot parttime --data ${PT_RUN}/pause --clock 2026-12-23T10:00:00 --seed 7 --lang en --step 0.05 --script ${PT_DATA}/pause.txt && ${PT_CHECK} $<TARGET_FILE:cafe-save> ${PT_RUN}/pause berry=200 ticket=8 items=20 free=Babysitter happiness=Dog:80 quest=Dog:0"
         WORKING_DIRECTORY ${PT_RUN})
add_test(NAME parttime_bot_600
         COMMAND ${PT_FRESH} ${PT_RUN}/bot -- $<TARGET_FILE:berrycafe> --headless --bot parttime --minutes 600 --seed 1 --lang ko
                 --data ${PT_RUN}/bot --clock 2026-12-23T10:00:00
         WORKING_DIRECTORY ${PT_RUN})
add_test(NAME parttime_bot_en
         COMMAND ${PT_FRESH} ${PT_RUN}/bot_en -- $<TARGET_FILE:berrycafe> --headless --bot parttime --minutes 600 --seed 3 --lang en
                 --data ${PT_RUN}/bot_en --clock 2026-12-23T18:00:00
         WORKING_DIRECTORY ${PT_RUN})
set_tests_properties(parttime_alone parttime_alone_en parttime_babysitter_lose parttime_babysitter_win parttime_babysitter_win_en parttime_babysitter_pause parttime_bot_600
                     parttime_bot_en PROPERTIES TIMEOUT 300)
