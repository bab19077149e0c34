# Driver scripts run against the real binary, headless, each in its own data folder.
set(DRIVER ${CMAKE_CURRENT_SOURCE_DIR}/data/driver)
set(EXPECT_RUN ${CMAKE_CURRENT_SOURCE_DIR}/app/expect_run.sh)
set(GAME $<TARGET_FILE:berrycafe>)

function(driver_case name status pattern)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/driver/${name})
  file(MAKE_DIRECTORY ${dir})
  add_test(NAME driver_${name}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/fresh_data.sh ${dir}/data -- ${EXPECT_RUN} ${status} ${pattern} --
                   ${GAME} --headless --assets ${DRIVER} --data ${dir}/data
                   --clock 2026-12-23T10:00:00 --seed 7 ${ARGN}
           WORKING_DIRECTORY ${dir})
  set_tests_properties(driver_${name} PROPERTIES TIMEOUT 120)
endfunction()

driver_case(demo 0 "shot demo_end.png" --scene demo --script ${DRIVER}/demo.txt)
driver_case(unknown_command 2 "bad_command.txt:3: unknown command 'tapp'" --scene demo --script ${DRIVER}/bad_command.txt)
driver_case(failed_expectation 1 "bad_expectation.txt:1: expect-text: 'Canvas/Count/Text' shows \"세기 Count\", expected \"Nope\""
            --scene demo --script ${DRIVER}/bad_expectation.txt)
driver_case(missing_path 2 "missing_path.txt:1: tap: no object at 'Canvas/Nowhere'" --scene demo --script ${DRIVER}/missing_path.txt)
driver_case(broken_scene 0 "scene/broken.json:4: 'Root': unknown component type 'Spinner'"
            --scene broken --script ${DRIVER}/broken_scenes.txt)
driver_case(syntax_scene 1 "scene/syntax.json:1:[0-9]+: syntax error" --scene syntax --script ${DRIVER}/broken_scenes.txt)
driver_case(await_missing 2 "await_missing.txt:2: await: no object at 'Canvas/Nowhere'" --scene demo --script ${DRIVER}/await_missing.txt)
driver_case(twins 2 "twins.txt:7: tap: no object at 'Row/Twin#3'" --scene twins --script ${DRIVER}/twins.txt)
driver_case(bad_option 2 "unknown option '--fly'" --fly --script ${DRIVER}/demo.txt)
driver_case(unknown_bot 2 "--bot knows 'boot', 'cafe', .*not 'chef'" --bot chef --script ${DRIVER}/demo.txt)
# The contact sheets of the real assets: every catalogue picture found (nothing missing is logged).
set(dir ${CMAKE_CURRENT_BINARY_DIR}/driver/gallery)
file(MAKE_DIRECTORY ${dir})
add_test(NAME driver_gallery
         COMMAND ${EXPECT_RUN} 0 "!missing sprite" -- ${GAME} --gallery ${dir}/sheet.png --data ${dir}/data
         WORKING_DIRECTORY ${dir})

# First starts on empty data folders, in both languages, checked through the save inspector.
foreach(lang en ko)
  if(lang STREQUAL "en")
    set(number 2)
  else()
    set(number 1)
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/driver/boot_${lang})
  file(MAKE_DIRECTORY ${dir})
  add_test(NAME boot_${lang}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/boot_language.sh ${GAME} $<TARGET_FILE:cafe-save>
                   ${CMAKE_CURRENT_SOURCE_DIR}/data/boot/boot_${lang}.txt ${lang} ${number}
           WORKING_DIRECTORY ${dir})
endforeach()

# Hostile input at start: scripts, options, special files, unwritable outputs, a held data folder.
add_test(NAME hostile_run
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/hostile_run.sh ${GAME} ${DRIVER} ${CMAKE_CURRENT_BINARY_DIR}/driver/hostile)
set_tests_properties(hostile_run PROPERTIES TIMEOUT 300)

# The real desktop window under Xvfb: clicks after the letterboxing and Escape as the back key.
add_test(NAME window_xvfb
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/window_test.sh ${GAME} $<TARGET_FILE:cafe-save> ${CMAKE_SOURCE_DIR})
set_tests_properties(window_xvfb PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
