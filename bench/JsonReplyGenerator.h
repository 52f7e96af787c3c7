#pragma once
// A deterministic compact reply of about the given size: cards keyed by uid, decks, battles
// with turns and actions, and nested configuration objects.
#include <cstddef>
#include <string>

std::string MakeJsonReply(std::size_t targetBytes);
