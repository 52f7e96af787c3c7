# The web-portal page's bridge and its store and owned-item records.
list(APPEND FOLDER_SOURCES QorvaneWeb.cpp)
list(APPEND FOLDER_LIBS nlohmann_json::nlohmann_json)
