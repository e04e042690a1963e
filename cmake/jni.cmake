# The game as a shared library a JVM loads, and the JNI road test's library and Java classes.
if(NOT JNI_FOUND AND NOT GAME_FUZZ)
  include(${CMAKE_SOURCE_DIR}/cmake/modules/game_jni.cmake)
  if(JNI_FOUND)
    target_include_directories(engine PUBLIC ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH2})
    target_compile_definitions(engine PUBLIC ENGINE_HAVE_JNI=1)
  endif()
endif()
if(JNI_FOUND AND NOT GAME_FUZZ)
  add_library(game-jni SHARED ${CMAKE_SOURCE_DIR}/engine/base/empty.cpp)
  target_link_libraries(game-jni PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,game>")

  if(GAME_TESTS)
    find_package(Java 17 COMPONENTS Development)
    add_library(game-jni-test SHARED ${CMAKE_SOURCE_DIR}/tests/jni/jni_test_hooks.cpp)
    target_compile_options(game-jni-test PRIVATE ${GAME_WARNINGS})
    target_link_libraries(game-jni-test PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,game>")

    set(JNI_TEST_CLASSES ${CMAKE_BINARY_DIR}/jni-classes)
    file(GLOB JNI_TEST_JAVA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/jni/java/org/runeset/cpp/*.java)
    add_custom_command(
      OUTPUT ${JNI_TEST_CLASSES}/org/runeset/cpp/Game.class
      COMMAND ${Java_JAVAC_EXECUTABLE} -d ${JNI_TEST_CLASSES} ${JNI_TEST_JAVA}
      DEPENDS ${JNI_TEST_JAVA}
      COMMENT "Compiling the JNI road test's Java classes"
      VERBATIM)
    add_custom_target(jni-test-classes ALL DEPENDS ${JNI_TEST_CLASSES}/org/runeset/cpp/Game.class)
    add_dependencies(game-jni-test jni-test-classes)
  endif()
endif()
