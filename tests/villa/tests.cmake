# The villa end to end: driver scripts on the villa bot's prepared save in both languages, with the save
# files read back afterwards, and the bot itself.
set(VILLA_DATA ${CMAKE_CURRENT_SOURCE_DIR}/data/villa)
set(VILLA_RUN ${CMAKE_CURRENT_BINARY_DIR}/villa)
file(MAKE_DIRECTORY ${VILLA_RUN})
foreach(lang ko en)
  add_test(NAME villa_profile_${lang}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/fresh_data.sh ${VILLA_RUN}/profile_${lang} -- bash -c
                   "cd ${VILLA_RUN} && $<TARGET_FILE:berrycafe> --headless --bot villa --data ${VILLA_RUN}/profile_${lang} --clock 2026-12-23T10:00:00 --seed 7 --lang ${lang} --script ${VILLA_DATA}/profile_${lang}.txt && $<TARGET_FILE:cafe-save> dump ${VILLA_RUN}/profile_${lang}/cafe_myfrd.save | grep -q '\"story\": 4' && $<TARGET_FILE:cafe-save> dump ${VILLA_RUN}/profile_${lang}/cafe_setting.save | grep -q '\"fontSizeIdx\": 6' && $<TARGET_FILE:cafe-save> dump ${VILLA_RUN}/profile_${lang}/cafe_store.save | grep -q '\"type\": \"Star1\"'")
  add_test(NAME villa_bot_${lang}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/fresh_data.sh ${VILLA_RUN}/bot_${lang} -- $<TARGET_FILE:berrycafe> --headless --bot villa --minutes 10
                   --seed 1 --lang ${lang} --data ${VILLA_RUN}/bot_${lang} --clock 2026-12-23T10:00:00
           WORKING_DIRECTORY ${VILLA_RUN})
  set_tests_properties(villa_profile_${lang} villa_bot_${lang} PROPERTIES TIMEOUT 300)
endforeach()
# From the cafe to the villa and back through the town map, and the back key over a profile.
add_test(NAME villa_map
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/fresh_data.sh ${VILLA_RUN}/map -- $<TARGET_FILE:berrycafe> --headless --bot cafe --data ${VILLA_RUN}/map
                 --clock 2026-12-23T10:00:00 --seed 7 --lang ko --script ${VILLA_DATA}/map_villa.txt
         WORKING_DIRECTORY ${VILLA_RUN})
# A first villa visit in the first-play tutorial: the settings file is written with the tutorial still on,
# and afterwards it is off, "home_0" is recorded and "apartment" is not.
foreach(lang ko en)
  add_test(NAME villa_tutorial_${lang}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/fresh_data.sh ${VILLA_RUN}/tutorial_${lang} -- bash -c
                   "cd ${VILLA_RUN} && CAFE_SAVE=$<TARGET_FILE:cafe-save> ${CMAKE_SOURCE_DIR}/scripts/prepare-data.sh --lang ${lang} ${VILLA_RUN}/tutorial_${lang} && sed 's/\"isTutorial\": false/\"isTutorial\": true/' ${CMAKE_SOURCE_DIR}/tests/data/saves/setting.json | sed 's/\"language\": [0-9]*/\"language\": $<IF:$<STREQUAL:${lang},en>,2,1>/' | $<TARGET_FILE:cafe-save> write ${VILLA_RUN}/tutorial_${lang}/cafe_setting.save && $<TARGET_FILE:berrycafe> --headless --scene villa_scene --data ${VILLA_RUN}/tutorial_${lang} --clock 2026-12-23T10:00:00 --seed 7 --script ${VILLA_DATA}/tutorial_${lang}.txt && $<TARGET_FILE:cafe-save> dump ${VILLA_RUN}/tutorial_${lang}/cafe_setting.save | grep -q '\"isTutorial\": false' && grep -q home_0 ${VILLA_RUN}/tutorial_${lang}/analytics.jsonl && ! grep -q apartment ${VILLA_RUN}/tutorial_${lang}/analytics.jsonl")
endforeach()
set_tests_properties(villa_map villa_tutorial_ko villa_tutorial_en PROPERTIES TIMEOUT 300)
