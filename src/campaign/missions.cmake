# Mission news from the replies, the campaign lookups and the current campaign of each track.
list(APPEND FOLDER_SOURCES MissionManagerNews.cpp)
