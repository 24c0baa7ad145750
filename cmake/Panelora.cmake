# Shared helpers for the subsystem libraries and their tests.

find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Xml XmlPatterns Network Concurrent Test PrintSupport Svg)
find_package(Qt5WebKit QUIET)
find_package(Qt5WebKitWidgets QUIET)
find_package(spdlog REQUIRED)

# OpenCV's split Debian packages ship no CMake config: find the three libraries directly.
find_path(OPENCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4)
find_library(OPENCV_CORE_LIB opencv_core)
find_library(OPENCV_IMGPROC_LIB opencv_imgproc)
find_library(OPENCV_IMGCODECS_LIB opencv_imgcodecs)
if(OPENCV_INCLUDE_DIR AND OPENCV_CORE_LIB AND OPENCV_IMGPROC_LIB AND OPENCV_IMGCODECS_LIB)
  add_library(px_opencv INTERFACE)
  target_include_directories(px_opencv SYSTEM INTERFACE ${OPENCV_INCLUDE_DIR})
  target_link_libraries(px_opencv INTERFACE ${OPENCV_CORE_LIB} ${OPENCV_IMGPROC_LIB} ${OPENCV_IMGCODECS_LIB})
endif()

find_path(MINIZIP_INCLUDE_DIR minizip/unzip.h)
find_library(MINIZIP_LIB minizip)
find_package(ZLIB)
if(MINIZIP_INCLUDE_DIR AND MINIZIP_LIB)
  add_library(px_minizip INTERFACE)
  target_include_directories(px_minizip SYSTEM INTERFACE ${MINIZIP_INCLUDE_DIR})
  target_link_libraries(px_minizip INTERFACE ${MINIZIP_LIB} ZLIB::ZLIB)
endif()

# px_add_library(<target> [SHARED] LIBS <libs...> [EXCLUDE <names...>])
# Every source in the folder tree belongs to the library, so new classes need no edit here; a
# subfolder with a CMakeLists.txt of its own is another library and stays out. A form X.ui beside
# X.h is found by AUTOUIC. The folder is a private include root: other folders' headers are named
# with their folder ("book/Page.h").
function(px_add_library target)
  cmake_parse_arguments(ARG "SHARED" "" "LIBS;EXCLUDE" ${ARGN})
  set(root ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${root}/*.cpp ${root}/*.h ${root}/*.ui ${root}/*.qrc)
  file(GLOB_RECURSE sublists ${root}/*/CMakeLists.txt)
  foreach(sub IN LISTS sublists)
    get_filename_component(subdir ${sub} DIRECTORY)
    list(FILTER srcs EXCLUDE REGEX "^${subdir}/")
  endforeach()
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "/${ex}$")
  endforeach()
  list(FILTER srcs INCLUDE REGEX "\\.(cpp|h|ui|qrc)$")
  if(NOT srcs)
    return()
  endif()
  if(ARG_SHARED)
    add_library(${target} SHARED ${srcs})
  else()
    add_library(${target} STATIC ${srcs})
  endif()
  target_include_directories(${target} PRIVATE ${root} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
endfunction()

# px_add_tests(LABEL <label> LIBS <libs...>): one test program per tst_*.cpp in the folder, each
# linked with the folder's helpers/ and the shared tests/support library. Tests run pages as the
# editor does, without the script engine's compiler (app/main.cpp sets it for PX2).
function(px_add_tests)
  cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "LIBS;ENV" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/helpers/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/helpers/*.h)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  # Helpers are compiled once per folder, not once per test program.
  set(helper_lib "")
  if(helpers)
    # Named by the whole path, so tests/app/dialogs and tests/web/dialogs never collide.
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" folder ${folder})
    set(helper_lib px_helpers_${folder})
    add_library(${helper_lib} STATIC ${helpers})
    target_include_directories(${helper_lib} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR})
    target_link_libraries(${helper_lib} PUBLIC px_tests_support Qt5::Test ${ARG_LIBS})
    target_compile_definitions(${helper_lib} PUBLIC PX_SOURCE_DIR="${CMAKE_SOURCE_DIR}" PX_BINARY_DIR="${CMAKE_BINARY_DIR}")
  endif()
  foreach(src IN LISTS tests)
    get_filename_component(name ${src} NAME_WE)
    set(exe ${ARG_LABEL}_${name})
    add_executable(${exe} ${src})
    target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR})
    target_link_libraries(${exe} PRIVATE ${helper_lib} px_tests_support Qt5::Test ${ARG_LIBS})
    target_compile_definitions(${exe} PRIVATE PX_SOURCE_DIR="${CMAKE_SOURCE_DIR}" PX_BINARY_DIR="${CMAKE_BINARY_DIR}")
    add_test(NAME ${exe} COMMAND ${exe})
    # The web and script engines as the editor runs them (ScriptEngineOptions).
    set_tests_properties(${exe} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;JSC_useJIT=false;JSC_percentCPUPerMBForFullTimer=0.1;JSC_collectionTimerMaxPercentCPU=0.25;Malloc=1;${ARG_ENV}")
  endforeach()
endfunction()
