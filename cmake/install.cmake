# The game finds its files in share/ashfall beside its own folder, so an installation can be moved.
install(TARGETS ashfall DESTINATION bin)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    install(CODE "execute_process(COMMAND ${CMAKE_STRIP} \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/ashfall)")
endif()
install(DIRECTORY ${ASHFALL_BAKED} DESTINATION share/ashfall)
# Drawings and sound recipes are needed only in their baked form.
install(DIRECTORY assets DESTINATION share/ashfall REGEX "/assets/(sprites|sounds)$" EXCLUDE)
install(FILES packaging/ashfall.desktop DESTINATION share/applications)
install(FILES packaging/ashfall.svg DESTINATION share/icons/hicolor/scalable/apps)
