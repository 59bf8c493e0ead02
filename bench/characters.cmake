# modian_characters_bench: the size of the compiled-in character data, a
# lookup's time and the memory the data takes.
add_executable(modian_characters_bench characters_bench.cc)
target_link_libraries(modian_characters_bench PRIVATE
  modian_characters benchmark::benchmark)
