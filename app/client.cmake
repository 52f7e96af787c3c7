# quobbly-client, the executable. Its pieces are a library so that tests can drive them; the built-in
# resources, the streaming folder, the fixture replies and the fixture's content are copied beside
# the binary.
add_library(quobbly_app STATIC App.cpp AppOptions.cpp BattleRun.cpp HomeRun.cpp ServerSetup.cpp StartupReport.cpp TapScript.cpp
  RewardTilesReport.cpp TutorialReport.cpp)
target_include_directories(quobbly_app PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(quobbly_app PUBLIC quobbly_game quobbly_fixture quobbly_engine)

add_executable(quobbly-client main.cpp)
target_link_libraries(quobbly-client PRIVATE quobbly_game quobbly_app)
# Copied again whenever one of the files changes, not only when the client relinks; the bundles are
# written from the fixture's content sources before they are copied.
file(GLOB_RECURSE client_data_files CONFIGURE_DEPENDS ${QUOBBLY_RESOURCES_DIR}/* ${QUOBBLY_REPLIES_DIR}/*
  ${CMAKE_SOURCE_DIR}/fixture/content/* ${QUOBBLY_FONTS_DIR}/*)
set(client_data_stamp ${CMAKE_CURRENT_BINARY_DIR}/client-data.stamp)
add_custom_command(OUTPUT ${client_data_stamp}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${QUOBBLY_RESOURCES_DIR} $<TARGET_FILE_DIR:quobbly-client>/resources
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${QUOBBLY_REPLIES_DIR} $<TARGET_FILE_DIR:quobbly-client>/replies
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${QUOBBLY_STREAMING_DIR} $<TARGET_FILE_DIR:quobbly-client>/streaming
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${QUOBBLY_CONTENT_DIR} $<TARGET_FILE_DIR:quobbly-client>/www
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${QUOBBLY_FONTS_DIR} $<TARGET_FILE_DIR:quobbly-client>/fonts
  COMMAND ${CMAKE_COMMAND} -E touch ${client_data_stamp}
  # The bundles are written from the drawn art too: copied again whenever it is drawn again.
  DEPENDS ${client_data_files} ${CMAKE_BINARY_DIR}/fixture/content-stamps/art.stamp
  VERBATIM)
add_custom_target(quobbly-client-data ALL DEPENDS ${client_data_stamp})
add_dependencies(quobbly-client-data quobbly_fixture_content)
add_dependencies(quobbly-client quobbly-client-data)
