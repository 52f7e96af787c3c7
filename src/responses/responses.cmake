# Request builders of every server message and the typed responses their replies become.
list(APPEND FOLDER_SOURCES
  ServerCall.cpp CardMessages.cpp BattleMessages.cpp GuildMessages.cpp StoreMessages.cpp
  IPlayerProgressSync.cpp IQuestState.cpp InitResponse.cpp
  CardResponses.cpp BattleResponses.cpp GuildResponses.cpp StoreResponses.cpp AccountResponses.cpp)
list(APPEND FOLDER_LIBS quobbly_records quobbly_net quobbly_core quobbly_engine)
