# Level files: the 32-character cipher key is configuration, shared by the reader and the asset tool.
set(GAME_LEVEL_FILE_KEY "Qm7tR2wHLp9xZ4vAKe8sB1nHc6yD3jUf" CACHE STRING "Cipher key of the level files (32 characters)")
string(LENGTH "${GAME_LEVEL_FILE_KEY}" _level_key_length)
if(NOT _level_key_length EQUAL 32)
  message(FATAL_ERROR "GAME_LEVEL_FILE_KEY must have 32 characters")
endif()
target_compile_definitions(game PRIVATE GAME_LEVEL_FILE_KEY="${GAME_LEVEL_FILE_KEY}")
