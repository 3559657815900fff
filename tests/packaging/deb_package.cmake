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
foreach(library libqt5widgets5 libqt5svg5 libqt5gui5 libqt5core5a libc6)
    if(NOT depends MATCHES "${library}")
        message(FATAL_ERROR "Depends lacks ${library}: ${depends}")
    endif()
endforeach()
execute_process(COMMAND dpkg-deb --contents ${packages} OUTPUT_VARIABLE contents)
if(NOT contents MATCHES "./usr/bin/trigonix\n" OR NOT contents MATCHES "./usr/bin/trigonix-cli\n"
        OR NOT contents MATCHES "applications/org.trigonix.Trigonix.desktop")
    message(FATAL_ERROR "package contents incomplete:\n${contents}")
endif()
