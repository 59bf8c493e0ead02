# The characters known without the sites: their facts, every stroke record of
# hanzi-writer-data, the JSON handed to the pages, and the packed format.
find_package(Qt6 REQUIRED COMPONENTS Core)

add_executable(modian_characters_tests
  character_json_test.cc
  characters_facts_test.cc
  characters_stroke_records_test.cc
  packed_characters_test.cc
)
target_link_libraries(modian_characters_tests PRIVATE
  modian_characters Qt6::Core GTest::gmock GTest::gtest_main)
target_compile_definitions(modian_characters_tests PRIVATE
  MODIAN_STROKE_DATA_DIR="${MODIAN_STROKE_DATA_DIR}")
gtest_discover_tests(modian_characters_tests NO_PRETTY_VALUES)
