# The browser build (emscripten): the program as one page with its script
# and WebAssembly, and the same page as a single file that opens from
# file://. Made by `make web` into build-web/web/, and beside it, into
# build-web/web-test/, the tests' build of the page: the same page with the
# hooks its browser tests and benchmark read (window.moonshadeTesting, the
# program's testing exports), which the page itself never carries.

set(web_src ${PROJECT_SOURCE_DIR}/hosts/web)

# The program, twice from the same code for each page: the page's script
# with its WebAssembly beside it, and one script with the WebAssembly
# inside. The tests' program has the testing exports and their page
# functions (page_testing_library.js).
set(web_link_options
  -sMODULARIZE=1 -sEXPORT_NAME=createMoonshade -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
  -sASYNCIFY=1 "-sASYNCIFY_IMPORTS=['ms_message_box']"
  -sINCOMING_MODULE_JS_API=['ui']
  "SHELL:--js-library ${web_src}/page_library.js")
set(web_page_exports
  "-sEXPORTED_FUNCTIONS=['_main']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall']")
set(web_testing_exports
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString']"
  "SHELL:--js-library ${web_src}/page_testing_library.js")

foreach(testing IN ITEMS OFF ON)
  if(testing)
    set(suffix -test)
  else()
    set(suffix "")
  endif()
  foreach(variant IN ITEMS moonshade moonshade-single)
    set(target ${variant}${suffix})
    add_executable(${target} programs/browser/main.cpp)
    target_link_libraries(${target} PRIVATE moonshade_app moonshade_web)
    target_link_options(${target} PRIVATE ${web_link_options})
    set(depends ${web_src}/page_library.js)
    if(testing)
      target_compile_definitions(${target} PRIVATE MOONSHADE_PAGE_TESTING)
      target_link_options(${target} PRIVATE ${web_testing_exports})
      list(APPEND depends ${web_src}/page_testing_library.js)
    else()
      target_link_options(${target} PRIVATE ${web_page_exports})
    endif()
    set_target_properties(${target} PROPERTIES
      OUTPUT_NAME ${variant} SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/web${suffix}
      LINK_DEPENDS "${depends}")
    moonshade_layer_program(${target} programs/browser)
  endforeach()
  target_link_options(moonshade-single${suffix} PRIVATE -sSINGLE_FILE=1)
  # Only the page made of it goes beside the others.
  set_target_properties(moonshade-single${suffix} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/single${suffix})
endforeach()

# The fonts: DejaVu faces cut down to the Latin and Greek letters, digits,
# signs and punctuation the texts use. Made once, for both pages.
set(web_unicodes "U+0020-007E,U+00A0-00FF,U+0370-03FF,U+2010-2027,U+2030-203A,U+2190-2193,U+2212")
set(web_fonts_dir ${CMAKE_BINARY_DIR}/web-fonts)
set(web_font_names "")
foreach(pair IN ITEMS "DejaVuSans:sans" "DejaVuSans-Bold:sans-bold"
                      "DejaVuSans-BoldOblique:sans-bold-oblique"
                      "DejaVuSansCondensed:sans-condensed")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 face)
  list(GET pair 1 name)
  set(font ${web_fonts_dir}/${name}.woff)
  add_custom_command(
    OUTPUT ${font}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${web_fonts_dir}
    COMMAND ${MOONSHADE_PYTHON} -m fontTools.subset /usr/share/fonts/truetype/dejavu/${face}.ttf
            --unicodes=${web_unicodes} --flavor=woff --layout-features=* --output-file=${font}
    DEPENDS /usr/share/fonts/truetype/dejavu/${face}.ttf
    COMMENT "Font ${name} for the browser build")
  list(APPEND web_font_names ${name}.woff)
endforeach()

# The icons the installed page shows, drawn from the program's own.
find_program(MOONSHADE_RSVG_CONVERT rsvg-convert REQUIRED)
set(web_icons_dir ${CMAKE_BINARY_DIR}/web-icons)
set(web_icon_names "")
foreach(size 192 512)
  set(png ${web_icons_dir}/moonshade-${size}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${web_icons_dir}
    COMMAND ${MOONSHADE_RSVG_CONVERT} --width ${size} --height ${size} --output ${png}
            ${PROJECT_SOURCE_DIR}/data/moonshade.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/data/moonshade.svg
    COMMENT "The page's icon at ${size} pixels"
    VERBATIM)
  list(APPEND web_icon_names moonshade-${size}.png)
endforeach()

# A file copied into a page's folder: `out` gets its path there.
function(_moonshade_page_copy from to out)
  add_custom_command(
    OUTPUT ${to}
    COMMAND ${CMAKE_COMMAND} -E copy ${from} ${to}
    DEPENDS ${from})
  set(${out} ${to} PARENT_SCOPE)
endfunction()

# One page's folder, build-web/web${suffix}: its files beside its program,
# its service worker and the single file made of them all.
function(_moonshade_page suffix testing)
  set(out ${CMAKE_BINARY_DIR}/web${suffix})
  set(files "")
  foreach(file IN ITEMS moonshade.css moonshade_page.js offline.js moonshade.webmanifest)
    _moonshade_page_copy(${web_src}/${file} ${out}/${file} copy)
    list(APPEND files ${copy})
  endforeach()
  _moonshade_page_copy(${PROJECT_SOURCE_DIR}/data/moonshade.svg ${out}/moonshade.svg copy)
  list(APPEND files ${copy})
  foreach(name IN LISTS web_font_names)
    _moonshade_page_copy(${web_fonts_dir}/${name} ${out}/fonts/${name} copy)
    list(APPEND files ${copy})
  endforeach()
  foreach(name IN LISTS web_icon_names)
    _moonshade_page_copy(${web_icons_dir}/${name} ${out}/icons/${name} copy)
    list(APPEND files ${copy})
  endforeach()
  # The names shared with the program (page_names.json), and for the tests'
  # page its hooks, in a script the page loads after its toolkit.
  set(names_options "")
  set(page_options "")
  if(testing)
    set(names_options --testing)
    _moonshade_page_copy(${web_src}/page_testing.js ${out}/page_testing.js copy)
    list(APPEND files ${copy})
    set(page_options --script page_testing.js)
  endif()
  add_custom_command(
    OUTPUT ${out}/page_names.js
    COMMAND ${MOONSHADE_PYTHON} ${web_src}/page_names.py ${web_src}/page_names.json script
            ${out}/page_names.js ${names_options}
    DEPENDS ${web_src}/page_names.py ${web_src}/page_names.json
    COMMENT "The names the page${suffix} shares with the program")
  add_custom_command(
    OUTPUT ${out}/index.html
    COMMAND ${MOONSHADE_PYTHON} ${web_src}/page_index.py ${web_src}/index.html ${out}/index.html
            ${page_options}
    DEPENDS ${web_src}/page_index.py ${web_src}/index.html
    COMMENT "The page${suffix}")
  list(APPEND files ${out}/page_names.js ${out}/index.html)

  # The service worker keeps every file the page needs, as built: the list
  # and the cache's version are made from the files themselves.
  set(offline ${files} ${out}/moonshade.js ${out}/moonshade.wasm)
  add_custom_command(
    OUTPUT ${out}/sw.js
    COMMAND ${MOONSHADE_PYTHON} ${web_src}/service_worker.py ${out} ${web_src}/sw.js.in
            ${out}/sw.js ${offline}
    DEPENDS moonshade${suffix} ${web_src}/service_worker.py ${web_src}/sw.js.in ${files}
    COMMENT "The service worker of the page${suffix}")

  add_custom_command(
    OUTPUT ${out}/moonshade-single.html
    COMMAND ${MOONSHADE_PYTHON} ${web_src}/single_file.py ${out}
            ${CMAKE_BINARY_DIR}/single${suffix}/moonshade-single.js moonshade-single.html
    DEPENDS moonshade-single${suffix} ${web_src}/single_file.py ${files}
    COMMENT "The page${suffix} as one file")
  set(all ${files} ${out}/sw.js ${out}/moonshade-single.html)

  add_custom_target(moonshade_page${suffix} ALL DEPENDS ${all} moonshade${suffix})
  set(web_page_files${suffix} ${all} PARENT_SCOPE)
endfunction()

_moonshade_page(-test ON)
_moonshade_page("" OFF)

# The page itself carries none of the tests' hooks: checked on every build,
# against the tests' page, which must carry them all.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/page-hooks.checked
  COMMAND ${MOONSHADE_PYTHON} ${web_src}/page_hooks.py ${CMAKE_BINARY_DIR}/web
          ${CMAKE_BINARY_DIR}/web-test
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/page-hooks.checked
  DEPENDS ${web_src}/page_hooks.py ${web_page_files} ${web_page_files-test} moonshade moonshade-test
  COMMENT "The page carries none of the tests' hooks")
add_custom_target(moonshade_page_hooks ALL DEPENDS ${CMAKE_BINARY_DIR}/page-hooks.checked)
