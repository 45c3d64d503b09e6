# Fails when a .ts file lacks a finished translation of a text the sources
# mark, or still holds one of a text they no longer have. lupdate brings a
# copy of each file up to date with the sources; the file itself is left
# alone.
#   cmake -DLUPDATE=<lupdate> -DSOURCES=<list file> -DTS_FILES=<a.ts;b.ts>
#         -DWORK=<scratch folder> [-DOPTIONS="<lupdate options>"] -P check_translations.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT LUPDATE OR NOT SOURCES OR NOT TS_FILES OR NOT WORK)
  message(FATAL_ERROR "usage: cmake -DLUPDATE=<lupdate> -DSOURCES=<list file> "
                      "-DTS_FILES=<files> -DWORK=<folder> -P check_translations.cmake")
endif()

# Prints the source text of every message whose translation carries `type`.
function(report_messages text file type why out_count)
  set(count 0)
  set(rest "${text}")
  while(TRUE)
    string(FIND "${rest}" "type=\"${type}\"" at)
    if(at EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${rest}" 0 ${at} before)
    string(FIND "${before}" "<source>" start REVERSE)
    string(FIND "${before}" "</source>" end REVERSE)
    math(EXPR start "${start} + 8")
    math(EXPR length "${end} - ${start}")
    string(SUBSTRING "${before}" ${start} ${length} source)
    message(NOTICE "${file}: ${why}: \"${source}\"")
    math(EXPR count "${count} + 1")
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${rest}" ${at} -1 rest)
  endwhile()
  set(${out_count} ${count} PARENT_SCOPE)
endfunction()

separate_arguments(OPTIONS UNIX_COMMAND "${OPTIONS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(faults 0)
foreach(ts IN LISTS TS_FILES)
  cmake_path(GET ts FILENAME name)
  file(COPY_FILE ${ts} ${WORK}/${name})
  execute_process(COMMAND ${LUPDATE} -silent ${OPTIONS} @${SOURCES} -ts ${WORK}/${name}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
  endif()
  file(READ ${WORK}/${name} text)
  report_messages("${text}" ${name} unfinished "no finished translation" unfinished)
  report_messages("${text}" ${name} vanished "a translation of a text the sources no longer have"
                  vanished)
  report_messages("${text}" ${name} obsolete "a translation of a text the sources no longer have"
                  obsolete)
  math(EXPR faults "${faults} + ${unfinished} + ${vanished} + ${obsolete}")
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} text(s) to translate or remove: update the .ts files "
                      "(cmake --build build --target update_translations) and translate them")
endif()
list(LENGTH TS_FILES files)
message(STATUS "translations: ${files} file(s) complete")
