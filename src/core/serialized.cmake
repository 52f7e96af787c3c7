# Method calls configured as data.
list(APPEND FOLDER_SOURCES SerializedParameter.cpp SerializedFunctionCall.cpp)
