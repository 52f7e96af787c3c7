list(APPEND FOLDER_SOURCES InterfaceSlots.cpp)
list(APPEND FOLDER_LIBS quobbly_engine)
