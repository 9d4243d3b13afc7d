# End-to-end test of the polymers program: one selection and one printed
# sheet in a real terminal, on the three-polymer fixture. Skips with status
# 77 when tmux is missing.
add_test(NAME e2e_resinsift_selection
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/resinsift_selection.sh $<TARGET_FILE:resinsift>
                 ${PROJECT_SOURCE_DIR}/tests/fixtures/resinsift)
set_tests_properties(e2e_resinsift_selection PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 90 LABELS e2e)
