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
