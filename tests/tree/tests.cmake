# The berry tree end to end: two visits per language on the tree bot's prepared save, checked against the
# saved files, and the bot itself at two tapping skills.
set(TREE_RUN ${CMAKE_CURRENT_BINARY_DIR}/tree)
set(TREE_FRESH ${CMAKE_CURRENT_SOURCE_DIR}/app/fresh_data.sh)
file(MAKE_DIRECTORY ${TREE_RUN})
foreach(lang ko en)
  add_test(NAME tree_visits_${lang}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tree/visits.sh $<TARGET_FILE:berrycafe> $<TARGET_FILE:cafe-save>
                   ${TREE_RUN}/visits_${lang}/data ${lang} ${TREE_RUN}/visits_${lang}/shots
           WORKING_DIRECTORY ${TREE_RUN})
endforeach()
add_test(NAME tree_bot_300
         COMMAND ${TREE_FRESH} ${TREE_RUN}/bot -- $<TARGET_FILE:berrycafe> --headless --bot tree --minutes 300 --seed 1 --lang ko
                 --data ${TREE_RUN}/bot --clock 2026-12-23T10:00:00
         WORKING_DIRECTORY ${TREE_RUN})
# A clumsy player: most taps come at random, so the gauge falls often; every check must still hold.
add_test(NAME tree_bot_clumsy_en
         COMMAND ${TREE_FRESH} ${TREE_RUN}/bot_clumsy -- $<TARGET_FILE:berrycafe> --headless --bot tree --minutes 30 --skill 0.2 --seed 2
                 --lang en --data ${TREE_RUN}/bot_clumsy --clock 2026-12-23T10:00:00
         WORKING_DIRECTORY ${TREE_RUN})
set_tests_properties(tree_visits_ko tree_visits_en tree_bot_300 tree_bot_clumsy_en PROPERTIES TIMEOUT 600)
