# The find screen end to end: its bot on a prepared save, a new player's first hour in both languages,
# and driver scripts through the tutorials and both talks with screenshots.
set(FIND_DATA ${CMAKE_CURRENT_SOURCE_DIR}/data/find)
set(FIND_RUN ${CMAKE_CURRENT_BINARY_DIR}/find)
file(MAKE_DIRECTORY ${FIND_RUN})
add_test(NAME find_bot_600
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/fresh_data.sh ${FIND_RUN}/bot -- $<TARGET_FILE:berrycafe> --headless --bot find
                 --minutes 600 --seed 1 --lang ko --data ${FIND_RUN}/bot --clock 2026-12-23T10:00:00
         WORKING_DIRECTORY ${FIND_RUN})
set_tests_properties(find_bot_600 PROPERTIES TIMEOUT 300)
# The same in English, where the panels' texts are the English ones.
add_test(NAME find_bot_600_en
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/fresh_data.sh ${FIND_RUN}/bot_en -- $<TARGET_FILE:berrycafe> --headless --bot find
                 --minutes 600 --seed 2 --lang en --data ${FIND_RUN}/bot_en --clock 2026-12-23T10:00:00
         WORKING_DIRECTORY ${FIND_RUN})
set_tests_properties(find_bot_600_en PROPERTIES TIMEOUT 300)
foreach(lang en ko)
  add_test(NAME first_hour_bot_${lang}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/find/first_hour.sh $<TARGET_FILE:berrycafe> $<TARGET_FILE:cafe-save>
                   ${CMAKE_SOURCE_DIR}/assets ${FIND_RUN}/first_hour_${lang} ${lang})
  set_tests_properties(first_hour_bot_${lang} PROPERTIES TIMEOUT 120)
  add_test(NAME find_first_hour_${lang}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/fresh_data.sh ${FIND_RUN}/script_${lang} -- $<TARGET_FILE:berrycafe> --headless
                   --lang ${lang} --data ${FIND_RUN}/script_${lang} --clock 2026-12-23T10:00:00 --seed 3
                   --script ${FIND_DATA}/first_hour_${lang}.txt
           WORKING_DIRECTORY ${FIND_RUN})
  add_test(NAME find_known_friend_${lang}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/fresh_data.sh ${FIND_RUN}/known_${lang} -- $<TARGET_FILE:berrycafe> --headless
                   --bot find --lang ${lang} --data ${FIND_RUN}/known_${lang} --clock 2026-12-23T10:00:00 --seed 3
                   --script ${FIND_DATA}/known_friend_${lang}.txt
           WORKING_DIRECTORY ${FIND_RUN})
  set_tests_properties(find_first_hour_${lang} find_known_friend_${lang} PROPERTIES TIMEOUT 120)
endforeach()
