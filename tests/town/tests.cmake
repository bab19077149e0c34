# The shops end to end: the shops' bot over several days in each language, from an empty data folder
# (the bot prepares its save), with the scripted rewarded videos.
set(SHOPS_RUN ${CMAKE_CURRENT_BINARY_DIR}/shops)
file(MAKE_DIRECTORY ${SHOPS_RUN})
foreach(lang ko en)
  add_test(NAME shops_bot_${lang}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/fresh_data.sh ${SHOPS_RUN}/bot_${lang} -- $<TARGET_FILE:berrycafe> --headless --bot shops
                   --minutes 96 --seed 2 --lang ${lang} --ads reward --data ${SHOPS_RUN}/bot_${lang} --clock 2026-12-23T10:00:00
           WORKING_DIRECTORY ${SHOPS_RUN})
  set_tests_properties(shops_bot_${lang} PROPERTIES TIMEOUT 300)
endforeach()
# The shops step by step on a prepared save, one run per step, each checked against the saved files;
# the screenshots land in the run's folder.
foreach(lang ko en)
  add_test(NAME shops_steps_${lang}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/town/shops_run.sh $<TARGET_FILE:berrycafe> $<TARGET_FILE:cafe-save>
                   ${CMAKE_SOURCE_DIR}/scripts/prepare-data.sh ${CMAKE_CURRENT_SOURCE_DIR}/data/town ${lang} ${SHOPS_RUN}/steps_${lang})
  set_tests_properties(shops_steps_${lang} PROPERTIES TIMEOUT 300)
endforeach()
