# The browser build (emscripten): the program as one page
# with its script and WebAssembly, and the same page as a single file that
# opens from file://. Made by `make web` into build-web/web/.

set(web_out ${CMAKE_BINARY_DIR}/web)
set(web_src ${PROJECT_SOURCE_DIR}/hosts/web)

# The program, twice from the same code: the page's script with its
# WebAssembly beside it, and one script with the WebAssembly inside.
set(web_link_options
  -sMODULARIZE=1 -sEXPORT_NAME=createMoonshade -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
  -sASYNCIFY=1 "-sASYNCIFY_IMPORTS=['ms_message_box']"
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString']"
  -sINCOMING_MODULE_JS_API=['ui']
  --js-library ${web_src}/page_library.js)

foreach(variant IN ITEMS moonshade moonshade-single)
  add_executable(${variant} programs/browser/main.cpp)
  target_link_libraries(${variant} PRIVATE moonshade_app moonshade_web)
  target_link_options(${variant} PRIVATE ${web_link_options})
  set_target_properties(${variant} PROPERTIES
    SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${web_out}
    LINK_DEPENDS ${web_src}/page_library.js)
  moonshade_layer_program(${variant} programs/browser)
endforeach()
target_link_options(moonshade-single PRIVATE -sSINGLE_FILE=1)
# Only the page made of it goes beside the others.
set_target_properties(moonshade-single PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/single)

# The fonts: DejaVu faces cut down to the Latin and Greek letters, digits,
# signs and punctuation the texts use.
set(web_unicodes "U+0020-007E,U+00A0-00FF,U+0370-03FF,U+2010-2027,U+2030-203A,U+2190-2193,U+2212")
set(web_fonts "")
foreach(pair IN ITEMS "DejaVuSans:sans" "DejaVuSans-Bold:sans-bold"
                      "DejaVuSans-BoldOblique:sans-bold-oblique"
                      "DejaVuSansCondensed:sans-condensed")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 face)
  list(GET pair 1 name)
  set(font ${web_out}/fonts/${name}.woff)
  add_custom_command(
    OUTPUT ${font}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${web_out}/fonts
    COMMAND ${MOONSHADE_PYTHON} -m fontTools.subset /usr/share/fonts/truetype/dejavu/${face}.ttf
            --unicodes=${web_unicodes} --flavor=woff --layout-features=* --output-file=${font}
    DEPENDS /usr/share/fonts/truetype/dejavu/${face}.ttf
    COMMENT "Font ${name} for the browser build")
  list(APPEND web_fonts ${font})
endforeach()

# The page's files beside the program, and the single file made of them all.
set(web_files index.html moonshade.css moonshade_page.js offline.js moonshade.webmanifest)
set(web_copies "")
foreach(file IN LISTS web_files)
  add_custom_command(
    OUTPUT ${web_out}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${web_src}/${file} ${web_out}/${file}
    DEPENDS ${web_src}/${file})
  list(APPEND web_copies ${web_out}/${file})
endforeach()
add_custom_command(
  OUTPUT ${web_out}/moonshade.svg
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/moonshade.svg ${web_out}/moonshade.svg
  DEPENDS ${PROJECT_SOURCE_DIR}/data/moonshade.svg)
list(APPEND web_copies ${web_out}/moonshade.svg)

# The icons the installed page shows, drawn from the program's own.
find_program(MOONSHADE_RSVG_CONVERT rsvg-convert REQUIRED)
foreach(size 192 512)
  set(png ${web_out}/icons/moonshade-${size}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${web_out}/icons
    COMMAND ${MOONSHADE_RSVG_CONVERT} --width ${size} --height ${size} --output ${png}
            ${PROJECT_SOURCE_DIR}/data/moonshade.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/data/moonshade.svg
    COMMENT "The page's icon at ${size} pixels"
    VERBATIM)
  list(APPEND web_copies ${png})
endforeach()

# The service worker keeps every file the page needs, as built: the list
# and the cache's version are made from the files themselves.
set(web_offline_files ${web_copies} ${web_fonts} ${web_out}/moonshade.js ${web_out}/moonshade.wasm)
add_custom_command(
  OUTPUT ${web_out}/sw.js
  COMMAND ${MOONSHADE_PYTHON} ${web_src}/service_worker.py ${web_out} ${web_src}/sw.js.in
          ${web_out}/sw.js ${web_offline_files}
  DEPENDS moonshade ${web_src}/service_worker.py ${web_src}/sw.js.in ${web_copies} ${web_fonts}
  COMMENT "The page's service worker")

add_custom_command(
  OUTPUT ${web_out}/moonshade-single.html
  COMMAND ${MOONSHADE_PYTHON} ${web_src}/single_file.py ${web_out}
          ${CMAKE_BINARY_DIR}/single/moonshade-single.js moonshade-single.html
  DEPENDS moonshade-single ${web_src}/single_file.py ${web_copies} ${web_fonts}
  COMMENT "The page as one file")

add_custom_target(moonshade_page ALL DEPENDS ${web_copies} ${web_fonts} ${web_out}/sw.js
                                             ${web_out}/moonshade-single.html moonshade)
