# The JNI road: a JVM loads the test library, calls its entry points and receives its requests.
include(${CMAKE_SOURCE_DIR}/cmake/modules/game_jni.cmake)
if(JNI_FOUND AND NOT GAME_FUZZ)
  find_package(Java 17 COMPONENTS Runtime Development)
  set(JNI_TEST_ENV "")
  if(GAME_SANITIZE)
    # The sanitizer runtime must come first in a JVM process; the JVM's own signal use stays its own.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                    OUTPUT_VARIABLE JNI_ASAN_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(JNI_TEST_ENV "LD_PRELOAD=${JNI_ASAN_RUNTIME}"
                     "ASAN_OPTIONS=detect_leaks=0:handle_segv=0:handle_sigbus=0:handle_sigfpe=0:allow_user_segv_handler=1")
  endif()
  add_test(NAME jni_road
           COMMAND ${CMAKE_COMMAND} -E env ${JNI_TEST_ENV}
                   ${Java_JAVA_EXECUTABLE} -Xcheck:jni -cp ${CMAKE_BINARY_DIR}/jni-classes org.runeset.cpp.Game
                   $<TARGET_FILE:game-jni-test>)
  set_tests_properties(jni_road PROPERTIES TIMEOUT 120)
endif()
