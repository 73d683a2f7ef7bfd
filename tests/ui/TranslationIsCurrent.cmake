# Fails when lupdate would change TS_FILE (a text of the sources is new or gone) or when a text
# in it has no translation yet. Runs lupdate on a copy: the tree is left as it is.
file(COPY_FILE ${TS_FILE} ${WORK_FILE})
execute_process(COMMAND ${LUPDATE} ${LUPDATE_OPTIONS} @${SOURCES} -ts ${WORK_FILE}
  RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "lupdate failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TS_FILE} ${WORK_FILE}
  RESULT_VARIABLE changed)
if(changed)
  message(FATAL_ERROR "${TS_FILE} is not up to date: build the target glyphdeck_ui_lupdate "
    "and translate what it adds")
endif()
file(READ ${TS_FILE} text)
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\"" untranslated
  "${text}")
if(untranslated)
  message(FATAL_ERROR "texts without a translation in ${TS_FILE}:\n${untranslated}")
endif()
