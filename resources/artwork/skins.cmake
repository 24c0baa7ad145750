# Our own artwork, drawn as SVG and rendered to PNG at build time: each artwork/<name>.svg is
# the resource ":/html/html/<name>.png" (the design view's device skins).
find_package(Qt5 5.15 REQUIRED COMPONENTS Svg)
add_executable(svgrender ${CMAKE_CURRENT_SOURCE_DIR}/artwork/svgrender.cpp)
target_link_libraries(svgrender PRIVATE Qt5::Gui Qt5::Svg)

file(GLOB artwork_svgs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/artwork/*.svg)
set(artwork_dir ${CMAKE_CURRENT_BINARY_DIR}/artwork)
set(artwork_pngs "")
set(artwork_entries "")
foreach(svg IN LISTS artwork_svgs)
  get_filename_component(name ${svg} NAME_WE)
  set(png ${artwork_dir}/${name}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${artwork_dir}
    COMMAND svgrender ${svg} ${png}
    DEPENDS svgrender ${svg} VERBATIM)
  list(APPEND artwork_pngs ${png})
  string(APPEND artwork_entries "    <file alias=\"html/html/${name}.png\">${png}</file>\n")
endforeach()

set(artwork_qrc ${artwork_dir}/artwork.qrc)
file(WRITE ${artwork_qrc}.in "<!DOCTYPE RCC><RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n${artwork_entries}  </qresource>\n</RCC>\n")
configure_file(${artwork_qrc}.in ${artwork_qrc} COPYONLY)
set(artwork_cpp ${artwork_dir}/qrc_artwork.cpp)
add_custom_command(OUTPUT ${artwork_cpp}
  COMMAND Qt5::rcc --name artwork --output ${artwork_cpp} ${artwork_qrc}
  DEPENDS ${artwork_qrc} ${artwork_pngs} VERBATIM)
set_source_files_properties(${artwork_cpp} PROPERTIES SKIP_AUTOGEN ON)
target_sources(pxresources PRIVATE ${artwork_cpp})
