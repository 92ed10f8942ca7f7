# An installed game finds its content in ../share/torqlet, counted from the program.
install(TARGETS torqlet torqlet-server DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/torqlet PATTERN sounds EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/generated/ DESTINATION share/torqlet)
install(FILES packaging/torqlet.desktop DESTINATION share/applications)

add_executable(torqlet-icon packaging/WriteIcon.cpp)
target_link_libraries(torqlet-icon PRIVATE torqlet_engine)
set(icon ${PROJECT_BINARY_DIR}/torqlet.png)
add_custom_command(OUTPUT ${icon} DEPENDS torqlet-icon COMMAND torqlet-icon ${icon})
add_custom_target(icon ALL DEPENDS ${icon})
install(FILES ${icon} DESTINATION share/icons/hicolor/256x256/apps)
