# The program's catalogues: translations/mensor_LANG.ts, kept in the
# repository and updated with `cmake --build BUILD --target update_translations`,
# compiled by lrelease and embedded in mensor_app under :/i18n. lupdate reads
# the files named here, not a target's sources, so no text is left out.
# The tools run on the build machine (qt6-l10n-tools); found by path, so a
# cross build uses the host's.
find_program(MENSOR_LUPDATE lupdate REQUIRED NO_DEFAULT_PATH
    PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin)
find_program(MENSOR_LRELEASE lrelease REQUIRED NO_DEFAULT_PATH
    PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin)

set(MENSOR_LANGUAGES de el en es fr it)
set(MENSOR_TS_FOLDER ${PROJECT_SOURCE_DIR}/translations)

# Everything the windows show comes from these; cli/ stays English.
set(MENSOR_TRANSLATED_ROOMS app config converter environment mail side widgets)
set(MENSOR_TRANSLATED_GLOBS "")
foreach(room IN LISTS MENSOR_TRANSLATED_ROOMS)
    foreach(kind cpp h ui)
        list(APPEND MENSOR_TRANSLATED_GLOBS ${PROJECT_SOURCE_DIR}/${room}/*.${kind})
    endforeach()
endforeach()
file(GLOB_RECURSE MENSOR_TRANSLATED_SOURCES CONFIGURE_DEPENDS ${MENSOR_TRANSLATED_GLOBS})
list(APPEND MENSOR_TRANSLATED_SOURCES
    ${PROJECT_SOURCE_DIR}/conversion/catalogue.cpp
    ${PROJECT_SOURCE_DIR}/conversion/catalogue_data.cpp)
list(SORT MENSOR_TRANSLATED_SOURCES)
list(JOIN MENSOR_TRANSLATED_SOURCES "\n" MENSOR_SOURCE_LINES)
set(MENSOR_LUPDATE_SOURCES ${CMAKE_CURRENT_BINARY_DIR}/lupdate_sources.txt)
file(WRITE ${MENSOR_LUPDATE_SOURCES} "${MENSOR_SOURCE_LINES}\n")
# Without line numbers, so a .ts changes only when a text does; the
# conversion marks its measure names with a macro of its own.
set(MENSOR_LUPDATE_OPTIONS -silent -locations none -no-obsolete -I ${PROJECT_SOURCE_DIR}
    -tr-function-alias QT_TRANSLATE_NOOP+=MENSOR_TRANSLATE_NOOP)

set(MENSOR_TS_FILES "")
set(MENSOR_QM_FILES "")
foreach(language IN LISTS MENSOR_LANGUAGES)
    set(ts ${MENSOR_TS_FOLDER}/mensor_${language}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/mensor_${language}.qm)
    # A missing catalogue is an error, never an empty one made up on the fly.
    if(NOT EXISTS ${ts})
        message(FATAL_ERROR "The catalogue ${ts} is missing.")
    endif()
    add_custom_command(OUTPUT ${qm}
        COMMAND ${MENSOR_LRELEASE} -silent ${ts} -qm ${qm}
        DEPENDS ${ts}
        COMMENT "Compiling the catalogue mensor_${language}")
    list(APPEND MENSOR_TS_FILES ${ts})
    list(APPEND MENSOR_QM_FILES ${qm})
endforeach()

# Qt's own texts (message-box buttons, the colour dialog, the fields' edit
# menu) in languages the system's Qt catalogues lack: Debian ships no Greek
# qtbase. Kept by hand in Qt's contexts; update_translations leaves them be.
set(MENSOR_QT_EXTRA_LANGUAGES el)
foreach(language IN LISTS MENSOR_QT_EXTRA_LANGUAGES)
    set(ts ${MENSOR_TS_FOLDER}/qt_extra_${language}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/qt_extra_${language}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${MENSOR_LRELEASE} -silent ${ts} -qm ${qm}
        DEPENDS ${ts}
        COMMENT "Compiling the catalogue qt_extra_${language}")
    list(APPEND MENSOR_QM_FILES ${qm})
endforeach()

# For the catalogue check among the tests.
set(MENSOR_TS_FOLDER ${MENSOR_TS_FOLDER} CACHE INTERNAL "")
set(MENSOR_LUPDATE_SOURCES ${MENSOR_LUPDATE_SOURCES} CACHE INTERNAL "")
set(MENSOR_LUPDATE_OPTIONS ${MENSOR_LUPDATE_OPTIONS} CACHE INTERNAL "")

add_custom_target(update_translations
    COMMAND ${MENSOR_LUPDATE} ${MENSOR_LUPDATE_OPTIONS}
            @${MENSOR_LUPDATE_SOURCES} -ts ${MENSOR_TS_FILES}
    COMMENT "Updating the catalogues from the sources"
    VERBATIM)

qt_add_resources(mensor_app mensor_catalogues
    PREFIX /i18n
    BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n
    FILES ${MENSOR_QM_FILES})
