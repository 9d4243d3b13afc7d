# End-to-end test of kilnsift in a real terminal: a selection with a removed
# record and a printed sheet. Skips with status 77 when tmux is missing.
set(sift_e2e_kiln_dir ${CMAKE_CURRENT_LIST_DIR})

add_test(NAME e2e_kilnsift_selection
         COMMAND bash ${sift_e2e_kiln_dir}/kilnsift_selection.sh $<TARGET_FILE:kilnsift> ${PROJECT_SOURCE_DIR}/data)
set_tests_properties(e2e_kilnsift_selection PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 90 LABELS e2e)
