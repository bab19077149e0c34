# The save inspector against real files: JSON round trips, the prepared data folder, damaged files, usage.
if(TARGET cafe-save)
  add_test(NAME cafe_save
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/cafe_save_test.sh $<TARGET_FILE:cafe-save> ${CMAKE_SOURCE_DIR})
  set_tests_properties(cafe_save PROPERTIES TIMEOUT 120)
endif()

# The art tree: every picture is what the generators make now and keeps to the SVG rules.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME art_tree COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/art/make_art.py --check)
set_tests_properties(art_tree PROPERTIES TIMEOUT 120)
