# Copies assets/ into the program folder. The user's Options.ini and DataFile/ are never
# overwritten once they exist; everything else is refreshed from the source tree.
file(MAKE_DIRECTORY ${DEST})
file(GLOB entries RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(entry ${entries})
    if((entry STREQUAL "Options.ini" OR entry STREQUAL "DataFile") AND EXISTS ${DEST}/${entry})
        continue()
    endif()
    file(COPY ${SOURCE}/${entry} DESTINATION ${DEST})
endforeach()
