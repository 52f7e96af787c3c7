#include "core/GameManager.h"

void GameManager::OnAPIResponse(VyxCore::Data::JSONObject&) {}
