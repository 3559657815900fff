# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging directory and checks what a desktop
# needs is there, under the application id.
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}/usr
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "install failed: ${result}")
endif()

set(expected
    usr/bin/trigonix
    usr/bin/trigonix-cli
    usr/share/applications/${APP_ID}.desktop
    usr/share/metainfo/${APP_ID}.metainfo.xml
    usr/share/icons/hicolor/32x32/apps/${APP_ID}.png
    usr/share/icons/hicolor/64x64/apps/${APP_ID}.png
    usr/share/icons/hicolor/128x128/apps/${APP_ID}.png
    usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    usr/share/man/man1/trigonix.1.gz
    usr/share/man/man1/trigonix-cli.1.gz
    usr/share/doc/trigonix/copyright
    usr/share/doc/trigonix/changelog.gz
    usr/share/bash-completion/completions/trigonix-cli
    usr/share/zsh/vendor-completions/_trigonix-cli
    usr/share/fish/vendor_completions.d/trigonix-cli.fish
)
foreach(path IN LISTS expected)
    if(NOT EXISTS ${STAGE}/${path})
        message(FATAL_ERROR "missing from the install: ${path}")
    endif()
endforeach()

file(GLOB_RECURSE installed RELATIVE ${STAGE} ${STAGE}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "unexpected install contents:\n${installed}")
endif()

# The desktop entry must name the installed binary and icon.
file(READ ${STAGE}/usr/share/applications/${APP_ID}.desktop entry)
if(NOT entry MATCHES "\nExec=trigonix\n" OR NOT entry MATCHES "\nIcon=${APP_ID}\n")
    message(FATAL_ERROR "desktop entry does not name the binary and icon")
endif()
