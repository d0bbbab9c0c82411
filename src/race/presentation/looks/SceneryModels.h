#pragma once
// The low-poly scenery pieces the themes scatter: each kind builds one piece
// around its own origin (ground at y = 0, local +z facing the road) into a lit
// mesh and, for parts that shine, a glow mesh.
#include <string_view>

#include "platform/render/Mesh.h"
#include "race/presentation/looks/LooksKit.h"
#include "race/presentation/looks/LooksTheme.h"

namespace SceneryModels {
struct Piece {
    Mesh lit;
    Mesh glow;
};
// False for an unknown kind (nothing built).
bool Build(std::string_view kind, const SceneryRule& rule, float scale, LooksKit::Rng& rng, Piece& out);
bool IsKnown(std::string_view kind);
// Pieces laid along the road at a fixed rhythm rather than scattered.
bool IsRoadside(std::string_view kind);
}  // namespace SceneryModels
