# The game's own benchmarks need the scene and the SDL backend (absent in content-tool builds).
if(TARGET tilvora_game AND TARGET tilvora_platform_sdl)
  add_executable(tilvora-game-bench game_bench_main.cpp frame_bench.cpp save_snapshot_bench.cpp
    save_load_bench.cpp)
  target_include_directories(tilvora-game-bench PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(tilvora-game-bench PRIVATE TILVORA_SOURCE_CONTENT="${CMAKE_SOURCE_DIR}/content")
  target_link_libraries(tilvora-game-bench PRIVATE tilvora_game tilvora_platform_sdl benchmark::benchmark
    Threads::Threads)
  tilvora_warnings(tilvora-game-bench)
endif()
