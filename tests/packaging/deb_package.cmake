# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and checks its dependencies were worked out
# from the binary.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND cpack -G DEB -B ${OUT} --config ${BUILD_DIR}/CPackConfig.cmake
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB packages ${OUT}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package, found: ${packages}")
endif()
execute_process(COMMAND dpkg-deb --field ${packages} Depends OUTPUT_VARIABLE depends)
# The Qt libraries of the major version the build chose.
if(QT_MAJOR EQUAL 6)
    set(qt_libraries libqt6widgets6 libqt6svg6 libqt6gui6 libqt6core6)
else()
    set(qt_libraries libqt5widgets5 libqt5svg5 libqt5gui5 libqt5core5a)
endif()
foreach(library ${qt_libraries} libc6)
    if(NOT depends MATCHES "${library}")
        message(FATAL_ERROR "Depends lacks ${library}: ${depends}")
    endif()
endforeach()
# Qt's own translations, for its dialogs in the user's language.
execute_process(COMMAND dpkg-deb --field ${packages} Recommends OUTPUT_VARIABLE recommends)
if(QT_MAJOR EQUAL 6)
    set(qt_translations qt6-translations-l10n)
else()
    set(qt_translations qttranslations5-l10n)
endif()
if(NOT recommends MATCHES "${qt_translations}")
    message(FATAL_ERROR "Recommends lacks ${qt_translations}: ${recommends}")
endif()
execute_process(COMMAND dpkg-deb --contents ${packages} OUTPUT_VARIABLE contents)
foreach(path IN ITEMS usr/bin/trigonix usr/bin/trigonix-cli
        usr/share/applications/org.trigonix.trigonix.desktop
        usr/share/doc/trigonix/copyright usr/share/doc/trigonix/changelog.gz
        usr/share/man/man1/trigonix.1.gz usr/share/man/man1/trigonix-cli.1.gz
        usr/share/bash-completion/completions/trigonix-cli)
    if(NOT contents MATCHES "\\./${path}\n")
        message(FATAL_ERROR "package lacks ${path}:\n${contents}")
    endif()
endforeach()

# What a distribution's packager runs: lintian finds no error.
find_program(LINTIAN lintian)
if(LINTIAN)
    execute_process(COMMAND ${LINTIAN} --no-tag-display-limit ${packages}
        OUTPUT_VARIABLE lint ERROR_VARIABLE lint_errors RESULT_VARIABLE lint_result)
    if(lint MATCHES "(^|\n)E: ")
        message(FATAL_ERROR "lintian reports errors:\n${lint}")
    endif()
endif()
