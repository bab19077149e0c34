# The save inspector against real files: JSON round trips, the prepared data folder, damaged files, usage.
if(TARGET cafe-save)
  add_test(NAME cafe_save
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/cafe_save_test.sh $<TARGET_FILE:cafe-save> ${CMAKE_SOURCE_DIR})
  set_tests_properties(cafe_save PROPERTIES TIMEOUT 120)
endif()

# Includes run down the layer table only, and the checker catches a wrong one.
add_test(NAME layer_includes COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/layers_test.py)
set_tests_properties(layer_includes PROPERTIES TIMEOUT 120)

# The art tree: every picture is what the generators make now and keeps to the SVG rules.
add_test(NAME art_tree COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/art/make_art.py --check)
set_tests_properties(art_tree PROPERTIES TIMEOUT 120)

# Save files survive a kill at any moment: fifty kills of the playing game, each followed by a read
# of every file, then a start that plays on them (tools/durability/kill_campaign.sh BUILD 1000 is the
# long form).
add_test(NAME save_kill_campaign
  COMMAND ${CMAKE_SOURCE_DIR}/tools/durability/kill_campaign.sh ${CMAKE_BINARY_DIR} 50)
set_tests_properties(save_kill_campaign PROPERTIES TIMEOUT 600)

# Save files that read fine but hold odd values (a friend at a job who was never met, a wallet at the
# largest count, dates in year 1 or 9999, a font size past the last, ...): every screen tapped and the
# bots run on three dozen of them, with no crash, hang or sanitizer report
# (tools/durability/odd_saves.py BUILD --random 300 is the long form).
add_test(NAME odd_saves
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/durability/odd_saves.py ${CMAKE_BINARY_DIR} --short --jobs 2)
set_tests_properties(odd_saves PROPERTIES TIMEOUT 300)
