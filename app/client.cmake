# quobbly-client, the executable. The built-in resources are copied beside it.
add_executable(quobbly-client main.cpp App.cpp AppOptions.cpp)
target_include_directories(quobbly-client PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(quobbly-client PRIVATE quobbly_engine)
add_custom_command(TARGET quobbly-client POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${QUOBBLY_RESOURCES_DIR} $<TARGET_FILE_DIR:quobbly-client>/resources
  VERBATIM)
