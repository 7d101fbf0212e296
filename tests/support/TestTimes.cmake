# Read by ctest before it runs: each test listed in tests/test-times is given its seconds as its cost, so that the
# longest start first and none of them is left to run alone at the end. Once ctest has timed a test in this build
# folder, its own figure is used instead.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/../test-times" lines REGEX "^[0-9]+ ")
foreach(line IN LISTS lines)
    string(REGEX MATCH "^([0-9]+) (.+)$" matched "${line}")
    set_tests_properties("${CMAKE_MATCH_2}" PROPERTIES COST ${CMAKE_MATCH_1})
endforeach()
