# End-to-end tests of alloysift in a real terminal, on the six-metal
# fixture: a two-round selection walked sheet by sheet, and the printed
# sheet and index compared byte for byte. Skip with status 77 when tmux is
# missing.
set(sift_e2e_alloy_dir ${CMAKE_CURRENT_LIST_DIR})

foreach(script alloysift_selection alloysift_printing)
  add_test(NAME e2e_${script}
           COMMAND bash ${sift_e2e_alloy_dir}/${script}.sh $<TARGET_FILE:alloysift>
                   ${PROJECT_SOURCE_DIR}/tests/fixtures/e2e)
  set_tests_properties(e2e_${script} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 90 LABELS e2e)
endforeach()
