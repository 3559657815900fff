# SPDX-License-Identifier: GPL-3.0-or-later
# Every source names its licence in an SPDX line near its top, as the
# package's copyright file says.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.in ${SOURCE_DIR}/src/*.ui
    ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h ${SOURCE_DIR}/tests/*.cmake
    ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h ${SOURCE_DIR}/bench/*.sh
    ${SOURCE_DIR}/fuzz/*.cpp ${SOURCE_DIR}/tools/*.cpp ${SOURCE_DIR}/tools/*.h
    ${SOURCE_DIR}/scripts/*.sh ${SOURCE_DIR}/platform/*
    ${SOURCE_DIR}/resources/*.qrc ${SOURCE_DIR}/*CMakeLists.txt)
list(FILTER sources EXCLUDE REGEX "(^|/)tests/fixtures/|^platform/linux/debian/|\\.(png|ico)$")
set(missing)
foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} head LIMIT_COUNT 3)
    if(NOT head MATCHES "SPDX-License-Identifier: (GPL-3\\.0-or-later|CC0-1\\.0)")
        list(APPEND missing ${source})
    endif()
endforeach()
list(LENGTH sources count)
if(count LESS 150)
    message(FATAL_ERROR "found only ${count} sources")
endif()
if(missing)
    string(REPLACE ";" "\n" missing "${missing}")
    message(FATAL_ERROR "No SPDX-License-Identifier line near the top of:\n${missing}")
endif()
