# SPDX-License-Identifier: GPL-3.0-or-later
# The version shown to the user: the project version, plus the commit when built from a checkout.
set(QARMEL_VERSION_TEXT "${PROJECT_VERSION}")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${PROJECT_SOURCE_DIR}/.git")
    execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --short HEAD
                    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                    OUTPUT_VARIABLE QARMEL_COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET RESULT_VARIABLE git_result)
    if(git_result EQUAL 0 AND QARMEL_COMMIT)
        set(QARMEL_VERSION_TEXT "${PROJECT_VERSION} (${QARMEL_COMMIT})")
    endif()
endif()
configure_file("${CMAKE_CURRENT_LIST_DIR}/Version.h.in" "${QARMEL_GENERATED_FOLDER}/Version.h" @ONLY)
