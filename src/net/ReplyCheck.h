#pragma once
// Whether a reply body is one the JSON tree can read: a single compact JSON object (no white space
// between tokens, as the game server writes it), complete, nested at most `maxDepth` deep. White
// space after the closing brace is allowed, since the tree ignores whatever follows it. One linear
// pass, no tree built: the tree still parses lazily at its first read.
#include <cstddef>
#include <string_view>

namespace jsontext {

bool IsReadableReply(std::string_view text, std::size_t maxDepth = 1000);

}  // namespace jsontext
