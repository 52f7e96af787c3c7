# The combo views around the card widget: recipes, combos, the battle board's thumbnail, mastery tokens.
list(APPEND FOLDER_SOURCES RecipeDisplay.cpp ComboDisplay.cpp ComboThumbnail.cpp ComboMasteryToken.cpp)
list(APPEND FOLDER_LIBS quobbly_ui quobbly_assets quobbly_state quobbly_records quobbly_core quobbly_engine)
